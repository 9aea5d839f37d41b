#include "ExamTestRoot.h"

#include "exam/frmAdimAdimSinavHazirlama.h"
#include "exam/frm_SinavSecimi.h"
#include "platform/grid/GridTable.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"

class tst_frm_SinavSecimi : public QObject {
    Q_OBJECT

    static void katalog()
    {
        auto& c = ctx();
        c.Yillar = {QString(), QStringLiteral("2011"), QStringLiteral("2012")};
        YilSinavlari y2011{QStringLiteral("2011"), {SinavKaydi{}, {3, "04.10.2011", "Ekim", {}}, {4, "01.11.2011", "Kasım", {}}}};
        YilSinavlari y2012{QStringLiteral("2012"), {SinavKaydi{}, {1, "05.10.2012", "Güz", {}}}};
        c.SinavKatalogu = {YilSinavlari{}, y2011, y2012};
    }

private slots:
    void yillarVeSecim_data()
    {
        QTest::addColumn<QString>("calisanYil");
        QTest::addColumn<QString>("seciliYil");
        QTest::addColumn<int>("satir");
        QTest::newRow("çalışma yılı seçili") << "2012" << "2012-2013" << 1;
        QTest::newRow("katalogda olmayan yıl") << "2015" << "2011-2012" << 2;
    }
    void yillarVeSecim()
    {
        QFETCH(QString, calisanYil);
        QFETCH(QString, seciliYil);
        QFETCH(int, satir);
        ExamTestRoot kok;
        katalog();
        ctx().AktifYil = calisanYil;
        frm_SinavSecimi p;
        QCOMPARE(ogeler(&p, QStringLiteral("cmbYil")), (QStringList{"2011-2012", "2012-2013"}));
        QCOMPARE(kontrol<QComboBox>(&p, QStringLiteral("cmbYil"))->currentText(), seciliYil);
        QCOMPARE(p.findChild<GridTable*>()->maxRows(), satir);
    }

    void secimVeCikis()
    {
        ExamTestRoot kok;
        katalog();
        ctx().AktifYil = QStringLiteral("2012");
        {
            frm_SinavSecimi p;
            secenekSec(kontrol<QComboBox>(&p, QStringLiteral("cmbYil")), 0);
            hucreyeCiftTikla(kontrol<GridView>(&p, QStringLiteral("SprSinavlar")), 1, 3);
        }
        const SinavKaydi s = ctx().SecilenSinav;
        QCOMPARE(s.SinavNo, 3);
        QCOMPARE(s.Tarih, QStringLiteral("04.10.2011"));
        QCOMPARE(s.Aciklama, QStringLiteral("Ekim"));
        QCOMPARE(s.VeriDosyasi, ctx().VeriYolu + QStringLiteral("\\Data\\2011\\3\\SINAV.MDB"));
        {
            frm_SinavSecimi p;   // left with Esc: the earlier pick stays
            QTest::keyClick(&p, Qt::Key_Escape);
        }
        QCOMPARE(ctx().SecilenSinav.SinavNo, 3);
        {
            frm_SinavSecimi p;
            ctx().SinavKatalogu[2].Sinavlar = {SinavKaydi{}};
            p.SinavlariDoldur();
            tikla(&p, QStringLiteral("cmdaktar"));
        }
        QCOMPARE(ctx().SecilenSinav.SinavNo, 0);
    }

    // The listed exams are the catalogue's: a number typed over a cell changes nothing, and the
    // pick is the row's own exam.
    void listelenenSinavDegistirilemez()
    {
        ExamTestRoot kok;
        katalog();
        ctx().AktifYil = QStringLiteral("2011");
        {
            frm_SinavSecimi p;
            p.show();
            auto* liste = kontrol<GridView>(&p, QStringLiteral("SprSinavlar"));
            for (int c = 1; c <= 3; ++c) {
                hucreyeTikla(liste, 1, c);
                klavyeyleYaz(&p, QStringLiteral("1.000"));
                tusaBas(&p, Qt::Key_Return);
            }
            const GridTable& t = *p.findChild<GridTable*>();
            QCOMPARE(QStringList({t.cellText(1, 1), t.cellText(1, 2), t.cellText(1, 3)}),
                     (QStringList{"3", "04.10.2011", "Ekim"}));
            hucreyeTikla(liste, 1, 1);
            tikla(&p, QStringLiteral("cmdaktar"));
        }
        QCOMPARE(ctx().SecilenSinav.SinavNo, 3);
        QCOMPARE(ctx().SecilenSinav.Aciklama, QStringLiteral("Ekim"));
    }

    void sihirbazinYapilmamisAdimi()
    {
        ExamTestRoot kok;
        kok.sinavEkle(QStringLiteral("2026"), 1);
        kok.yilSatiri(QStringLiteral("2026"), 1);
        ctx().AktifSinavNo = 1;
        frmAdimAdimSinavHazirlama p;
        p.show();
        kok.kutular.expect({.textContains = QStringLiteral("Bu işlev henüz kullanılamıyor."),
                            .whileShown = [&](const BoxRequest&) { QVERIFY(!p.isEnabled()); }});
        tikla(&p, QStringLiteral("lblMenu(6)"));
        QVERIFY(p.isEnabled());
        kok.dogrula();
    }
};

QTEST_MAIN(tst_frm_SinavSecimi)
#include "tst_frm_SinavSecimi.moc"
