// Whole evaluation runs: data-file lines to marked, scored, ranked and stored students.

#include "DegerlendirmeSinavi.h"

#include "platform/error/PlatformError.h"
#include "scoring/KontrolListesi.h"
#include "scoring/VeriDosyasiDegerlendirme.h"

Q_DECLARE_METATYPE(DegerlendirmeRed)

namespace {

using S = DegerlendirmeSinavi;

} // namespace

class TstDegerlendirme : public QObject {
    Q_OBJECT
private slots:
    void besDers_data();
    void besDers();
    void besDersKayitlari();
    void uzunListeKayitlari();
    void ktt();
    void dokuzDers();
    void reddedilen_data();
    void reddedilen();
};

void TstDegerlendirme::besDers_data()
{
    QTest::addColumn<int>("numara");
    QTest::addColumn<QString>("degerler");
    // tur_d tur_y mtm_d mtm_y mat_d fiz_d fen_d fen_y tar_d sos_d dil_d DinKulturu_d, the four scores,
    // cev_der_top cev_sube_top cev_sin_top cev_der_fen cev_der_ozel cev_sin_ozel.
    QTest::newRow("all right, booklet A") << 1 << "4|0|3|0|3|3|3|0|2|2|2|2|476.65|340|140|0|1|1|1|1|1|1";
    QTest::newRow("all right, booklet B: a tie") << 2 << "4|0|3|0|3|3|3|0|2|2|2|2|476.65|340|140|0|1|1|1|1|1|1";
    QTest::newRow("blank, booklet b: X counts") << 3 << "1|0|0|0|0|0|0|0|0|0|0|0|210.3|210|110|0|4|1|1|4|4|1";
    QTest::newRow("double marks are wrong") << 4 << "1|3|0|3|0|0|0|3|0|0|0|0|121.517|166.666|100|0|5|4|2|5|5|2";
    QTest::newRow("pre-registered, short answers") << 5 << "3|0|0|0|0|0|0|0|0|0|0|0|248.9|230|130|0|3|3|1|3|3|1";
}

void TstDegerlendirme::besDers()
{
    QFETCH(int, numara);
    QFETCH(QString, degerler);
    S s;
    besDersSinavi(s);
    s.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_KLASIK, VeliEMail, tercihcinsi) "
                         "values (1, 5, 'Efe Tan', '#', 'veli@okul', 3)"));
    BellekListesi liste;
    QCOMPARE(VeriDosyasiniDegerlendir(besOgrenci(), liste, false), DegerlendirmeRed::Yok);
    QCOMPARE(s.cevrimSatiri(QStringLiteral("tur_d, tur_y, mtm_d, mtm_y, mat_d, fiz_d, fen_d, fen_y, tar_d, sos_d, dil_d, "
                                           "DinKulturu_d, Toplampuan, Fenpuan, OZLPuan, KTTPuan, cev_der_top, "
                                           "cev_sube_top, cev_sin_top, cev_der_fen, cev_der_ozel, cev_sin_ozel"),
                            numara),
             degerler);
}

void TstDegerlendirme::besDersKayitlari()
{
    S s;
    besDersSinavi(s);
    s.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_KLASIK, VeliEMail, tercihcinsi) "
                         "values (1, 5, 'Efe Tan', '#', 'veli@okul', 3)"));
    s.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap) values (5, 'eski')"));
    BellekListesi liste;
    QCOMPARE(VeriDosyasiniDegerlendir(besOgrenci(), liste, false), DegerlendirmeRed::Yok);

    QCOMPARE(s.deger(QStringLiteral("select count(*) from cevrim")).toInt(), 5);
    QCOMPARE(s.deger(QStringLiteral("select count(*) from OgrenciCevaplari")).toInt(), 5);
    QCOMPARE(s.cevrimSatiri(QStringLiteral("cev_ogradsoyad, cev_ogrsnf, cev_Sube, kitapcinsi, cev_cinsiyet, TCKimlik, "
                                             "VeliTelefon, Telefon, cev_OKUL, cev_KLASIK, cev_dersanede"), 1),
             QStringLiteral("Ali Can|8|A|A|2|12345678901|05321112233|05334445566|1234|null|0"));
    QCOMPARE(s.cevrimSatiri(QStringLiteral("VeliTelefon, Telefon, kitapcinsi"), 2), QStringLiteral("|05001112233|B"));
    QCOMPARE(s.cevrimSatiri(QStringLiteral("kitapcinsi"), 3), QStringLiteral("B"));
    // The pre-registered row is edited in place and keeps what the list does not carry.
    QCOMPARE(s.cevrimSatiri(QStringLiteral("cev_KLASIK, VeliEMail, tercihcinsi, cev_ogrsnf"), 5),
             QStringLiteral("#|veli@okul|3|7"));

    auto vt = db::Database::open(s.sinav);
    auto rs = vt->openRecordset(QStringLiteral("select ogr_numara, ogr_cevap, ogr_kitap, Sozel, Sayisal, KitapcikTuruFen "
                                               "from OgrenciCevaplari order by ogr_numara"), db::RsType::Snapshot);
    QStringList cevaplar;
    for (; !rs->eof(); rs->moveNext())
        cevaplar << QStringLiteral("%1:%2:%3:%4:%5:%6").arg(rs->value(0).toString(), rs->value(1).toString(),
                                                             rs->value(2).toString(), rs->value(3).toString(),
                                                             rs->value(4).toString(), rs->value(5).toString());
    QCOMPARE(cevaplar, (QStringList{"1:ABCCDAABABCDEABCD:A:6:9:A", "2:CCBABAADCBAEDBADC:B:6:9:B",
                                    "3:                 :B:6:9:B", "4:*****************:A:6:9:A",
                                    "5:AB               :A:6:9:A"}));

    // The list: ordered by the first score, ranks and scores as texts, the results columns.
    QStringList numaralar;
    for (int r = 1; r <= liste.satirSayisi(); ++r)
        numaralar << liste.metin(r, 1);
    QCOMPARE(numaralar, (QStringList{"0001", "2", "5", "3", "4"}));
    QCOMPARE(liste.metin(1, 34), QStringLiteral("476,650"));
    QCOMPARE(liste.metin(1, 38), QStringLiteral("340,000"));
    QCOMPARE(liste.metin(1, 42), QStringLiteral("000"));
    QCOMPARE(liste.metin(5, 19), QStringLiteral("3"));
    QCOMPARE(liste.metin(2, 35), QStringLiteral("1"));
    QCOMPARE(puanlama().AktifDersAdi, QStringLiteral("TÜRKÇE"));
}

// A long list finds the stored rows in one read, a short one number by number: both edit the
// first row of a number and add the others.
void TstDegerlendirme::uzunListeKayitlari()
{
    S s;
    besDersSinavi(s);
    s.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_KLASIK) values "
                         "(1, 5, 'Efe Tan', '#'), (1, 5, 'İkinci', '#'), (2, 40, 'Başka sınav', '#')"));
    s.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap) values (5, 'eski'), (5, 'ikinci')"));
    QStringList satirlar = besOgrenci();
    for (int no = 10; no < 45; ++no)
        satirlar << ogrenci(QString::number(no), QStringLiteral("Öğrenci %1").arg(no), "8", "A", "A", {"AB"});
    BellekListesi liste;
    QCOMPARE(VeriDosyasiniDegerlendir(satirlar, liste, false), DegerlendirmeRed::Yok);
    QCOMPARE(s.deger(QStringLiteral("select count(*) from cevrim where cev_sinavno = 1")).toInt(), 41);
    QCOMPARE(s.metinler(QStringLiteral("select cev_ogradsoyad, cev_ogrsnf from cevrim where cev_ogrno = 5 order by rowid")),
             QStringLiteral("Efe Tan|7 İkinci|null"));
    QCOMPARE(s.metinler(QStringLiteral("select ogr_cevap from OgrenciCevaplari where ogr_numara = 5 order by rowid")),
             QStringLiteral("AB%1 ikinci").arg(QString(15, QLatin1Char(' '))));
    QCOMPARE(s.cevrimSatiri(QStringLiteral("tur_d, mtm_d, fen_d"), 44), QStringLiteral("3|0|0"));
    QCOMPARE(s.cevrimSatiri(QStringLiteral("cev_ogradsoyad"), 40), QStringLiteral("Öğrenci 40"));
}

void TstDegerlendirme::ktt()
{
    S s;
    besDersSinavi(s);
    s.dersler({{2, {"Matematik", 4}}});
    s.sql(QStringLiteral("delete from Kitap where k_derskodu <> 2"));
    for (const char* kapali : {"turkce", "fen", "sosyal", "dil", "DinKulturu"})
        s.alanKapat(kapali);
    BellekListesi liste;
    QCOMPARE(VeriDosyasiniDegerlendir(besOgrenci(), liste, true), DegerlendirmeRed::Yok);
    QCOMPARE(s.metinler(QStringLiteral("select cev_ogrno, tur_d, mtm_d, mtm_y, KTTPuan, Toplampuan, cev_der_top, "
                                       "cev_sin_top, cev_sube_top, cev_der_fen from cevrim order by cev_ogrno")),
             QStringLiteral("1|0|3|0|75|0|1|1|1|null 2|0|3|0|75|0|1|1|1|null 3|0|0|0|0|0|3|1|1|null "
                            "4|0|0|3|-25|0|5|2|4|null 5|0|0|0|0|0|3|1|3|null"));
    QCOMPARE(liste.metin(5, 1), QStringLiteral("4"));
    QCOMPARE(liste.metin(5, 42), QStringLiteral("-025"));
    QCOMPARE(liste.metin(5, 47), QStringLiteral("3"));
    QCOMPARE(liste.metin(1, 34), QString());
    QCOMPARE(puanlama().AktifDersAdi, QStringLiteral("MATEMATİK"));
    QCOMPARE(puanlama().AktifDersSoruSayisi, 4.0);
}

void TstDegerlendirme::dokuzDers()
{
    S s(false);
    s.dersler({{1, {"Türkçe", 4}}, {2, {"Matematik", 2}}, {3, {"Geometri", 2}}, {4, {"FİZİK / FEN", 1}},
               {5, {"Kimya", 1}}, {6, {"Biyoloji", 1}}, {7, {"TARİH / SOSYAL", 1}}, {8, {"Coğrafya", 1}},
               {9, {"Yabancı Dil", 2}}, {10, {"Din Kültürü ve Ahlak Bilgisi", 2}}});
    // The Fen and Sosyal fields of the other family stay ticked and must not be used.
    const S::Alan alanlar[] = {turkce,
                               {"matematik", "matbas", "matbit", 24, 25},
                               {"Geometri", "Geometribas", "Geometribit", 26, 27},
                               {"Fizik", "Fizikbas", "Fizikbit", 28, 28},
                               {"Kimya", "Kimyabas", "Kimyabit", 29, 29},
                               {"Biyo", "Biyobas", "Biyobit", 30, 30},
                               {"Tarih", "Tarihbas", "Tarihbit", 31, 31},
                               {"Cografya", "Cografyabas", "Cografyabit", 32, 32},
                               dil, din,
                               {"fen", "fenbas", "fenbit", 21, 23},
                               {"sosyal", "sosbas", "sosbit", 33, 34}};
    for (const S::Alan& a : alanlar)
        s.alan(a);
    const std::pair<int, const char*> anahtarlar[] = {{1, "ABXC"}, {2, "DA"}, {3, "AB"}, {4, "A"}, {5, "B"},
                                                      {6, "C"},    {7, "D"},  {8, "E"},  {9, "AB"}, {10, "CD"}};
    for (const auto& [kod, harfler] : anahtarlar)
        s.anahtar(kod, QString::fromLatin1(harfler));
    const QString cevaplar = QStringLiteral("ABCCDABAABCDEABCD");   // Geometri both wrong
    const QString line = S::satir({{S::numara, "7"}, {S::ad, "Deniz"}, {S::sinif, "8"}, {S::sube, "C"},
                                   {S::kitap, "A"}, {{"turkce", "turbas", "turbit", 20, 36}, cevaplar}});
    BellekListesi liste;
    QCOMPARE(VeriDosyasiniDegerlendir({line}, liste, false), DegerlendirmeRed::Yok);
    QCOMPARE(s.cevrimSatiri(QStringLiteral("mtm_d, geo_y, mat_d, mat_y, fiz_d, kim_d, bio_d, fen_d, tar_d, cog_d, "
                                             "sos_d, Toplampuan"), 7),
             QStringLiteral("2|2|2|2|1|1|1|3|1|1|2|437.567"));
    QCOMPARE(s.deger(QStringLiteral("select ogr_cevap from OgrenciCevaplari")).toString(), cevaplar);
}

void TstDegerlendirme::reddedilen_data()
{
    QTest::addColumn<QStringList>("satirlar");
    QTest::addColumn<bool>("sinirlar");
    QTest::addColumn<QString>("anahtar"); // a change of the stored key
    QTest::addColumn<DegerlendirmeRed>("red");
    const QStringList bes = besOgrenci();
    QTest::newRow("no score limits") << bes << false << QString() << DegerlendirmeRed::SinirYok;
    QTest::newRow("number 0") << (QStringList(bes) << ogrenci("0", "Yok", "8", "A", "A", {})) << true << QString()
                              << DegerlendirmeRed::HataliNumara;
    QTest::newRow("number twice") << (QStringList(bes) << ogrenci("001", "İki", "8", "A", "A", {})) << true << QString()
                                  << DegerlendirmeRed::HataliNumara;
    QTest::newRow("booklet not in use") << (QStringList(bes) << ogrenci("9", "Cem", "8", "A", "C", {})) << true
                                        << QString() << DegerlendirmeRed::KullanilmayanKitapcik;
    QTest::newRow("a booklet-B place beyond the count") << bes << true
        << "update Kitap set k_kitap_B = 5 where k_derskodu = 1 and k_orjsoruno = 1" << DegerlendirmeRed::UymayanSira;
    QTest::newRow("two questions at one booklet-B place") << bes << true
        << "update Kitap set k_kitap_B = 1 where k_derskodu = 2" << DegerlendirmeRed::UymayanSira;
    // A value too long for its column fails the store of the fifth student: nothing is kept.
    QStringList uzun = bes;
    uzun[4] = ogrenci("5", "Efe Tan", "7", "A", "A", {"AB"}, {}, QStringLiteral("1234567890123456789012345"));
    QTest::newRow("a store that fails") << uzun << true << QString() << DegerlendirmeRed::Yok;
}

void TstDegerlendirme::reddedilen()
{
    QFETCH(QStringList, satirlar);
    QFETCH(bool, sinirlar);
    QFETCH(QString, anahtar);
    QFETCH(DegerlendirmeRed, red);
    S s;
    besDersSinavi(s);
    if (!anahtar.isEmpty())
        s.sql(anahtar);
    if (!sinirlar)
        s.sql(QStringLiteral("update PuanSabitleri set ENKUCUK_FM = 0"));
    s.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, Toplampuan, cev_der_top) values (1, 1, 123, 7)"));
    s.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap) values (1, 'eski')"));
    BellekListesi liste;
    if (red == DegerlendirmeRed::Yok)
        QVERIFY_THROWS_EXCEPTION(PlatformError, VeriDosyasiniDegerlendir(satirlar, liste, false));
    else
        QCOMPARE(VeriDosyasiniDegerlendir(satirlar, liste, false), red);
    VeriDosyalariniKapat(SINAV_DB);
    QCOMPARE(s.cevrimSatiri(QStringLiteral("Toplampuan, cev_der_top, tur_d"), 1), QStringLiteral("123|7|null"));
    QCOMPARE(s.deger(QStringLiteral("select count(*) from cevrim")).toInt(), 1);
    QCOMPARE(s.deger(QStringLiteral("select ogr_cevap from OgrenciCevaplari")).toString(), QStringLiteral("eski"));
}

QTEST_GUILESS_MAIN(TstDegerlendirme)
#include "tst_degerlendirme.moc"
