#include "BuyukSinav.h"
#include "KartSayfasi.h"

#include "reports/KazanimTablosu.h"
#include "reports/KonuAnalizi.h"
#include "support/GorunenMetinler.h"

#include <map>

// Every report card of both exam families filled with the largest exam the program takes: each
// course at the question-count editor's limit, one topic and five learning outcomes to a
// question, and two students, one answering every question right and one every question wrong.
// Each card must print it whole and legible: no text past the paper, none over another, every
// cut marked, every topic of a card that lists topics printed.

namespace {

// Whether the card lists the exam's topics, question by question or topic by topic.
bool konulariYazar(const QString& kart)
{
    return kart == QLatin1String("Ar_KarneTuv77") || kart == QLatin1String("ar_karne") || kart == QLatin1String("ar_karne4");
}

} // namespace

class TstEnBuyukSinav : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
        KazanimTablosu::kazanimMetinleri = buyukSinavKazanimlari;
    }
    void cardsPrintTheExamWholeAndLegible_data();
    void cardsPrintTheExamWholeAndLegible();
    void modelCardTopicsKeepToTheSheet_data();
    void modelCardTopicsKeepToTheSheet();
};

void TstEnBuyukSinav::cardsPrintTheExamWholeAndLegible_data()
{
    QTest::addColumn<bool>("besDers");
    QTest::addColumn<QString>("kartAdi");
    QTest::addColumn<QList<int>>("sorular");
    // A university-entrance practice exam: 120 questions, one topic each.
    const QList<int> uniDenemesi{40, 40, 0, 20, 0, 0, 20, 0, 0, 0};
    for (bool besDers : {true, false})
        QTest::newRow(qPrintable(QStringLiteral("%1 Ar_KarneTuv77, 40/40/20/20").arg(besDers ? "five/six" : "nine")))
            << besDers << "Ar_KarneTuv77" << uniDenemesi;
    // A course of 130 questions beside courses of 40 and 20.
    const QList<int> uzunDers{130, 40, 0, 20, 0, 0, 0, 0, 0, 0};
    QTest::newRow("nine ar_karne, 130/40/20") << false << "ar_karne" << uzunDers;
    QTest::newRow("five/six ar_karne4, 130/40/20") << true << "ar_karne4" << uzunDers;
    // Every card the window prints, with every course of the family at the editor's limit: the
    // five/six-course family's codes 1, 2, 4, 7, 9 and 10, the nine-course family's 1 to 9.
    for (bool besDers : {true, false}) {
        const QList<int> enBuyuk = enBuyukSorular(besDers);
        for (const QString& kart : frm_sinav_sonuc_belgesi::kartAdlari(besDers))
            QTest::newRow(qPrintable(QStringLiteral("%1 %2, every course of %3").arg(besDers ? "five/six" : "nine", kart).arg(EnCokSoru)))
                << besDers << kart << enBuyuk;
    }
}

void TstEnBuyukSinav::cardsPrintTheExamWholeAndLegible()
{
    QFETCH(bool, besDers);
    QFETCH(QString, kartAdi);
    QFETCH(QList<int>, sorular);
    BuyukSinav s(besDers, sorular);
    auto w = listeli(s);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(kartAdi);
    const QStringList hatalar = calistirVeDenetle(kart);
    QStringList tasanlar;
    for (int i = 0; i < kart.pages().count(); ++i) {
        resimSakla(kart.pages().at(i), QStringLiteral("%1_%2").arg(QString::fromLatin1(QTest::currentDataTag())).arg(i + 1));
        for (const QString& t : kagittanTasanlar(kart.pages().at(i)))
            tasanlar << QStringLiteral("page %1: %2 past the paper").arg(i + 1).arg(t);
    }
    QVERIFY2(tasanlar.isEmpty(), qPrintable(tasanlar.mid(0, 20).join(QLatin1Char('\n'))));
    QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.mid(0, 40).join(QLatin1Char('\n'))));
    if (konulariYazar(kartAdi)) {
        // Every topic of the key is printed for both students, or counted in the row a full
        // table gives to the topics it has no room for.
        QHash<QString, int> basilan;
        int digerleri = 0;
        const QRegularExpression diger(QStringLiteral("^Diğer (\\d+) konu$"));
        for (const report::Page& sayfa : kart.pages())
            for (const report::TextItem* t : sayfa.texts())
                for (const QString& satir : t->text.split(QLatin1Char('\n'))) {
                    if (const qsizetype i = satir.indexOf(QLatin1String("Konu ")); i >= 0)
                        ++basilan[satir.mid(i).trimmed()];
                    if (const auto m = diger.match(satir.trimmed()); m.hasMatch())
                        digerleri += m.captured(1).toInt();
                }
        QStringList eksikler;
        for (int kod = 1; kod <= 10; ++kod)
            for (int q = 1; q <= sorular[kod - 1]; ++q)
                if (const QString konu = QStringLiteral("Konu %1-%2").arg(kod).arg(q); basilan.value(konu) < 2)
                    eksikler << konu;
        QVERIFY2(2 * eksikler.size() == digerleri,
                 qPrintable(QStringLiteral("%1 topics not printed for both students, %2 counted in \"Diğer N konu\" rows: %3")
                                .arg(eksikler.size())
                                .arg(digerleri)
                                .arg(eksikler.mid(0, 10).join(QStringLiteral(", ")))));
    }
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

// The model 77 card's topic table on its pre-printed sheet: however many topics a column has,
// its rows stay within the sheet's table area (from 6,100 to 15,220 twips under the card's band)
// at a pitch that reads, one page a student; a column with more topics than rows gives its last
// row to the rest, their counts summed.
void TstEnBuyukSinav::modelCardTopicsKeepToTheSheet_data()
{
    QTest::addColumn<bool>("besDers");
    QTest::addColumn<QList<int>>("sorular");
    // Codes 1, 2 and 4 fill the left column, 7 and 9 the right one, in both families.
    const struct {
        const char* ad;
        QList<int> sorular;
    } satirlar[] = {
        {"38 left", {38, 0, 0, 0, 0, 0, 10, 0, 0, 0}},
        {"39 left", {39, 0, 0, 0, 0, 0, 10, 0, 0, 0}},
        {"60 left", {30, 30, 0, 0, 0, 0, 10, 0, 0, 0}},
        {"61 left", {30, 30, 0, 1, 0, 0, 10, 0, 0, 0}},
        {"120 left, 40/40/40", {40, 40, 0, 40, 0, 0, 20, 0, 0, 0}},
        {"255 left", {EnCokSoru, 0, 0, 0, 0, 0, 20, 0, 0, 0}},
        {"61 right, 40 left", {40, 0, 0, 0, 0, 0, 40, 0, 21, 0}},
        {"255 right", {20, 0, 0, 0, 0, 0, EnCokSoru, 0, 0, 0}},
    };
    for (bool besDers : {true, false})
        for (const auto& r : satirlar)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(besDers ? "five/six" : "nine", r.ad))) << besDers << r.sorular;
}

void TstEnBuyukSinav::modelCardTopicsKeepToTheSheet()
{
    QFETCH(bool, besDers);
    QFETCH(QList<int>, sorular);
    BuyukSinav s(besDers, sorular);
    auto w = listeli(s);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(QStringLiteral("Ar_KarneTuv77"));
    const QStringList hatalar = calistirVeDenetle(kart);
    QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.mid(0, 40).join(QLatin1Char('\n'))));
    QCOMPARE(kart.pages().count(), 2);
    constexpr double Sol = 550, Bant = 100 + 105; // the card's left margin; its band under the top margin and header
    constexpr double TabloUst = Bant + 6100, TabloAlt = Bant + 6100 + 9120;
    // The topics of each column, and the texts the student who answers all right and the one who
    // answers all wrong print in the last row of a column with more topics than rows.
    const int konular[2] = {sorular[0] + sorular[1] + sorular[2] + sorular[3],
                            sorular[4] + sorular[5] + sorular[6] + sorular[7] + sorular[8] + sorular[9]};
    const double sutunSolu[2] = {Sol, Sol + 5450};
    for (int o = 0; o < 2; ++o) {
        const report::Page& sayfa = kart.pages().at(o);
        resimSakla(sayfa, QStringLiteral("%1_%2").arg(QString::fromLatin1(QTest::currentDataTag())).arg(o + 1));
        QStringList disarida;
        for (const report::TextItem* t : sayfa.texts()) {
            if (t->text.trimmed().isEmpty() || t->rect.top() < TabloUst - 0.5 || t->rect.top() >= Bant + 15300)
                continue; // not a topic cell: above the table, or under the card's detail band
            for (const CizilenMetin& satir : metninSatirlari(sayfa, *t))
                if (const QRectF m = kaplayan(murekkebi(satir)); m.top() < TabloUst || m.bottom() > TabloAlt)
                    disarida << QStringLiteral("\"%1\" from %2 to %3")
                                    .arg(satir.metin)
                                    .arg(m.top() - Bant)
                                    .arg(m.bottom() - Bant);
        }
        QVERIFY2(disarida.isEmpty(), qPrintable(QStringLiteral("student %1: %2 outside the table area: %3")
                                                    .arg(o + 1)
                                                    .arg(disarida.size())
                                                    .arg(disarida.mid(0, 10).join(QStringLiteral(", ")))));
        for (int sutun = 0; sutun < 2; ++sutun) {
            // The column's topic cells from the top: one a row, no more rows than the area holds.
            const double x = sutunSolu[sutun];
            std::map<double, QString> satirlar;
            for (const report::TextItem* t : sayfa.texts())
                if (qAbs(t->rect.left() - (x + 900)) < 1 && t->rect.top() > TabloUst - 0.5 && !t->text.isEmpty())
                    satirlar.emplace(t->rect.top(), t->text);
            const int n = konular[sutun];
            QCOMPARE(int(satirlar.size()), std::min(n, 60));
            if (n <= 60) {
                QVERIFY(n == 0 || satirlar.rbegin()->second.startsWith(QStringLiteral("Konu ")));
                continue;
            }
            // The last row stands for the topics from the 60th on; they are the last course's
            // topics when that course alone has as many.
            const int kalan = n - 59;
            int sonKod = 0;
            for (int kod = 10; kod >= 1 && !sonKod; --kod)
                if ((kod <= 4) == (sutun == 0) && sorular[kod - 1] > 0)
                    sonKod = sorular[kod - 1] >= kalan ? kod : -1;
            const int dogru = o == 0 ? kalan : 0, yanlis = kalan - dogru;
            const double net = dogru - yanlis / 4.0;
            const double y = satirlar.rbegin()->first;
            QCOMPARE(satirlar.rbegin()->second, QStringLiteral("Diğer %1 konu").arg(kalan));
            QCOMPARE(yerdeki(sayfa, x + 50, y), sonKod > 0 ? KonuDersAdi(sonKod) : QStringLiteral("<none>"));
            QCOMPARE(yerdeki(sayfa, x + 3130, y), QString::number(kalan));
            QCOMPARE(yerdeki(sayfa, x + 3510, y), QString::number(dogru));
            QCOMPARE(yerdeki(sayfa, x + 3890, y), QString::number(yanlis));
            QCOMPARE(yerdeki(sayfa, x + 4270, y), QStringLiteral("0"));
            QCOMPARE(yerdeki(sayfa, x + 4650, y), KonuSayisi(net));
            QCOMPARE(yerdeki(sayfa, x + 5030, y), KonuSayisi(net * 100 / kalan));
        }
    }
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

QTEST_MAIN(TstEnBuyukSinav)
#include "tst_enbuyuksinav.moc"
