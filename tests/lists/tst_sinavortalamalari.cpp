#include "GecmisSinavKoku.h"

#include "core/ExamCatalogue.h"
#include "core/GridHelpers.h"
#include "lists/SinavOrtalamalari.h"
#include "platform/fs/Fs.h"
#include "support/BozukVeritabani.h"

namespace {

// The working year's exams with a database (1, 2, 4 and 5) in the exam grid, exam 5 unticked.
struct Ortalamalar {
    GecmisSinavKoku k;
    GridTable sprsinavno, spogr, spogr1;
    OrtalamaSecimi secim;

    Ortalamalar()
    {
        SinavKatalogunuYukle();
        sprsinavno.setMaxCols(3);
        SinavListesiniDoldur(sprsinavno);
        sprsinavno.setCellText(4, 1, "0");
    }
    void oku() { QVERIFY(OgrenciSinavlariOku(spogr, sprsinavno, secim)); }
    // The row of a student number in the averages grid.
    QStringList satir(const QString& no)
    {
        const int r = SprDegerBul(spogr, no, spogr::No, 0);
        QStringList s;
        for (int c = 1; c <= spogr::SutunSayisi; ++c)
            s << spogr.cellText(r, c);
        return s;
    }
};

} // namespace

class TstSinavOrtalamalari : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void examGridLeavesOutMissingDatabases();
    void averagesOverTheExamsTaken();
    void netsRoundedPerExamWithTheirOwnDivisor();
    void onlyStudentsWithAnswers();
    void sameNumberOtherName();
    void numbersWithoutLeadingZeros_data();
    void numbersWithoutLeadingZeros();
    void fourOrders_data();
    void fourOrders();
    void progressFirstAgainstLastThree();
    void progressTakesExamsByDate();
    void progressKnowsANameWithoutItsBlanks();
    void anExamThatCannotBeReadLeavesNoList_data();
    void anExamThatCannotBeReadLeavesNoList();
};

void TstSinavOrtalamalari::examGridLeavesOutMissingDatabases()
{
    Ortalamalar o;
    QCOMPARE(sutunMetinleri(o.sprsinavno, 2), (QStringList{"1", "2", "4", "5"}));
    QCOMPARE(sutunMetinleri(o.sprsinavno, 3), (QStringList{"01.10.2026", "15.11.2026", "10.01.2027", "01.02.2027"}));
    QCOMPARE(SinifComboDoldur(), QStringList{QString()});
}

void TstSinavOrtalamalari::averagesOverTheExamsTaken()
{
    Ortalamalar o;
    o.k.sonuc("2026", 1, 101, "ALİ", "8A", {{"Toplampuan", 300}, {"Fenpuan", 250}, {"tur_d", 4}});
    o.k.sonuc("2026", 4, 101, "ALİ", "8A", {{"Toplampuan", 301}, {"tur_d", 6}, {"tur_y", 2}});
    // An empty score still counts the exam.
    o.k.sonuc("2026", 1, 103, "CAN", "8A", {{"Toplampuan", 300}});
    o.k.sonuc("2026", 2, 103, "CAN", "8A");
    // Exam 5 is not ticked.
    o.k.sonuc("2026", 5, 101, "ALİ", "8A", {{"Toplampuan", 999}});
    o.oku();
    QCOMPARE(sutunMetinleri(o.spogr, spogr::No), (QStringList{"101", "103"}));
    const QStringList ali = o.satir("101");
    QCOMPARE(ali.at(spogr::Sayi - 1), QStringLiteral("2"));
    QCOMPARE(ali.at(spogr::Puan - 1), QStringLiteral("300,500"));
    QCOMPARE(ali.at(spogr::FenPuan - 1), QStringLiteral("125,000"));
    // Türkçe: 10 right, 2 wrong, 4 + 5,5 (divisor 4 in exam 4) net; other courses empty.
    QCOMPARE(ali.mid(spogr::TurD - 1, 6), (QStringList{"10", "2", "9,5", "", "", ""}));
    QCOMPARE(ali.at(spogr::ToplamNet - 1), QStringLiteral("9,5"));
    QCOMPARE(o.satir("103").at(spogr::Puan - 1), QStringLiteral("150,000"));
    QCOMPARE(o.satir("103").at(spogr::Sayi - 1), QStringLiteral("2"));
    // With the score order the total net stays empty.
    o.secim.puanSirasi = true;
    o.oku();
    QCOMPARE(o.satir("101").at(spogr::ToplamNet - 1), QString());
}

void TstSinavOrtalamalari::netsRoundedPerExamWithTheirOwnDivisor()
{
    Ortalamalar o;
    // Exam 1 divides by 3, exam 2 has no divisor stored (3 as well), exam 4 by 4.
    o.k.sonuc("2026", 1, 102, "AYŞE", "8B", {{"tur_d", 10}, {"tur_y", 1}});
    o.k.sonuc("2026", 2, 102, "AYŞE", "8B", {{"tur_d", 10}, {"tur_y", 1}});
    o.k.sonuc("2026", 4, 104, "DENİZ", "8B", {{"mat_d", 10}, {"mat_y", 3}});
    // The same right count beside other wrong counts, and under another exam's divisor, in one
    // gathering: each net is that of its own counts and exam.
    o.k.sonuc("2026", 1, 105, "EMRE", "8B", {{"tur_d", 10}, {"tur_y", 1}});
    o.k.sonuc("2026", 4, 105, "EMRE", "8B", {{"tur_d", 10}, {"tur_y", 1}});
    o.k.sonuc("2026", 1, 106, "FATMA", "8B", {{"tur_d", 10}, {"tur_y", 2}});
    o.oku();
    QCOMPARE(o.satir("102").at(spogr::TurD + 1), QStringLiteral("19,34"));
    QCOMPARE(o.satir("104").at(spogr::MatD + 1), QStringLiteral("9,25"));
    // 9,67 + 9,75; 10 − 2 ÷ 3.
    QCOMPARE(o.satir("105").at(spogr::TurD + 1), QStringLiteral("19,42"));
    QCOMPARE(o.satir("106").at(spogr::TurD + 1), QStringLiteral("9,33"));
}

void TstSinavOrtalamalari::onlyStudentsWithAnswers()
{
    Ortalamalar o;
    o.k.kayitli("2026", 1, 101, "ALİ", "8A", {{"Toplampuan", 300}});
    o.k.sonuc("2026", 4, 101, "ALİ", "8A", {{"Toplampuan", 400}});
    o.secim.sinavaGirmeyen = true;
    o.oku();
    QCOMPARE(o.satir("101").at(spogr::Sayi - 1), QStringLiteral("1"));
    QCOMPARE(o.satir("101").at(spogr::Puan - 1), QStringLiteral("400,000"));
    // The number and class bounds are values, not text of the statement.
    o.secim.sinavaGirmeyen = false;
    o.secim.basNo = QStringLiteral("1");
    o.secim.bitSinif = QStringLiteral("8A' or '1'='1");
    o.oku();
    QCOMPARE(o.spogr.maxRows(), 1);
    o.secim.bitSinif = QStringLiteral("7Z");
    o.oku();
    QCOMPARE(o.spogr.maxRows(), 0);
}

void TstSinavOrtalamalari::sameNumberOtherName()
{
    Ortalamalar o;
    o.k.sonuc("2026", 1, 103, "CAN ÖZ", "8A", {{"Toplampuan", 300}});
    o.k.sonuc("2026", 4, 103, "CAN ÖZTÜRK", "8A", {{"Toplampuan", 400}});
    o.oku();
    QCOMPARE(sutunMetinleri(o.spogr, spogr::AdSoyad), QStringList{"CAN ÖZ"});
    o.secim.adIle = true;
    o.oku();
    QCOMPARE(sutunMetinleri(o.spogr, spogr::AdSoyad), (QStringList{"CAN ÖZ", "CAN ÖZTÜRK"}));
}

// Every number column of the grid holds its value as a number prints, never padded with zeros.
void TstSinavOrtalamalari::numbersWithoutLeadingZeros_data()
{
    QTest::addColumn<int>("sutun");
    QTest::newRow("Puan") << int(spogr::Puan);
    QTest::newRow("FenPuan") << int(spogr::FenPuan);
    QTest::newRow("Sayi") << int(spogr::Sayi);
    QTest::newRow("ToplamNet") << int(spogr::ToplamNet);
    for (const int c : spogr::DersSutunlari)
        for (int k = 0; k < 3; ++k)
            QTest::addRow("ders %d", c + k) << c + k;
}

void TstSinavOrtalamalari::numbersWithoutLeadingZeros()
{
    QFETCH(int, sutun);
    Ortalamalar o;
    o.k.sonuc("2026", 1, 101, "ALİ", "8A",
              {{"Toplampuan", 4.5}, {"Fenpuan", 3.25}, {"tur_d", 4}, {"tur_y", 1}, {"mat_d", 4}, {"mat_y", 1},
               {"fen_d", 4}, {"fen_y", 1}, {"sos_d", 4}, {"sos_y", 1}, {"dil_d", 4}, {"dil_y", 1},
               {"DinKulturu_d", 4}, {"DinKulturu_y", 1}});
    o.oku();
    const QString metin = o.satir("101").at(sutun - 1);
    QVERIFY2(!metin.isEmpty(), qPrintable(metin));
    QVERIFY2(!metin.contains(QRegularExpression(QStringLiteral("^0\\d"))), qPrintable(metin));
}

void TstSinavOrtalamalari::fourOrders_data()
{
    QTest::addColumn<int>("sira");
    QTest::addColumn<QStringList>("numaralar");
    QTest::newRow("Numara") << int(OrtalamaSirasi::Numara) << QStringList{"9", "20", "100"};
    QTest::newRow("İsim") << int(OrtalamaSirasi::Isim) << QStringList{"100", "20", "9"};
    QTest::newRow("Puan") << int(OrtalamaSirasi::Puan) << QStringList{"9", "100", "20"};
    QTest::newRow("Net Sayısı") << int(OrtalamaSirasi::Net) << QStringList{"20", "9", "100"};
}

void TstSinavOrtalamalari::fourOrders()
{
    QFETCH(int, sira);
    QFETCH(QStringList, numaralar);
    Ortalamalar o;
    o.k.sonuc("2026", 1, 100, "ÇAĞLA", "8A", {{"Toplampuan", 95.5}, {"tur_d", 5}});
    o.k.sonuc("2026", 1, 20, "DERYA", "8A", {{"Toplampuan", 90}, {"tur_d", 12}});
    o.k.sonuc("2026", 1, 9, "ZEYNEP", "8A", {{"Toplampuan", 400}, {"tur_d", 10}});
    o.oku();
    OrtalamaListesiSirala(o.spogr, OrtalamaSirasi(sira));
    QCOMPARE(sutunMetinleri(o.spogr, spogr::No), numaralar);
}

void TstSinavOrtalamalari::progressFirstAgainstLastThree()
{
    Ortalamalar o;
    o.sprsinavno.setCellText(4, 1, "1");
    const QList<std::tuple<int, int, int>> sinavlar{{1, 300, 9}, {2, 320, 10}, {4, 330, 12}, {5, 340, 14}};
    for (const auto& [no, puan, dogru] : sinavlar)
        o.k.sonuc("2026", no, 101, "ALİ", "8A", {{"Toplampuan", puan}, {"tur_d", dogru}});
    o.k.sonuc("2026", 1, 102, "AYŞE", "8B", {{"Toplampuan", 0}});
    o.k.sonuc("2026", 5, 105, "SONRADAN", "8B", {{"Toplampuan", 280}});
    QVERIFY(OgrenciGelisimi(o.spogr1, o.spogr, o.sprsinavno, o.secim));
    QCOMPARE(sutunMetinleri(o.spogr1, spogr::No), (QStringList{"101", "102"}));
    QCOMPARE(o.spogr1.cellText(1, spogr::Puan), QStringLiteral("300,000"));
    QCOMPARE(o.spogr1.cellText(1, spogr::TurD), QStringLiteral("9"));
    QCOMPARE(o.spogr1.cellText(2, spogr::Puan), QStringLiteral("0,000"));
    QCOMPARE(o.spogr1.cellText(2, spogr::TurD), QStringLiteral("0"));
    QCOMPARE(sutunMetinleri(o.spogr, spogr::No), (QStringList{"101", "105"}));
    QCOMPARE(o.satir("101").at(spogr::Puan - 1), QStringLiteral("330,000"));
    QCOMPARE(o.satir("101").at(spogr::TurD - 1), QStringLiteral("36"));
    QCOMPARE(o.satir("101").at(spogr::TurD), QString());
    QCOMPARE(o.satir("101").at(spogr::Sayi - 1), QStringLiteral("3"));
}

void TstSinavOrtalamalari::progressTakesExamsByDate()
{
    Ortalamalar o;
    // Rows as text order would leave them: 01.02.2027 before 15.11.2026.
    const QList<QStringList> satirlar{{"1", "5", "01.02.2027"}, {"1", "2", "15.11.2026"}, {"0", "4", "10.01.2027"},
                                      {"1", "1", "01.10.2026"}};
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c)
            o.sprsinavno.setCellText(r, c, satirlar.at(r - 1).at(c - 1));
    o.k.sonuc("2026", 1, 101, "ALİ", "8A", {{"Toplampuan", 300}});
    o.k.sonuc("2026", 5, 101, "ALİ", "8A", {{"Toplampuan", 350}});
    QVERIFY(OgrenciGelisimi(o.spogr1, o.spogr, o.sprsinavno, o.secim));
    QCOMPARE(sutunMetinleri(o.sprsinavno, 2), (QStringList{"1", "2", "4", "5"}));
    QCOMPARE(sutunMetinleri(o.sprsinavno, 1), (QStringList{"1", "1", "0", "1"}));
    QCOMPARE(o.spogr1.cellText(1, spogr::Puan), QStringLiteral("300,000"));
    // Last exams 5 and 2: the student sat only exam 5 of them.
    QCOMPARE(o.satir("101").at(spogr::Puan - 1), QStringLiteral("350,000"));
}

// The last exams recognise a student by number and name as the averages do: the blanks around
// a name are no part of it.
void TstSinavOrtalamalari::progressKnowsANameWithoutItsBlanks()
{
    Ortalamalar o;
    o.secim.adIle = true;
    o.k.sonuc("2026", 1, 103, "DENİZ ÖZ", "8A", {{"Toplampuan", 290}});
    o.k.sonuc("2026", 2, 103, "DENİZ ÖZ ", "8A", {{"Toplampuan", 300}});
    o.k.sonuc("2026", 4, 103, "DENİZ ÖZ", "8A", {{"Toplampuan", 320}});
    QVERIFY(OgrenciGelisimi(o.spogr1, o.spogr, o.sprsinavno, o.secim));
    QCOMPARE(sutunMetinleri(o.spogr, spogr::AdSoyad), QStringList{"DENİZ ÖZ"});
    QCOMPARE(o.satir("103").at(spogr::Sayi - 1), QStringLiteral("2"));
    QCOMPARE(o.satir("103").at(spogr::Puan - 1), QStringLiteral("310,000"));
}

// A ticked exam that cannot be read is told once, naming its file, and neither list keeps what
// the exams read before it gave: sums of a part of the ticked exams are no list of them.
void TstSinavOrtalamalari::anExamThatCannotBeReadLeavesNoList_data()
{
    QTest::addColumn<bool>("gelisim");
    QTest::newRow("averages") << false;
    QTest::newRow("progress") << true;
}

void TstSinavOrtalamalari::anExamThatCannotBeReadLeavesNoList()
{
    QFETCH(bool, gelisim);
    Ortalamalar o;
    o.k.sonuc("2026", 1, 101, "ALİ", "8A", {{"Toplampuan", 300}});
    o.k.sonuc("2026", 4, 101, "ALİ", "8A", {{"Toplampuan", 301}});
    const QString bozuk = o.k.kok.sinav("2026", 2);
    bozulmusYap(bozuk, 4, {});
    o.k.kutular.expect({.textContains = "bir veritabanı değil ya da bozuk"});
    const bool okundu = gelisim ? OgrenciGelisimi(o.spogr1, o.spogr, o.sprsinavno, o.secim)
                                : OgrenciSinavlariOku(o.spogr, o.sprsinavno, o.secim);
    QVERIFY(!okundu);
    QCOMPARE(o.spogr.maxRows(), 0);
    QCOMPARE(o.spogr1.maxRows(), 0);
    o.k.dogrula();
    QVERIFY(o.k.kutular.boxes().constFirst().text.contains(Fs::display(bozuk)));
}

QTEST_GUILESS_MAIN(TstSinavOrtalamalari)
#include "tst_sinavortalamalari.moc"
