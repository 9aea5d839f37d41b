// Every path that marks answers or copies a key reads the key through one check: given a key whose
// booklet places do not fit, or that is not whole (a course with questions without key rows, key
// rows of a course without questions), each refuses naming the place or the course and stores
// nothing.

#include "analysis/frm_TopluKonuAnalizi.h"
#include "analysis/SinifPaneli.h"
#include "analysis/frm_kazanimanalizi.h"
#include "analysis/frm_madde_analizi.h"
#include "analysis/frm_konuanalizi.h"
#include "core/ContextLoading.h"
#include "core/ExamCatalogue.h"
#include "exam/frm_Onceki_cevaplardan_kaydet.h"
#include "maintenance/KitapcikAnahtari.h"
#include "maintenance/frmExcelExport.h"
#include "optical/KitapcikAnahtarlari.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/dialogs/ScriptedFileDialogService.h"
#include "platform/shell/RecordingShell.h"
#include "reports/frm_sinav_sonuc_belgesi.h"
#include "scoring/CevapAnahtariKontrol.h"
#include "scoring/DegerlendirmeSinavi.h"
#include "scoring/IsaretlemeAnahtari.h"
#include "scoring/KontrolListesi.h"
#include "scoring/VeriDosyasiDegerlendirme.h"
#include "students/frmOgrenciCevaplari.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/PencereTestleri.h"
#include "support/SinavKurucu.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

// A key that does not fit: the SQL that spoils a fitting key and the line of the refusal that
// names the place. Türkçe has 4 questions; booklet B holds them in reverse order (places 4 to 1).
struct Bozukluk {
    const char* ad;
    QStringList sql;
    QString satir;
};

const QList<Bozukluk>& bozukluklar()
{
    static const QList<Bozukluk> liste{
        {"count cut",
         {"update SoruSayilari set Sr_SoruSayisi = 3 where Sr_DersKodu = 1",
          "delete from Kitap where k_derskodu = 1 and k_kitap_A > 3"},
         "Türkçe, B kitapçığı, 1. soru: sırası 4, 1 ile 3 arasında olmalıdır."},
        {"place 979",
         {"update Kitap set k_kitap_B = 979 where k_derskodu = 1 and k_orjsoruno = 2"},
         "Türkçe, B kitapçığı, 2. soru: sırası 979, 1 ile 4 arasında olmalıdır."},
        {"repeated place",
         {"update Kitap set k_kitap_B = 4 where k_derskodu = 1 and k_orjsoruno = 2"},
         "Türkçe, B kitapçığı, 2. soru: sırası 4, 1. sorunun sırasıyla aynıdır."},
        {"missing place",
         {"delete from Kitap where k_derskodu = 1 and k_orjsoruno = 4"},
         "Türkçe, B kitapçığı: 1. sıra hiçbir soruya verilmemiş."},
        {"place 0",
         {"update Kitap set k_kitap_B = 0 where k_derskodu = 1 and k_orjsoruno = 1"},
         "Türkçe, B kitapçığı, 1. soru: sırası verilmemiş."},
        {"place Null",
         {"update Kitap set k_kitap_B = null where k_derskodu = 1 and k_orjsoruno = 1"},
         "Türkçe, B kitapçığı, 1. soru: sırası verilmemiş."},
        {"course without key rows",
         {"delete from Kitap where k_derskodu = 2"},
         "Matematik: cevap anahtarı girilmemiş."},
        {"rows of a course without questions",
         {"update SoruSayilari set Sr_SoruSayisi = 0 where Sr_DersKodu = 4"},
         "FEN: soru sayısı 0 olduğu halde cevap anahtarında 3 soru var."},
    };
    return liste;
}

// The five/six-course exam 2026/1 with booklets A and B, the write right, and student 7 of
// booklet B evaluated earlier: Türkçe 2 right and 1 wrong stored.
struct AnahtarSinavi : DegerlendirmeSinavi {
    AnahtarSinavi()
    {
        besDersSinavi(*this);
        ctx().YazmaYetkisi = true;
        ctx().AktifSinavAciklamasi = QStringLiteral("Deneme");
        satirEkle(sinav, QStringLiteral("cevrim"),
                  {{"cev_sinavno", 1}, {"cev_ogrno", 7}, {"cev_ogradsoyad", "ALİ"}, {"cev_ogrsnf", "8A"},
                   {"tur_d", 2}, {"tur_y", 1}});
        sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (7, ?, 'B')"),
            {okunanCevap(sinav, QStringLiteral("CXBD"))});
    }
    void boz(const Bozukluk& b, const QString& dosya) const
    {
        for (const QString& komut : b.sql)
            CoreTestRoot::sql(dosya, komut);
    }
    // The stored rows a refusal must leave as they were.
    QString kayitlar() const
    {
        return metinler(QStringLiteral("select k_derskodu, k_orjsoruno, k_kitap_A, k_kitap_B, k_cevap_A, k_cevap_B "
                                       "from Kitap order by k_derskodu, k_orjsoruno"))
               + QLatin1Char('#') + metinler(QStringLiteral("select cev_ogrno, tur_d, tur_y from cevrim"))
               + QLatin1Char('#') + metinler(QStringLiteral("select ogr_numara, ogr_cevap from OgrenciCevaplari"));
    }
    ExpectedBox red(const QString& satir) const
    {
        return ExpectedBox{.textContains = satir, .answer = Answer::Ok, .title = QStringLiteral("Dikkat")};
    }
};

// The earlier exam 2025/3 in the catalogue, with the working exam's courses and key, for the copy.
QString eskiSinav(const AnahtarSinavi& s)
{
    auto& c = ctx();
    c.Yillar = {QString(), QStringLiteral("2025"), QStringLiteral("2026")};
    c.SinavKatalogu = {YilSinavlari{},
                       {QStringLiteral("2025"), {SinavKaydi{}, {3, QStringLiteral("01.10.2025"), QStringLiteral("Ekim"), {}}}},
                       {QStringLiteral("2026"), {SinavKaydi{}, {1, QString(), QStringLiteral("Bu"), {}}}}};
    const QString eski = s.sinavOlustur(QStringLiteral("2025"), 3);
    auto vt = db::Database::open(eski);
    vt->execute(QStringLiteral("attach database ? as calisan"), {s.sinav}, db::FailOnError);
    for (const char* tablo : {"SoruSayilari", "Kitap"}) {
        vt->execute(QStringLiteral("delete from %1").arg(QLatin1String(tablo)), db::FailOnError);
        vt->execute(QStringLiteral("insert into %1 select * from calisan.%1").arg(QLatin1String(tablo)), db::FailOnError);
    }
    return eski;
}

} // namespace

class tst_isaretlemeanahtari : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    void refusedOnEveryPath_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<int>("bozukluk");
        const QStringList yollar{"conversion",        "evaluation",     "batch evaluation", "single-student window",
                                 "topic analysis",    "class topic analysis", "outcome analysis", "item analysis",
                                 "report cards",
                                 "past exams",        "spreadsheet export", "copy from an earlier exam"};
        for (const QString& yol : yollar)
            for (int b = 0; b < bozukluklar().size(); ++b)
                QTest::newRow(qPrintable(yol + QStringLiteral(": ") + QLatin1String(bozukluklar().at(b).ad))) << yol << b;
    }
    void refusedOnEveryPath()
    {
        QFETCH(QString, yol);
        QFETCH(int, bozukluk);
        const Bozukluk& b = bozukluklar().at(bozukluk);
        AnahtarSinavi s;
        if (yol == QLatin1String("copy from an earlier exam")) {
            // The earlier exam's key is spoilt. The copy merges its rows into the working exam's,
            // so a row left out is left out in both, and the counts of both are changed, as they
            // must agree.
            const QString eski = eskiSinav(s);
            s.boz(b, eski);
            const QString komutlar = b.sql.join(QString());
            if (komutlar.contains(QLatin1String("delete")) || komutlar.contains(QLatin1String("SoruSayilari")))
                s.boz(b, s.sinav);
        } else {
            s.boz(b, s.sinav);
        }
        SoruSayilariniYukle();
        VeriDosyalariniKapat(TUM_DB);
        const QString once = s.kayitlar();

        if (yol == QLatin1String("conversion")) {
            GridTable cevaplar;
            anahtar::tasarla(cevaplar);
            QVERIFY(anahtar::Cevapanahtarbul(cevaplar).contains(b.satir));
            for (int r = 1; r <= 40; ++r)
                QCOMPARE(cevaplar.cellText(r, 1), QString());
        } else if (yol == QLatin1String("evaluation")) {
            QVERIFY(CevapAnahtariSiraKontrol().contains(b.satir));
        } else if (yol == QLatin1String("batch evaluation")) {
            BellekListesi liste;
            const QString satir = ogrenci("0008", "CAN", "8A", "A", "B", {"CXBA", "DAAB", "ABC", "DE", "AB", "CD"});
            QCOMPARE(VeriDosyasiniDegerlendir({satir}, liste, false, false), DegerlendirmeRed::UymayanSira);
        } else if (yol == QLatin1String("single-student window")) {
            frmOgrenciCevaplari p;
            p.OgrenciNo = QStringLiteral("7");
            s.kutular.expect(s.red(b.satir));
            p.DersListesiniDoldur();
            p.show();
            QCOMPARE(p.sprCevaplar().maxRows(), 0);
            s.kutular.expect(s.red(b.satir));
            tikla(&p, QStringLiteral("cmdKaydet"));
        } else if (yol == QLatin1String("topic analysis")) {
            s.kutular.expect(s.red(b.satir));
            frm_konuanalizi w;
            QCOMPARE(w.spread().maxRows(), 0);
        } else if (yol == QLatin1String("class topic analysis")) {
            s.kutular.expect(s.red(b.satir));
            frm_TopluKonuAnalizi w;
            QCOMPARE(w.spread().maxRows(), 0);
        } else if (yol == QLatin1String("outcome analysis")) {
            s.sql(QStringLiteral("update Kitap set k_KazanimGuid = 'g1'"));
            frm_kazanimanalizi w;
            w.show();
            s.kutular.expect(s.red(b.satir));
            tikla(&w, QStringLiteral("liste_al"));
            QCOMPARE(w.spr2().maxRows(), 0);
        } else if (yol == QLatin1String("item analysis")) {
            frm_madde_analizi w;
            w.show();
            fareyleBas(w.siniflar().op_kurum.at(0));
            s.kutular.expect(s.red(b.satir));
            tikla(&w, QStringLiteral("madde_analizi"));
        } else if (yol == QLatin1String("report cards")) {
            frm_sinav_sonuc_belgesi w;
            w.show();
            s.kutular.expect(s.red(b.satir));
            fareyleBas(kontrol<QAbstractButton>(&w, QStringLiteral("Command3")));
            QVERIFY(!w.ListeHazir());
        } else if (yol == QLatin1String("past exams")) {
            auto vt = db::Database::open(s.sinav);
            vt->execute(QStringLiteral("delete from SabitBilgiler"), db::FailOnError);
            vt->execute(QStringLiteral("insert into SabitBilgiler (Sb_KitapA, Sb_KitapB) values (1, 1)"), db::FailOnError);
            QVERIFY(DigerSinavAnahtariniOku(*vt).redMetni().contains(b.satir));
        } else if (yol == QLatin1String("spreadsheet export")) {
            {
                auto vt = db::Database::open(s.sinav);
                QString red;
                QVERIFY(KitapcikAnahtarlariniYukle(*vt, red).isEmpty());
                QVERIFY(red.contains(b.satir));
            }
            // Through the window: the refusal, and no sheet saved or opened.
            ScriptedFileDialogService dosyalar;
            RecordingShell kabuk;
            const QString dosya = s.yol(QStringLiteral("sbs.xlsx"));
            frmExcelExport w;
            w.show();
            dosyalar.expect({.kind = FileDialogKind::Save, .answer = dosya});
            s.kutular.expect(s.red(b.satir));
            tikla(&w, QStringLiteral("cmdAktar"));
            QVERIFY2(dosyalar.verifyDone(), qPrintable(dosyalar.report()));
            QCOMPARE(kabuk.calls(), QStringList());
            QVERIFY(!QFileInfo::exists(dosya));
        } else if (yol == QLatin1String("copy from an earlier exam")) {
            frm_Onceki_cevaplardan_kaydet w;
            w.show();
            secenekSec(kontrol<QComboBox>(&w, QStringLiteral("cmbYil")), 0);
            hucreyeGel(kontrol<GridView>(&w, QStringLiteral("SprSinavlar")), 1, 1);
            // The copy merges into a key that may still be being typed: a course it brings no rows
            // for keeps the rows it had (here none, as in the earlier exam), and is refused where
            // the key marks. The copied rows equal the stored ones, so nothing stored changes.
            const bool getirmedi = QLatin1String(b.ad) == QLatin1String("course without key rows");
            s.kutular.expect(getirmedi ? ExpectedBox{.textContains = QStringLiteral("Cevap anahtarı aktarımı başarıyla tamamlanmıştır."),
                                                     .answer = Answer::Ok,
                                                     .title = QStringLiteral("Dikkat")}
                                       : s.red(b.satir));
            tikla(&w, QStringLiteral("cmdaktar"));
        }
        VeriDosyalariniKapat(TUM_DB);
        QCOMPARE(s.kayitlar(), once);
    }

    // A key that fits passes every check and marks by place: a booklet-B student of Türkçe CXBD
    // (places 1 to 4 hold the questions 4 to 1) has every letter right.
    void aFittingKeyMarksByPlace()
    {
        AnahtarSinavi s;
        const IsaretlemeAnahtari a = [&] {
            auto vt = db::Database::open(s.sinav);
            return IsaretlemeAnahtariniOku(*vt, ctx().KitapcikVar);
        }();
        QVERIFY2(a.uygun(), qPrintable(SiraHatalariMetni(a.hatalar)));
        const DogruYanlis d = DersIsaretle(a.tablo, 2, 1, u"CXBA", 4);
        QCOMPARE(d.dogru, 4);
        QCOMPARE(d.yanlis, 0);
    }
};

QTEST_MAIN(tst_isaretlemeanahtari)
#include "tst_isaretlemeanahtari.moc"
