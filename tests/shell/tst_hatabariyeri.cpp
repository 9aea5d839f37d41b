// A report button pressed after the exam database has gone (a folder stands in its place, so it
// cannot be made again from the template): whatever fails on the way is reported in a box, and
// the program is still up afterwards.

#include "core/ErrorReport.h"
#include "platform/shell/ProcessExit.h"
#include "shell/PencereTablosu.h"
#include "support/SinavKurucu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

class tst_HataBariyeri : public QObject {
    Q_OBJECT

private slots:
    void init() { GenelHataBariyeriniKur(); }

    void sinavVeritabaniYokkenRaporDugmesi()
    {
        TestSinavi k(1);
        TestProcessExit cikis; // a program that ends throws ProgramEnded out of the test
        k.sql(QStringLiteral("delete from SoruSayilari"));
        k.sql(QStringLiteral("insert into SoruSayilari (Sr_DersKodu, Sr_DersAdi, Sr_SoruSayisi, Sr_SiraNo) "
                             "values (1, 'Türkçe', 20, 1)"));
        k.ogrenciEkle(1, 101, QStringLiteral("Ali Yılmaz"), QStringLiteral("8A"), {{"Toplampuan", 300}});
        QString basilan;
        QTimer::singleShot(0, this, [&] {
            QWidget* pencere = QApplication::activeModalWidget();
            if (!pencere)
                return;
            QVERIFY(QFile::remove(k.sinav));
            QVERIFY(QDir().mkdir(k.sinav));
            auto* dugme = kontrol<QAbstractButton>(pencere, QStringLiteral("liste_al"));
            QTest::mouseClick(dugme, Qt::LeftButton);
            basilan = pencere->objectName();
            pencere->close();
        });
        QVERIFY(PencereAc(QStringLiteral("D12"), nullptr));
        qDebug().noquote() << k.kutular.log().join('\n');
        QCOMPARE(basilan, QStringLiteral("frm_DersNet_Listesi"));
        k.dogrula();
    }
};

QTEST_MAIN(tst_HataBariyeri)
#include "tst_hatabariyeri.moc"
