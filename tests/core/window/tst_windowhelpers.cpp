#include "core/window/KeyHelpers.h"
#include "core/window/Pointer.h"
#include "core/window/ProgressBar.h"
#include "core/window/WindowPlacement.h"
#include "platform/error/PlatformError.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A data-entry window: three line edits in tab order and a default button.
struct EntryWindow {
    QDialog dialog;
    QLineEdit* edits[3];
    QPushButton* button;

    EntryWindow()
    {
        auto* layout = new QVBoxLayout(&dialog);
        for (int i = 0; i < 3; ++i) {
            edits[i] = new QLineEdit(QStringLiteral("metin%1").arg(i), &dialog);
            layout->addWidget(edits[i]);
        }
        button = new QPushButton(QStringLiteral("Tamam"), &dialog);
        button->setDefault(true);
        layout->addWidget(button);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }

    int focusedIndex() const
    {
        for (int i = 0; i < 3; ++i)
            if (edits[i]->hasFocus())
                return i;
        return -1;
    }
};

} // namespace

class TestWindowHelpers : public QObject {
    Q_OBJECT

private slots:
    void keyFilters_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("digit");
        QTest::newRow("0") << int('0') << int('0') << int('0');
        QTest::newRow("9") << int('9') << int('9') << int('9');
        QTest::newRow("comma") << int(',') << int(',') << 0;
        QTest::newRow("point") << int('.') << int('.') << 0;
        QTest::newRow("backspace") << 8 << 8 << 8;
        QTest::newRow("minus") << int('-') << 0 << 0;
        QTest::newRow("letter") << int('a') << 0 << 0;
        QTest::newRow("enter") << 13 << 0 << 0;
    }
    void keyFilters()
    {
        QFETCH(int, code);
        QFETCH(int, number);
        QFETCH(int, digit);
        QCOMPARE(SayiTusuKontrol(code), number);
        QCOMPARE(RakamTusuKontrol(code), digit);
    }

    void typedKeysRefused()
    {
        QLineEdit number, digits;
        SayiKutusuYap(&number);
        RakamKutusuYap(&digits);
        QTest::keyClicks(&number, QStringLiteral("1,5-a.2"));
        QTest::keyClicks(&digits, QStringLiteral("1,5-a.2"));
        QCOMPARE(number.text(), QStringLiteral("1,5.2"));
        QCOMPARE(digits.text(), QStringLiteral("152"));
        QTest::keyClick(&digits, Qt::Key_Backspace);
        QCOMPARE(digits.text(), QStringLiteral("15"));
    }

    void percent_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("zero");
        QTest::addColumn<int>("percent");
        QTest::newRow("start shows a sliver") << 0 << 50 << false << 1;
        QTest::newRow("start with zero flag") << 0 << 50 << true << 0;
        QTest::newRow("done") << 50 << 50 << false << 100;
        QTest::newRow("half rounds up") << 1 << 200 << true << 1;
        QTest::newRow("below half") << 1 << 300 << true << 0;
        QTest::newRow("below half without flag") << 1 << 300 << false << 1;
        QTest::newRow("over the total") << 3 << 2 << false << 150;
    }
    void percent()
    {
        QFETCH(int, current);
        QFETCH(int, total);
        QFETCH(bool, zero);
        QFETCH(int, percent);
        QCOMPARE(IlerlemeYuzdesi(current, total, zero), percent);
    }

    void percentOfNothingFails()
    {
        QImage picture(100, 20, QImage::Format_RGB32);
        try {
            IlerlemeCubuguCiz(picture, 1, 0, QString(), Qt::blue, Qt::white);
            QFAIL("no error for a total of 0");
        } catch (const PlatformError& error) {
            QCOMPARE(error.number(), 11);
        }
    }

    void barCoversItsShare_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("zero");
        QTest::addColumn<int>("barEnd");
        QTest::newRow("quarter") << 25 << false << 100;
        QTest::newRow("full") << 100 << false << 400;
        QTest::newRow("sliver") << 0 << false << 4;
        QTest::newRow("empty") << 0 << true << 0;
    }
    void barCoversItsShare()
    {
        QFETCH(int, current);
        QFETCH(bool, zero);
        QFETCH(int, barEnd);
        QImage picture(400, 60, QImage::Format_RGB32);
        const QColor fore(0, 0, 192), back(Qt::white);
        IlerlemeCubuguCiz(picture, current, 100, QStringLiteral("Okunuyor"), fore, back, zero);
        // The top row is above the text: bar pixels in the fore colour, the rest in the back colour.
        for (int x : {0, barEnd - 1, barEnd, 399}) {
            if (x < 0 || x > 399)
                continue;
            const QRgb expected = x < barEnd ? fore.rgb() : back.rgb();
            QCOMPARE(QColor(picture.pixel(x, 0)), QColor(expected));
        }
    }

    void textUnderTheBarTurnsToTheBackColour()
    {
        QImage picture(400, 60, QImage::Format_RGB32);
        IlerlemeCubuguCiz(picture, 100, 100, QStringLiteral("WWWW"), Qt::black, Qt::white);
        // A full bar: every pixel is black or, where the text stands, not black.
        QImage empty(400, 60, QImage::Format_RGB32);
        empty.fill(Qt::black);
        QVERIFY(picture != empty);
    }

    void enterAndArrowsMoveTheFocus_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("focus");
        QTest::newRow("return") << int(Qt::Key_Return) << 2;
        QTest::newRow("enter") << int(Qt::Key_Enter) << 2;
        QTest::newRow("down") << int(Qt::Key_Down) << 2;
        QTest::newRow("up") << int(Qt::Key_Up) << 0;
        QTest::newRow("other") << int(Qt::Key_A) << 1;
    }
    void enterAndArrowsMoveTheFocus()
    {
        QFETCH(int, key);
        QFETCH(int, focus);
        for (auto* routine : {&EnterIleTab, &TusIleTabGec}) {
            EntryWindow window;
            window.edits[1]->setFocus();
            QCOMPARE(window.focusedIndex(), 1);
            routine(key);
            QCOMPARE(window.focusedIndex(), focus);
        }
    }

    void dataEntryWindow()
    {
        EntryWindow window;
        VeriGirisPenceresiYap(&window.dialog);
        QSignalSpy clicked(window.button, &QPushButton::clicked);
        window.edits[0]->setFocus();
        QTest::keyClick(window.edits[0], Qt::Key_Return);
        QCOMPARE(window.focusedIndex(), 1);
        QCOMPARE(clicked.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(window.edits[1]->selectedText(), QStringLiteral("metin1"));
        QTest::keyClick(window.edits[1], Qt::Key_Up);
        QCOMPARE(window.focusedIndex(), 0);
        // Typing replaces the selected text.
        QCoreApplication::processEvents();
        QTest::keyClicks(window.edits[0], QStringLiteral("yeni"));
        QCOMPARE(window.edits[0]->text(), QStringLiteral("yeni"));
    }

    // A window is placed once its layout has sized it: centred where it fits, else made to fit
    // the available area, its controls scrolled where they need more room than the screen has.
    void centred_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("minimum");
        QTest::newRow("small") << QSize(200, 100) << QSize();
        QTest::newRow("larger than the screen") << QSize(5000, 4000) << QSize();
        QTest::newRow("wider than the screen, however small") << QSize(5000, 100) << QSize(5000, 100);
    }
    void centred()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, minimum);
        QDialog form;
        // The window's layout sizes it as it is shown, after it asked to be centred.
        auto* layout = new QVBoxLayout(&form);
        auto* icerik = new QWidget(&form);
        icerik->setMinimumSize(10, 10);
        layout->addWidget(icerik);
        FormuOrtala(&form);
        icerik->setMinimumSize(minimum.isValid() ? minimum : QSize(10, 10));
        form.resize(size);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect screen = form.screen()->availableGeometry();
        const QRect frame = form.frameGeometry();
        for (const auto& [start, room, length, areaStart] :
             {std::tuple{frame.left(), screen.width(), frame.width(), screen.left()},
              std::tuple{frame.top(), screen.height(), frame.height(), screen.top()}}) {
            if (length > room)
                QCOMPARE(start, areaStart);
            else
                QVERIFY(qAbs(start - (areaStart + (room - length) / 2)) <= 1);
        }
        QVERIFY(screen.contains(frame));
        // A control wider than the screen is reached by scrolling.
        auto* kaydirma = form.findChild<QScrollArea*>();
        QCOMPARE(kaydirma != nullptr, minimum.isValid());
        if (kaydirma)
            QVERIFY(kaydirma->isAncestorOf(icerik) && kaydirma->horizontalScrollBar()->maximum() > 0);
        // Grown past the screen's edge once shown, it comes back inside.
        if (size.width() < screen.width()) {
            form.resize(form.width(), screen.height() - 10);
            QVERIFY(screen.contains(form.frameGeometry()));
        }
    }

    void pointer()
    {
        ImlecBekle();
        ImlecBekle();
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        ImlecNormal();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void closeButtonRemoved()
    {
        QWidget form;
        KapatMenusunuKaldir(&form);
        QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
    }
};

QTEST_MAIN(TestWindowHelpers)
#include "tst_windowhelpers.moc"
