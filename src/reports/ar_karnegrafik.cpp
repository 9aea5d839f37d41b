#include "reports/ar_karnegrafik.h"

#include "reports/DersBasariGrafigi.h"
#include "reports/KartUstBilgisi.h"

ar_karnegrafik::ar_karnegrafik()
    : ar_karnedik(QStringLiteral("ar_karnegrafik"),
                  {.belgeAdi = QStringLiteral("Düz Form Grafikli Karne 9 Ders"), .sol = 500, .ust = 350, .sag = 350, .alt = 150,
                   .tarihAlani = QStringLiteral("fldTarih")},
                  true)
{
    QStringList hucreler;
    for (size_t c = 0; c < 9; ++c)
        hucreler << m_tablo.alan(c, 5);
    m_grafik = std::make_unique<DersBasariGrafigi>(
        this, detay(), QRectF(0, 6450, 10365, 4590), hucreler,
        QStringList{"TÜRKÇE", "MATEMATİK", "GEOMETRİ", "FİZİK", "KİMYA", "BİYOLOJİ", "TARİH", "COĞRAFYA", "Y.DİL"}, false);
    DolguVer(*this, {"lbl222", "Label30", "Label31", "fld_dersanead", "fldTarih"}, AcikGul);
    DolguVer(*this, {"Label59"}, Qt::white);
    DolguVer(*this, {"Label52", "Label60", "Label62", "Label64", "Label70", "Label72", "Label74", "Label76", "Label84"},
             QColor(255, 255, 240));
    DolguVer(*this, {"Label53", "Label61", "Label63", "Label65"}, QColor(255, 192, 192));
}

void ar_karnegrafik::sectionBeforePrint(report::Section& bolum)
{
    if (&bolum == &detay())
        m_grafik->DersBasariGrafigiCiz(*this);
}
