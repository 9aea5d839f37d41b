#include "exam/ar_sabitler.h"

#include "platform/report/Tool.h"
#include "platform/report/Viewer.h"
#include "reports/RaporBosluklari.h"
#include "reports/RaporKiti.h"

using report::SectionKind;

namespace {
const char* const kDersler[] = {"Trk", "Mat", "Fen", "Sos", "Dil"};
const double kUst[] = {500, 900, 1300, 1700, 2100};
const QString kYazi = QStringLiteral("Arial");
} // namespace

ar_sabitler::ar_sabitler(SabitlerMetni metin) : Report(QStringLiteral("ar_sabitler")), m_metin(std::move(metin))
{
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 800)
        .addLabel(QStringLiteral("Label1"), {800, 285, 9200, 400},
                  QStringLiteral("LGS Puan Hesaplama Sabitleri ( 100-500 puan aralığına göre )"))
        .setFont(kYazi, 12, true);
    auto& d = addSection(SectionKind::Detail, QStringLiteral("Detail"), 5500);
    auto etiket = [&](const char* ad, QRectF yer, const QString& metin, double boy = 9, bool koyu = true) {
        d.addLabel(QString::fromLatin1(ad), yer, metin).setFont(kYazi, boy, koyu);
    };
    auto alan = [&](const QString& ad, QRectF yer) { d.addTextBox(ad, yer).setFont(kYazi, 10); };
    alan(QStringLiteral("FldYuksek2"), {2805, 4600, 1800, 400});
    alan(QStringLiteral("FldYuksek1"), {2805, 4200, 1800, 400});
    etiket("Label54", {795, 4600, 1995, 400}, QStringLiteral("X PUANI"));
    etiket("Label48", {8200, 100, 1800, 400}, QStringLiteral("X Puan Katsayısı"), 8);
    etiket("Label47", {6400, 100, 1800, 400}, QStringLiteral("SBS Puan Katsayısı"), 8);
    etiket("Label31", {4600, 100, 1800, 400}, QStringLiteral("Standart Sapma"), 8);
    etiket("Label30", {2800, 100, 1800, 400}, QStringLiteral("Aritmetik Ortalama"), 8);
    etiket("Label44", {2820, 2595, 7233, 300},
           QStringLiteral("PUAN =(( (Net - Aritmetik Ortalama) / Standart Sapma) * 10 + 50) * Puan Katsayısı"), 8, false);
    etiket("Label46", {2820, 2925, 7230, 300},
           QStringLiteral("PUAN =100 + ((400 * (puan - en düşük puan)) / (en yüksek puan - en düşük puan))"), 8, false);
    etiket("Label49", {2805, 3800, 1800, 400}, QStringLiteral("En Yüksek Puan"));
    etiket("Label53", {795, 4200, 1995, 400}, QStringLiteral("SBS PUANI"));
    etiket("Label55", {800, 2100, 2000, 400}, QStringLiteral("YABANCI DİL"));
    etiket("Label34", {800, 1700, 2000, 400}, QStringLiteral("SOSYAL BİLGİLER "));
    etiket("Label33", {800, 1300, 2000, 400}, QStringLiteral("FEN BİLGİSİ"));
    etiket("Label32", {800, 900, 2000, 400}, QStringLiteral("MATEMATİK"));
    etiket("Label29", {800, 500, 2000, 400}, QStringLiteral("TÜRKÇE"));
    for (int r = 4; r >= 0; --r) {
        const QString ders = QString::fromLatin1(kDersler[r]);
        alan(QStringLiteral("FldXKatSay") + ders, {8200, kUst[r], 1800, 400});
        alan(QStringLiteral("FldKatSay") + ders, {6400, kUst[r], 1800, 400});
        alan(QStringLiteral("FldStdSap") + ders, {4600, kUst[r], 1800, 400});
        alan(QStringLiteral("FldAritOrt") + ders, {2800, kUst[r], 1800, 400});
    }
    alan(QStringLiteral("FldDusuk2"), {4605, 4600, 1800, 400});
    alan(QStringLiteral("FldDusuk1"), {4605, 4200, 1800, 400});
    etiket("Label50", {4605, 3800, 1800, 400}, QStringLiteral("En Düşük Puan"));
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 240);
}

void ar_sabitler::reportStart()
{
    RaporToolbarAyarla(*this);
    RaporBosluklariniAyarla(*this, 400, 500, 300, 400);
    for (int r = 0; r < 5; ++r) {
        const QString ders = QString::fromLatin1(kDersler[r]);
        control(QStringLiteral("FldAritOrt") + ders)->text = m_metin.aritOrt[r];
        control(QStringLiteral("FldStdSap") + ders)->text = m_metin.stdSap[r];
        control(QStringLiteral("FldKatSay") + ders)->text = m_metin.katsayi1[r];
        control(QStringLiteral("FldXKatSay") + ders)->text = m_metin.katsayi2[r];
    }
    control(QStringLiteral("FldYuksek1"))->text = m_metin.enYuksek1;
    control(QStringLiteral("FldDusuk1"))->text = m_metin.enDusuk1;
    control(QStringLiteral("FldYuksek2"))->text = m_metin.enYuksek2;
    control(QStringLiteral("FldDusuk2"))->text = m_metin.enDusuk2;
    m_basildi = false;
}

void ar_sabitler::fetchData(bool& eof)
{
    // The detail prints once.
    eof = std::exchange(m_basildi, true);
}

void ar_sabitler::reportEnd()
{
    report::Tool& kapat = viewer().tool(DurdurAraci);
    kapat.setCaption(QStringLiteral("&Kapat"));
    kapat.setTooltip(QStringLiteral("Raporu Kapat"));
}

void ar_sabitler::toolbarClick(report::Tool& arac)
{
    QString ad = tag;
    RaporToolbarClick(*this, arac, ad);
}
