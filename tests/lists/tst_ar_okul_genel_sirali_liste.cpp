#include "ListeRaporTesti.h"
#include "reports/KitTestRoot.h"

#include "core/GridHelpers.h"
#include "lists/SiraliListeSorgusu.h"
#include "lists/ar_okul_genel_sirali_liste.h"
#include "platform/report/Render.h"

#include <QImage>

using report::Page;
using report::TextItem;

namespace {

// Margins of the layouts: 200 twips left and top. Sections stack from the top margin.
constexpr double Sol = 200, Ust = 200;
constexpr double GrupUst = Ust + 1250;          // group header
constexpr double DetayUst4 = GrupUst + 970;     // first detail row, four/five-course list
constexpr double DetayUst8 = GrupUst + 950;     // nine-course list

struct Satir {
    QString okul;
    QMap<int, QString> hucreler; // column -> text
};

// A working list as the window leaves it: sorted by school, then by score.
void doldur(GridTable& g, const QList<Satir>& satirlar)
{
    SiraliListeTablosuHazirla(g);
    g.setMaxRows(satirlar.size());
    for (int r = 1; r <= satirlar.size(); ++r) {
        const Satir& s = satirlar.at(r - 1);
        SetSprText(g, r, siraliliste::Okul, s.okul);
        SetSprText(g, r, siraliliste::KttPuan, QStringLiteral("000"));
        for (auto it = s.hucreler.cbegin(); it != s.hucreler.cend(); ++it)
            SetSprText(g, r, it.key(), it.value());
    }
}

// Two schools: Atatürk with two students, Cumhuriyet with one.
QList<Satir> ikiOkul()
{
    return {{"Atatürk Ortaokulu",
             {{1, "11"}, {2, "8A"}, {3, "ALİ CAN"}, {4, "18"}, {5, "2"}, {6, "5"}, {7, "1"}, {8, "2"}, {9, "0"},
              {10, "12"}, {11, "2"}, {29, "3"}, {30, "1"}, {31, "10"}, {32, "2"}, {33, "1"}, {35, "1"},
              {39, "8"}, {40, "0"}, {41, "0"}, {42, "0"}, {13, "450,25"}, {19, "2"}, {20, "4"}, {21, "1"}, {22, "3"}}},
            {"Atatürk Ortaokulu", {{1, "12"}, {2, "8B"}, {3, "CEM ÖZ"}, {4, "10"}, {5, "6"}, {13, "0"}, {21, "2"}, {22, "7"}}},
            {"Cumhuriyet Ortaokulu",
             {{1, "13"}, {2, "8A"}, {3, "DENİZ AK"}, {4, "20"}, {13, "300"}, {25, "95,5"}, {21, "1"}, {22, "1"}}}};
}

template <typename Liste>
struct Calisma {
    KitTestRoot kok;
    GridTable spread;
    std::unique_ptr<Liste> rapor;

    explicit Calisma(const QList<Satir>& satirlar, SiraliListeKaynagi kaynak = {})
    {
        auto& c = ctx();
        c.AktifSinavNo = 3;
        c.SinavNetDegeri = 4;
        c.OkulIsmi = QStringLiteral("Deneme Koleji");
        c.AktifSinavAciklamasi = QStringLiteral(" Deneme Sınavı ");
        c.AktifSinavTarihi = QStringLiteral("12.12.2026");
        doldur(spread, satirlar);
        kaynak.spread = &spread;
        rapor = std::make_unique<Liste>(kaynak);
        kok.toolbarKurulur();
        rapor->run();
    }
    const Page& sayfa(int i) const { return rapor->pages().at(i); }
};

} // namespace

class TstOkulGenelSiraliListe : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void eachSchoolOnItsOwnPages();
    void pagesNumberedPerSchool();
    void fourCourseFields_data();
    void fourCourseFields();
    void titles_data();
    void titles();
    void nineCourseFields_data();
    void nineCourseFields();
};

void TstOkulGenelSiraliListe::eachSchoolOnItsOwnPages()
{
    Calisma<ar_okul_genel_sirali_liste> c(ikiOkul());
    QCOMPARE(c.rapor->pages().count(), 2);
    const QList<std::tuple<int, QString, QString>> okullar{{0, "Atatürk Ortaokulu", "2"}, {1, "Cumhuriyet Ortaokulu", "1"}};
    for (const auto& [i, okul, sonSira] : okullar) {
        const Page& s = c.sayfa(i);
        QCOMPARE(s.size, QSizeF(11906, 16838)); // A4 portrait
        QCOMPARE(metinAt(s, Sol, Ust + 900), okul);
        QCOMPARE(metinAt(s, Sol, GrupUst), QStringLiteral("Sayfa : "));
        QCOMPARE(metinAt(s, Sol + 650, GrupUst), QStringLiteral("1"));
        QCOMPARE(metinAt(s, Sol + 9000, GrupUst), QStringLiteral("Tarih : 12.12.2026"));
        QCOMPARE(metinAt(s, Sol + 3500, GrupUst + 80), QStringLiteral("Sayısal"));
        QCOMPARE(metinAt(s, Sol + 9400, GrupUst + 350), QStringLiteral("LGS PUANI"));
        QCOMPARE(metinAt(s, Sol + 4400 + 500, GrupUst + 650), QStringLiteral("Net"));
        // Rows numbered from 1 within the school, then the school's footer.
        const double altUst = DetayUst4 + sonSira.toInt() * 270;
        QCOMPARE(metinAt(s, Sol, DetayUst4 + (sonSira.toInt() - 1) * 270), sonSira);
        QCOMPARE(metinAt(s, Sol + 1170, altUst + 60), QStringLiteral("Ortalama Netler : "));
    }
    if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG"); !png.isEmpty())
        report::renderPageImage(c.sayfa(0), 110).save(png);
    QVERIFY2(c.kok.boxes.verifyDone(), qPrintable(c.kok.boxes.report()));
}

void TstOkulGenelSiraliListe::pagesNumberedPerSchool()
{
    QList<Satir> satirlar{{"A Okulu", {{1, "1"}, {3, "TEK ÖĞRENCİ"}, {13, "400"}}}};
    for (int i = 0; i < 60; ++i)
        satirlar.append({"B Okulu", {{1, QString::number(100 + i)}, {3, QStringLiteral("ÖĞRENCİ %1").arg(i)}, {13, "300"}}});
    // Students without a school form one more school, with an empty name.
    satirlar.append({"", {{1, "999"}, {3, "OKULSUZ"}, {13, "200"}}});
    Calisma<ar_okul_genel_sirali_liste> c(satirlar);
    QStringList okullar, sayfaNolari;
    for (const Page& s : c.rapor->pages()) {
        okullar << metinAt(s, Sol, Ust + 900);
        sayfaNolari << metinAt(s, Sol + 650, GrupUst);
    }
    QCOMPARE(okullar, (QStringList{"A Okulu", "B Okulu", "B Okulu", ""}));
    QCOMPARE(sayfaNolari, (QStringList{"1", "1", "2", "1"}));
    // The second page of the school goes on counting its rows.
    int ilkSayfada = 0;
    for (const TextItem* t : c.sayfa(1).texts())
        ilkSayfada += t->rect.left() == Sol && t->rect.top() >= DetayUst4;
    QVERIFY(ilkSayfada > 40 && ilkSayfada < 60);
    const Page& ikinci = c.sayfa(2);
    QCOMPARE(metinAt(ikinci, Sol, DetayUst4), QString::number(ilkSayfada + 1));
    QCOMPARE(metinAt(ikinci, Sol + 9400, GrupUst + 350), QStringLiteral("LGS PUANI")); // headings repeated
}

void TstOkulGenelSiraliListe::fourCourseFields_data()
{
    QTest::addColumn<int>("sayfa");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("metin");
    const double r1 = DetayUst4, r2 = DetayUst4 + 270, alt = DetayUst4 + 2 * 270 + 60;
    QTest::newRow("row number") << 0 << Sol << r1 << "1";
    QTest::newRow("student number") << 0 << Sol + 550 << r1 << "11";
    QTest::newRow("class") << 0 << Sol + 1300 << r1 << "8A";
    QTest::newRow("name") << 0 << Sol + 1950 << r1 << "ALİ CAN";
    QTest::newRow("Türkçe right") << 0 << Sol + 5300 << r1 << "18";
    QTest::newRow("Türkçe net") << 0 << Sol + 5800 << r1 << "17,50";
    QTest::newRow("Sosyal adds Tarih and Coğrafya") << 0 << Sol + 6200 << r1 << "7";
    QTest::newRow("Sosyal net") << 0 << Sol + 6700 << r1 << "6,75";
    QTest::newRow("Matematik adds Geometri") << 0 << Sol + 3500 << r1 << "15";
    QTest::newRow("Matematik wrong") << 0 << Sol + 3750 << r1 << "3";
    QTest::newRow("Fen adds three columns") << 0 << Sol + 4400 << r1 << "12";
    QTest::newRow("Fen net") << 0 << Sol + 4900 << r1 << "11,50";
    QTest::newRow("no wrong answers: empty") << 0 << Sol + 7350 << r1 << "";
    QTest::newRow("blank course: empty right") << 0 << Sol + 8000 << r1 << "";
    QTest::newRow("blank course: net 0,00") << 0 << Sol + 8500 << r1 << "0,00";
    QTest::newRow("total of printed nets") << 0 << Sol + 8900 << r1 << "58,00";
    QTest::newRow("TM score") << 0 << Sol + 9400 << r1 << "450,250";
    QTest::newRow("class rank by TM") << 0 << Sol + 10100 << r1 << "1";
    QTest::newRow("exam rank by TM") << 0 << Sol + 10500 << r1 << "3";
    QTest::newRow("second row numbered 2") << 0 << Sol << r2 << "2";
    QTest::newRow("score not positive") << 0 << Sol + 9400 << r2 << "---";
    QTest::newRow("net with deduction") << 0 << Sol + 5800 << r2 << "8,50";
    QTest::newRow("Türkçe average") << 0 << Sol + 5295 << alt << "13,00";
    QTest::newRow("Sosyal average") << 0 << Sol + 6195 << alt << "3,38";
    QTest::newRow("Matematik average") << 0 << Sol + 3495 << alt << "7,13";
    QTest::newRow("blank course average") << 0 << Sol + 7995 << alt << "0,00";
    QTest::newRow("total net average") << 0 << Sol + 8895 << alt << "33,25";
    QTest::newRow("score average, '---' as 0") << 0 << Sol + 9405 << alt << "225,125";
    QTest::newRow("KTT score preferred") << 1 << Sol + 9400 << DetayUst4 << "95,500";
    QTest::newRow("one student: its own values") << 1 << Sol + 5295 << DetayUst4 + 270 + 60 << "20,00";
    QTest::newRow("one student: its score") << 1 << Sol + 9405 << DetayUst4 + 270 + 60 << "95,500";
}

void TstOkulGenelSiraliListe::fourCourseFields()
{
    QFETCH(int, sayfa);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, metin);
    Calisma<ar_okul_genel_sirali_liste> c(ikiOkul());
    QCOMPARE(metinAt(c.sayfa(sayfa), x, y), metin);
}

void TstOkulGenelSiraliListe::titles_data()
{
    QTest::addColumn<bool>("aciklama");
    QTest::addColumn<bool>("fm");
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<QStringList>("siralar"); // class and exam rank of the first row
    QTest::newRow("description, TM ranks")
        << true << false << "Sınav No : 3 Kurum İsmi : Deneme Koleji Sınav Açıklaması : Deneme Sınavı"
        << QStringList{"1", "3"};
    QTest::newRow("no description, FM ranks")
        << false << true << "Deneme Koleji\r\n3. SINAV GENEL SIRALI LİSTE" << QStringList{"2", "4"};
}

void TstOkulGenelSiraliListe::titles()
{
    QFETCH(bool, aciklama);
    QFETCH(bool, fm);
    QFETCH(QString, baslik);
    QFETCH(QStringList, siralar);
    Calisma<ar_okul_genel_sirali_liste> c(ikiOkul(), {nullptr, aciklama, fm, !fm});
    const Page& s = c.sayfa(0);
    QCOMPARE(c.rapor->control(QStringLiteral("LblAnaBaslik"))->text, baslik);
    QCOMPARE(metinAt(s, Sol, Ust), QString(baslik).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QCOMPARE(metinAt(s, Sol, Ust + 600), QStringLiteral("TEOGS PUANINA GÖRE SIRALI LİSTE"));
    QCOMPARE((QStringList{metinAt(s, Sol + 10100, DetayUst4), metinAt(s, Sol + 10500, DetayUst4)}), siralar);
    QCOMPARE(c.rapor->viewer().tool(DurdurAraci).caption(), QStringLiteral("&Kapat"));
}

void TstOkulGenelSiraliListe::nineCourseFields_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("metin");
    const double r1 = DetayUst8, alt = DetayUst8 + 2 * 270 + 90;
    QTest::newRow("sub-title") << Sol << Ust + 600 << "LGS PUANINA GÖRE SIRALI LİSTE";
    QTest::newRow("page number") << Sol + 650 << GrupUst << "1";
    QTest::newRow("date") << Sol + 7750 << GrupUst << "Tarih : 12.12.2026";
    QTest::newRow("heading GEO") << Sol + 5330 << GrupUst + 350 << "GEO";
    QTest::newRow("heading Y of DİL") << Sol + 8570 + 270 << GrupUst + 650 << "Y";
    QTest::newRow("name") << Sol + 1950 << r1 << "ALİ CAN";
    QTest::newRow("Türkçe right") << Sol + 4250 << r1 << "18";
    QTest::newRow("Matematik alone") << Sol + 4790 << r1 << "12";
    QTest::newRow("Geometri") << Sol + 5330 << r1 << "3";
    QTest::newRow("Kimya wrong empty") << Sol + 6410 + 270 << r1 << "";
    QTest::newRow("Tarih") << Sol + 7490 << r1 << "5";
    QTest::newRow("Coğrafya") << Sol + 8030 << r1 << "2";
    QTest::newRow("score") << Sol + 9110 << r1 << "450,250";
    QTest::newRow("footer label") << Sol + 1845 << alt << "Ortalama Netler : ";
    QTest::newRow("Türkçe average") << Sol + 4250 << alt << "13,00";
    QTest::newRow("Geometri average") << Sol + 5330 << alt << "1,38";
    QTest::newRow("Fizik average") << Sol + 5870 << alt << "4,75";
    QTest::newRow("no score average") << Sol + 9110 << alt << "<yok>";
}

void TstOkulGenelSiraliListe::nineCourseFields()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, metin);
    Calisma<ar_okul_genel_sirali_liste_8> c(ikiOkul());
    QCOMPARE(c.rapor->pages().count(), 2);
    QCOMPARE(metinAt(c.sayfa(0), x, y), metin);
    if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG8"); !png.isEmpty())
        report::renderPageImage(c.sayfa(0), 110).save(png);
}

QTEST_MAIN(TstOkulGenelSiraliListe)
#include "tst_ar_okul_genel_sirali_liste.moc"
