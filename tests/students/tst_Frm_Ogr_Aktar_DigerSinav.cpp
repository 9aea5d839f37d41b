#include "OgrenciKoku.h"

#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "students/Frm_Ogr_Aktar_DigerSinav.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/OkunamazDosya.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

const QString tamam = QStringLiteral("Güncelleme İşlemi Tamamlandı. Kontrol Edip Kaydet Tuşuna Basınız...");
const QString soru = QStringLiteral("Seçili Öğrencilerin Bilgileri, Yeni Değerlere Göre Değiştirilecektir.");

// Columns 5 to 9 of a list row.
QString satir(Frm_Ogr_Aktar_DigerSinav& f, int r)
{
    QStringList s;
    for (int c = 5; c <= 9; ++c)
        s << f.sprgelen().cellText(r, c);
    return s.join(QLatin1Char('|'));
}

} // namespace

class tst_Frm_Ogr_Aktar_DigerSinav : public QObject {
    Q_OBJECT

    // The working exam's students 5, 7 and 9; the exam 2025/3 knows 5 and 9, and 7 only under
    // another exam number.
    static QString kur(OgrenciKoku& k)
    {
        k.ogrenci(9, QStringLiteral("Efe Tan"), QStringLiteral("8"), {{"telefon", "eski9"}, {"velitelefon", "v9"}});
        k.ogrenci(5, QStringLiteral("Ada Ak"), QStringLiteral("8"), {{"VeliEMail", "eski@x"}, {"velitelefon", "v5"}});
        k.ogrenci(7, QStringLiteral("Can Öz"), QStringLiteral("7"), {{"TCKimlik", "777"}});
        const QString diger = k.kok.sinavOlustur(QStringLiteral("2025"), 3);
        satirEkle(diger, QStringLiteral("cevrim"),
                  {{"cev_sinavno", 3}, {"cev_ogrno", 5}, {"TCKimlik", " 111 "}, {"telefon", "5551"}, {"velitelefon", "yeni5"},
                   {"VeliEMail", QVariant()}});
        satirEkle(diger, QStringLiteral("cevrim"),
                  {{"cev_sinavno", 3}, {"cev_ogrno", 9}, {"TCKimlik", "999"}, {"telefon", "5559"}, {"velitelefon", "yeni9"},
                   {"VeliEMail", "v9@x"}});
        satirEkle(diger, QStringLiteral("cevrim"), {{"cev_sinavno", 4}, {"cev_ogrno", 7}, {"TCKimlik", "444"}});
        auto& c = ctx();
        c.Yillar = {QString(), QStringLiteral("2025"), QStringLiteral("2026")};
        c.SinavKatalogu = {YilSinavlari{},
                           {QStringLiteral("2025"), {SinavKaydi{}, {3, QStringLiteral("04.10.2025"), QStringLiteral("Ekim"), {}}}},
                           {QStringLiteral("2026"), {SinavKaydi{}, {1, QString(), QString(), {}}}}};
        c.SecilenSinav = SinavKaydi{};
        return diger;
    }

    // The exam picker, answered with the first exam of the year 2025.
    static void sinavSec(Frm_Ogr_Aktar_DigerSinav& f)
    {
        QTimer::singleShot(0, [] {
            QWidget* p = QApplication::activeModalWidget();
            QCOMPARE(p->objectName(), QStringLiteral("frm_SinavSecimi"));
            secenekSec(kontrol<QComboBox>(p, QStringLiteral("cmbYil")), 0);
            hucreyeGel(kontrol<GridView>(p, QStringLiteral("SprSinavlar")), 1, 1);
            tikla(p, QStringLiteral("cmdaktar"));
        });
        tikla(&f, QStringLiteral("cmdSinavSec"));
    }

    static QString kayitlar(const OgrenciKoku& k)
    {
        auto vt = db::Database::open(k.sinav);
        auto rs = vt->openRecordset(QStringLiteral("select cev_ogrno, TCKimlik, telefon, velitelefon, VeliEMail from cevrim "
                                                   "order by cev_ogrno"),
                                    db::RsType::Snapshot);
        QStringList s;
        for (; !rs->eof(); rs->moveNext())
            s << QStringLiteral("%1:%2|%3|%4|%5")
                     .arg(rs->value(0).toString(), rs->value(1).toString(), rs->value(2).toString(), rs->value(3).toString(),
                          rs->value(4).toString());
        return s.join(QLatin1Char(' '));
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    void getir_ve_kaydet()
    {
        OgrenciKoku k;
        kur(k);
        Frm_Ogr_Aktar_DigerSinav f;
        QCOMPARE(f.sprgelen().maxRows(), 3);
        QCOMPARE(f.sprgelen().cellText(1, 2) + f.sprgelen().cellText(2, 2) + f.sprgelen().cellText(3, 2), QStringLiteral("579"));
        QCOMPARE(satir(f, 1), QStringLiteral("||v5|eski@x|0"));
        QVERIFY(!ctx().SinavDbAcik);

        // Before a choice nothing is fetched, silently.
        tikla(&f, QStringLiteral("cmdaktar"));
        QCOMPARE(satir(f, 1), QStringLiteral("||v5|eski@x|0"));

        sinavSec(f);
        QCOMPARE(kontrol<QLineEdit>(&f, QStringLiteral("txtAktarilacakSinavNo"))->text(), QStringLiteral("3"));
        QCOMPARE(kontrol<QLineEdit>(&f, QStringLiteral("txtAktarilacakSinavAciklamasi"))->text(), QStringLiteral("Ekim"));
        tikla(&f, QStringLiteral("picSelect1"));
        QVERIFY(!kontrol<QToolButton>(&f, QStringLiteral("picDeselect1"))->isHidden());
        QVERIFY(kontrol<QToolButton>(&f, QStringLiteral("picSelect1"))->isHidden());
        f.sprgelen().setCellText(3, 1, QStringLiteral("0"));   // 9 stays as it is
        isaretiAyarla(kontrol<QCheckBox>(&f, QStringLiteral("chk_VeliCepTelefonu")), false);
        k.kutular.expect({.textContains = tamam, .title = QStringLiteral("Uyarı"), .icon = Icon::Exclamation});
        tikla(&f, QStringLiteral("cmdaktar"));
        // A Null e-mail empties the cell; the unticked box's column keeps its value; 7 is not found.
        QCOMPARE(satir(f, 1), QStringLiteral("111|5551|v5||1"));
        QCOMPARE(satir(f, 2), QStringLiteral("777||||0"));
        QCOMPARE(satir(f, 3), QStringLiteral("|eski9|v9||0"));

        k.kutular.expect({.textContains = soru, .answer = Answer::Yes, .title = QStringLiteral("UYARI"), .icon = Icon::Question,
                          .defaultAnswer = Answer::No})
            .expect({.textContains = QStringLiteral("Kayıt işlemi başarıyla tamamlandı."), .title = QStringLiteral("Dikkat")});
        tikla(&f, QStringLiteral("cmdkaydet"));
        QCOMPARE(kayitlar(k), QStringLiteral("5:111|5551|v5| 7:777||| 9:|eski9|v9|"));
        QVERIFY(!ctx().SinavDbAcik);

        // Another choice clears the ticks of column 9 and keeps the values.
        sinavSec(f);
        QCOMPARE(satir(f, 1), QStringLiteral("111|5551|v5||0"));
    }

    void yetkisiz_ve_vazgecilen_kayit()
    {
        OgrenciKoku k;
        kur(k);
        Frm_Ogr_Aktar_DigerSinav f;
        tikla(&f, QStringLiteral("picSelect1"));
        f.sprgelen().setCellText(1, 5, QStringLiteral("123"));
        ctx().YazmaYetkisi = false;
        k.kutular.expect({.textContains = QStringLiteral("Programa kaydetme yetkiniz yok!\r\nSistem yetkilisiyle görüşünüz."),
                          .title = QStringLiteral("Diğer Sınavlardan Bilgi Güncelleme")});
        tikla(&f, QStringLiteral("cmdkaydet"));
        ctx().YazmaYetkisi = true;
        k.kutular.expect({.textContains = soru, .answer = Answer::No});
        tikla(&f, QStringLiteral("cmdkaydet"));
        QCOMPARE(kayitlar(k), QStringLiteral("5:||v5|eski@x 7:777||| 9:|eski9|v9|"));
    }

    // The chosen exam's database is there but cannot be read: told, naming the file, not
    // passed over in silence.
    void okunamayan_sinav_dosyasi()
    {
        OgrenciKoku k;
        kur(k);
        const QString dosya = k.kok.yol(QStringLiteral("kilitli.mdb"));
        if (!okunamazDosyaYap(dosya))
            QSKIP("no way to make an unreadable file here");
        ctx().SecilenSinav = {3, QString(), QString(), dosya};
        Frm_Ogr_Aktar_DigerSinav f;
        tikla(&f, QStringLiteral("picSelect1"));
        k.kutular.expect({.textContains = QStringLiteral("\"kilitli.mdb\" veritabanı okunamadı ya da yazılamadı: dosyaya ya "
                                                         "da klasörüne erişilemiyor"),
                          .title = QStringLiteral("Dikkat")});
        tikla(&f, QStringLiteral("cmdaktar"));
        QCOMPARE(satir(f, 1), QStringLiteral("||v5|eski@x|0"));
    }

    // A value longer than its column stops the save, naming the student; nothing is stored.
    void uzun_deger_ogrenciyi_adlandirir()
    {
        OgrenciKoku k;
        kur(k);
        Frm_Ogr_Aktar_DigerSinav f;
        tikla(&f, QStringLiteral("picSelect1"));
        f.sprgelen().setCellText(2, 6, QString(25, QLatin1Char('5')));
        ExpectedBox b = genelHata(QStringLiteral("Öğrenci Kaydet"));
        b.whileShown = [](const BoxRequest& r) {
            QVERIFY2(r.text.contains(QStringLiteral("Öğrenci 7 (Can Öz) kaydedilemedi; hiçbir öğrencinin bilgisi "
                                                    "değiştirilmedi: cep telefonu alanın alabileceğinden uzun")),
                     qPrintable(r.text));
        };
        k.kutular.expect({.textContains = soru, .answer = Answer::Yes}).expect(b);
        tikla(&f, QStringLiteral("cmdkaydet"));
        QCOMPARE(kayitlar(k), QStringLiteral("5:||v5|eski@x 7:777||| 9:|eski9|v9|"));
    }

    void kutusuz_getirme_bir_sey_yapmaz()
    {
        OgrenciKoku k;
        const QString diger = kur(k);
        ctx().SecilenSinav = {3, QString(), QString(), diger};
        Frm_Ogr_Aktar_DigerSinav f;
        tikla(&f, QStringLiteral("picSelect1"));
        for (const char* ad : {"chk_TCKimlikNo", "chk_OgrenciCepTelefonu", "chk_VeliCepTelefonu", "chk_VeliCepEmail"})
            isaretiAyarla(kontrol<QCheckBox>(&f, QLatin1String(ad)), false);
        tikla(&f, QStringLiteral("cmdaktar"));
        QCOMPARE(satir(f, 1), QStringLiteral("||v5|eski@x|0"));
    }
};

QTEST_MAIN(tst_Frm_Ogr_Aktar_DigerSinav)
#include "tst_Frm_Ogr_Aktar_DigerSinav.moc"
