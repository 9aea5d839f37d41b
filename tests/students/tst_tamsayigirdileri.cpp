// Every road by which a person or a file hands the program a whole number (the student import, the
// key imports from a spreadsheet, a question-bank file and an XML bank, the conversion's control
// list, a layout's columns and the comment ranges) reads it by one rule: a dot that groups three
// digits is a thousands separator, any other mark makes a fraction, which is refused, as is an
// exponent or a number past the field. Each text below is stored as the number it is or refused
// with a message that names it, and a refusal leaves what was stored as it was.

#include "core/Databases.h"
#include "exam/CevapAnahtari.h"
#include "exam/ExcelAnahtari.h"
#include "exam/NetAraliklari.h"
#include "exam/SoruBankasi.h"
#include "exam/XmlAnahtarAktarimi.h"
#include "exam/XmlSoruKaydi.h"
#include "optical/OptikFormKatalogu.h"
#include "optical/SinavAlanHaritasi.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/sheet/SpreadsheetReader.h"
#include "scoring/AlanHaritasi.h"
#include "scoring/Degerlendirme.h"
#include "scoring/Isaretleme.h"
#include "scoring/KontrolListesi.h"
#include "students/OgrenciKoku.h"
#include "students/OnKayit.h"

#include <QtTest>

namespace {

enum class Girdi { OgrenciAktarimi, ExcelAnahtari, SoruBankasi, XmlBankasi, KontrolListesi, OptikFormKolonu, YorumAraligi };

const QStringList kMetinler{"1.000", "1.234.567", "1,5", "2.5", "77,5", "9e4", "99999999999", "-1", "12a"};

// What each road makes of each text of kMetinler: the number stored, or "!" and a piece of the
// refusal.
struct Yol {
    Girdi girdi;
    const char* ad;
    QStringList sonuclar;
};

const QString kesir = QStringLiteral("!bir tam sayı değil");
const QString uzunDisi = QStringLiteral("!1 ile 2147483647 arasında olmalıdır");
const QString tamsayiDisi = QStringLiteral("!-32768 ile 32767 arasında olmalıdır");
const QString listeDisi = QStringLiteral("!0 ile 2147483647 arasında olmalıdır");

const QList<Yol>& yollar()
{
    static const QList<Yol> y{
        {Girdi::OgrenciAktarimi, "öğrenci aktarımı",
         {"1000", "1234567", kesir, kesir, kesir, kesir, uzunDisi, uzunDisi, kesir}},
        {Girdi::ExcelAnahtari, "Excel anahtarı",
         {"1000", tamsayiDisi, kesir, kesir, kesir, kesir, tamsayiDisi, "-1", kesir}},
        // The file's field is three characters wide: what lies beyond it is another field.
        {Girdi::SoruBankasi, "soru bankası dosyası",
         {"!\"1.0\" bir tam sayı değil", "!\"1.2\" bir tam sayı değil", kesir, kesir, "!\"77,\" bir tam sayı değil", kesir,
          "999", "-1", kesir}},
        {Girdi::XmlBankasi, "XML soru bankası",
         {"1000", tamsayiDisi, kesir, kesir, kesir, kesir, tamsayiDisi, "-1", kesir}},
        {Girdi::KontrolListesi, "kontrol listesi",
         {"1000", "1234567", kesir, kesir, kesir, kesir, listeDisi, listeDisi, kesir}},
        {Girdi::OptikFormKolonu, "optik form bitiş kolonu",
         {"1000", "!-32768 ile 32767 arasında olmadığı", "!tam sayı olmadığı", "!tam sayı olmadığı", "!tam sayı olmadığı",
          "!tam sayı olmadığı", "!-32768 ile 32767 arasında olmadığı", "!başlangıç kolonundan küçük", "!tam sayı olmadığı"}},
        // A net limit is a decimal, read as every decimal field reads it: a dot that is the text's
        // only mark is its decimal point ("1.000" is one, as in the constant boxes and the band
        // cells); several dots group its whole part by the same rule.
        {Girdi::YorumAraligi, "yorum aralığı",
         {"1", "1234567", "1.5", "2.5", "77.5", "!\"9e4\" bir sayı değil", "99999999999", "-1", "!\"12a\" bir sayı değil"}},
    };
    return y;
}

// A refusal or the number stored, and the stored rows apart from the one the text went to.
struct Sonuc {
    QString red;
    QString saklanan;
    QString digerleri;
};

QString tablo(const QString& sinav, const QString& sorgu)
{
    return CoreTestRoot::tekDeger(sinav, sorgu).toString();
}

Sonuc ogrenciAktarimi(OgrenciKoku& k, const QString& metin)
{
    k.ogrenci(1, QStringLiteral("Gerçek Bir"), QStringLiteral("8A"));
    const QList<OnKayitliOgrenci> liste{{metin, QStringLiteral("Ece"), QStringLiteral("Tan"), QStringLiteral("5A")}};
    Sonuc s;
    s.red = OnKayitNumaraHatasi(liste);
    if (s.red.isEmpty())
        OnKayitlariYaz(liste, [](qint32) {});
    VeriDosyalariniKapat(TUM_DB);
    s.saklanan = tablo(k.sinav, QStringLiteral("select group_concat(cev_ogrno) from cevrim where cev_ogradsoyad = 'Ece Tan'"));
    s.digerleri = tablo(k.sinav, QStringLiteral("select group_concat(cev_ogrno || ' ' || cev_ogradsoyad || ' ' || cev_ogrsnf) "
                                                "from cevrim where cev_ogradsoyad <> 'Ece Tan'"));
    return s;
}

// The key grid of one Türkçe question, booklets A and B, with the sheet's or file's place of
// booklet B filled in.
struct AnahtarIzgarasi {
    GridTable g;
    AnahtarIzgarasi()
    {
        g.applyDesign(CevapAnahtariTasarimi());
        g.setMaxRows(1);
        for (const auto& [c, m] : {std::pair{ck::DersAdi, "TÜRKÇE"}, std::pair{ck::DersKodu, "1"}, std::pair{ck::KitapA, "1"},
                                   std::pair{ck::CevapA, "A"}, std::pair{ck::KitapB, "1"}, std::pair{ck::CevapB, "A"}})
            g.setCellText(1, c, QString::fromUtf8(m));
    }
    QString digerleri() const
    {
        QStringList h;
        for (int c = 1; c <= ck::SutunSayisi; ++c)
            if (c != ck::KitapB)
                h << g.cellText(1, c);
        return h.join(u'|');
    }
};

Sonuc excelAnahtari(const QString& klasor, const QString& metin)
{
    const QString yol = klasor + QStringLiteral("/anahtar.csv");
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write((QStringLiteral("TÜRKÇE;Konu;1;A;") + metin + QStringLiteral(";A\r\n")).toUtf8());
    f.close();
    const SpreadsheetReader sayfa(yol);
    const QList<AnahtarDersi> dersler{{QStringLiteral("TÜRKÇE"), 1}};
    const std::array<bool, 5> kitapciklar{false, true, true, false, false};
    AnahtarIzgarasi a;
    Sonuc s;
    s.red = TamOlmayanExcelYeri(sayfa, dersler, kitapciklar);
    if (s.red.isEmpty())
        ExcelAnahtariniYaz(sayfa, dersler, kitapciklar, a.g);
    s.saklanan = a.g.cellText(1, ck::KitapB);
    s.digerleri = a.digerleri().replace(QStringLiteral("Konu"), QString());  // the topic is the sheet's
    return s;
}

Sonuc soruBankasi(const QString& metin)
{
    // Columns 28-30 the question number, 31 the letter, 39-41 booklet B's place, 42 its letter,
    // 65 on the course.
    QString satir(64, u' ');
    satir.replace(27, 3, QStringLiteral("  1"));
    satir[30] = u'A';
    satir.replace(38, 3, metin.left(3).rightJustified(3, u' '));
    satir[41] = u'A';
    satir += QStringLiteral("TÜRKÇE");
    const std::array<quint8, 5> kitapcikVar{0, 1, 1, 0, 0};
    AnahtarIzgarasi a;
    Sonuc s;
    s.red = SoruBankasiSayiHatasi({satir}, kitapcikVar);
    if (s.red.isEmpty())
        SoruBankasiAnahtariniYaz({satir}, a.g, kitapcikVar, [](const QString&, const QString&, const QString&) { return QString(); });
    s.saklanan = a.g.cellText(1, ck::KitapB);
    s.digerleri = a.digerleri();
    return s;
}

Sonuc xmlBankasi(const QString& klasor, const QString& metin)
{
    const QString yol = klasor + QStringLiteral("/Xml2Mdb.mdb");
    XmlSoruDeposu::GeciciVeritabaniOlustur(yol);
    XmlSoruDeposu depo(yol);
    clsXmlkurum ilk;
    ilk.KitapcikSayiM = QStringLiteral("2");
    ilk.sorusay = ilk.KitapA = QStringLiteral("1");
    ilk.KitapB = QStringLiteral("1");
    ilk.BankaM = QStringLiteral("B");
    ilk.DogruCevapM = QStringLiteral("A");
    depo.KurumlarDataDoldur(ilk);
    clsXmlkurum ikinci = ilk;
    ikinci.sorusay = ikinci.KitapA = QStringLiteral("2");
    ikinci.KitapB = metin;
    Sonuc s;
    try {
        depo.KurumlarDataDoldur(ikinci);
    } catch (const PlatformError& e) {
        s.red = e.description();
    }
    auto sorgu = [&](const QString& q) {
        auto rs = depo.vt().openRecordset(q, db::RsType::Snapshot);
        return rs->eof() ? QString() : rs->value(0).toString();
    };
    s.saklanan = sorgu(QStringLiteral("select group_concat(Kitapcik_B_No) from MyTablo where Kitapcik_A_No = 2"));
    s.digerleri = sorgu(QStringLiteral("select group_concat(Kitapcik_A_No || ':' || Kitapcik_B_No) from MyTablo "
                                       "where Kitapcik_A_No <> 2"));
    return s;
}

Sonuc kontrolListesi(OgrenciKoku& k, const QString& metin)
{
    k.ogrenci(1, QStringLiteral("Gerçek Bir"), QStringLiteral("8A"));
    BellekListesi liste;
    liste.satirEkle(2);
    for (const auto& [r, no, ad] : {std::tuple{1, QStringLiteral("5"), QStringLiteral("Beş")}, std::tuple{2, metin, QStringLiteral("Ece Tan")}}) {
        liste.yaz(r, 1, no);
        liste.yaz(r, 4, ad);
        liste.yaz(r, 5, QStringLiteral("A"));
    }
    KayitAyarlari kayit;
    kayit.sinavNo = 1;
    Sonuc s;
    s.red = ListeNumaraHatasi(liste);
    try {
        VeriDosyalariniAc(SINAV_DB);
        ListeyiDegerlendir(liste, AnahtarTablosu{}, PuanlamaAyarlari{}, kayit, sinavDb(), false);
    } catch (const PlatformError& e) {
        if (!e.description().contains(s.red) || s.red.isEmpty())
            s.red += QStringLiteral(" / ") + e.description();
    }
    VeriDosyalariniKapat(TUM_DB);
    s.saklanan = tablo(k.sinav, QStringLiteral("select group_concat(cev_ogrno) from cevrim where cev_ogradsoyad = 'Ece Tan'"));
    s.digerleri = tablo(k.sinav, QStringLiteral("select group_concat(cev_ogrno || ' ' || cev_ogradsoyad) from cevrim "
                                                "where cev_ogradsoyad <> 'Ece Tan'"));
    return s;
}

Sonuc optikFormKolonu(const QString& metin)
{
    // The student-number field, read from column 1 to the typed last column.
    const QList<EditorSatiri> satirlar{{QStringLiteral("1"), QStringLiteral("ADI SOYADI"), QStringLiteral("40"),
                                        QStringLiteral("60"), QStringLiteral("21"), QStringLiteral("1")},
                                       {QStringLiteral("1"), QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("1"), metin,
                                        QString(), QStringLiteral("2")}};
    Sonuc s;
    for (const auto& hata : {KolonSayisiHatasi(satirlar), AlanKonumuHatasi(satirlar)})
        if (hata && s.red.isEmpty())
            s.red = *hata;
    if (s.red.isEmpty()) {
        const QVector<SinavAlanDegeri> harita = HaritaSatirlari(satirlar);
        s.saklanan = harita[1].bit.toString();
        s.digerleri = QStringLiteral("%1-%2 %3").arg(harita[0].bas.toString(), harita[0].bit.toString(), harita[1].bas.toString());
    } else {
        s.digerleri = QStringLiteral("40-60 1");
    }
    return s;
}

Sonuc yorumAraligi(OgrenciKoku& k, const QString& metin)
{
    k.sql(QStringLiteral("insert into Yorumlar (DersKodu, SiraNo, NetAltSinir, NetUstSinir, Aciklama) values (2, 1, 0, 5, 'M')"));
    QList<NetAraligi> araliklar{{QStringLiteral("0"), metin, QStringLiteral("Türkçe yorumu")}};
    Sonuc s;
    const bool tamam = AraliklariKontrolEt(
        araliklar, QStringLiteral("Türkçe"), QString(), [](const QString&) { return true; },
        [&](const QString& neden) { s.red = neden; });
    if (tamam) {
        auto vt = db::Database::open(k.sinav);
        YorumlariYaz(*vt, 1, araliklar);
        vt->close();
    }
    // Whole values without their ".0".
    s.saklanan = tablo(k.sinav, QStringLiteral("select group_concat(case when NetUstSinir = cast(NetUstSinir as integer) "
                                               "then cast(NetUstSinir as integer) else NetUstSinir end) from Yorumlar "
                                               "where DersKodu = 1"));
    s.digerleri = tablo(k.sinav, QStringLiteral("select group_concat(NetAltSinir || '-' || NetUstSinir || ' ' || Aciklama) "
                                                "from Yorumlar where DersKodu <> 1"));
    return s;
}

} // namespace

Q_DECLARE_METATYPE(Girdi)

class tst_tamsayigirdileri : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    void tekKural_data()
    {
        QTest::addColumn<Girdi>("girdi");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        for (const Yol& y : yollar())
            for (int i = 0; i < kMetinler.size(); ++i)
                QTest::addRow("%s: %s", y.ad, qPrintable(kMetinler[i])) << y.girdi << kMetinler[i] << y.sonuclar[i];
    }
    void tekKural()
    {
        QFETCH(Girdi, girdi);
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        OgrenciKoku k;
        const QString klasor = k.kok.yol(QStringLiteral("aktarim"));
        QDir().mkpath(klasor);
        Sonuc s, once;
        switch (girdi) {
        case Girdi::OgrenciAktarimi:
            s = ogrenciAktarimi(k, metin);
            once.digerleri = QStringLiteral("1 Gerçek Bir 8A");
            break;
        case Girdi::ExcelAnahtari:
            s = excelAnahtari(klasor, metin);
            once.digerleri = AnahtarIzgarasi().digerleri().replace(QStringLiteral("Konu"), QString());
            break;
        case Girdi::SoruBankasi:
            s = soruBankasi(metin);
            once.digerleri = AnahtarIzgarasi().digerleri();
            break;
        case Girdi::XmlBankasi:
            s = xmlBankasi(klasor, metin);
            once.digerleri = QStringLiteral("1:1");
            break;
        case Girdi::KontrolListesi:
            s = kontrolListesi(k, metin);
            once.digerleri = QStringLiteral("1 Gerçek Bir");
            break;
        case Girdi::OptikFormKolonu:
            s = optikFormKolonu(metin);
            once.digerleri = QStringLiteral("40-60 1");
            break;
        case Girdi::YorumAraligi:
            s = yorumAraligi(k, metin);
            once.digerleri = QStringLiteral("0.0-5.0 M");
            break;
        }
        if (beklenen.startsWith(u'!')) {
            QVERIFY2(s.red.contains(beklenen.mid(1)), qPrintable(s.red));
            QVERIFY2(s.red.contains(metin.left(girdi == Girdi::SoruBankasi ? 3 : metin.size()))
                         || girdi == Girdi::OptikFormKolonu,
                     qPrintable(s.red));
            QCOMPARE(s.saklanan, girdi == Girdi::ExcelAnahtari || girdi == Girdi::SoruBankasi ? QStringLiteral("1") : QString());
        } else {
            QVERIFY2(s.red.isEmpty(), qPrintable(s.red));
            QCOMPARE(s.saklanan, beklenen);
        }
        // The kontrol listesi stores its other paper too.
        if (girdi == Girdi::KontrolListesi && !beklenen.startsWith(u'!'))
            once.digerleri = QStringLiteral("1 Gerçek Bir,5 Beş");
        QCOMPARE(s.digerleri, once.digerleri);
    }
};

QTEST_MAIN(tst_tamsayigirdileri)
#include "tst_tamsayigirdileri.moc"
