// A report button pressed after the exam database has gone (a folder stands in its place, so it
// cannot be made again from the template), with the program's own application object and error
// report: whatever fails on the way is told in a box, and the program is still up afterwards.

#include "core/ErrorReport.h"
#include "platform/shell/GuardedApplication.h"
#include "platform/shell/ProcessExit.h"
#include "shell/PencereTablosu.h"
#include "support/SinavKurucu.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTimer>

class tst_HataBariyeri : public QObject {
    Q_OBJECT

    // Opens the window of `anahtar` from the main window's table; once it is up, the exam
    // database goes and `dugme` is clicked; then the window is closed. The window's name.
    static QString rapordaVeritabaniYok(TestSinavi& k, const QString& anahtar, const QString& dugme)
    {
        QString acilan;
        QTimer::singleShot(0, [&] {
            QWidget* pencere = QApplication::activeModalWidget();
            if (!pencere)
                return;
            acilan = pencere->objectName();
            QFile::remove(k.sinav);
            QDir().mkdir(k.sinav);
            QTest::mouseClick(kontrol<QAbstractButton>(pencere, dugme), Qt::LeftButton);
            // A preview that opened anyway is closed first.
            if (QWidget* onizleme = QApplication::activeModalWidget(); onizleme && onizleme != pencere)
                onizleme->close();
            pencere->close();
        });
        PencereAc(anahtar, nullptr);
        return acilan;
    }

private slots:
    void init() { GenelHataBariyeriniKur(); }

    void sinavVeritabaniYokkenRaporDugmesi_data()
    {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QString>("pencere");
        QTest::newRow("result documents, score-table card") << "D2" << "Yatay" << "frm_sinav_sonuc_belgesi";
        QTest::newRow("course net lists") << "D12" << "liste_al" << "frm_DersNet_Listesi";
    }

    void sinavVeritabaniYokkenRaporDugmesi()
    {
        QFETCH(QString, anahtar);
        QFETCH(QString, dugme);
        QFETCH(QString, pencere);
        TestSinavi k(1);
        TestProcessExit cikis; // a program that ends throws ProgramEnded out of the test
        k.sql(QStringLiteral("delete from SoruSayilari"));
        k.sql(QStringLiteral("insert into SoruSayilari (Sr_DersKodu, Sr_DersAdi, Sr_SoruSayisi, Sr_SiraNo) "
                             "values (1, 'Türkçe', 20, 1)"));
        k.ogrenciEkle(1, 101, QStringLiteral("Ali Yılmaz"), QStringLiteral("8A"), {{"Toplampuan", 300}});

        QCOMPARE(rapordaVeritabaniYok(k, anahtar, dugme), pencere);
        // The user was told in words that the exam's database is missing, and answered it; the
        // program went on.
        bool soylendi = false;
        for (const BoxRequest& kutu : k.kutular.boxes())
            soylendi = soylendi || kutu.text.startsWith(QStringLiteral("Sınavın veritabanı bulunamadı ya da açılamadı."));
        QVERIFY2(soylendi, qPrintable(k.kutular.log().join('\n')));
        // Still up: the main window's table opens the window again.
        QDir(k.sinav).removeRecursively();
        k.kok.sinavOlustur(QStringLiteral("2026"), 1);
        QString yeniden;
        QTimer::singleShot(0, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                yeniden = w->objectName();
                w->close();
            }
        });
        PencereAc(anahtar, nullptr);
        QCOMPARE(yeniden, pencere);
    }
};

int main(int argc, char** argv)
{
    GuardedApplication uygulama(argc, argv);
    tst_HataBariyeri test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hatabariyeri.moc"
