// A report button pressed after the exam database has gone: whatever fails on the way is shown
// in the common error report, and the program is still up afterwards.

#include "core/ErrorReport.h"
#include "platform/shell/ProcessExit.h"
#include "shell/PencereTablosu.h"
#include "support/SinavKurucu.h"

#include <QAbstractButton>
#include <QApplication>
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
        k.ogrenciEkle(1, 101, QStringLiteral("Ali Yılmaz"), QStringLiteral("8A"));
        QString basilan;
        QTimer::singleShot(0, this, [&] {
            QWidget* pencere = QApplication::activeModalWidget();
            if (!pencere)
                return;
            QVERIFY(QFile::remove(k.sinav));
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
