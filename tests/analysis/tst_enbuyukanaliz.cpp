#include "reports/BuyukSinavBaskisi.h"

#include "analysis/GecmisKonuListesi.h"
#include "analysis/KazanimAnalizi.h"
#include "analysis/MaddeAnahtari.h"
#include "analysis/SinifPaneli.h"
#include "analysis/ar_madde_analizi.h"
#include "analysis/frm_GecmisSinavlarKonuAnalizListesi.h"
#include "analysis/frm_TopluKonuAnalizi.h"
#include "analysis/frm_konuanalizi.h"
#include "analysis/frm_madde_analizi.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "reports/AR_BosListe.h"
#include "reports/ar_kazanim.h"
#include "support/GorunenMetinler.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"

#include <QLineEdit>
#include <functional>

// Every analysis layout of the analysis windows printed with the largest exam each course family
// takes: every course at the question-count editor's limit with a topic of its own and five
// outcomes to each question, a student with every answer right and one with every answer wrong.
// Every page must print it whole and legible: no text past the paper, none over another, every
// cut marked, and every topic, question or outcome of the exam the layout analyses printed.

namespace {

// The topic scan of the topic-analysis window over the topics of every course, with the limit of
// 50 % and the students below it: by topic the window scans the one topic clicked (the last), by
// student every topic.
Baski konuTaramasi(const QString& gruplama)
{
    return pencereden<frm_konuanalizi>(
        QStringLiteral("Command3"),
        [gruplama](frm_konuanalizi& w) {
            tikla(&w, QStringLiteral("Command2"));
            tikla(&w, gruplama);
            tikla(&w, QStringLiteral("cmdDersSec"));
            tikla(&w, QStringLiteral("cmdDersKonulariGetir"));
            if (gruplama == QLatin1String("Option5"))
                hucreyeTikla(kontrol<GridView>(&w, QStringLiteral("sp_konular")), w.sp_konular().maxRows(), 2);
            auto* sinir = kontrol<QLineEdit>(&w, QStringLiteral("altdeger"));
            odakla(&w, sinir);
            QTest::keyClick(sinir, Qt::Key_Home);
            QTest::keyClicks(sinir, QStringLiteral("5000"));
        });
}

// The topic analysis over the working year's two exams as its window lists it: both exams, every
// topic and every student ticked, the window's limit, the list gathered once and printed by
// student, by class and overall.
void gecmisKonuAnalizleri(BuyukSinav& s, const Okuyucu& oku)
{
    s.katalog(2);
    frm_GecmisSinavlarKonuAnalizListesi w;
    w.show();
    auto* sinavlar = kontrol<GridView>(&w, QStringLiteral("SpSinavlar"));
    for (int r = 1; r <= w.SpSinavlar().maxRows(); ++r) {
        hucreyeGel(sinavlar, r, gecmiskonu::SinavSec);
        tusaBas(&w, Qt::Key_Space);
    }
    tikla(&w, QStringLiteral("CmdTSecKonu"));
    tikla(&w, QStringLiteral("Command1"));
    tikla(&w, QStringLiteral("CmdGoster"));
    for (const char* tip : {"opOgrenci", "opSinif", "opGenel"}) {
        tikla(&w, QLatin1String(tip));
        s.toolbarKurulur();
        onizlemedenOku(w, [&w] { return w.rapor(); }, QStringLiteral("CmdYazdir"), oku);
    }
}

// The item analysis of every course of the family, one after another in the layout `bicim`
// ("yatayA4" or "dikA4"), in question order.
Baski maddeAnalizi(bool besDers, const QString& bicim)
{
    return [besDers, bicim](BuyukSinav& s, const Okuyucu& oku) {
        frm_madde_analizi w;
        w.show();
        fareyleBas(w.siniflar().op_kurum.at(0));
        tikla(&w, QStringLiteral("opt_soru"));
        for (const MaddeDersi& d : MaddeDersleri(besDers)) {
            tikla(&w, QStringLiteral("op_ders(%1)").arg(d.indeks));
            tikla(&w, QStringLiteral("madde_analizi"));
            tikla(&w, QStringLiteral("liste_al"));
            tikla(&w, bicim);
            s.toolbarKurulur();
            onizlemedenOku(w, [&w]() -> report::Report* { return w.rapor(); }, QStringLiteral("Command6"), oku);
        }
    };
}

// The outcome analysis as its window builds it: the question list of the exam's outcomes, or
// its outcomes grouped (by topic with `konuBazinda`), printed through the window's one layout.
enum class KazanimListesi { Soru, Kazanim, Konu };

Baski kazanimAnalizi(KazanimListesi liste)
{
    return [liste](BuyukSinav& s, const Okuyucu& oku) {
        GridTable spr2, spr4;
        KazanimBasliklariniYaz(spr2, spr4);
        VeriDosyalariniAc(SINAV_DB);
        SoruKazanimListesiDoldur(*ctx().SinavDb, spr2, ctx().KitapcikVar, buyukSinavKazanimlari);
        VeriDosyalariniKapat(SINAV_DB);
        ar_kazanim rapor;
        if (liste == KazanimListesi::Soru) {
            spr2.setActiveCell(1, 7);
            rapor.setSprX(spr2);
        } else {
            KazanimlariGrupla(spr2, spr4, liste == KazanimListesi::Konu);
            rapor.setSprX(spr4);
        }
        const Basliklar sabitler = basliklar(rapor);
        s.toolbarKurulur();
        rapor.run();
        oku(rapor, sabitler);
    };
}

// What of the exam a layout analyses: "Konu <code>-<n>" of every question, the one topic the scan
// by topic is given (the last the window lists: the last course's last by name), the outcomes, or
// nothing to count.
enum class Satirlar { Konular, SonKonu, Kazanimlar, Hicbiri };

QStringList beklenenler(bool besDers, Satirlar satirlar)
{
    QStringList b;
    const QList<int> sorular = enBuyukSorular(besDers);
    if (satirlar == Satirlar::SonKonu) {
        const int kod = int(sorular.lastIndexOf(EnCokSoru)) + 1;
        QString son;
        for (int q = 1; q <= EnCokSoru; ++q)
            son = std::max(son, QStringLiteral("Konu %1-%2").arg(kod).arg(q));
        return {son};
    }
    for (int kod = 1; kod <= 10; ++kod)
        for (int q = 1; q <= sorular[kod - 1]; ++q)
            if (satirlar == Satirlar::Konular)
                b << QStringLiteral("Konu %1-%2").arg(kod).arg(q);
            else if (satirlar == Satirlar::Kazanimlar && q <= 60)
                b << QStringLiteral("Kazanım K%1-%2").arg(kod).arg(q % 60);
    return b;
}

QString desen(Satirlar satirlar)
{
    return satirlar == Satirlar::Konular || satirlar == Satirlar::SonKonu ? QStringLiteral("Konu \\d+-\\d+") : QStringLiteral("Kazanım K\\d+-\\d+");
}

} // namespace

class TstEnBuyukAnaliz : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void analysesPrintTheExamWholeAndLegible_data();
    void analysesPrintTheExamWholeAndLegible();
};

void TstEnBuyukAnaliz::analysesPrintTheExamWholeAndLegible_data()
{
    QTest::addColumn<bool>("besDers");
    QTest::addColumn<Baski>("baski");
    QTest::addColumn<QString>("desen");
    QTest::addColumn<QStringList>("beklenenler");
    // The rows a heading must stand over on each page they are printed on ("" none), and its text.
    QTest::addColumn<QString>("satirDeseni");
    QTest::addColumn<QString>("baslik");
    for (bool besDers : {true, false}) {
        const QString aile = QLatin1String(besDers ? "five/six" : "nine");
        const auto satir = [&](const QString& ad, const Baski& baski, Satirlar s, const QString& satirDeseni = {},
                               const QString& baslik = {}) {
            QTest::newRow(qPrintable(aile + QLatin1Char(' ') + ad))
                << besDers << baski << desen(s) << beklenenler(besDers, s) << satirDeseni << baslik;
        };
        // A topic line goes under the column captions of its table on every page it takes.
        const QString konuSatiri = QStringLiteral("^Konu \\d+-\\d+$");
        // The topic and outcome analyses take the same lines whatever the family: the nine-course
        // family's exam, the larger, runs them.
        if (!besDers) {
            // The topic-analysis window: the students' and the classes' topic lists, and its scan by
            // topic and by student.
            satir(QStringLiteral("frm_konuanalizi liste_al"), pencereden<frm_konuanalizi>(QStringLiteral("liste_al")),
                  Satirlar::Konular, konuSatiri, QStringLiteral("Konu Adı"));
            satir(QStringLiteral("frm_konuanalizi cmd_dersler"), pencereden<frm_konuanalizi>(QStringLiteral("cmd_dersler")),
                  Satirlar::Konular, QStringLiteral("^8-A$"), QStringLiteral("Sınıf"));
            satir(QStringLiteral("frm_konuanalizi scan by topic"), konuTaramasi(QStringLiteral("Option5")), Satirlar::SonKonu);
            satir(QStringLiteral("frm_konuanalizi scan by student"), konuTaramasi(QStringLiteral("Option6")), Satirlar::Konular,
                  konuSatiri, QStringLiteral("Konu Adı"));
            // The overall topic-analysis window: the general list, its charts, the class list and the
            // feedback document.
            satir(QStringLiteral("frm_TopluKonuAnalizi general"), pencereden<frm_TopluKonuAnalizi>(QStringLiteral("liste_al")),
                  Satirlar::Konular, konuSatiri, QStringLiteral("Konu Adı"));
            for (const char* secenek : {"Option5", "Option6", "Option7", "Option8"})
                satir(QStringLiteral("frm_TopluKonuAnalizi %1").arg(QLatin1String(secenek)),
                      secenekle<frm_TopluKonuAnalizi>(QLatin1String(secenek), QStringLiteral("liste_al")), Satirlar::Hicbiri);
            satir(QStringLiteral("frm_TopluKonuAnalizi op_GeriBesleme"),
                  pencereden<frm_TopluKonuAnalizi>(
                      QStringLiteral("liste_al"), [](frm_TopluKonuAnalizi& w) { tikla(&w, QStringLiteral("op_GeriBesleme")); },
                      {}, [](frm_TopluKonuAnalizi&) -> report::Report* { return &AR_BosListe::Varsayilan(); }),
                  Satirlar::Konular);
            // The topic analysis over past exams, by student, by class and overall.
            satir(QStringLiteral("frm_GecmisSinavlarKonuAnalizListesi"), gecmisKonuAnalizleri, Satirlar::Konular);
            // The outcome window's three lists.
            const QString kazanimSatiri = QStringLiteral("^Kazanım K\\d+-\\d+$");
            satir(QStringLiteral("frm_kazanimanalizi liste_al"), kazanimAnalizi(KazanimListesi::Soru), Satirlar::Kazanimlar,
                  kazanimSatiri, QStringLiteral("Kazanım"));
            satir(QStringLiteral("frm_kazanimanalizi Command1"), kazanimAnalizi(KazanimListesi::Kazanim), Satirlar::Kazanimlar,
                  kazanimSatiri, QStringLiteral("Kazanım"));
            satir(QStringLiteral("frm_kazanimanalizi Command2"), kazanimAnalizi(KazanimListesi::Konu), Satirlar::Kazanimlar,
                  kazanimSatiri, QStringLiteral("Kazanım"));
        }
        // The item analysis of every course of the family (its own table of courses), in both
        // layouts.
        for (const char* bicim : {"yatayA4", "dikA4"})
            satir(QStringLiteral("frm_madde_analizi %1").arg(QLatin1String(bicim)), maddeAnalizi(besDers, QLatin1String(bicim)),
                  Satirlar::Hicbiri);
    }
}

void TstEnBuyukAnaliz::analysesPrintTheExamWholeAndLegible()
{
    QFETCH(bool, besDers);
    QFETCH(Baski, baski);
    QFETCH(QString, desen);
    QFETCH(QStringList, beklenenler);
    QFETCH(QString, satirDeseni);
    QFETCH(QString, baslik);
    const QStringList hatalar = buyukSinavBaskisi(besDers, baski, [&](const report::Report& r, const Basliklar& sabitler) {
        QStringList h = buyukRaporHatalari(r, sabitler, QRegularExpression(desen), beklenenler);
        if (!satirDeseni.isEmpty())
            h << basliksizSatirlar(r, QRegularExpression(satirDeseni), baslik);
        return h;
    });
    QVERIFY2(hatalar.isEmpty(), qPrintable(kisaHatalar(hatalar)));
}

QTEST_MAIN(TstEnBuyukAnaliz)
#include "tst_enbuyukanaliz.moc"
