#include "ListeRaporTesti.h"
#include "reports/KitTestRoot.h"

#include "lists/SiraliListeRaporlari.h"
#include "lists/SiraliListeSiralama.h"
#include "platform/report/Page.h"

#include <QRegularExpression>

#include <algorithm>

// What every ranked list prints alike, each list made by its name as the window makes it: its
// table is one piece under an exam line of any length, and its averages follow one rule.

using report::Page;
using report::TextItem;

namespace {

// Two classes of students with right and wrong answers in every course, Yabancı Dil and Din
// Kültürü among them, whose averages have more than two decimals; one who did not sit.
QList<ListeSatiri> ogrenciler()
{
    return {{{1, "11"}, {2, "8-A"}, {28, "X"}, {3, "ALİ CAN"}, {4, "10"}, {5, "3"}, {6, "7"}, {7, "2"}, {10, "8"},
             {11, "1"}, {31, "9"}, {32, "2"}, {39, "7"}, {40, "1"}, {41, "5"}, {42, "2"}, {13, "453,125"},
             {25, "000"}, {19, "1"}, {20, "1"}, {21, "1"}, {22, "1"}},
            {{1, "12"}, {2, "8-A"}, {28, "X"}, {3, "CEM ÖZ"}, {4, "6"}, {5, "2"}, {10, "4"}, {39, "4"}, {40, "3"},
             {41, "3"}, {13, "300,500"}, {25, "000"}, {19, "2"}, {20, "3"}, {21, "2"}, {22, "3"}},
            {{1, "13"}, {2, "8-A"}, {28, "X"}, {3, "DENİZ AY"}, {4, "3"}, {39, "2"}, {40, "2"}, {41, "1"},
             {42, "1"}, {13, "250,250"}, {25, "000"}, {19, "3"}, {20, "4"}, {21, "3"}, {22, "4"}}};
}

// A school's exam line at its longest: a name of 60 letters and a description as long as its
// field holds.
void uzunSinav()
{
    ctx().OkulIsmi = QStringLiteral("Şehit Öğretmen Ayşegül Karaosmanoğlu Ortaokulu Çankaya Ankara");
    ctx().AktifSinavAciklamasi = QStringLiteral("2026-2027 I. Dönem 13. LGS Deneme Sınavı Kurumsal");
}

struct AdliListe {
    KitTestRoot kok;
    GridTable spread;
    std::unique_ptr<SiraliListeCercevesi> rapor;

    AdliListe(const QString& ad, bool aciklama, bool uzun)
    {
        listeSinavi(3);
        if (uzun)
            uzunSinav();
        listeyiDoldur(spread, ogrenciler());
        rapor = SiraliListeYap(ad, {&spread, aciklama, false, true, NumarayaGore, false});
        kok.toolbarKurulur();
        rapor->run();
    }
};

// Whether the list draws its rows in framed cells.
bool cerceveli(const QString& ad)
{
    GridTable bos;
    const auto rapor = SiraliListeYap(ad, {&bos});
    for (const auto& b : rapor->sections())
        if (b->kind() == report::SectionKind::Detail)
            for (const auto& c : b->controls())
                if (c->border.width > 0)
                    return true;
    return false;
}

// A row per ranked list (those of framed cells alone, `cerceveli`), with and without the
// description, under an ordinary and a long exam line.
void listeler(bool cerceveliler = false)
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<bool>("aciklama");
    QTest::addColumn<bool>("uzun");
    for (const QString& ad : SiraliListeAdlari())
        for (bool aciklama : {true, false})
            for (bool uzun : {false, true})
                if (!cerceveliler || cerceveli(ad))
                    QTest::addRow("%s, %s, %s exam line", qPrintable(ad), aciklama ? "description" : "no description",
                              uzun ? "long" : "ordinary")
                    << ad << aciklama << uzun;
}

} // namespace

class TstSiraliListeler : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    // The framed boxes of a page, the column headings and the rows under them, leave no band
    // between them: the first row stands on the headings, each row on the one above.
    void theTableIsOnePiece_data() { listeler(true); }
    void theTableIsOnePiece()
    {
        QFETCH(QString, ad);
        QFETCH(bool, aciklama);
        QFETCH(bool, uzun);
        AdliListe liste(ad, aciklama, uzun);
        QVERIFY(liste.rapor);
        for (const Page& sayfa : liste.rapor->pages()) {
            std::vector<const TextItem*> kutular;
            for (const TextItem* t : sayfa.texts())
                if (t->style->border.width > 0)
                    kutular.push_back(t);
            QVERIFY2(!kutular.empty(), "the list prints a table");
            std::stable_sort(kutular.begin(), kutular.end(),
                             [](const TextItem* a, const TextItem* b) { return a->rect.top() < b->rect.top(); });
            double alt = kutular.front()->rect.bottom();
            for (const TextItem* t : kutular) {
                QVERIFY2(t->rect.top() <= alt + 1,
                         qPrintable(QStringLiteral("\"%1\" at %2 starts below the table's part above it, which ends at %3")
                                        .arg(t->text)
                                        .arg(t->rect.top())
                                        .arg(alt)));
                alt = std::max(alt, t->rect.bottom());
            }
        }
    }

    // Every average of a net in a line of averages prints with the two decimals of the nets;
    // an average under the score with the three of a score.
    void everyAverageOfALineFollowsOneRule_data() { listeler(); }
    void everyAverageOfALineFollowsOneRule()
    {
        QFETCH(QString, ad);
        QFETCH(bool, aciklama);
        QFETCH(bool, uzun);
        AdliListe liste(ad, aciklama, uzun);
        QVERIFY(liste.rapor);
        static const QRegularExpression net(QStringLiteral("^-?\\d+,\\d\\d$"));
        static const QRegularExpression puan(QStringLiteral("^\\d+,\\d\\d\\d$"));
        int ortalamalar = 0;
        for (const Page& sayfa : liste.rapor->pages()) {
            const std::vector<const TextItem*> yazilar = sayfa.texts();
            std::optional<QRectF> puanBasligi;
            for (const TextItem* t : yazilar)
                if (t->text.contains(QLatin1String("PUAN")) && t->rect.width() < 2000) // the score's heading
                    puanBasligi = t->rect;
            for (const TextItem* etiket : yazilar) {
                if (!etiket->text.startsWith(QLatin1String("Ortalama Net")))
                    continue;
                for (const TextItem* t : yazilar) {
                    if (t == etiket || t->text.isEmpty() || qAbs(t->rect.center().y() - etiket->rect.center().y()) > 100)
                        continue;
                    const double orta = t->rect.center().x();
                    const bool puanin = puanBasligi && orta > puanBasligi->left() && orta < puanBasligi->right();
                    QVERIFY2((puanin ? puan : net).match(t->text).hasMatch(),
                             qPrintable(QStringLiteral("\"%1\" at %2 (%3)").arg(t->text).arg(t->rect.left()).arg(puanin ? "score" : "net")));
                    ++ortalamalar;
                }
            }
        }
        QVERIFY2(ortalamalar > 0, "the list prints its averages");
    }
};

QTEST_MAIN(TstSiraliListeler)
#include "tst_sirali_listeler.moc"
