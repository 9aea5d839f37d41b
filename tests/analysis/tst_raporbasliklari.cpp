// Every report layout of the program, as it is laid out: each caption shows whole in the font it
// is drawn with; and, run over an exam of long values with nothing to list, each page it prints
// shows its texts as the page checker asks. The analyses link the lists and the cards, so all
// layouts are made here; those without captions of their own (the form cards, the blank list,
// the picture pages) are left out.

#include "analysis/BasariGrafikleri.h"
#include "analysis/BasariListeleri.h"
#include "analysis/ar_Ders_konuanalizi.h"
#include "analysis/ar_KonuAnalizi_FazlaSinav.h"
#include "analysis/ar_konuanalizi.h"
#include "analysis/ar_madde_analizi.h"
#include "analysis/ar_net2konuanalizi.h"
#include "analysis/ar_netkonuanalizi.h"
#include "core/WorkingContext.h"
#include "lists/AR_Mukayeseli_Liste.h"
#include "lists/ar_SinavOrtalamaListeleri.h"
#include "lists/ar_dersnetleri.h"
#include "lists/ar_dersnetlerikesisim.h"
#include "lists/ar_gecmisSinavListesi.h"
#include "lists/ar_genel_KTT.h"
#include "lists/ar_genel_sirali_liste2x.h"
#include "lists/ar_genel_sirali_listex.h"
#include "lists/ar_basarisiniflar.h"
#include "lists/ar_grafik_NET.h"
#include "lists/ar_okul_genel_sirali_liste.h"
#include "lists/ar_topluSINIFNETanalizi.h"
#include "platform/grid/GridTable.h"
#include "reports/AR_KullanimHaritasi.h"
#include "reports/Act_YarmenDershanesi_KArne.h"
#include "reports/Ar_KarneTuv77.h"
#include "reports/ar_2_karne.h"
#include "reports/ar_2_karne4.h"
#include "reports/ar_karne.h"
#include "reports/ar_karne4.h"
#include "reports/ar_karne_Yan.h"
#include "reports/ar_karne_Yan4.h"
#include "reports/ar_karnedik.h"
#include "reports/ar_karnedik4.h"
#include "reports/ar_karnegrafik.h"
#include "reports/ar_karnegrafik4.h"
#include "reports/ar_karnekazanim5.h"
#include "reports/ar_karnekazanim9.h"
#include "reports/ar_kazanim.h"
#include "reports/ar_matbu_Tuv79.h"
#include "reports/KartCercevesi.h"
#include "reports/KitTestRoot.h"
#include "support/GorunenMetinler.h"
#include "support/SabitBasliklar.h"
#include "support/UzunDegerler.h"

#include <QtTest>
#include <functional>
#include <memory>

namespace {

using Yerlesim = std::function<std::unique_ptr<report::Report>()>;

template <typename T>
Yerlesim yerlesim()
{
    return [] { return std::make_unique<T>(); };
}

// The grids and texts the layouts are made over; their captions do not depend on them.
GridTable& bosIzgara()
{
    static GridTable g;
    return g;
}
// The item analysis as its window makes it, over a grid of no questions.
std::unique_ptr<report::Report> maddeAnalizi(const MaddeRaporBicimi& bicim)
{
    auto rapor = std::make_unique<ar_madde_analizi>(bicim);
    rapor->setKaynak({&bosIzgara(), QStringLiteral("Türkçe"), {uzun::Sinif}, {}, {}});
    return rapor;
}

const BasariRaporBilgisi Bilgi{QStringLiteral("Başarı Raporu"), {QStringLiteral("8-A")}, false};

} // namespace

Q_DECLARE_METATYPE(Yerlesim)

class TstRaporBasliklari : public QObject {
    Q_OBJECT
private slots:
    void captionsShowWhole_data();
    void captionsShowWhole();
    void headersShowLongValues_data();
    void headersShowLongValues();
};

namespace {

struct Satir {
    const char* ad;
    int besDers;
    Yerlesim yerlesim;
};

// Every layout, by name, with the exam family it is printed for.
std::vector<Satir> yerlesimler()
{
    const SiraliListeKaynagi liste{&bosIzgara()};
    const OrtalamaListesiKaynagi ortalama{&bosIzgara(), &bosIzgara()};
    const std::tuple<const char*, int, Yerlesim> tum[] = {
        // cards, of the family each is printed for
        {"ar_karne", 0, yerlesim<ar_karne>()},
        {"ar_karne4", 1, yerlesim<ar_karne4>()},
        {"ar_2_karne", 0, yerlesim<ar_2_karne>()},
        {"ar_2_karne4", 1, yerlesim<ar_2_karne4>()},
        {"ar_karne_Yan", 0, yerlesim<ar_karne_Yan>()},
        {"ar_karne_Yan4", 1, yerlesim<ar_karne_Yan4>()},
        {"ar_karnedik", 0, yerlesim<ar_karnedik>()},
        {"ar_karnedik4", 1, yerlesim<ar_karnedik4>()},
        {"ar_karnegrafik", 0, yerlesim<ar_karnegrafik>()},
        {"ar_karnegrafik4", 1, yerlesim<ar_karnegrafik4>()},
        {"ar_karnekazanim5", 1, yerlesim<ar_karnekazanim5>()},
        {"ar_karnekazanim9", 0, yerlesim<ar_karnekazanim9>()},
        {"ar_matbu_Tuv79", 1, yerlesim<ar_matbu_Tuv79>()},
        {"Ar_KarneTuv77 nine", 0, yerlesim<Ar_KarneTuv77>()},
        {"Ar_KarneTuv77 five/six", 1, yerlesim<Ar_KarneTuv77>()},
        {"Act_YarmenDershanesi_KArne", 1, yerlesim<Act_YarmenDershanesi_KArne>()},
        {"ar_kazanim", 1, yerlesim<ar_kazanim>()},
        {"AR_KullanimHaritasi", 1, [] { return std::make_unique<AR_KullanimHaritasi>(QList<HaritaSatiri>{}); }},
        // ranked lists and the lists of past exams and comparisons
        {"ar_genel_sirali_listex", 1, [liste] { return std::make_unique<ar_genel_sirali_listex>(liste); }},
        {"ar_genel_sirali_listex_8", 1, [liste] { return std::make_unique<ar_genel_sirali_listex_8>(liste); }},
        {"ar_Tel_genel_sirali_listex", 1, [liste] { return std::make_unique<ar_Tel_genel_sirali_listex>(liste); }},
        {"ar_Tel_genel_sirali_listex_8", 1, [liste] { return std::make_unique<ar_Tel_genel_sirali_listex_8>(liste); }},
        {"ar_genel_sirali_liste2x", 1, [liste] { return std::make_unique<ar_genel_sirali_liste2x>(liste); }},
        {"ar_genel_sirali_liste2x_8", 1, [liste] { return std::make_unique<ar_genel_sirali_liste2x_8>(liste); }},
        {"ar_genel_KTT", 1, [liste] { return std::make_unique<ar_genel_KTT>(liste); }},
        {"ar_genel_KTT_8", 1, [liste] { return std::make_unique<ar_genel_KTT_8>(liste); }},
        {"ar_okul_genel_sirali_liste", 1, [liste] { return std::make_unique<ar_okul_genel_sirali_liste>(liste); }},
        {"ar_okul_genel_sirali_liste_8", 1, [liste] { return std::make_unique<ar_okul_genel_sirali_liste_8>(liste); }},
        {"ar_Gecmis_genel_sirali_liste", 1,
         [ortalama] { return std::make_unique<ar_Gecmis_genel_sirali_liste>(ortalama); }},
        {"ar_Gelisim_genel_sirali_liste", 1,
         [ortalama] { return std::make_unique<ar_Gelisim_genel_sirali_liste>(ortalama); }},
        {"AR_Mukayeseli_Liste", 0, [] { return std::make_unique<AR_Mukayeseli_Liste>(bosIzgara()); }},
        {"AR_Mukayeseli_Liste4", 1, [] { return std::make_unique<AR_Mukayeseli_Liste4>(bosIzgara()); }},
        {"ar_dersnetleri", 1, [] { return std::make_unique<ar_dersnetleri>(bosIzgara(), QStringLiteral("Başlık"), true); }},
        {"ar_dersnetlerikesisim", 1,
         [] {
             return std::make_unique<ar_dersnetlerikesisim>(bosIzgara(), QStringLiteral("Başlık"), QStringLiteral("12"), false);
         }},
        {"ar_gecmisSinavListesi", 1, [] { return std::make_unique<ar_gecmisSinavListesi>(bosIzgara()); }},
        {"ar_grafik_NET", 1,
         [] { return std::make_unique<ar_grafik_NET>(bosIzgara(), bosIzgara(), QStringLiteral("Başlık")); }},
        {"ar_topluSINIFNETanalizi", 1,
         [] { return std::make_unique<ar_topluSINIFNETanalizi>(bosIzgara(), QStringLiteral("Başlık")); }},
        // analyses
        {"ar_konuanalizi", 1, [] { return std::make_unique<ar_konuanalizi>(OgrenciKonuTablosu()); }},
        {"ar_netkonuanalizi", 1,
         [] { return std::make_unique<ar_netkonuanalizi>(OgrenciKonuTablosu(), QStringLiteral("Başlık"), 3); }},
        {"ar_net2konuanalizi", 1,
         [] { return std::make_unique<ar_net2konuanalizi>(OgrenciKonuTablosu(), QStringLiteral("Başlık")); }},
        // The layouts read their rows and charts where they are kept, while they run.
        {"ar_Ders_konuanalizi", 1, [] {
             static const QVector<SinifKonuSatiri> satirlar;
             return std::make_unique<ar_Ders_konuanalizi>(satirlar);
         }},
        {"ar_KonuAnalizi_FazlaSinav", 1,
         [] { return std::make_unique<ar_KonuAnalizi_FazlaSinav>(bosIzgara(), gecmiskonu::ListeTipi::Ogrenci); }},
        {"ar_madde_analizi", 1, [] { return maddeAnalizi(ar_madde_analizi::Yatay); }},
        {"ar_maddeDik_analizi", 1, [] { return maddeAnalizi(ar_madde_analizi::Dik); }},
        {"ar_grafik_analiz", 1,
         [] { return std::make_unique<ar_grafik_analiz>(bosIzgara(), QStringLiteral("6"), false, Bilgi); }},
        {"arDersBazindaKonuSinifBasari", 1,
         [] {
             static const QList<QImage> grafikler;
             return std::make_unique<arDersBazindaKonuSinifBasari>(grafikler, Bilgi);
         }},
        {"ar_toplukonuanalizi", 1, [] { return std::make_unique<ar_toplukonuanalizi>(bosIzgara(), Bilgi); }},
        {"ar_topluSINIFanalizi", 1, [] { return std::make_unique<ar_topluSINIFanalizi>(bosIzgara(), Bilgi); }},
        {"ar_KonuyaGoreGeriBesleme", 1, [] { return std::make_unique<ar_KonuyaGoreGeriBesleme>(bosIzgara(), Bilgi); }},
    };
    std::vector<Satir> satirlar;
    for (const auto& [ad, besDers, y] : tum)
        satirlar.push_back({ad, besDers, y});
    return satirlar;
}

} // namespace

void TstRaporBasliklari::captionsShowWhole_data()
{
    QTest::addColumn<Yerlesim>("yerlesim");
    QTest::addColumn<int>("besDers");
    for (const Satir& s : yerlesimler())
        QTest::newRow(s.ad) << s.yerlesim << s.besDers;
}

// Each caption a layout is laid out with, measured in its font as the page renderer measures it,
// shows whole in its box.
void TstRaporBasliklari::captionsShowWhole()
{
    QFETCH(Yerlesim, yerlesim);
    QFETCH(int, besDers);
    ctx().BesDers = besDers;
    const std::unique_ptr<report::Report> rapor = yerlesim();
    int basliklar = 0;
    for (const auto& bolum : rapor->sections())
        for (const auto& c : bolum->controls())
            basliklar += c->isText() && c->dataField.isEmpty() && !c->text.trimmed().isEmpty();
    QVERIFY(basliklar > 0);
    const QStringList sigmayanlar = sigmayanBasliklar(*rapor);
    QVERIFY2(sigmayanlar.isEmpty(), qPrintable(sigmayanlar.join(QLatin1Char('\n'))));
}

void TstRaporBasliklari::headersShowLongValues_data()
{
    QTest::addColumn<Yerlesim>("yerlesim");
    QTest::addColumn<int>("besDers");
    QTest::addColumn<Degerler>("degerler");
    for (Degerler degerler : {Degerler::Uzun, Degerler::Rakamli}) {
        const QString adi = QStringLiteral(", ") + QLatin1String(degerlerAdi(degerler));
        // The cards run only over their window's students; the card sweeps run them so.
        for (const Satir& s : yerlesimler())
            if (!dynamic_cast<KartCercevesi*>(s.yerlesim().get()))
                QTest::newRow(qPrintable(QLatin1String(s.ad) + adi)) << s.yerlesim << s.besDers << degerler;
        // The classes' chart has no caption of its own (every text is set as it runs), so it is
        // only here.
        QTest::newRow(qPrintable(QStringLiteral("ar_basarisiniflar") + adi))
            << Yerlesim([] { return std::make_unique<ar_basarisiniflar>(bosIzgara(), QStringLiteral("250-500")); }) << 1
            << degerler;
    }
}

// Every layout but the cards, run over the exam of a school with a 39-character name, a
// 40-character description, a 17-character exam code and a class "8A-SAYISAL", and of the same
// with an exam code of digits and dashes held over two weeks, with nothing to list: every page
// shows its texts whole or all that fits, numbers whole, no ink over another text, and the exam's
// description whole wherever the exam line is printed.
void TstRaporBasliklari::headersShowLongValues()
{
    QFETCH(Yerlesim, yerlesim);
    QFETCH(int, besDers);
    QFETCH(Degerler, degerler);
    const bool rakamlar = degerler == Degerler::Rakamli;
    KitTestRoot kok;
    auto& c = ctx();
    c.BesDers = besDers;
    c.AktifSinavNo = 13;
    c.OkulIsmi = uzun::Okul;
    c.AktifSinavAciklamasi = uzun::Aciklama;
    c.AktifSinavKodu = rakamlar ? rakamli::SinavKodu : uzun::SinavKodu;
    c.AktifSinavTarihi = rakamlar ? rakamli::Tarih : QStringLiteral("12.12.2026");
    const std::unique_ptr<report::Report> rapor = yerlesim();
    kok.toolbarKurulur();
    const QStringList hatalar = calistirVeDenetle(*rapor);
    QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    const QStringList eksikler = yarimSinavSatirlari(*rapor, uzun::Aciklama);
    QVERIFY2(eksikler.isEmpty(), qPrintable(eksikler.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstRaporBasliklari)
#include "tst_raporbasliklari.moc"
