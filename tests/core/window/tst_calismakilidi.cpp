#include "core/window/CalismaKilidi.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window with a box and three buttons: "start" runs the work given, "exit" rejects.
struct Pencere {
    QDialog dialog;
    QLineEdit* kutu;
    QPushButton* baslat;
    QPushButton* cikis;
    QPushButton* kapali;
    std::function<void()> is = [] {};
    int calisma = 0;

    Pencere()
    {
        auto* duzen = new QVBoxLayout(&dialog);
        kutu = new QLineEdit(&dialog);
        baslat = new QPushButton(QStringLiteral("Başlat"), &dialog);
        cikis = new QPushButton(QStringLiteral("Çıkış"), &dialog);
        kapali = new QPushButton(QStringLiteral("Kapalı"), &dialog);
        kapali->setEnabled(false);
        for (QWidget* w : {static_cast<QWidget*>(kutu), static_cast<QWidget*>(baslat), static_cast<QWidget*>(cikis),
                           static_cast<QWidget*>(kapali)})
            duzen->addWidget(w);
        QObject::connect(baslat, &QPushButton::clicked, &dialog, [this] {
            CalismaKilidi kilit(&dialog, {baslat, cikis, kapali});
            if (!kilit)
                return;
            ++calisma;
            is();
        });
        QObject::connect(cikis, &QPushButton::clicked, &dialog, &QDialog::reject);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }

    // The work: lets events run once after `sirasinda` has been queued for that moment.
    void yieldEden(std::function<void()> sirasinda)
    {
        is = [this, sirasinda] {
            QTimer::singleShot(0, &dialog, sirasinda);
            QCoreApplication::processEvents();
        };
    }
};

} // namespace

class TstCalismaKilidi : public QObject {
    Q_OBJECT
private slots:
    void controlsLockedDuringTheRunOnly()
    {
        Pencere p;
        QList<bool> sirasinda;
        p.yieldEden([&] {
            sirasinda << p.baslat->isEnabled() << p.cikis->isEnabled() << p.kapali->isEnabled() << p.kutu->isEnabled()
                      << CalismaKilidi::suruyor(&p.dialog);
        });
        QTest::mouseClick(p.baslat, Qt::LeftButton);
        QCOMPARE(sirasinda, (QList<bool>{false, false, false, true, true}));
        // A control disabled before the run stays so after it.
        QVERIFY(p.baslat->isEnabled() && p.cikis->isEnabled() && !p.kapali->isEnabled());
        QVERIFY(!CalismaKilidi::suruyor(&p.dialog));
    }

    void noSecondRunInsideTheFirst()
    {
        Pencere p;
        bool ikinciTuttu = true;
        p.yieldEden([&] {
            // A press on the locked button does nothing, and a second lock does not hold.
            QTest::mouseClick(p.baslat, Qt::LeftButton);
            ikinciTuttu = bool(CalismaKilidi(&p.dialog, {p.kutu}));
        });
        QTest::mouseClick(p.baslat, Qt::LeftButton);
        QCOMPARE(p.calisma, 1);
        QVERIFY(!ikinciTuttu);
        QVERIFY(p.kutu->isEnabled());
    }

    void escDoesNothingDuringTheRun()
    {
        Pencere p;
        QSignalSpy reddedildi(&p.dialog, &QDialog::rejected);
        p.yieldEden([&] { QTest::keyClick(p.kutu, Qt::Key_Escape); });
        p.kutu->setFocus();
        QTest::mouseClick(p.baslat, Qt::LeftButton);
        QVERIFY(p.dialog.isVisible());
        QCOMPARE(reddedildi.count(), 0);
        QTest::keyClick(p.kutu, Qt::Key_Escape);
        QVERIFY(!p.dialog.isVisible());
    }

    void closeAskedForWaitsForTheEnd()
    {
        Pencere p;
        QSignalSpy reddedildi(&p.dialog, &QDialog::rejected);
        bool acikKaldi = false, istendi = false;
        p.is = [&] {
            QTimer::singleShot(0, &p.dialog, [&] { p.dialog.close(); });
            QCoreApplication::processEvents();
            acikKaldi = p.dialog.isVisible();
            istendi = CalismaKilidi::kapatmaIstendi(&p.dialog);
        };
        QTest::mouseClick(p.baslat, Qt::LeftButton);
        QVERIFY(acikKaldi && istendi);
        QVERIFY(!p.dialog.isVisible());
        QCOMPARE(reddedildi.count(), 1);
    }

    void programCloseWaitsLikewise()
    {
        Pencere p;
        bool acikKaldi = false;
        p.is = [&] {
            CalismaKilidi::kapat(&p.dialog);
            acikKaldi = p.dialog.isVisible();
        };
        QTest::mouseClick(p.baslat, Qt::LeftButton);
        QVERIFY(acikKaldi);
        QVERIFY(!p.dialog.isVisible());
        // Without a run it closes at once.
        p.dialog.show();
        CalismaKilidi::kapat(&p.dialog);
        QVERIFY(!p.dialog.isVisible());
    }

    void focusGoesBackOrWhereTheRunAsked()
    {
        Pencere p;
        p.baslat->setFocus();
        QTest::mouseClick(p.baslat, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), p.baslat);
        p.is = [&] { CalismaKilidi::odakla(p.cikis); };
        QTest::mouseClick(p.baslat, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), p.cikis);
    }

    void frameControlsButTheExcepted()
    {
        QWidget cerceve;
        auto* a = new QPushButton(&cerceve);
        auto* b = new QLineEdit(&cerceve);
        auto* c = new QWidget(&cerceve);
        new QPushButton(c);
        QCOMPARE(CerceveKontrolleri(&cerceve, {b}), (QList<QWidget*>{a, c}));
    }
};

QTEST_MAIN(TstCalismaKilidi)
#include "tst_calismakilidi.moc"
