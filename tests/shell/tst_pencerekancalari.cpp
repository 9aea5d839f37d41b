// The windows that the exam folder reaches through the hooks installed at start-up: the set-up
// wizard's pre-registration step and the linked-program window's "Öğrenci Aktarma".

#include "exam/frmAdimAdimSinavHazirlama.h"
#include "exam/frm_Program_Tanimlama.h"
#include "shell/PencereTablosu.h"
#include "support/SinavKurucu.h"

#include <QApplication>
#include <QTimer>

class tst_PencereKancalari : public QObject {
    Q_OBJECT

    // The modal window that `tiklat` opens, closed at once.
    static QString acilanPencere(const std::function<void()>& tiklat)
    {
        QString acilan;
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            acilan = w ? w->objectName() : QString();
            if (w)
                w->close();
        });
        tiklat();
        return acilan;
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted"))); }

    void ogrenci_aktarma()
    {
        TestSinavi k(1);
        PencereKancalariniKur();
        frmAdimAdimSinavHazirlama sihirbaz;
        sihirbaz.show();
        QCOMPARE(acilanPencere([&] { tikla(&sihirbaz, QStringLiteral("lblMenu(2)")); }), QStringLiteral("Frm_Ogr_Aktar"));
        frm_Program_Tanimlama programlar;
        programlar.show();
        QCOMPARE(acilanPencere([&] { tikla(&programlar, QStringLiteral("Command1")); }), QStringLiteral("Frm_Ogr_Aktar"));
        k.dogrula();
    }
};

QTEST_MAIN(tst_PencereKancalari)
#include "tst_pencerekancalari.moc"
