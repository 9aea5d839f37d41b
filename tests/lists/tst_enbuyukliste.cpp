#include "reports/BuyukSinavBaskisi.h"

#include "lists/SiraliListeRaporlari.h"
#include "lists/SiraliListeSorgusu.h"
#include "lists/frm_DersNet_Listesi.h"
#include "lists/frm_SinavKarsilastirma.h"
#include "lists/frm_mukayeseli_listeler.h"
#include "lists/frm_siniflar_arasi_basari.h"
#include "platform/grid/GridTable.h"
#include "support/GorunenMetinler.h"

#include <QRadioButton>
#include <functional>
#include <set>

// Every list layout of the list windows printed with the largest exam each course family takes:
// every course at the question-count editor's limit, a student with every answer right and one
// with every answer wrong (nets of "255,00" and "-85,00"). Every page must print it whole and
// legible: no text past the paper, none over another, every cut marked, and every student (or
// class) of the list printed.

namespace {

// A ranked-list layout by the name the ranked-list window prints it under, over the working
// list the window builds (no filters) in the order the layout is printed for.
Baski siraliListe(const QString& ad, int sira)
{
    return [ad, sira](BuyukSinav& s, const Okuyucu& oku) {
        GridTable spread;
        SiraliListeTablosuHazirla(spread);
        SiraliListeSecimi secim;
        secim.sekizDers = ad.endsWith(QLatin1String("_8"));
        Ogrencigetir(spread, secim, true);
        SiraliListeSirala(spread, sira, PuanSutunu(false, false));
        auto rapor = SiraliListeYap(ad, SiraliListeKaynagi{&spread, true, false, true, sira, false});
        QVERIFY2(rapor, qPrintable(ad));
        const Basliklar sabitler = basliklar(*rapor);
        s.toolbarKurulur();
        rapor->run();
        oku(*rapor, sabitler);
    };
}

} // namespace

class TstEnBuyukListe : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void listsPrintTheExamWholeAndLegible_data();
    void listsPrintTheExamWholeAndLegible();
};

void TstEnBuyukListe::listsPrintTheExamWholeAndLegible_data()
{
    QTest::addColumn<bool>("besDers");
    QTest::addColumn<Baski>("baski");
    QTest::addColumn<QString>("desen");
    QTest::addColumn<QStringList>("beklenenler");
    const QString ogrenciler = QStringLiteral("Ali Veli|Ayşe Nur Yılmaz");
    const QStringList ikiOgrenci{QStringLiteral("Ali Veli"), QStringLiteral("Ayşe Nur Yılmaz")};
    for (bool besDers : {true, false}) {
        const QString aile = QLatin1String(besDers ? "five/six" : "nine");
        const auto satir = [&](const QString& ad) -> QTestData& { return QTest::newRow(qPrintable(aile + QLatin1Char(' ') + ad)) << besDers; };
        // Every layout the ranked-list window picks, for every order, course layout and exam kind.
        std::set<QString> siraliListeler;
        for (bool sekizDers : {false, true})
            for (int sira = NumarayaGore; sira <= NeteGore; ++sira)
                for (bool ktt : {false, true})
                    if (const QString ad = SiraliListeRaporu(sekizDers, sira, ktt); siraliListeler.insert(ad).second)
                        satir(ad) << siraliListe(ad, sira) << ogrenciler << ikiOgrenci;
        // The course-net window's four lists and its intersection list.
        for (const char* secenek : {"Option3", "Option4", "Option1", "Option2"})
            satir(QStringLiteral("frm_DersNet_Listesi %1").arg(QLatin1String(secenek)))
                << secenekle<frm_DersNet_Listesi>(QLatin1String(secenek), QStringLiteral("liste_al"))
                << QStringLiteral("8-A") << QStringList{QStringLiteral("8-A")};
        // The students right in every course: half the questions or more (the window's limit).
        satir(QStringLiteral("frm_DersNet_Listesi chkKesisim"))
            << pencereden<frm_DersNet_Listesi>(QStringLiteral("liste_al"),
                                               [](frm_DersNet_Listesi& w) {
                                                   tikla(&w, QStringLiteral("chkKesisim"));
                                                   tikla(&w, QStringLiteral("optBuyukDeger"));
                                               })
            << ogrenciler << QStringList{QStringLiteral("Ali Veli")};
        satir(QStringLiteral("frm_mukayeseli_listeler"))
            << pencereden<frm_mukayeseli_listeler>(QStringLiteral("CmdPrint")) << QStringLiteral("8-A")
            << QStringList{QStringLiteral("8-A")};
        // Every score a pass.
        satir(QStringLiteral("frm_siniflar_arasi_basari"))
            << pencereden<frm_siniflar_arasi_basari>(QStringLiteral("liste_al"), {}, [](BuyukSinav& s) {
                   s.sql(QStringLiteral("insert into BasariSinirlari (altsinir, ustsinir, aciklama, sinir) values (?, ?, ?, ?)"),
                         {0.001, 500, QStringLiteral("Başarılı"), -1});
               })
            << QStringLiteral("8-A") << QStringList{QStringLiteral("8-A")};
        // The averages over the working year's exams, and the progress from the first to the last.
        const auto ikiSinav = [](BuyukSinav& s) { s.katalog(2); };
        satir(QStringLiteral("frm_SinavKarsilastirma"))
            << pencereden<frm_SinavKarsilastirma>(QStringLiteral("liste_al"), {}, ikiSinav) << ogrenciler << ikiOgrenci;
        satir(QStringLiteral("frm_SinavKarsilastirma chkGelisim"))
            << pencereden<frm_SinavKarsilastirma>(QStringLiteral("liste_al"),
                                                  [](frm_SinavKarsilastirma& w) { tikla(&w, QStringLiteral("chkGelisim")); },
                                                  ikiSinav)
            << ogrenciler << ikiOgrenci;
    }
}

void TstEnBuyukListe::listsPrintTheExamWholeAndLegible()
{
    QFETCH(bool, besDers);
    QFETCH(Baski, baski);
    QFETCH(QString, desen);
    QFETCH(QStringList, beklenenler);
    const QStringList hatalar = buyukSinavBaskisi(besDers, baski, [&](const report::Report& r, const Basliklar& sabitler) {
        return buyukRaporHatalari(r, sabitler, QRegularExpression(desen), beklenenler);
    });
    QVERIFY2(hatalar.isEmpty(), qPrintable(kisaHatalar(hatalar)));
}

QTEST_MAIN(TstEnBuyukListe)
#include "tst_enbuyukliste.moc"
