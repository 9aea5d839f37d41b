#include "exam/frk_sinavKodu.h"

#include "core/CoreTestRoot.h"
#include "exam/SinavKodu.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

QStringList storedCode(const QString& path)
{
    auto database = db::Database::open(path);
    auto rows = database->openRecordset(QStringLiteral("SELECT Ust_Grup, Alt_Grup FROM SinavKodu"), {}, db::RsType::Snapshot);
    QStringList result;
    for (; !rows->eof(); rows->moveNext())
        result << rows->value(0).toString() + QLatin1Char('|') + rows->value(1).toString();
    return result;
}

void type(QWidget* window, int index, const QString& text)
{
    auto* box = window->findChild<QLineEdit*>(QStringLiteral("txt_sinav(%1)").arg(index));
    QVERIFY(box);
    box->clear();
    QTest::keyClicks(box, text);
}

void save(QWidget* window)
{
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmd_kaydet")), Qt::LeftButton);
}

} // namespace

class TestFrkSinavKodu : public QObject {
    Q_OBJECT

    std::unique_ptr<CoreTestRoot> root;
    std::unique_ptr<ScriptedMessageBoxService> boxes;
    QString workingExam;

    void expectSaved()
    {
        boxes->expect({.textContains = QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi."),
                       .title = QStringLiteral("Dikkat"), .icon = Icon::Information});
    }

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
        root = std::make_unique<CoreTestRoot>();
        boxes = std::make_unique<ScriptedMessageBoxService>();
        ctx().YazmaYetkisi = true;
        ctx().AktifYil = QStringLiteral("2013");
        ctx().AktifSinavNo = 1;
        workingExam = root->sinavOlustur(QStringLiteral("2013"), 1);
    }
    void cleanup()
    {
        QVERIFY2(boxes->verifyDone(), qPrintable(boxes->report()));
        VeriDosyalariniKapat(TUM_DB);
        boxes.reset();
        root.reset();
    }

    void savedIntoTheWorkingExam_data()
    {
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("stored");
        QTest::newRow("padded") << "AB" << "5" << "AB|005";
        QTest::newRow("three digits") << "abc" << "123" << "abc|123";
        QTest::newRow("letters refused in the lower group") << "X" << "1a2" << "X|012";
        QTest::newRow("both empty") << "" << "" << "|";
    }
    void savedIntoTheWorkingExam()
    {
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(QString, stored);
        frk_sinavKodu window;
        window.show();
        QVERIFY(window.txt_sinav(0)->text().isEmpty());
        type(&window, 0, upper);
        type(&window, 1, lower);
        expectSaved();
        save(&window);
        QCOMPARE(storedCode(workingExam), QStringList{stored});
        QCOMPARE(ctx().AktifSinavKodu, QString(stored).remove(QLatin1Char('|')));
        QVERIFY(!ctx().SinavDbAcik);
        QVERIFY(window.isVisible());
        // A second save edits the same row.
        expectSaved();
        save(&window);
        QCOMPARE(storedCode(workingExam).size(), 1);
    }

    // A lower group that is not one to three digits (the box lets a comma and a point through)
    // is refused by the field's name: nothing is stored, no success box follows, and the code in
    // force stays.
    void lowerGroupRefusedByName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("decimal comma") << "1,5";
        QTest::newRow("decimal point") << "1.5";
        QTest::newRow("comma and nine") << "9,9";
        QTest::newRow("a comma alone") << ",";
    }
    void lowerGroupRefusedByName()
    {
        QFETCH(QString, typed);
        frk_sinavKodu window;
        window.show();
        type(&window, 0, QStringLiteral("AB"));
        type(&window, 1, typed);
        QCOMPARE(window.txt_sinav(1)->text(), typed);
        boxes->expect({.textContains = QStringLiteral("Sınav Alt Grubu en çok üç rakamdan oluşmalıdır."),
                       .title = QStringLiteral("Dikkat")});
        save(&window);
        QCOMPARE(storedCode(workingExam), QStringList());
        QCOMPARE(ctx().AktifSinavKodu, QString());
        QVERIFY(window.isVisible());
    }

    void formOpenWithAnotherDatabase()
    {
        const QString defined = root->yol(QStringLiteral("tempDB.mdb"));
        QVERIFY(QFile::copy(workingExam, defined));
        {
            auto database = db::Database::open(defined);
            SinavKoduYaz(*database, QStringLiteral("ESK"), QStringLiteral("001"));
        }
        QString path = defined;
        QStringList shown;
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            QVERIFY(window && window->objectName() == QLatin1String("frk_sinavKodu"));
            shown << window->findChild<QLineEdit*>(QStringLiteral("txt_sinav(0)"))->text()
                  << window->findChild<QLineEdit*>(QStringLiteral("txt_sinav(1)"))->text();
            type(window, 0, QStringLiteral("YEN"));
            type(window, 1, QStringLiteral("7"));
            expectSaved();
            save(window);
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmd_cikis")), Qt::LeftButton);
        });
        frk_sinavKodu::FormOpen(path);
        QCOMPARE(shown, (QStringList{QStringLiteral("ESK"), QStringLiteral("001")}));
        QCOMPARE(storedCode(defined), QStringList{QStringLiteral("YEN|007")});
        QVERIFY(storedCode(workingExam).isEmpty());
        QCOMPARE(ctx().AktifSinavKodu, QStringLiteral("YEN007"));
    }
};

QTEST_MAIN(TestFrkSinavKodu)
#include "tst_frk_sinavkodu.moc"
