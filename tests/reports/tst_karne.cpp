#include "KarneSinavi.h"
#include "KartSayfasi.h"

#include "platform/report/Export.h"
#include "platform/report/Render.h"
#include "platform/sheet/SpreadsheetReader.h"
#include "reports/KarneAciklama.h"
#include "reports/KarneBicimleri.h"
#include "reports/KarnePdf.h"
#include "reports/KarneRaporu.h"
#include "reports/frm_sinav_sonuc_belgesi.h"
#include "support/GorunenMetinler.h"
#include "support/PencereTestleri.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QTimer>

namespace {

// Twips of the card's body on the page: left margin, and the group header below the page header.
constexpr double Sol = 350;
constexpr double GrupUst = 777 + 390;

QString satirlar(QStringList s)
{
    return s.join(QStringLiteral("\r\n"));
}

} // namespace

class TstKarne : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void formatting_data();
    void formatting();
    void classSizeByKey_data();
    void classSizeByKey();
    void comments_data();
    void comments();
    void boundsAreWholeNumbersAsTyped_data();
    void boundsAreWholeNumbersAsTyped();
    void fiveCourseCard();
    void fiveCourseQuestionTable();
    void longCommentsPrintWhole_data();
    void longCommentsPrintWhole();
    void nineCourseCounts_data();
    void nineCourseCounts();
    void answerMarks_data();
    void answerMarks();
    void longCoursePrintsEveryQuestion_data();
    void longCoursePrintsEveryQuestion();
    void cardButtonShowsThePreview();
    void onePdfPerStudent();
    void sheetKeepsEachFieldInItsCell_data();
    void sheetKeepsEachFieldInItsCell();
};

void TstKarne::formatting_data()
{
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QString>("nokta");
    QTest::addColumn<QString>("sifir");
    QTest::newRow("empty") << "" << "---" << "-";
    QTest::newRow("zero") << "0" << "---" << "-";
    QTest::newRow("zero with decimals") << "0,00" << "---" << "-";
    QTest::newRow("dash") << "-" << "---" << "-";
    QTest::newRow("score with comma") << "412,350" << "412,350" << "412,350";
    QTest::newRow("positive below one reads 0") << "0,750" << "---" << "0,750";
    QTest::newRow("count") << "7" << "7" << "7";
}

void TstKarne::formatting()
{
    QFETCH(QString, deger);
    QFETCH(QString, nokta);
    QFETCH(QString, sifir);
    QCOMPARE(noktacevir(deger), nokta);
    QCOMPARE(SifirKontrol(deger), sifir);

}

// A student's class is found in the class-size grid by its key: another letter case or other
// blanks around name the same class, and İ/i and I/ı stay two letters.
void TstKarne::classSizeByKey_data()
{
    QTest::addColumn<QString>("sinif");
    QTest::addColumn<int>("sayi");
    QTest::newRow("as listed") << "8-A" << 30;
    QTest::newRow("small letter") << "8-a" << 30;
    QTest::newRow("blank behind") << "8-A " << 30;
    QTest::newRow("no-break space behind") << QStringLiteral("8-A\u00A0") << 30;
    QTest::newRow("tab before") << "\t8-A" << 30;
    QTest::newRow("8-i is 8-İ") << "8-i" << 12;
    QTest::newRow("8-ı is 8-I") << "8-ı" << 7;
    QTest::newRow("8-I is not 8-İ") << "8-I" << 7;
    QTest::newRow("another class") << "8-B" << 0;
}

void TstKarne::classSizeByKey()
{
    QFETCH(QString, sinif);
    QFETCH(int, sayi);
    GridTable siniflar;
    siniflar.setMaxCols(4);
    siniflar.setMaxRows(3);
    const QStringList adlar{"8-A", "8-İ", "8-I"}, sayilar{"30", "12", "7"};
    for (int r = 1; r <= 3; ++r) {
        siniflar.setCellText(r, 1, adlar.at(r - 1));
        siniflar.setCellText(r, 2, sayilar.at(r - 1));
    }
    QCOMPARE(SinifSayBul(siniflar, QString(), sinif), qint16(sayi));
}

void TstKarne::comments_data()
{
    QTest::addColumn<QByteArray>("dosya");
    QTest::addColumn<QString>("ders");
    QTest::addColumn<double>("net");
    QTest::addColumn<QString>("sonuc");
    QTest::addColumn<bool>("hata");
    const QByteArray bantlar = "Fen:0-10/Birinci\r\nFen:10-20/\xC4\xB0kinci bant\r\n  matematik :0-5/Orta\r\n";
    QTest::newRow("first fitting band wins") << bantlar << "Fen" << 10.0 << "Fen : Birinci\r\n" << false;
    QTest::newRow("half to even: 10,5 is 10") << bantlar << "Fen" << 10.5 << "Fen : Birinci\r\n" << false;
    QTest::newRow("half to even: 11,5 is 12") << bantlar << "Fen" << 11.5 << "Fen : İkinci bant\r\n" << false;
    QTest::newRow("key without regard to case and blanks") << bantlar << "Matematik" << 4.0 << "Matematik : Orta\r\n"
                                                          << false;
    QTest::newRow("negative net takes the band from 0") << bantlar << "Fen" << -3.0 << "Fen : Birinci\r\n" << false;
    QTest::newRow("above every band") << bantlar << "Fen" << 25.0 << "" << false;
    QTest::newRow("course not in the file") << bantlar << "Sosyal" << 1.0 << "" << false;
    QTest::newRow("Windows-1254 file") << QByteArray("Din K.:0-9/Geli\xFEmeli\r\n") << "Din K." << 3.0
                                       << "Din K. : Gelişmeli\r\n" << false;
    QTest::newRow("empty line before a fit") << QByteArray("Fen:0-1/A\r\n\r\nFen:2-9/B\r\n") << "Fen" << 5.0 << ""
                                             << true;
    QTest::newRow("line of the course without its dash") << QByteArray("Fen:5/A\r\n") << "Fen" << 5.0 << "" << true;
    QTest::newRow("missing file") << QByteArray() << "Fen" << 5.0 << "" << false;
}

void TstKarne::comments()
{
    QFETCH(QByteArray, dosya);
    QFETCH(QString, ders);
    QFETCH(double, net);
    QFETCH(QString, sonuc);
    QFETCH(bool, hata);
    KitTestRoot root;
    if (!dosya.isEmpty()) {
        QFile f(root.yol(QStringLiteral("karne.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(dosya);
    }
    if (hata)
        root.boxes.expect({.textContains = QStringLiteral("Açıklama Oku"), .title = QStringLiteral("Genel HATA")});
    QCOMPARE(StrAciklama(ders, net), sonuc);
    QVERIFY2(root.boxes.verifyDone(), qPrintable(root.boxes.report()));
}

// A band's bounds are read as a typed whole number is: "1.000" is a thousand; an exponent, a
// fraction or a number past the range is told once, naming the line, and its band passed over.
void TstKarne::boundsAreWholeNumbersAsTyped_data()
{
    QTest::addColumn<QByteArray>("dosya");
    QTest::addColumn<double>("net");
    QTest::addColumn<QString>("sonuc");
    QTest::addColumn<QString>("soylenen"); // empty: no box
    QTest::newRow("thousands grouped") << QByteArray("Fen:0-1.000/Bin\r\n") << 500.0 << "Fen : Bin\r\n" << "";
    QTest::newRow("an exponent") << QByteArray("Fen:0-1e3/A\r\nFen:0-100/B\r\n") << 50.0 << "Fen : B\r\n"
                                 << "karne.ini dosyasının 1. satırındaki \"1e3\" sınırı bir tam sayı değil";
    QTest::newRow("1e308") << QByteArray("Fen:1e308-5/A\r\nFen:0-100/B\r\n") << 50.0 << "Fen : B\r\n"
                           << "\"1e308\" sınırı bir tam sayı değil";
    QTest::newRow("twenty digits") << QByteArray("Fen:0-12345678901234567890/A\r\n") << 50.0 << ""
                                   << "\"12345678901234567890\" sınırı bir tam sayı değil";
    QTest::newRow("past the range") << QByteArray("Fen:0-40000/A\r\nFen:0-100/B\r\n") << 50.0 << "Fen : B\r\n"
                                    << "\"40000\" sınırı -32768 ile 32767 arasında olmalıdır";
}

void TstKarne::boundsAreWholeNumbersAsTyped()
{
    QFETCH(QByteArray, dosya);
    QFETCH(double, net);
    QFETCH(QString, sonuc);
    QFETCH(QString, soylenen);
    KitTestRoot root;
    QFile f(root.yol(QStringLiteral("karne.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(dosya);
    f.close();
    if (!soylenen.isEmpty())
        root.boxes.expect({.textContains = soylenen, .title = QStringLiteral("Dikkat")});
    const KarneAciklamalari a = KarneAciklamalari::oku();
    // Every student of a run meets the same bound: told once.
    QCOMPARE(a.aciklama(QStringLiteral("Fen"), net), sonuc);
    QCOMPARE(a.aciklama(QStringLiteral("Fen"), net), sonuc);
    QVERIFY2(root.boxes.verifyDone(), qPrintable(root.boxes.report()));
}

void TstKarne::fiveCourseCard()
{
    KarneSinavi s(true, 4);
    s.ogrencileriEkle(45.5);
    QFile ini(s.yol(QStringLiteral("karne.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("T\xC3\xBCrk\xC3\xA7" "e:0-2/\xC3\x87" "al\xC4\xB1\xC5\x9Fmal\xC4\xB1s\xC4\xB1n\r\nT\xC3\xBCrk\xC3\xA7" "e:3-10/\xC3\x87ok iyi\r\n"
              "matematik:0-5/Orta\r\nDin K.:0-1/Geli\xC5\x9Fmeli\r\n");
    ini.close();
    auto w = listeli(s);
    s.toolbarKurulur();
    KarneRaporu& kart = w->temelKarne();
    kart.run();
    QCOMPARE(kart.objectName(), QStringLiteral("ar_karne4"));
    QCOMPARE(kart.tag, QStringLiteral("Düz Form Konulu Karne 5 Ders"));
    QCOMPARE(kart.pages().count(), 4); // one card per student with an answer sheet, each on its page
    const report::Page& p = kart.pages().at(0);
    resimSakla(p, QStringLiteral("ar_karne4"));

    QCOMPARE(yerdeki(p, Sol, 777 + 30),
             QStringLiteral("Sınav No : 1 Kurum İsmi : Deneme Koleji Sınav Açıklaması : Deneme Sınavı Sınav Tarihi : 01.10.2026"));
    const QList<std::pair<QPointF, QString>> ogrenci{
        {{1260, 60}, "Ali Veli"},   {{1260, 345}, "101"},      {{1260, 630}, "8-A"},  {{3205, 630}, "LGS01"},
        {{4958, 630}, "A"},         {{6570, 360}, "412,350"},  {{7785, 360}, "1/4"},  {{9105, 360}, "1/2"},
        {{5430, 360}, "LGS PUANI"}, {{705, 2985}, "Netlerinizin Karşılaştırılmalı Grafik Gösterimi"},
    };
    for (const auto& [yer, beklenen] : ogrenci)
        QCOMPARE(yerdeki(p, Sol + yer.x(), GrupUst + yer.y()), beklenen);
    QCOMPARE(yerdeki(p, Sol + 6570, GrupUst + 345), QStringLiteral("<none>")); // the FM row is hidden

    // The course table, row by row: six course groups and the total.
    const double sutunlar[] = {1365, 2615, 3865, 5115, 6365, 7615, 8895};
    const QList<std::pair<double, QStringList>> tablo{
        {990, {"Türkçe", "Matematik", "Fen", "Sosyal", "Yabancı Dil", "Din Kültürü", "Toplam"}},
        {1290, {"4", "3", "3", "2", "2", "2", "16"}},
        {1560, {"4", "2", "2", "2", "-", "-", "10"}},
        {1830, {"-", "-", "1", "-", "-", "2", "3"}},
        {2100, {"-", "1", "-", "-", "2", "-", "3"}},
        {2370, {"4,00", "2,00", "1,75", "2,00", "-", "-0,50", "9,25"}},
        {2640, {"%100,00", "%66,67", "%58,33", "%100,00", "%0,00", "%-25,00", "%57,81"}},
    };
    for (const auto& [ust, degerler] : tablo)
        for (int c = 0; c < 7; ++c)
            QCOMPARE(yerdeki(p, Sol + sutunlar[c], GrupUst + ust), degerler[c]);

    // A student with a KTT score shows it on the score line.
    QCOMPARE(yerdeki(kart.pages().at(2), Sol + 6570, GrupUst + 360), QStringLiteral("45,500"));
    // The last card's student had nothing computed: dashes and blanks, no score.
    const report::Page& son = kart.pages().at(3);
    QCOMPARE(yerdeki(son, Sol + 1260, GrupUst + 60), QStringLiteral("Deniz"));
    QCOMPARE(yerdeki(son, Sol + 6570, GrupUst + 360), QStringLiteral("---"));
    QCOMPARE(yerdeki(son, Sol + 1365, GrupUst + 2100), QStringLiteral("4"));
    QCOMPARE(yerdeki(son, Sol + 8895, GrupUst + 2370), QStringLiteral("0,00"));
    QCOMPARE(yerdeki(son, Sol + 8895, GrupUst + 2640), QStringLiteral("%0,00"));

    // Comment lines of the first card: only the groups with a fitting band, in order.
    kart.setTekSatir(1);
    kart.run();
    QCOMPARE(metin(kart, "aciklama"),
             QStringLiteral("Türkçe : Çok iyi\r\nMatematik : Orta\r\nDin K. : Gelişmeli\r\n"));
    // The chart: questions, institution and student series per group; a negative net below zero.
    const RaporGrafigi& g = kart.kart();
    const chart::ChartModel& m = g.model();
    QCOMPARE(m.rowLabel(3), QStringLiteral("FEN"));
    QCOMPARE(m.columnLabel(3), QStringLiteral("Öğrenci Net Ortalaması"));
    QCOMPARE(m.value(2, 1), 3.0);
    QCOMPARE(m.value(3, 3), 1.75);
    QCOMPARE(m.value(5, 1), 2.0);
    QCOMPARE(m.value(5, 3), 0.0); // a net printed as "-"
    QCOMPARE(m.value(6, 3), -0.5);
    QVERIFY(!g.cubuk(5, 3).visible);
    // The institution series: the averages over every student of the exam who sat (105 has no
    // sheet), folded like the card's columns (checked by hand: Türkçe (9 - 3/4) / 4 = 2.0625,
    // Matematik (6 - 1/4) / 4 = 1.4375, each to two places).
    QCOMPARE(m.value(1, 2), 2.06);
    QCOMPARE(m.value(2, 2), 1.44);
    QCOMPARE(g.cubuk(6, 3).rect.top(), g.cubuk(1, 1).rect.bottom()); // drawn down from the zero line
    QVERIFY(g.cubuk(1, 1).rect.height() > g.cubuk(3, 3).rect.height());
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstKarne::longCommentsPrintWhole_data()
{
    QTest::addColumn<int>("harf");
    for (int harf : {1, 60, 150, 500})
        QTest::addRow("%d letters", harf) << harf;
}

// A comment of karne.ini longer than a line goes on over as many lines as it needs, wrapped at
// the comment box's width, every letter of it printed in the box's own font.
void TstKarne::longCommentsPrintWhole()
{
    QFETCH(int, harf);
    KarneSinavi s(true, 4);
    s.ogrencileriEkle();
    const auto yorum = [harf](const QString& ders) {
        QString y;
        for (int i = 1; y.size() < harf; ++i)
            y += ders + QStringLiteral("-yorum%1 ").arg(i);
        return y.left(harf).trimmed();
    };
    const QString turkce = yorum(QStringLiteral("Türkçe")), matematik = yorum(QStringLiteral("Matematik"));
    QFile ini(s.yol(QStringLiteral("karne.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write((QStringLiteral("Türkçe:0-1000/") + turkce + QStringLiteral("\r\nMatematik:0-1000/") + matematik +
               QStringLiteral("\r\n"))
                  .toUtf8());
    ini.close();
    auto w = listeli(s);
    s.toolbarKurulur();
    KarneRaporu& kart = w->temelKarne();
    kart.setTekSatir(1);
    kart.run();
    const report::Control& kutu = *kart.control(QStringLiteral("aciklama"));
    QStringList yazilan;
    QSet<double> puntolar;
    for (const report::Page& sayfa : kart.pages())
        for (const report::TextItem* t : sayfa.texts())
            if (qAbs(t->rect.left() - (Sol + kutu.rect.left())) < 1 && t->style->font == kutu.font)
                for (const CizilenMetin& m : metninSatirlari(sayfa, *t)) {
                    yazilan << m.metin;
                    puntolar.insert(m.yazi.pointSizeF());
                    QVERIFY2(m.taban.x() + m.genislik <= Sol + kutu.rect.right() + 1, qPrintable(m.metin));
                }
    QCOMPARE(yazilan.join(QLatin1Char(' ')).simplified(),
             (QStringLiteral("Türkçe : ") + turkce + QStringLiteral(" Matematik : ") + matematik).simplified());
    QCOMPARE(puntolar.size(), 1);
}

void TstKarne::fiveCourseQuestionTable()
{
    KarneSinavi s(true, 4);
    s.ogrencileriEkle();
    auto w = listeli(s);
    s.toolbarKurulur();
    KarneRaporu& kart = w->temelKarne();
    kart.setTekSatir(1);
    kart.run();
    QCOMPARE(metin(kart, "Field60"), satirlar({"1", "2", "3", "4", "1", "2", "3", "1", "2", "3"}));
    QCOMPARE(metin(kart, "Field61"), satirlar({"A", "B", "C", "D", "A", "B", "C", "A", "B", "C"}));
    QCOMPARE(metin(kart, "Field62"), satirlar({"A", "B", "C", "D", "A", "B", " ", "A", "c", "C"}));
    QCOMPARE(metin(kart, "isaret1"), satirlar({"+", "+", "+", "+", "+", "+", " ", "+", "-", "+"}));
    QCOMPARE(metin(kart, "ders1"), satirlar({"TRKÇ", "TRKÇ", "TRKÇ", "TRKÇ", "MATM", "MATM", "MATM", "FEN", "FEN", "FEN"}));
    QCOMPARE(metin(kart, "Field63").section(QStringLiteral("\r\n"), 4, 4), QStringLiteral("Konu 2-1 "));
    QCOMPARE(metin(kart, "Field64"), satirlar({"1", "2", "1", "2", "1", "2"}));
    QCOMPARE(metin(kart, "Field66"), satirlar({"A", "B", " ", " ", "b", "a"}));
    QCOMPARE(metin(kart, "isaret2"), satirlar({"+", "+", " ", " ", "-", "-"}));
    QCOMPARE(metin(kart, "ders2"), satirlar({"SOS.", "SOS.", "Y.DİL", "Y.DİL", "DİN K.", "DİN K."}));

    // A course in its own booklet: Fen keys and topics in booklet B, the rest in A.
    s.sql(QStringLiteral("update OgrenciCevaplari set KitapcikTuruFen='B' where ogr_numara=101"));
    kart.run();
    QCOMPARE(metin(kart, "Field61").section(QStringLiteral("\r\n"), 6, 9), satirlar({"C", "D", "C", "B"}));
    QCOMPARE(metin(kart, "Field63").section(QStringLiteral("\r\n"), 7, 7), QStringLiteral("Konu 4-3 "));
    QCOMPARE(metin(kart, "isaret1").section(QStringLiteral("\r\n"), 7, 9), satirlar({"-", "+", "-"}));

    // Booklet B: keys and topics in that booklet's order.
    kart.setTekSatir(2);
    kart.run();
    QCOMPARE(metin(kart, "Field61").section(QStringLiteral("\r\n"), 0, 3), satirlar({"A", "D", "C", "B"}));
    QCOMPARE(metin(kart, "Field63").section(QStringLiteral("\r\n"), 0, 0), QStringLiteral("Konu 1-4 "));
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstKarne::nineCourseCounts_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("dogru");
    QTest::addColumn<int>("yanlis");
    QTest::addColumn<QStringList>("turkce"); // right, wrong, blank, net, percentage
    QTest::addColumn<QStringList>("toplam");
    QTest::newRow("k 3") << 3 << 3 << 1 << QStringList{"3", "1", "-", "2,67", "%66,67"}
                         << QStringList{"3", "1", "17", "2,67", "%12,70"};
    QTest::newRow("net of zero") << 3 << 1 << 3 << QStringList{"1", "3", "-", "-", "%0,00"}
                                 << QStringList{"1", "3", "17", "-", "%0,00"};
    QTest::newRow("no deduction") << 0 << 2 << 2 << QStringList{"2", "2", "-", "2,00", "%50,00"}
                                  << QStringList{"2", "2", "17", "2,00", "%9,52"};
    QTest::newRow("nothing answered") << 3 << 0 << 0 << QStringList{"-", "-", "4", "-", "%0,00"}
                                      << QStringList{"-", "-", "21", "-", "%0,00"};
    QTest::newRow("more wrong than questions") << 4 << 1 << 6 << QStringList{"1", "6", "-3", "-0,50", "%-12,50"}
                                               << QStringList{"1", "6", "14", "-0,50", "%-2,38"};
}

void TstKarne::nineCourseCounts()
{
    QFETCH(int, k);
    QFETCH(int, dogru);
    QFETCH(int, yanlis);
    QFETCH(QStringList, turkce);
    QFETCH(QStringList, toplam);
    KarneSinavi s(false, k);
    s.ekle({7, "Tek Öğrenci", "9-C", "A", {dogru, yanlis}, 0, 0, 3, 1, QString(21, QLatin1Char(' '))});
    auto w = listeli(s);
    s.toolbarKurulur();
    KarneRaporu& kart = w->temelKarne();
    kart.run();
    QCOMPARE(kart.objectName(), QStringLiteral("ar_karne"));
    QCOMPARE(kart.pages().count(), 1);
    const QStringList satirAdlari{"Dogru", "Yanlis", "Bos", "Net", "Yuzde"};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(metin(kart, "FldTrk" + satirAdlari[i]), turkce[i]);
        QCOMPARE(metin(kart, "FldTop" + satirAdlari[i]), toplam[i]);
    }
    QCOMPARE(metin(kart, "FldTopSoru"), QStringLiteral("21"));
    QCOMPARE(metin(kart, "FldSbsPuan"), QStringLiteral("---"));
    QCOMPARE(metin(kart, "sinifTM"), QStringLiteral("1/1"));
    const report::Page& p = kart.pages().at(0);
    if (k == 3 && dogru == 3)
        resimSakla(p, QStringLiteral("ar_karne"));
    QCOMPARE(yerdeki(p, Sol + 1365, GrupUst + 1560), turkce[0]);
    QCOMPARE(yerdeki(p, Sol + 9495, GrupUst + 2370), toplam[3]);
    QCOMPARE(yerdeki(p, Sol + 8565, GrupUst + 990), QStringLiteral("Y.Dil"));
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstKarne::answerMarks_data()
{
    QTest::addColumn<QString>("anahtar");
    QTest::addColumn<QString>("cevap");
    QTest::addColumn<QString>("cv");
    QTest::addColumn<QString>("satir");
    QTest::addColumn<QString>("isaret");
    QTest::newRow("right") << "B" << "B" << "B" << "B" << "+";
    QTest::newRow("wrong, lower case") << "B" << "c" << "B" << "c" << "-";
    QTest::newRow("double mark") << "B" << "*" << "B" << "*" << "-";
    QTest::newRow("blank") << "B" << " " << "B" << " " << " ";
    QTest::newRow("every answer right") << "X" << " " << "X" << " " << "+";
    QTest::newRow("cancelled") << "I" << "a" << "I" << "A" << " ";
    // A cancel mark typed in lower case is stored "İ" by the key editor's Turkish capitals; the
    // evaluation counts "i" and "İ" for nobody as it does "I", so the card marks no answer wrong.
    QTest::newRow("cancelled, stored i") << "i" << "a" << "I" << "A" << " ";
    QTest::newRow("cancelled, stored İ") << "İ" << "a" << "I" << "A" << " ";
    QTest::newRow("no key, blank") << "" << " " << " " << " " << "+";
    QTest::newRow("no key, answered") << "" << "A" << " " << "a" << "-";
}

void TstKarne::answerMarks()
{
    QFETCH(QString, anahtar);
    QFETCH(QString, cevap);
    QFETCH(QString, cv);
    QFETCH(QString, satir);
    QFETCH(QString, isaret);
    KarneSinavi s(false, 4);
    s.sql(QStringLiteral("update Kitap set k_cevap_A=?, k_konu=? where k_derskodu=1 and k_kitap_A=1"),
          {anahtar.isEmpty() ? QVariant() : QVariant(anahtar), QString(60, QLatin1Char('k'))});
    s.ekle({7, "Tek Öğrenci", "9-C", "A", {}, 0, 0, 1, 1, cevap + QString(20, QLatin1Char('A'))});
    auto w = listeli(s);
    s.toolbarKurulur();
    KarneRaporu& kart = w->temelKarne();
    kart.run();
    const auto ilk = [&](const char* ad) { return metin(kart, ad).section(QStringLiteral("\r\n"), 0, 0); };
    QCOMPARE(ilk("FldCvBir"), cv);
    QCOMPARE(ilk("FldYaBir"), satir);
    QCOMPARE(ilk("FldIsaretBir"), isaret);
    QCOMPARE(ilk("FldKonuBir"), QString(50, QLatin1Char('k'))); // topics are cut to 50 characters
    // Every question adds one line to all six fields of its half.
    for (const char* ad : {"FldSNoBir", "FldCvBir", "FldYaBir", "FldDersBir", "FldKonuBir", "FldIsaretBir"})
        QCOMPARE(metin(kart, ad).count(QStringLiteral("\r\n")), 8);
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

// A course as long as the course editor allows: every question has its line, key and mark.
void TstKarne::longCoursePrintsEveryQuestion_data()
{
    QTest::addColumn<bool>("besDers");
    QTest::addColumn<QStringList>("alanlar"); // number, key, answer, mark and course of the left half
    QTest::addColumn<int>("yanindakiler");    // the other questions of the left half
    QTest::newRow("nine ar_karne") << false
                                   << QStringList{"FldSNoBir", "FldCvBir", "FldYaBir", "FldIsaretBir", "FldDersBir"} << 5;
    QTest::newRow("five/six ar_karne4") << true << QStringList{"Field60", "Field61", "Field62", "isaret1", "ders1"} << 6;
}

void TstKarne::longCoursePrintsEveryQuestion()
{
    QFETCH(bool, besDers);
    QFETCH(QStringList, alanlar);
    QFETCH(int, yanindakiler);
    KarneSinavi s(besDers, 4);
    constexpr int Uzun = 255;
    s.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi=? where Sr_DersKodu=1"), {Uzun});
    s.sql(QStringLiteral("delete from Kitap where k_derskodu=1"));
    QString cevap;
    for (int q = 1; q <= Uzun; ++q) {
        const QString harf(QChar(u'A' + (q - 1) % 4));
        s.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_kitap_A, k_cevap_A) values (1, 4, ?, ?)"),
              {q, harf});
        cevap += q == Uzun ? QStringLiteral("E") : harf;
    }
    ctx().SinavDersleriniBosalt();
    s.ekle({7, "Tek Öğrenci", "9-C", "A", {}, 0, 0, 1, 1, cevap + QString(17, QLatin1Char(' '))});
    auto w = listeli(s);
    s.toolbarKurulur();
    KarneRaporu& kart = w->temelKarne();
    kart.run();
    QVERIFY(kart.pages().count() > 1); // the table grows over as many pages as it needs
    const auto satir = [&](int alan, int i) {
        return metin(kart, alanlar[alan]).section(QStringLiteral("\r\n"), i, i);
    };
    QCOMPARE(metin(kart, alanlar[1]).count(QStringLiteral("\r\n")), Uzun + yanindakiler - 1);
    QCOMPARE(satir(0, Uzun - 1), QStringLiteral("255"));
    QCOMPARE(satir(1, Uzun - 1), QStringLiteral("C"));
    QCOMPARE(satir(2, Uzun - 2), QStringLiteral("B"));
    QCOMPARE(satir(3, Uzun - 2), QStringLiteral("+"));
    QCOMPARE(satir(2, Uzun - 1), QStringLiteral("e"));
    QCOMPARE(satir(3, Uzun - 1), QStringLiteral("-"));
    QCOMPARE(satir(4, Uzun), QStringLiteral("MATM"));
    // Every page the table goes on to heads its lines with the table's headings, over both halves,
    const report::Control* numaralar = kart.control(alanlar[0]);
    for (int i = 0; i < kart.pages().count(); ++i) {
        const report::Page& sayfa = kart.pages().at(i);
        double ilkSatir = 1e9;
        for (const report::TextItem* t : sayfa.texts())
            if (t->style->font == numaralar->font && !t->text.isEmpty())
                ilkSatir = std::min(ilkSatir, t->rect.top());
        if (ilkSatir == 1e9)
            continue;
        QStringList basliklar;
        for (const report::TextItem* t : sayfa.texts())
            if (t->rect.bottom() <= ilkSatir + 10 && t->rect.bottom() > ilkSatir - 250 && !t->text.trimmed().isEmpty())
                basliklar << t->text.simplified();
        basliklar.sort();
        QCOMPARE(basliklar.join(QLatin1Char('|')), QStringLiteral("CV|CV|Ders / Konu Adı|Ders / Konu Adı|SN|SN|Ya|Ya"));
        // and a page it goes on to names the student over them.
        if (i > 0)
            QVERIFY(sayfa.findText(QStringLiteral("Adı Soyadı : Tek Öğrenci   Numarası : 7   (devam)")));
    }
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstKarne::cardButtonShowsThePreview()
{
    KarneSinavi s(true, 4);
    s.ogrencileriEkle();
    frm_sinav_sonuc_belgesi w;
    w.show();
    s.toolbarKurulur();
    int sayfa = -1;
    QString kapat;
    report::Report& kart = w.temelKarne();
    // Once the run has ended the preview waits for the user, who closes it.
    connect(&kart, &report::Report::runFinished, &w, [&] {
        QTimer::singleShot(0, &w, [&] {
            sayfa = kart.pages().count();
            report::Tool& arac = kart.viewer().tool(DurdurAraci);
            kapat = arac.caption();
            fareyleBas(arac.button());
        });
    });
    fareyleBas(w.findChild<QAbstractButton*>(QStringLiteral("Command3")));
    QCOMPARE(sayfa, 4);
    QCOMPARE(kapat, QStringLiteral("&Kapat"));
    QVERIFY(!ctx().SinavDbAcik);
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstKarne::onePdfPerStudent()
{
    KarneSinavi s(true, 4);
    s.ogrencileriEkle();
    frm_sinav_sonuc_belgesi w;
    s.toolbarKurulur();
    const std::optional<QStringList> dosyalar = w.OgrenciKarneleriniKaydet(s.yol(QStringLiteral("Karneler")));
    QVERIFY(dosyalar);
    QStringList adlar;
    for (const QString& d : *dosyalar) {
        QFile f(d);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
        adlar << QFileInfo(d).fileName();
    }
    // In the window's class order, as the list build leaves it.
    QCOMPARE(adlar, (QStringList{"101_Ali Veli_01-10-2026_SBS_Sinavi_.pdf",
                                 "102_Ayşe Nur Yılmaz Öztürk Kaya_01-10-2026_SBS_Sinavi_.pdf",
                                 "103_Can Demir_01-10-2026_SBS_Sinavi_.pdf", "104_Deniz_01-10-2026_SBS_Sinavi_.pdf"}));
    QCOMPARE(KarnePdfAdi(QStringLiteral("9"), QStringLiteral("A/B: C"), QStringLiteral("02.11.2026")),
             QStringLiteral("9_AB C_02-11-2026_SBS_Sinavi_.pdf"));
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstKarne::sheetKeepsEachFieldInItsCell_data()
{
    QTest::addColumn<bool>("besDers");
    QTest::newRow("five courses") << true;
    QTest::newRow("nine courses") << false;
}

// The cards written as a workbook and read back cell by cell: every text of a card has a cell
// of its own, the name line and the number line beside the tall rank boxes included.
void TstKarne::sheetKeepsEachFieldInItsCell()
{
    QFETCH(bool, besDers);
    KarneSinavi s(besDers, 4);
    s.ogrencileriEkle();
    auto w = listeli(s);
    s.toolbarKurulur();
    KarneRaporu& kart = w->temelKarne();
    kart.run();
    const QString yol = s.yol(QStringLiteral("karne.xlsx"));
    report::exportXlsx(kart.pages(), yol);
    const SpreadsheetReader sayfa(yol);
    QHash<QString, QPoint> hucreler; // text -> first (column, row)
    int sutunlar = 0;
    for (int r = 1; r <= sayfa.rowCount(); ++r)
        for (int c = 1; c <= 60; ++c)
            if (const QString t = sayfa.cell(c, r); !t.isEmpty()) {
                hucreler.insert(t, hucreler.value(t, QPoint(c, r)));
                sutunlar = std::max(sutunlar, c);
            }
    QVERIFY(sutunlar < 60);
    for (const report::TextItem* t : kart.pages().at(0).texts())
        if (!t->text.trimmed().isEmpty())
            QVERIFY2(hucreler.contains(t->text), qPrintable(t->text));

    // The first card's name and number: each on its own row, label, colon and value apart.
    const auto satir = [&](int r) {
        QStringList dolu;
        for (int c = 1; c <= sutunlar; ++c)
            if (const QString t = sayfa.cell(c, r); !t.isEmpty())
                dolu << t;
        return dolu;
    };
    const int ad = hucreler.value(QStringLiteral("Adı Soyadı")).y();
    QCOMPARE(satir(ad).mid(0, 3), QStringList({"Adı Soyadı", ":", "Ali Veli"}));
    QCOMPARE(satir(ad + 1).mid(0, 3), QStringList({"Numarası", ":", "101"}));
    QVERIFY(satir(ad).contains(QStringLiteral("Gnl.Sıra")));
}

QTEST_MAIN(TstKarne)
#include "tst_karne.moc"
