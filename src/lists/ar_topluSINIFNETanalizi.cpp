#include "lists/ar_topluSINIFNETanalizi.h"

#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "lists/DersNetListesi.h"
#include "platform/grid/GridTable.h"
#include "platform/report/Section.h"

using report::SectionKind;

namespace {
const QString GrupAlani = QStringLiteral("fldders");
constexpr double Satir = 270;
}

ar_topluSINIFNETanalizi::ar_topluSINIFNETanalizi(GridTable& vaSpread1, const QString& baslik)
    : ListeRaporu(QStringLiteral("ar_topluSINIFNETanalizi"),
                  {QString(), QStringLiteral("Konu Analizi"), QStringLiteral("Çıkış"), 750, 250, 750, 250}),
      m_liste(vaSpread1), m_baslik(baslik)
{
    printWidth = 7530;
    auto& ust = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 1950);
    etiket(ust, QStringLiteral("Label15"), {0, 0, 7530, Satir}, {}, 8);
    etiket(ust, QStringLiteral("Label14"), {0, 330, 7530, 330}, QStringLiteral("Sınıfların Dersler Bazında % Başarıları"), 11);
    etiket(ust, QStringLiteral("Label19"), {0, 720, 7530, Satir}, {}, 9);
    etiket(ust, QStringLiteral("Label16"), {0, 1050, 3500, Satir}, {}, 8).alignment = Qt::AlignLeft | Qt::AlignVCenter;
    etiket(ust, QStringLiteral("Label17"), {4650, 1050, 2880, Satir}, {}, 8).alignment = Qt::AlignLeft | Qt::AlignVCenter;
    const struct {
        const char* ad;
        const char* baslik;
        double sol, genislik;
    } sutunlar[] = {{"Label10", "Ders Adı", 0, 2043},
                    {"Label11", "Sınıf", 2043, 3126},
                    {"Label12", "Öğrenci Sayısı", 5169, 1470},
                    {"Label13", "% Başarı", 6639, 855}};
    for (const auto& s : sutunlar)
        etiket(ust, QLatin1String(s.ad), {s.sol, 1560, s.genislik, 330}, QString::fromUtf8(s.baslik), 8).border.width = 15;
    auto& grup = addGroup(QStringLiteral("GroupHeader1"), GrupAlani, 330, QStringLiteral("GroupFooter1"), 0);
    alan(grup, QStringLiteral("fldders"), {1125, 30, 4455, Satir}, 9).dataField = GrupAlani;
    auto& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), Satir + 30);
    alan(detay, QStringLiteral("Field1"), {0, 0, 2043, Satir}, 8).dataField = GrupAlani;
    const char* alanlar[] = {"Field2", "Field11", "Field10"};
    for (int i = 0; i < 3; ++i)
        alan(detay, QLatin1String(alanlar[i]), {sutunlar[i + 1].sol, 0, sutunlar[i + 1].genislik, Satir}, 8);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void ar_topluSINIFNETanalizi::initialize()
{
    if (!fields().contains(GrupAlani))
        fields().add(GrupAlani);
}

void ar_topluSINIFNETanalizi::reportStart()
{
    ortakBaslangic();
    const auto& c = ctx();
    sinavSatiriniYaz(QStringLiteral("Label15"));
    control(QStringLiteral("Label19"))->text = m_baslik;
    control(QStringLiteral("Label16"))->text = QStringLiteral("Sınav Kodu : ") + c.AktifSinavKodu;
    control(QStringLiteral("Label17"))->text = QStringLiteral("Sınav Tarihi : ") + c.AktifSinavTarihi;
    m_sayac = 1;
}

void ar_topluSINIFNETanalizi::fetchData(bool& eof)
{
    eof = m_sayac > m_liste.maxRows();
    if (eof)
        return;
    fields().setValue(GrupAlani, N_TVAR(GetSprText(m_liste, m_sayac, dersnet::VaDers)));
    control(QStringLiteral("Field2"))->text = GetSprText(m_liste, m_sayac, dersnet::VaSinif);
    control(QStringLiteral("Field11"))->text = GetSprText(m_liste, m_sayac, dersnet::VaSayi);
    control(QStringLiteral("Field10"))->text = GetSprText(m_liste, m_sayac, dersnet::VaOrtalama);
    ++m_sayac;
}
