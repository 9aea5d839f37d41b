#include "reports/ar_karnegrafik4.h"

#include "reports/DersBasariGrafigi.h"

ar_karnegrafik4::ar_karnegrafik4()
    : BesDersCevapKarti(QStringLiteral("ar_karnegrafik4"),
                        {.belgeAdi = QStringLiteral("Düz Form Grafikli Karne 5 Ders"),
                         .tarihAlani = QStringLiteral("fld_Tarih"),
                         .vurguBaslik = QStringLiteral("Label31"),
                         .vurguPunto = 8,
                         .vurguDeger = QStringLiteral("puan2")},
                        {.baslik = "LGS SINAV SONUÇ BELGESİ",
                         .puanMetni = "LGS PUANI :",
                         .detayYuksekligi = 12060,
                         .cizgiUst = 7245,
                         .cetvelUst = 4200,
                         .satirUstleri = {4425, 4845, 5265, 5685, 6090, 6510},
                         .cevapCercevesiUst = 4095,
                         .cevapCercevesiYuksekligi = 2880,
                         .baslikSol = 30,
                         .baslikGenisligi = 1950,
                         .dinBasliklari = {"Field75", "Field76"},
                         .fmSatiri = true,
                         .yuzdeOnde = true})
{
    printWidth = 10515;
    dolgular({"Field61", "Field63", "Field65", "Field67", "Field71", "Field75", "cvp1", "cvp2", "cvp3", "cvp4", "cvp5",
              "cvp6"});
    QStringList hucreler;
    for (size_t c = 0; c < 6; ++c)
        hucreler << m_tablo.alan(c, 5);
    m_grafik = std::make_unique<DersBasariGrafigi>(
        this, *m_detay, QRectF(105, 7470, 10365, 4590), hucreler,
        QStringList{"Türkçe", "Matematik", "Fen Bilgisi", "Sosyal Bilgiler", "Yabancı Dil", "Din Kültürü"}, true);
}

void ar_karnegrafik4::KarneAlanlariHazirla()
{
    QStringList adlar;
    for (int i = 1; i <= 16; ++i)
        adlar << QStringLiteral("L%1").arg(i);
    adlar << tabloAlanlari(true);
    adlar << QStringList{"Label64", "Label65", "Field61", "Field63", "Field65", "Field67", "cvp1", "cvp2", "cvp3", "cvp4",
                         "cvp5", "cvp6", "Shape3", "numara", "FldAdSoyad", "snf", "snvKod", "ktp", "puan", "puan2",
                         "dersaneFM", "sinifFM", "dersaneTM", "sinifTM"};
    saydamYap(adlar);
}

void ar_karnegrafik4::sectionBeforePrint(report::Section& bolum)
{
    if (&bolum == m_detay)
        m_grafik->DersBasariGrafigiCiz(*this);
}
