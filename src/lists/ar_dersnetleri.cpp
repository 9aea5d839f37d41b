#include "lists/ar_dersnetleri.h"

#include "core/GridHelpers.h"
#include "lists/DersNetListesi.h"
#include "platform/grid/GridTable.h"

ar_dersnetleri::ar_dersnetleri(GridTable& sprOgrenci, const QString& baslik, bool sinifBazinda)
    : DersNetSatirRaporu(QStringLiteral("ar_dersnetleri"),
                         {QStringLiteral("Genel Sıralı Liste"), QStringLiteral("Genel Sıralı Liste"), QStringLiteral("Çıkış"),
                          400, 360, 400, 360},
                         // The course's heading names the class with its branch: it runs up to the date.
                         sprOgrenci, baslik, {1560, 330, 270, false, 7300}),
      m_sinifBazinda(sinifBazinda)
{
}

void ar_dersnetleri::reportStart()
{
    baslangic();
}

void ar_dersnetleri::fetchData(bool& eof)
{
    eof = !satiriYaz();
    if (eof)
        return;
    QString ders = GetSprText(m_liste, m_sayac, dersnet::DersAdi);
    if (m_sinifBazinda)
        ders += QStringLiteral(" (Sınıf: ") + GetSprText(m_liste, m_sayac, dersnet::Sinif) + QStringLiteral(" )");
    fields().setValue(GrupAlani, ders);
    ++m_sayac;
}
