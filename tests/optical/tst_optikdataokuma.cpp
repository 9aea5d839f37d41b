#include "OptikTestKoku.h"

#include "optical/CevrimAlanlari.h"
#include "optical/KimlikKaynaklari.h"
#include "optical/KitapcikAnahtarlari.h"
#include "optical/KontrolListesi.h"
#include "optical/KontrolListesiDoldurma.h"
#include "optical/OptikDataOkuma.h"
#include "optical/SoruSayilariVeSira.h"
#include "platform/grid/GridTable.h"

namespace {

enum Renk { Beyaz, Hatali, Dolduruldu, Kullanilmayan };
QColor renk(int r)
{
    switch (r) {
    case Hatali: return kl::hatali();
    case Dolduruldu: return kl::dolduruldu();
    case Kullanilmayan: return kl::kullanilmayanKitapcik();
    default: return kl::beyaz();
    }
}

// A conversion of a file's lines with the exam's own map, keys and counts.
struct Cevrim {
    GridTable liste, spread, cevaplar, sorusay;
    KimlikKaynaklari kimlik;
    DoldurmaAyarlari ayar;

    Cevrim()
    {
        liste.applyDesign(kl::tasarim());
        alan::tasarla(spread);
        anahtar::tasarla(cevaplar);
        ayar.besDers = ctx().BesDers;
    }
    void calistir(const QByteArray& veri)
    {
        alan::ParamGetir(spread);
        Sorusaybul(sorusay);
        anahtar::Cevapanahtarbul(cevaplar);
        kimlik.KlasikKontrolEt();
        KontrolListesiDoldur(liste, OptikDataDosyasi(veri), CevrimAlanlari::spreaddenAl(spread), ayar, kimlik, sorusay,
                             cevaplar, {});
    }
    QString hucre(int r, int c) const { return liste.cellText(r, c); }
};

QByteArray ornek()
{
    QFile f(QStringLiteral(SINAV_FIXTURES_DIR "/optical/ornek.dat"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A line of the standard sheet: name, class 9, branch A, booklet A, number.
QByteArray satir(const QByteArray& no, const QByteArray& ad)
{
    QByteArray s(40, ' ');
    s.replace(0, ad.size(), ad);
    s.replace(22, 4, "9A1A");
    s.replace(35, no.size(), no);
    return s;
}

} // namespace

class TestOptikDataOkuma : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void textAndLines_data()
    {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<QStringList>("satirlar");
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("CR LF, last line ended") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("empty last line kept") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
        QTest::newRow("LF alone and CR alone") << QByteArray("a\nb\rc") << QStringList{"a", "b", "c"};
        QTest::newRow("Windows-1254") << QByteArray("\xde" "EN \xd6Z\r\n\xe7") << QStringList{QStringLiteral("ŞEN ÖZ"), QStringLiteral("ç")};
        QTest::newRow("valid UTF-8") << QByteArray("\xef\xbb\xbfŞEN ÖZ\nç") << QStringList{QStringLiteral("ŞEN ÖZ"), QStringLiteral("ç")};
        // One line saved as UTF-8 into a Windows-1254 file is read as UTF-8, the others as before.
        QTest::newRow("one UTF-8 line in a 1254 file")
            << QByteArray("\xde" "EN\r\nİSMAİL ÖZGÜR\r\n\xd6Z \xe7")
            << QStringList{QStringLiteral("ŞEN"), QStringLiteral("İSMAİL ÖZGÜR"), QStringLiteral("ÖZ ç")};
        QTest::newRow("first line UTF-8 with its mark, then 1254")
            << QByteArray("\xef\xbb\xbfÖZ\n\xde") << QStringList{QStringLiteral("ÖZ"), QStringLiteral("Ş")};
        QTest::newRow("ASCII lines beside 1254 lines") << QByteArray("AB\n\xdd\n") << QStringList{"AB", QStringLiteral("İ")};
    }
    void textAndLines()
    {
        QFETCH(QByteArray, veri);
        QFETCH(QStringList, satirlar);
        const OptikDataDosyasi dosya(veri);
        QString tampon;
        QStringList gorulen;
        for (int i = 0; i < dosya.satirSayisi(); ++i)
            gorulen << dosya.satir(i, tampon).toString();
        QCOMPARE(gorulen, satirlar);
    }

    void cutting_data()
    {
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<int>("bas");
        QTest::addColumn<int>("bit");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("inside") << true << 2 << 4 << "BCD";
        QTest::newRow("line ends inside") << true << 5 << 9 << "EF";
        QTest::newRow("beyond the line") << true << 7 << 9 << "";
        QTest::newRow("not read") << false << 1 << 2 << "";
        QTest::newRow("no place") << true << 0 << 3 << "";
        QTest::newRow("last before first") << true << 4 << 2 << "";
    }
    void cutting()
    {
        QFETCH(bool, aktif);
        QFETCH(int, bas);
        QFETCH(int, bit);
        QFETCH(QString, beklenen);
        const AlanKonumu alan{aktif, bas, bit};
        QCOMPARE(alan.kes(u"ABCDEF").toString(), beklenen);
    }

    // The sample file with the standard layout: every row, its marks and its booklet.
    void sampleFileIntoTheControlList_data()
    {
        QTest::addColumn<int>("satir");
        QTest::addColumn<QString>("numara");
        QTest::addColumn<int>("numaraRengi");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<int>("adRengi");
        QTest::addColumn<QString>("kitapcik");
        QTest::addColumn<int>("kitapcikRengi");
        QTest::newRow("plain") << 1 << "00012" << int(Beyaz) << "AHMET YILMAZ" << int(Beyaz) << "A" << int(Beyaz);
        QTest::newRow("same number without zeros") << 2 << "12" << int(Hatali) << "MEHMET KAYA" << int(Beyaz) << "A" << int(Beyaz);
        QTest::newRow("zero number") << 3 << "0000" << int(Hatali) << QStringLiteral("ALİ VELİ") << int(Beyaz) << "A" << int(Beyaz);
        QTest::newRow("letter in number") << 4 << "12A45" << int(Hatali) << QStringLiteral("CAN DEMİR") << int(Beyaz) << "A" << int(Beyaz);
        QTest::newRow("empty name") << 5 << "00077" << int(Beyaz) << "" << int(Hatali) << "A" << int(Beyaz);
        QTest::newRow("reader letter codes") << 6 << "00078" << int(Beyaz) << QStringLiteral("AYŞE İNCE") << int(Beyaz) << "B" << int(Beyaz);
        QTest::newRow("blank booklet guessed") << 7 << "00079" << int(Beyaz) << QStringLiteral("ELİF SU") << int(Beyaz) << "B" << int(Dolduruldu);
        QTest::newRow("booklet not in use") << 8 << "00080" << int(Beyaz) << "ZEYNEP ER" << int(Beyaz) << "C" << int(Kullanilmayan);
        QTest::newRow("lower-case booklet") << 9 << "00081" << int(Beyaz) << "BURAK AK" << int(Beyaz) << "b" << int(Beyaz);
        QTest::newRow("booklet after D") << 10 << "00082" << int(Beyaz) << QStringLiteral("DENİZ TAN") << int(Beyaz) << "E" << int(Kullanilmayan);
        QTest::newRow("short line") << 11 << "" << int(Hatali) << "" << int(Hatali) << "B" << int(Beyaz);
        QTest::newRow("empty line") << 12 << "" << int(Hatali) << "" << int(Hatali) << "A" << int(Dolduruldu);
        QTest::newRow("DOS letter in a 1254 file") << 13 << "00090" << int(Beyaz) << QStringLiteral("ŞEN ÖZ") << int(Beyaz) << "D" << int(Beyaz);
    }
    void sampleFileIntoTheControlList()
    {
        QFETCH(int, satir);
        QFETCH(QString, numara);
        QFETCH(int, numaraRengi);
        QFETCH(QString, ad);
        QFETCH(int, adRengi);
        QFETCH(QString, kitapcik);
        QFETCH(int, kitapcikRengi);
        OptikTestKoku k;
        k.standartHarita();
        Cevrim c;
        c.calistir(ornek());
        QCOMPARE(c.liste.maxRows(), 30);
        QCOMPARE(c.hucre(satir, kl::Numara), numara);
        QCOMPARE(c.liste.backColor(satir, kl::Numara), renk(numaraRengi));
        QCOMPARE(c.hucre(satir, kl::AdSoyad), ad);
        QCOMPARE(c.liste.backColor(satir, kl::AdSoyad), renk(adRengi));
        QCOMPARE(c.hucre(satir, kl::Kitapcik), kitapcik);
        QCOMPARE(c.liste.backColor(satir, kl::Kitapcik), renk(kitapcikRengi));
        QVERIFY(ctx().SinavDbAcik);
    }

    void sampleFileFields()
    {
        OptikTestKoku k;
        k.standartHarita();
        Cevrim c;
        c.calistir(ornek());
        QCOMPARE(c.hucre(1, kl::Sinif), QStringLiteral("9"));
        QCOMPARE(c.hucre(1, kl::Sube), QStringLiteral("A"));
        QCOMPARE(c.hucre(1, kl::Cinsiyet), QStringLiteral("1"));
        QCOMPARE(c.hucre(1, kl::Kimlik), QStringLiteral("12345678901"));
        QCOMPARE(c.hucre(1, kl::Turkce), QStringLiteral("BCDEABCDEABCDEABCDEA"));
        QCOMPARE(c.hucre(14, kl::Turkce), QStringLiteral("BCDEABCDEA"));
        QCOMPARE(c.hucre(1, kl::Matematik), QString());
    }

    // Names, classes and phones from the course-management program and from pre-registered rows.
    void identitySources_data()
    {
        QTest::addColumn<bool>("dersanedenGetir");
        QTest::addColumn<bool>("isaretKontrolu");
        QTest::addColumn<bool>("klasik");
        QTest::addColumn<QStringList>("beklenen"); // per row: number|name|class|branch|phone
        QTest::newRow("line only") << false << false << false
                                   << QStringList{"00005|ALI|9|A|", "6|CAN|9|A|", "7|EMRE|9|A|"};
        QTest::newRow("course program") << true << false << false
                                        << QStringList{"00005|Veli Kaya|10F||0532-0555", "6|Nur Ak|11A||", "7|EMRE|9||"};
        QTest::newRow("marked students left out") << true << true << false
                                                  << QStringList{"00005|Veli Kaya|10F||0532-0555", "7|EMRE|9||"};
        QTest::newRow("pre-registered rows win") << true << false << true
                                                 << QStringList{"00005|Klasik Bir|8B||0111-0222", "6|CAN|9||", "7|EMRE|9||"};
    }
    void identitySources()
    {
        QFETCH(bool, dersanedenGetir);
        QFETCH(bool, isaretKontrolu);
        QFETCH(bool, klasik);
        QFETCH(QStringList, beklenen);
        OptikTestKoku k;
        k.standartHarita();
        const QString cinsi = QStringLiteral("ANADOLU ve FEN LİSESİ");
        k.dersane({{5, "Veli", "Kaya", "10F", cinsi, "", "0532", "0555"},
                   {6, "Nur", "Ak", "11A", cinsi, "*", "", ""},
                   {7, "Emre", "Tan", "12C", QStringLiteral("ANADOLU VE FEN LİSESİ"), "", "", ""}});
        if (klasik)
            k.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf, VeliTelefon, Telefon, "
                                 "cev_KLASIK) values (1, 5, 'Klasik Bir', '8B', '0111', '0222', '#')"));
        Cevrim c;
        c.ayar.dersanedenGetir = dersanedenGetir;
        c.ayar.isaretKontrolu = isaretKontrolu;
        c.calistir(satir("00005", "ALI") + "\r\n" + satir("6", "CAN") + "\r\n" + satir("7", "EMRE"));
        QStringList gorulen;
        for (int r = 1; r <= c.liste.maxRows(); ++r)
            gorulen << QStringList{c.hucre(r, 1), c.hucre(r, 4), c.hucre(r, 2), c.hucre(r, 3), c.hucre(r, kl::Telefon)}.join('|');
        QCOMPARE(gorulen, beklenen);
    }

    void storedAnswersFillUnreadCourses()
    {
        OptikTestKoku k;
        k.standartHarita();
        k.sablonSoruSayilari();
        k.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap) values (12, ?)"),
              {QString(20, 'T') + QString(20, 'M') + QString(20, 'F') + QString(10, 'S') + QString(10, 'Y') + QString(10, 'D')});
        Cevrim c;
        c.calistir(satir("00012", "ALI") + QByteArray(22, ' ') + "ABCDE");
        QCOMPARE(c.hucre(1, kl::Turkce), QStringLiteral("ABCDE"));
        QCOMPARE(c.hucre(1, kl::Matematik), QString(20, 'M'));
        QCOMPARE(c.hucre(1, kl::SosyalTarih), QString(10, 'S'));
        QCOMPARE(c.hucre(1, kl::DinKulturu), QString(10, 'D'));
    }

    void nameOrderAndLengths()
    {
        OptikTestKoku k;
        k.standartHarita();
        k.sql(QStringLiteral("update OptikSabit set ogradbit = 40, ogrsinifbas = 41, ogrsinifbit = 48, kitapcinsi = 0"));
        ctx().KitapcikVar = {0, 0, 1, 0, 0};
        Cevrim c;
        c.ayar.adSoyadDegistir = true;
        QByteArray s(60, ' ');
        s.replace(0, 38, "YILMAZ  AHMET CAN ABCDEFGHIJKLMNOPQRST");
        s.replace(40, 8, "12345678");
        c.calistir(s);
        // At most 30 characters of the name, surname part moved: words 3 and 4 first.
        QCOMPARE(c.hucre(1, kl::AdSoyad), QStringLiteral("CAN ABCDEFGHIJKL YILMAZ AHMET"));
        QCOMPARE(c.hucre(1, kl::Sinif), QStringLiteral("123456"));
        QCOMPARE(c.hucre(1, kl::Kitapcik), QStringLiteral("A"));
        QCOMPARE(c.liste.backColor(1, kl::Kitapcik), kl::kullanilmayanKitapcik());
    }
};

QTEST_MAIN(TestOptikDataOkuma)
#include "tst_optikdataokuma.moc"
