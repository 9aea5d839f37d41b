#pragma once

// Every report layout of the program, by name, made over empty grids and texts, with the exam
// family it is printed for: the sweeps over every layout take their rows from here. The
// analyses link the lists and the cards, so all layouts are made here; those without captions
// of their own (the form cards, the blank list, the picture pages) are left out.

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
#include "support/UzunDegerler.h"

#include <QMetaType>
#include <functional>
#include <memory>
#include <vector>

using Yerlesim = std::function<std::unique_ptr<report::Report>()>;
Q_DECLARE_METATYPE(Yerlesim)

namespace tum {

template <typename T>
Yerlesim yerlesim()
{
    return [] { return std::make_unique<T>(); };
}

// The grids and texts the layouts are made over; their captions do not depend on them.
inline GridTable& bosIzgara()
{
    static GridTable g;
    return g;
}
// The item analysis as its window makes it, over a grid of no questions.
inline std::unique_ptr<report::Report> maddeAnalizi(const MaddeRaporBicimi& bicim)
{
    auto rapor = std::make_unique<ar_madde_analizi>(bicim);
    rapor->setKaynak({&bosIzgara(), QStringLiteral("Türkçe"), {uzun::Sinif}, {}, {}});
    return rapor;
}

inline const BasariRaporBilgisi Bilgi{QStringLiteral("Başarı Raporu"), {QStringLiteral("8-A")}, false};

struct Satir {
    const char* ad;
    int besDers;
    Yerlesim yerlesim;
};

// Every layout, by name, with the exam family it is printed for.
inline std::vector<Satir> yerlesimler()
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

// Every layout, and the classes' chart, which has no caption of its own (every text is set as
// it runs): the layouts that may draw a chart.
inline std::vector<Satir> grafikliYerlesimler()
{
    std::vector<Satir> satirlar = yerlesimler();
    satirlar.push_back({"ar_basarisiniflar", 1, [] { return std::make_unique<ar_basarisiniflar>(bosIzgara(), QStringLiteral("250-500")); }});
    return satirlar;
}

} // namespace tum
