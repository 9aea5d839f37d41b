#include "lists/AR_Mukayeseli_Liste.h"

#include "core/GridHelpers.h"
#include "lists/SinifKarsilastirma.h"
#include "platform/grid/GridTable.h"
#include "platform/report/Section.h"

using report::SectionKind;

namespace {

// What differs between the two families' layouts.
struct Olcu {
    double baslikYuksekligi, genislik, dersSol, dersEtiketSol, dersAraligi, dersGenisligi, sinifGenisligi;
    double basliklarUst, basliklarYuksekligi, toplamSol, toplamGenisligi, detayYuksekligi, alanYuksekligi, altYukseklik;
    double rlabel2Sol, rlabel2Genislik;
    int dersSayisi;
    const char* belge;
    const char* toplamBasligi;
};
const Olcu Dokuz{1815, 10250, 1245, 1242, 900, 900, 1242, 1485, 315, 9350, 900, 330, 225, 150, 300, 9729, 9,
                 "Ortalama Ders Netlerine Göre Sınıf Başarı Listesi - Sekiz Ders", "Topl.Net"};
const Olcu Bes{1905, 10296, 1300, 1300, 1250, 1250, 1300, 1500, 400, 8800, 1500, 300, 300, 500, 570, 9165, 6,
               "Ortalama Ders Netlerine Göre Sınıf Başarı Listesi - Beş Ders", "Toplam Net"};

} // namespace

MukayeseliListe::MukayeseliListe(bool besDers, GridTable& sprSekizDers)
    : ListeRaporu(besDers ? QStringLiteral("AR_Mukayeseli_Liste4") : QStringLiteral("AR_Mukayeseli_Liste"),
                  {QString::fromUtf8((besDers ? Bes : Dokuz).belge), QStringLiteral("Mukayeseli"), QStringLiteral("Çıkış"),
                   350, 400, 350, 400}),
      m_besDers(besDers), m_grid(sprSekizDers)
{
    const Olcu& o = besDers ? Bes : Dokuz;
    printWidth = o.genislik + 100;
    auto& ust = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), o.baslikYuksekligi);
    etiket(ust, QStringLiteral("RLabel1"), {0, 75, o.genislik, 405}, QStringLiteral("Ortalama Ders Netlerine Göre Sınıf Başarı Listesi"), 12);
    etiket(ust, QStringLiteral("Label2"), {0, 570, o.genislik, 405}, {}, 9);
    etiket(ust, QStringLiteral("RLabel2"), {o.rlabel2Sol, 1065, o.rlabel2Genislik, 270}, {}, 10);
    etiket(ust, QStringLiteral("Label1"), {0, o.basliklarUst, o.sinifGenisligi, o.basliklarYuksekligi}, QStringLiteral("SINIF"), 8);
    auto& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), o.detayYuksekligi);
    // A class of several branches is named with its branch ("ÜSKÜDAR ANADOLU / 10-FEN-A"): its line
    // takes as many lines as the name needs, in the list's own size.
    alan(detay, QStringLiteral("Field1"), {0, 0, o.sinifGenisligi, o.alanYuksekligi}, 8).canGrow = true;
    for (int n = 1; n <= o.dersSayisi; ++n) {
        // The nine-course layout names two of its headings in lower case.
        const QString ad = (!besDers && (n == 5 || n == 6) ? QStringLiteral("d%1") : QStringLiteral("D%1")).arg(n);
        etiket(ust, ad, {o.dersEtiketSol + (n - 1) * o.dersAraligi, o.basliklarUst, o.dersGenisligi, o.basliklarYuksekligi},
               {}, 8);
        alan(detay, QStringLiteral("Field%1").arg(n + 1),
             {o.dersSol + (n - 1) * o.dersAraligi, 0, o.dersGenisligi, o.alanYuksekligi}, 8);
    }
    etiket(ust, QStringLiteral("Label3"), {o.toplamSol, o.basliklarUst, o.toplamGenisligi, o.basliklarYuksekligi},
           QString::fromUtf8(o.toplamBasligi), 8);
    alan(detay, QStringLiteral("fldToplamNet"), {o.toplamSol, 0, o.toplamGenisligi, o.alanYuksekligi}, 8);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), o.altYukseklik);
}

void MukayeseliListe::reportStart()
{
    ortakBaslangic();
    const int dersler = (m_besDers ? Bes : Dokuz).dersSayisi;
    for (int n = 1; n <= dersler; ++n) {
        const QString baslik = m_grid.cellText(0, n + 1).trimmed();
        if (!baslik.isEmpty())
            control(QStringLiteral("d%1").arg(n))->text = baslik;
    }
    sinavSatiriniYaz(QStringLiteral("Label2"));
    m_sayac = 1;
}

void MukayeseliListe::fetchData(bool& eof)
{
    eof = m_grid.maxRows() < m_sayac;
    if (eof)
        return;
    const int T = mukayese::toplamSutunu(m_besDers);
    for (int c = 1; c < T; ++c)
        control(QStringLiteral("Field%1").arg(c))->text = GetSprText(m_grid, m_sayac, c);
    control(QStringLiteral("fldToplamNet"))->text = GetSprText(m_grid, m_sayac, T);
    ++m_sayac;
}
