#include "ListeRaporTesti.h"
#include "reports/KitTestRoot.h"

#include "core/GridHelpers.h"
#include "lists/SiraliListeSorgusu.h"
#include "lists/ar_genel_sirali_liste2x.h"
#include "platform/report/Export.h"
#include "platform/report/Render.h"

using report::Page;
using report::TextItem;

namespace {

using Satir = ListeSatiri;

template <typename Liste>
struct Calisma {
    KitTestRoot kok;
    GridTable spread;
    std::unique_ptr<Liste> rapor;

    Calisma(const QList<Satir>& satirlar, int sira, int netDegeri = 3)
    {
        listeSinavi(netDegeri);
        listeyiDoldur(spread, satirlar);
        rapor = std::make_unique<Liste>(SiraliListeKaynagi{&spread, true, false, true, sira, false});
        kok.toolbarKurulur();
        rapor->run();
    }
};

// Classes 8-A and 8-B of branch X, then 8-C of branch Y.
QList<Satir> ucSinif()
{
    return {{{2, "8-A"}, {28, "X"}, {3, "ALİ"}, {4, "10"}, {5, "2"}, {10, "10"}, {11, "3"}, {29, "5"}, {13, "453,125"},
             {22, "1"}, {27, "1"}},
            {{2, "8-A"}, {28, "X"}, {3, "CAN"}, {4, "6"}, {13, "460,500"}, {22, "2"}, {27, "2"}},
            {{2, "8-B"}, {28, "X"}, {3, "DENİZ"}, {4, "3"}, {5, "3"}, {13, "0"}, {22, "3"}, {27, "3"}},
            {{2, "8-C"}, {28, "Y"}, {3, "EDA"}, {41, "5"}, {42, "1"}, {13, "300"}, {22, "4"}, {27, "1"}}};
}

} // namespace

class TstGenelSiraliListe2x : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    // Class order: three groups on pages of their own, "Sıra" from 1, each with its footer; with
    // two branches each heading names its class's branch.
    void classGroupsNineCourses()
    {
        Calisma<ar_genel_sirali_liste2x_8> c(ucSinif(), SinifaGore);
        // The rows stand on the two heading rows, which end 2500 twips down the page header.
        const double sol = 150, detay = 150 + 2500;
        QCOMPARE(c.rapor->pages().count(), 3);
        const QStringList siniflar{"X / 8-A", "X / 8-B", "Y / 8-C"};
        for (int i = 0; i < 3; ++i) {
            const Page& s = c.rapor->pages().at(i);
            QCOMPARE(metinAt(s, sol, 150 + 1600), QStringLiteral("SINIF : "));
            QCOMPARE(metinAt(s, sol + 800, 150 + 1600), siniflar.at(i));
            QCOMPARE(metinAt(s, sol, detay), QStringLiteral("1"));
            QCOMPARE(metinAt(s, sol, 150 + 500), QStringLiteral("ÖĞRENCİ SINIFINA GÖRE SIRALI LİSTE "));
        }
        const Page& a = c.rapor->pages().at(0);
        QCOMPARE(metinAt(a, sol, detay + 250), QStringLiteral("2"));
        // Türkçe 10 right 2 wrong: 9,33; Matematik 10/3 with Geometri 5/0: 14; total over nine 23,33 - 0,
        // then the whole line: (10+10+5) - 5/3.
        QCOMPARE(metinAt(a, sol + 3300, detay), QStringLiteral("9,33"));
        QCOMPARE(metinAt(a, sol + 4700, detay), QStringLiteral("14"));
        QCOMPARE(metinAt(a, sol + 9300, detay), QStringLiteral("23,33"));
        QCOMPARE(metinAt(a, sol + 9700, detay), QStringLiteral("453,125"));
        QCOMPARE(metinAt(a, sol + 10450, detay), QStringLiteral("1"));
        // Footer of 8-A: Türkçe (9,33 + 6) / 2.
        QCOMPARE(metinAt(a, sol, detay + 500 + 40), QStringLiteral("Ortalama Netler"));
        QCOMPARE(metinAt(a, sol + 2800, detay + 500 + 40), QStringLiteral("7,67"));
        const Page& b = c.rapor->pages().at(1);
        QCOMPARE(metinAt(b, sol + 9700, detay), QStringLiteral("---"));
        QCOMPARE(metinAt(b, sol + 3300, detay), QStringLiteral("2"));
        QCOMPARE(metinAt(b, sol + 2800, detay + 250 + 40), QStringLiteral("2,00"));
    }

    // Branch order in the four/five-course list: two groups, ranks in the branch, score average
    // with the decimals, Din Kültürü's average with the two decimals of every net's in each footer.
    void branchGroupsFourCourses()
    {
        QList<Satir> satirlar = ucSinif();
        satirlar[0][41] = QStringLiteral("7");
        Calisma<ar_genel_sirali_liste2x> c(satirlar, SubeyeGore, 4);
        const double sol = 113, detay = 340 + 2800;
        QCOMPARE(c.rapor->pages().count(), 2);
        const Page& x = c.rapor->pages().at(0);
        QCOMPARE(metinAt(x, sol, 340 + 1600), QStringLiteral("ŞUBE : "));
        QCOMPARE(metinAt(x, sol + 800, 340 + 1600), QStringLiteral("X"));
        QCOMPARE(metinAt(x, sol, 340 + 500), QStringLiteral("ÖĞRENCİ ŞUBESİNE GÖRE SIRALI LİSTE "));
        QCOMPARE(metinAt(x, sol, detay + 500), QStringLiteral("3"));
        // Matematik adds Geometri: 15 right 3 wrong, net 14,25.
        QCOMPARE(metinAt(x, sol + 3200, detay), QStringLiteral("15"));
        QCOMPARE(metinAt(x, sol + 3200 + 500, detay), QStringLiteral("14,25"));
        QCOMPARE(metinAt(x, sol + 11100 - 450, detay), QStringLiteral("1"));  // rank in the branch
        const double alt = detay + 3 * 250 + 40;
        QCOMPARE(metinAt(x, sol + 8900 + 550, alt), QStringLiteral("304,542"));  // (453,125 + 460,5 + 0) / 3
        QCOMPARE(metinAt(x, sol + 3200 + 5 * 950, alt), QStringLiteral("2,33"));  // Din: 7 / 3
        const Page& y = c.rapor->pages().at(1);
        QCOMPARE(metinAt(y, sol + 3200 + 5 * 950, detay + 250 + 40), QStringLiteral("4,75"));
        if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG"); !png.isEmpty())
            report::renderPageImage(x, 110).save(png);
        report::exportPdf(c.rapor->pages(), c.kok.yol(QStringLiteral("liste.pdf")));
        QVERIFY(QFileInfo(c.kok.yol(QStringLiteral("liste.pdf"))).size() > 0);
    }

    // A class of one name in two branches is two groups, each averaged on its own lines; with
    // one branch the heading is the class alone.
    void sameClassInTwoBranchesIsTwoGroups_data()
    {
        QTest::addColumn<QString>("ikinciSube");
        QTest::addColumn<QStringList>("basliklar");
        QTest::addColumn<QStringList>("ortalamalar");  // Türkçe, per group
        QTest::newRow("two branches") << "Y" << QStringList{"X / 8-A", "Y / 8-A"} << QStringList{"10,00", "4,00"};
        QTest::newRow("one branch") << "X" << QStringList{"8-A"} << QStringList{"7,00"};
    }
    void sameClassInTwoBranchesIsTwoGroups()
    {
        QFETCH(QString, ikinciSube);
        QFETCH(QStringList, basliklar);
        QFETCH(QStringList, ortalamalar);
        const QList<Satir> satirlar{{{2, "8-A"}, {28, "X"}, {3, "ALİ"}, {4, "10"}, {13, "400"}},
                                    {{2, "8-A"}, {28, ikinciSube}, {3, "CAN"}, {4, "4"}, {13, "300"}}};
        Calisma<ar_genel_sirali_liste2x> c(satirlar, SinifaGore);
        const double sol = 113, detay = 340 + 2800;
        QCOMPARE(c.rapor->pages().count(), basliklar.size());
        for (int i = 0; i < basliklar.size(); ++i) {
            const Page& s = c.rapor->pages().at(i);
            QCOMPARE(metinAt(s, sol + 800, 340 + 1600), basliklar.at(i));
            QCOMPARE(metinAt(s, sol, detay), QStringLiteral("1"));
            const double alt = detay + double(3 - basliklar.size()) * 250 + 40;
            QCOMPARE(metinAt(s, sol + 3200 + 2 * 950, alt), ortalamalar.at(i));
        }
    }

    // Score order: one group for the whole list, keyed ".".
    void scoreOrderOneGroup()
    {
        Calisma<ar_genel_sirali_liste2x> c(ucSinif(), PuanaGore);
        QCOMPARE(c.rapor->pages().count(), 1);
        const Page& s = c.rapor->pages().at(0);
        QCOMPARE(metinAt(s, 113 + 800, 340 + 1600), QStringLiteral("."));
        QCOMPARE(metinAt(s, 113, 340 + 2800 + 750), QStringLiteral("4"));
        QCOMPARE(metinAt(s, 113, 340 + 500), QStringLiteral("GENEL SIRALI LİSTE"));
    }
};

QTEST_MAIN(TstGenelSiraliListe2x)
#include "tst_ar_genel_sirali_liste2x.moc"
