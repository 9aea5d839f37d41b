#include "ListeRaporTesti.h"
#include "reports/KitTestRoot.h"

#include "core/GridHelpers.h"
#include "lists/SiraliListeSorgusu.h"
#include "lists/ar_genel_sirali_listex.h"
#include "platform/report/Export.h"
#include "platform/report/Render.h"

#include <QFile>

using report::Page;
using report::TextItem;

namespace {

// Margins 200 left and top; the page header ends under its column headings: three rows of them
// (2800 twips) in the four/five-course lists, two (2500) in the nine-course ones.
constexpr double Sol = 200, Ust = 200, Detay = Ust + 2800, Detay9 = Ust + 2500;

using Satir = ListeSatiri;

// The text of the page's field that starts at x on the line at y.
QString alan(const Page& s, double x, double y)
{
    QStringList parcalar;
    for (const TextItem* t : s.texts())
        if (qAbs(t->rect.left() - x) < 0.5 && t->rect.top() >= y - 0.5 && t->rect.top() < y + 240)
            parcalar << t->text;
    return parcalar.join(QLatin1Char('\n'));
}

template <typename Liste>
struct Calisma {
    KitTestRoot kok;
    GridTable spread;
    std::unique_ptr<Liste> rapor;

    Calisma(const QList<Satir>& satirlar, int netDegeri, SiraliListeKaynagi kaynak = {},
             const QByteArray& parametre = {})
    {
        ctx().YazmaYetkisi = true; // a user who may write: the first run stores its margins
        listeSinavi(netDegeri);
        if (!parametre.isNull()) {
            QFile f(kok.yol(QStringLiteral("zklpar.TXT")));
            f.open(QIODevice::WriteOnly);
            f.write(parametre);
        }
        listeyiDoldur(spread, satirlar);
        kaynak.spread = &spread;
        rapor = std::make_unique<Liste>(kaynak);
        kok.toolbarKurulur();
        rapor->run();
    }
    const Page& sayfa() const { return rapor->pages().at(0); }
};

// Two students of a four/five-course list: 10 right and 3 wrong in Türkçe, a KTT score and a TM
// score with decimals.
QList<Satir> dortDersli()
{
    return {{{1, "11"}, {2, "8A"}, {3, "ALİ CAN"}, {4, "10"}, {5, "3"}, {10, "8"}, {11, "0"}, {13, "453,125"},
             {25, "000"}, {19, "2"}, {20, "4"}, {21, "1"}, {22, "3"}},
            {{1, "12"}, {2, "8B"}, {3, "CEM ÖZ"}, {4, "6"}, {5, "2"}, {13, "0"}, {25, "460,500"}, {21, "2"}, {22, "7"}}};
}

} // namespace

class TstGenelSiraliListex : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void headerLines_data()
    {
        QTest::addColumn<bool>("aciklama");
        QTest::addColumn<int>("sira");
        QTest::addColumn<QByteArray>("parametre");  // null: no file
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("unvan");
        QTest::addColumn<QString>("satirlar");
        QTest::newRow("description, by number, no file")
            << true << 0 << QByteArray() << "Sınav No : 3 Kurum İsmi : Deneme Koleji Sınav Açıklaması : Deneme Sınavı"
            << " ÖĞRENCİ NUMARASINA GÖRE SIRALI LİSTE " << "";
        QTest::newRow("no description, by net, file")
            << false << 8 << QByteArray("T\xfcrk\xe7" "e A.Ort   : 12,500\r\nMat A.Ort   : 10,000\r\n")
            << "Deneme Koleji\n3. SINAV GENEL SIRALI LİSTE" << "" << "Türkçe A.Ort   : 12,500\nMat A.Ort   : 10,000";
        QTest::newRow("empty first line")
            << true << 5 << QByteArray("\r\nikinci\r\n") << "Sınav No : 3 Kurum İsmi : Deneme Koleji Sınav Açıklaması : Deneme Sınavı"
            << " ÖĞRENCİ SOYADINA GÖRE SIRALI LİSTE " << "ikinci";
    }
    void headerLines()
    {
        QFETCH(bool, aciklama);
        QFETCH(int, sira);
        QFETCH(QByteArray, parametre);
        QFETCH(QString, baslik);
        QFETCH(QString, unvan);
        QFETCH(QString, satirlar);
        Calisma<ar_genel_sirali_listex_8> c(dortDersli(), 3, {nullptr, aciklama, false, true, sira, false}, parametre);
        const Page& s = c.sayfa();
        QCOMPARE(s.size, QSizeF(11906, 16838));
        QCOMPARE(alan(s, Sol, Ust), baslik);
        QCOMPARE(alan(s, Sol, Ust + 500), unvan);
        QCOMPARE(alan(s, Sol, Ust + 820), satirlar);
        QCOMPARE(metinAt(s, Sol, Ust + 1600), QStringLiteral("Sayfa : 1"));
        QCOMPARE(alan(s, Sol + 11300 - 3000, Ust + 1600), QStringLiteral("Tarih : 12.12.2026"));
        // A second run prints the same header once, within the margins the first one stored
        // (3 mm, 170 twips).
        c.rapor->run();
        QCOMPARE(c.rapor->pages().count(), 1);
        QCOMPARE(alan(c.sayfa(), 170, 170), baslik);
        QCOMPARE(alan(c.sayfa(), 170, 170 + 820), satirlar);
    }

    // A ZKLPar.txt that the decoder refuses, or that is too large, is told in one box naming it and
    // the cause; the list prints without its lines.
    void aRefusedParameterFileIsToldAndTheListPrintsWithoutIt_data()
    {
        QTest::addColumn<QByteArray>("parametre");
        QTest::addColumn<QString>("neden");
        const QByteArray satir = "T\xfcrk\xe7" "e A.Ort   : 12,500\r\n";
        QTest::newRow("a NUL") << satir + QByteArray("Mat\0\r\n", 6) << "U+0000 (satır 2, sütun 4)";
        QTest::newRow("UTF-32") << QByteArray(QStringEncoder("UTF-32LE").encode(QChar(QChar::ByteOrderMark) + QStringLiteral("Türkçe")))
                                << "\"UTF-32\"";
        QTest::newRow("too large") << satir + QByteArray(SiraliListeCercevesi::kParametreDosyasiEnFazla, ' ') << "bayt okunur";
    }
    void aRefusedParameterFileIsToldAndTheListPrintsWithoutIt()
    {
        QFETCH(QByteArray, parametre);
        QFETCH(QString, neden);
        KitTestRoot kok;
        listeSinavi(3);
        {
            QFile f(kok.yol(QStringLiteral("ZKLPar.txt")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(parametre), parametre.size());
        }
        GridTable spread;
        listeyiDoldur(spread, dortDersli());
        ar_genel_sirali_listex_8 rapor({&spread, true, false, true, 8, false});
        kok.toolbarKurulur();
        QString metin;
        kok.boxes.expect({.textContains = QStringLiteral("ZKLPar.txt"),
                          .title = QStringLiteral("Dikkat"),
                          .whileShown = [&](const BoxRequest& r) { metin = r.text; }});
        rapor.run();
        QVERIFY2(kok.boxes.verifyDone(), qPrintable(kok.boxes.report()));
        QVERIFY2(metin.contains(neden) && metin.contains(QStringLiteral("Liste bu satırlar olmadan hazırlanıyor.")),
                 qPrintable(metin));
        QCOMPARE(rapor.pages().count(), 1);
        QCOMPARE(alan(rapor.pages().at(0), Sol, Ust + 820), QString());
        QStringList metinler;
        for (const TextItem* t : rapor.pages().at(0).texts())
            metinler << t->text;
        QVERIFY(metinler.contains(QStringLiteral("ALİ CAN"))); // the students are listed
    }

    // Nine courses: T from Türkçe, M from Matematik and Geometri, the total of the group nets.
    void nineCourseNets_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("T");
        QTest::addColumn<QString>("M");
        QTest::addColumn<QString>("TP");
        QTest::addColumn<QString>("ortalama");  // Türkçe's average over the two rows
        QTest::newRow("k 3") << 3 << "8,67" << "14" << "22,7" << "7,33";
        QTest::newRow("k 0") << 0 << "10" << "15" << "25,0" << "8,00";
        QTest::newRow("k 4") << 4 << "9" << "14,25" << "23,3" << "7,50";
    }
    void nineCourseNets()
    {
        QFETCH(int, k);
        QFETCH(QString, T);
        QFETCH(QString, M);
        QFETCH(QString, TP);
        QFETCH(QString, ortalama);
        // Türkçe 10 right 4 wrong; Matematik 10 right 3 wrong, Geometri 5 right.
        QList<Satir> satirlar{{{2, "8A"}, {3, "ALİ CAN"}, {4, "10"}, {5, "4"}, {10, "10"}, {11, "3"}, {29, "5"},
                               {13, "450,250"}, {25, "000"}, {22, "5"}},
                              {{2, "8B"}, {3, "CEM ÖZ"}, {4, "6"}, {13, "0"}, {22, ""}}};
        Calisma<ar_genel_sirali_listex_8> c(satirlar, k);
        const Page& s = c.sayfa();
        // Sıra 400, Sınıf 500, Ad 1900: TRK at 2800, T at 3300, MAT 3700, GEO 4200, M 4700.
        QCOMPARE(metinAt(s, Sol, Detay9), QStringLiteral("1"));
        QCOMPARE(metinAt(s, Sol + 2800, Detay9), QStringLiteral("10"));
        QCOMPARE(metinAt(s, Sol + 3300, Detay9), T);
        QCOMPARE(metinAt(s, Sol + 4700, Detay9), M);
        QCOMPARE(alan(s, Sol + 4200 + 250, Detay9), QString());  // no Geometri wrong: blank
        // TP after F (5100..7000), S, DİL, D: at 9300, 400 wide.
        QCOMPARE(metinAt(s, Sol + 9300, Detay9), TP);
        QCOMPARE(metinAt(s, Sol + 9700, Detay9), QStringLiteral("450,250"));
        QCOMPARE(metinAt(s, Sol + 9700, Detay9 + 250), QStringLiteral("---"));
        QCOMPARE(metinAt(s, Sol + 10450, Detay9), QStringLiteral("5"));
        QCOMPARE(alan(s, Sol + 10450, Detay9 + 250), QString());
        QCOMPARE(metinAt(s, Sol + 2800, Detay9 + 500 + 40), ortalama);
        QCOMPARE(metinAt(s, Sol, Detay9 + 500 + 40), QStringLiteral("Ortalama Netler"));
    }

    // Group nets of 16,33, 0,33, 9,33, 6,33 and 6,33 make exactly 38,65, which prints as 38,7.
    void totalNetIsAnExactSum()
    {
        QList<Satir> satirlar{{{2, "8A"}, {3, "ALİ CAN"}, {4, "17"}, {5, "2"}, {10, "1"}, {11, "2"}, {31, "10"},
                               {32, "2"}, {6, "7"}, {7, "2"}, {39, "7"}, {40, "2"}, {13, "450"}, {22, "1"}}};
        Calisma<ar_genel_sirali_listex_8> c(satirlar, 3);
        const Page& s = c.sayfa();
        QCOMPARE(metinAt(s, Sol + 3300, Detay9), QStringLiteral("16,33"));
        QCOMPARE(metinAt(s, Sol + 4700, Detay9), QStringLiteral("0,33"));
        QCOMPARE(metinAt(s, Sol + 9300, Detay9), QStringLiteral("38,7"));
    }

    void fourCourseLine()
    {
        Calisma<ar_genel_sirali_listex> c(dortDersli(), 4, {nullptr, true, false, true, AdaGore, true});
        const Page& s = c.sayfa();
        const double d = Sol + 3200 + 2 * 950;  // Türkçe after Matematik and Fen
        QCOMPARE(metinAt(s, Sol + 400, Detay), QStringLiteral("11"));
        QCOMPARE(metinAt(s, d, Detay), QStringLiteral("10"));
        QCOMPARE(metinAt(s, d + 500, Detay), QStringLiteral("9,25"));
        QCOMPARE(metinAt(s, Sol + 3200 + 500, Detay), QStringLiteral("8,00"));
        QCOMPARE(metinAt(s, Sol + 8900, Detay), QStringLiteral("17,25"));
        QCOMPARE(metinAt(s, Sol + 9450, Detay), QStringLiteral("453,125"));
        QCOMPARE(metinAt(s, Sol + 9450, Detay + 250), QStringLiteral("460,500"));  // the KTT score
        QCOMPARE(metinAt(s, Sol + 10200, Detay), QStringLiteral("1"));
        // "Genel Sıra Çıkmasın" empties the general rank.
        QCOMPARE(alan(s, Sol + 10650, Detay), QString());
        // Averages over both rows: Türkçe (9,25 + 5,5) / 2, the scores whole with their decimals.
        const double alt = Detay + 500 + 40;
        QCOMPARE(metinAt(s, Sol, alt), QStringLiteral("Ortalama Net"));
        QCOMPARE(metinAt(s, d, alt), QStringLiteral("7,38"));
        QCOMPARE(metinAt(s, Sol + 9450, alt), QStringLiteral("456,813"));
        QCOMPARE(metinAt(s, Sol + 8900, alt), QStringLiteral("11,38"));  // (17,25 + 5,50) / 2
        QCOMPARE(metinAt(s, Sol, Ust + 500), QStringLiteral(" ÖĞRENCİ ADINA GÖRE SIRALI LİSTE "));
        QCOMPARE(alan(s, Sol, Ust + 820), QString());  // the parameter lines do not print here
        const QString pdf = c.kok.yol(QStringLiteral("liste.pdf"));
        report::exportPdf(c.rapor->pages(), pdf);
        QVERIFY(QFileInfo(pdf).size() > 0);
        if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG"); !png.isEmpty())
            report::renderPageImage(s, 110).save(png);
    }

    // The phone lists: nine courses add nets taken to two decimals (10 right, 1 wrong, k 3: 9,67).
    void phoneListNineCourses()
    {
        QList<Satir> satirlar{{{2, "8A"}, {3, "ALİ CAN"}, {4, "10"}, {5, "1"}, {10, "2"}, {13, "450,250"},
                               {22, "5"}, {38, "0532 111 22 33"}},
                              {{2, "8B"}, {3, "CEM ÖZ"}, {4, "3"}, {13, "0"}, {38, ""}}};
        Calisma<ar_Tel_genel_sirali_listex_8> c(satirlar, 3, {nullptr, true, false, true, TelefonluPuanaGore, false});
        const Page& s = c.sayfa();
        QCOMPARE(metinAt(s, Sol + 2600, Detay9), QStringLiteral("10"));
        QCOMPARE(metinAt(s, Sol + 7100, Detay9), QStringLiteral("11,67"));
        QCOMPARE(metinAt(s, Sol + 7550, Detay9), QStringLiteral("450,250"));
        QCOMPARE(metinAt(s, Sol + 8300, Detay9), QStringLiteral("5"));
        QCOMPARE(metinAt(s, Sol + 8750, Detay9), QStringLiteral("0532 111 22 33"));
        QCOMPARE(alan(s, Sol, Ust + 500), QString());
        // Türkçe's average of the rounded nets: (9,67 + 3) / 2.
        QCOMPARE(metinAt(s, Sol + 2600, Detay9 + 500 + 40), QStringLiteral("6,34"));
    }

    void phoneListFourCourses()
    {
        QList<Satir> satirlar{{{1, "11"}, {3, "ALİ CAN"}, {4, "10"}, {5, "3"}, {6, "2"}, {8, "3"}, {9, "1"},
                               {13, "453,125"}, {21, "1"}, {22, "4"}, {38, "0532"}},
                              {{1, "12"}, {3, "CEM ÖZ"}, {13, "460,500"}, {21, "2"}, {22, "7"}}};
        Calisma<ar_Tel_genel_sirali_listex> c(satirlar, 4, {nullptr, true, false, true, TelefonluPuanaGore, false});
        const Page& s = c.sayfa();
        QCOMPARE(alan(s, Sol, Ust + 500), QStringLiteral("PUANA GÖRE SIRALI LİSTE "));
        QCOMPARE(metinAt(s, Sol + 400, Detay), QStringLiteral("11"));
        QCOMPARE(metinAt(s, Sol + 4600 + 500, Detay), QStringLiteral("9,25"));
        QCOMPARE(metinAt(s, Sol + 5550, Detay), QStringLiteral("5"));  // Tarih and Coğrafya folded
        QCOMPARE(metinAt(s, Sol + 5550 + 500, Detay), QStringLiteral("4,75"));
        QCOMPARE(metinAt(s, Sol + 9150, Detay), QStringLiteral("1"));
        QCOMPARE(metinAt(s, Sol + 9600, Detay), QStringLiteral("4"));
        QCOMPARE(metinAt(s, Sol + 10050, Detay), QStringLiteral("0532"));
        QCOMPARE(metinAt(s, Sol, Detay + 500 + 40), QStringLiteral("Ortalama Netler "));
        QCOMPARE(metinAt(s, Sol + 8400, Detay + 500 + 40), QStringLiteral("456,813"));
    }
};

QTEST_MAIN(TstGenelSiraliListex)
#include "tst_ar_genel_sirali_listex.moc"
