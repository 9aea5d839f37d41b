// The windows that the exam folder reaches through the hooks installed at start-up: the set-up
// wizard's steps and the linked-program window's "Öğrenci Aktarma".

#include "ShellTestRoot.h"

#include "exam/ExamTestRoot.h"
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

    // Each step opens its window modally over the disabled wizard, and the wizard comes back.
    void sihirbazAdimiPenceresiniAcar_data()
    {
        QTest::addColumn<int>("adim");
        QTest::addColumn<QString>("pencere");
        const QStringList pencereler{QStringLiteral("frmYeniSinav"),        QStringLiteral("frm_Program_Tanimlama"),
                                     QStringLiteral("Frm_Ogr_Aktar"),       QStringLiteral("Frm_OptikForm"),
                                     QStringLiteral("frm_cevapanahtari"),   QStringLiteral("frm_Newcevrim"),
                                     QStringLiteral("frm_data_kontrol"),    QStringLiteral("frm_sinav_sonuc_belgesi")};
        QCOMPARE(pencereler.size(), frmAdimAdimSinavHazirlama::AdimAnahtarlari().size());
        for (int i = 0; i < pencereler.size(); ++i)
            QTest::newRow(qPrintable(frmAdimAdimSinavHazirlama::AdimAnahtarlari().at(i))) << i << pencereler.at(i);
    }
    void sihirbazAdimiPenceresiniAcar()
    {
        QFETCH(int, adim);
        QFETCH(QString, pencere);
        ExamTestRoot kok;
        kok.sinavEkle(QStringLiteral("2026"), 1);
        kok.yilSatiri(QStringLiteral("2026"), 1);
        ctx().AktifSinavNo = 1;
        ShellTestRoot::haklariVer(ShellTestRoot::tumHaklar());
        PencereKancalariniKur();
        frmAdimAdimSinavHazirlama p;
        p.show();
        // The conversion window first asks for the data folder; the user cancels it.
        if (pencere == u"frm_Newcevrim")
            kok.dosyalar.expect({.kind = FileDialogKind::Folder, .answer = QString()});
        QString acilan;
        bool sihirbazKapali = false;
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            acilan = w ? w->objectName() : QString();
            sihirbazKapali = !p.isEnabled();
            if (w)
                w->close();
        });
        tikla(&p, QStringLiteral("lblMenu(%1)").arg(adim));
        QCOMPARE(acilan, pencere);
        QVERIFY(sihirbazKapali);
        QVERIFY(p.isEnabled());
        kok.dogrula();
    }

    void ogrenci_aktarma()
    {
        TestSinavi k(1);
        ShellTestRoot::haklariVer(ShellTestRoot::tumHaklar());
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
