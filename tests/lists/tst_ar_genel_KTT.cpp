#include "ListeRaporTesti.h"
#include "reports/KitTestRoot.h"

#include "lists/ar_genel_KTT.h"
#include "platform/report/Render.h"

using report::Page;

namespace {

// The rows stand on the two heading rows, which end 2500 twips down the page header.
constexpr double Sol = 150, Ust = 150, Detay = Ust + 2500;

struct Calisma {
    KitTestRoot kok;
    GridTable spread;
    std::unique_ptr<KttSiraliListe> rapor;

    Calisma(const QList<ListeSatiri>& satirlar, int sira, bool fm, int netDegeri, bool sekiz = true)
    {
        listeSinavi(netDegeri);
        listeyiDoldur(spread, satirlar);
        const SiraliListeKaynagi k{&spread, true, fm, !fm, sira, false};
        if (sekiz)
            rapor = std::make_unique<ar_genel_KTT_8>(k);
        else
            rapor = std::make_unique<ar_genel_KTT>(k);
        kok.toolbarKurulur();
        rapor->run();
    }
    const Page& sayfa(int i) const { return rapor->pages().at(i); }
};

// Class 8-A: Türkçe 10 right 2 wrong; Sosyal (Tarih 5/1 and Coğrafya 4/2) with no Türkçe rights.
// Class 8-B: no course with rights.
QList<ListeSatiri> satirlar()
{
    return {{{1, "11"}, {2, "8-A"}, {3, "ALİ"}, {4, "10"}, {5, "2"}, {25, "45,5"}, {21, "1"}, {22, "3"}, {27, "2"}},
            {{1, "12"}, {2, "8-A"}, {3, "CAN"}, {4, "0"}, {5, "4"}, {6, "5"}, {7, "1"}, {8, "4"}, {9, "2"},
             {25, "000"}, {21, "2"}, {22, ""}},
            {{1, "13"}, {2, "8-B"}, {3, "DENİZ"}, {25, "12"}, {21, "1"}, {22, "9"}}};
}

} // namespace

class TstGenelKTT : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void classOrder()
    {
        Calisma c(satirlar(), SinifaGore, false, 4);
        QCOMPARE(c.rapor->pages().count(), 2);
        const Page& a = c.sayfa(0);
        QCOMPARE(metinAt(a, Sol, Ust), QStringLiteral("Deneme Koleji\n Deneme Sınavı "));
        QCOMPARE(metinAt(a, Sol, Ust + 500), QStringLiteral("ÖĞRENCİ SINIFINA GÖRE SIRALI LİSTE  ( TM TERCİHLİLER ) "));
        QCOMPARE(metinAt(a, Sol, Ust + 1600), QStringLiteral("SINIF : "));
        QCOMPARE(metinAt(a, Sol + 800, Ust + 1600), QStringLiteral("8-A"));
        QCOMPARE(metinAt(a, Sol + 4300, Detay), QStringLiteral("10"));
        QCOMPARE(metinAt(a, Sol + 4750, Detay), QStringLiteral("2"));
        QCOMPARE(metinAt(a, Sol + 5200, Detay), QStringLiteral("9,5"));
        QCOMPARE(metinAt(a, Sol + 5900, Detay), QStringLiteral("45,5"));
        QCOMPARE(metinAt(a, Sol + 6700, Detay), QStringLiteral("1"));
        QCOMPARE(metinAt(a, Sol + 7300, Detay), QStringLiteral("3"));
        // The second line takes Sosyal: Tarih and Coğrafya, 9 right 3 wrong, net 8,25.
        QCOMPARE(metinAt(a, Sol + 4300, Detay + 250), QStringLiteral("9"));
        QCOMPARE(metinAt(a, Sol + 4750, Detay + 250), QStringLiteral("3"));
        QCOMPARE(metinAt(a, Sol + 5200, Detay + 250), QStringLiteral("8,25"));
        QCOMPARE(metinAt(a, Sol + 5900, Detay + 250), QStringLiteral(","));
        QCOMPARE(metinAt(a, Sol, Detay + 250), QStringLiteral("2"));
        // The footer: the nets' average (9,5 + 8,25) / 2 under the course, the % nets' (45,5 + 0) / 2
        // under "% Net".
        QCOMPARE(metinAt(a, Sol + 4300, Detay + 500 + 40), QStringLiteral("8,88"));
        QCOMPARE(metinAt(a, Sol + 5900, Detay + 500 + 40), QStringLiteral("22,75"));
        // 8-B: no course, the net 0, "Sıra" from 1.
        const Page& b = c.sayfa(1);
        QCOMPARE(metinAt(b, Sol, Detay), QStringLiteral("1"));
        QCOMPARE(metinAt(b, Sol + 5200, Detay), QStringLiteral(","));
        QCOMPARE(metinAt(b, Sol + 4300, Detay + 250 + 40), QStringLiteral("0,00"));
        if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG"); !png.isEmpty())
            report::renderPageImage(a, 110).save(png);
    }

    // Score order: one group, no group line, the general rank by FM.
    void scoreOrder()
    {
        Calisma c(satirlar(), PuanaGore, true, 3, false);
        QCOMPARE(c.rapor->pages().count(), 1);
        const Page& s = c.sayfa(0);
        QCOMPARE(metinAt(s, Sol, Ust + 500), QStringLiteral("GENEL SIRALI LİSTE"));
        QCOMPARE(metinAt(s, Sol, Ust + 1600), QStringLiteral("<yok>"));
        QCOMPARE(metinAt(s, Sol, Detay + 500), QStringLiteral("3"));
        QCOMPARE(metinAt(s, Sol + 5200, Detay + 250), QStringLiteral("8,"));  // 9 − 3 ÷ 3
    }
};

QTEST_MAIN(TstGenelKTT)
#include "tst_ar_genel_KTT.moc"
