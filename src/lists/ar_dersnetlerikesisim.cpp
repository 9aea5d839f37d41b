#include "lists/ar_dersnetlerikesisim.h"

#include "core/GridHelpers.h"
#include "core/TypedNumbers.h"
#include "lists/DersNetListesi.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "platform/report/Section.h"

namespace {
constexpr int VarsayilanSatir = 20;
}

ar_dersnetlerikesisim::ar_dersnetlerikesisim(GridTable& sprOgrenci, const QString& baslik, const QString& ogrenciSayisi,
                                             bool yoklama)
    : DersNetSatirRaporu(QStringLiteral("ar_dersnetlerikesisim"),
                         {QStringLiteral("Ders Netleri Kesişim Listesi"), QStringLiteral("Genel Sıralı Liste"),
                          QStringLiteral("Çıkış"), 400, 360, 400, 360},
                         sprOgrenci, baslik, {1170, 780, 675, true, 3315}),
      m_yoklama(yoklama)
{
    // Any count, however large, only compares with the lines of the page; a blank box or 0 is the
    // default.
    const qint64 n = AraliktakiSayi(ogrenciSayisi, SayfaSatiriAraligi).value_or(0);
    m_sayfaSatiri = n >= 1 ? double(n) : VarsayilanSatir;
}

void ar_dersnetlerikesisim::reportStart()
{
    baslangic();
    if (m_yoklama) {
        for (const char* ad : {"lblSinif", "lblSoruSayisi", "lblDogru", "lblYanlis", "lblNet", "Field4", "Field5",
                               "Field6", "Field7", "Field8"})
            control(QLatin1String(ad))->visible = false;
        // A thin frame around the name, the one column beside the number.
        for (const char* ad : {"lblAdSoyad", "Field3"})
            control(QLatin1String(ad))->border.width = 15;
    }
}

void ar_dersnetlerikesisim::fetchData(bool& eof)
{
    eof = !satiriYaz();
    if (eof)
        return;
    ++m_c;
    report::Section& detay = *section(QStringLiteral("Detail"));
    detay.newPage = report::NewPage::None;
    if (m_c > m_sayfaSatiri) {
        detay.newPage = report::NewPage::Before;
        m_c = 1;
    }
    const QString ders = GetSprText(m_liste, m_sayac, dersnet::DersAdi);
    if (ders != fields().value(GrupAlani).toString()) {
        fields().setValue(GrupAlani, ders);
        m_c = 1;
    }
    ++m_sayac;
}
