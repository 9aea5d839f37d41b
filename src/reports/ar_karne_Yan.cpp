#include "reports/ar_karne_Yan.h"

#include "platform/report/Section.h"

ar_karne_Yan::ar_karne_Yan()
    : DokuzDersKarti(QStringLiteral("ar_karne_Yan"),
                     {.belgeAdi = QStringLiteral("Düz Form Karne 9 Ders"), .sol = 325, .ust = 200, .sag = 300, .alt = 300,
                      .yon = report::Orientation::Landscape,
                      .tarihAlani = QStringLiteral("fldTarih")},
                     ustBilgisi(8010, true, false),
                     {.sonekler = {"Soru", "Dogru", "Yanlis", "Bos", "Net", "Yuzde"},
                      .satirBasliklari = {"Soru", "Doğru", "Yanlış", "Boş", "Net", "Başarı"},
                      .dilBasligi = QStringLiteral("Y.Dil"),
                      .toplamBasligi = QStringLiteral("Topl."),
                      .toplam = PuanTablosuDuzeni::Toplam::SifirKontrollu,
                      .etiketSol = 45,
                      .etiketGenislik = 735,
                      .ilkSol = 780,
                      .sutunGenisligi = 727,
                      .toplamSol = 780 + 727 * 9,
                      .baslikUst = 1755,
                      .ilkSatir = 2040,
                      .satirAraligi = 225,
                      .hucreYukseklik = 225,
                      .dokuzBasliklari = {"Türkçe", "Mat.", "Geo.", "Fizik", "Kimya", "Biyoloji", "Tarih", "Coğ."}})
{
    printWidth = 16290;
    report::Section& d = detay();
    d.height = 3525;
    d.columnCount = 2;
    d.columnDirection = report::ColumnDirection::AcrossDown;
    d.addLine(QStringLiteral("Line2"), {45, 3510}, {8085, 3510});
}

void ar_karne_Yan::kartiDoldur()
{
    ustVeTablo();
}
