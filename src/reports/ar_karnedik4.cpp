#include "reports/ar_karnedik4.h"

ar_karnedik4::ar_karnedik4()
    : BesDersCevapKarti(QStringLiteral("ar_karnedik4"),
                        {.belgeAdi = QStringLiteral("Düz Form Karne 5 Ders"),
                         .tarihAlani = QStringLiteral("fld_Tarih"),
                         .vurguBaslik = QStringLiteral("Label31"),
                         .vurguPunto = 9,
                         .vurguDeger = QStringLiteral("puan2")},
                        {.baslik = "SINAV SONUÇ BELGESİ",
                         .puanMetni = "LGS :",
                         .detayYuksekligi = 7095,
                         .cizgiUst = 7020,
                         .cetvelUst = 4170,
                         .satirUstleri = {4380, 4800, 5220, 5640, 6045, 6435},
                         .cevapCercevesiUst = 4035,
                         .cevapCercevesiYuksekligi = 2852,
                         .baslikSol = 120,
                         .baslikGenisligi = 1900,
                         .dinBasliklari = {"Field81", "Field82"},
                         .fmSatiri = false,
                         .yuzdeOnde = false})
{
    printWidth = 10425;
    dolgular({"Field61", "Field63", "Field65", "Field67", "Field71", "Field81", "cvp1", "cvp2", "cvp3", "cvp4", "cvp5",
              "cvp6"});
}

void ar_karnedik4::KarneAlanlariHazirla()
{
    QStringList adlar;
    for (int i = 1; i <= 16; ++i)
        adlar << QStringLiteral("L%1").arg(i);
    adlar << QStringLiteral("Label64") << tabloAlanlari(false); // the Din Kültürü column keeps its fill
    adlar << QStringList{"Field61", "Field63", "Field65", "Field67", "cvp1", "cvp2", "cvp3", "cvp4", "cvp5", "Shape3",
                         "numara", "FldAdSoyad", "snf", "snvKod", "ktp", "puan2", "dersaneTM", "sinifTM"};
    saydamYap(adlar);
}
