#include "analysis/ar_netkonuanalizi.h"

#include "reports/RaporKiti.h"

using report::Section;
using report::SectionKind;

ar_netkonuanalizi::ar_netkonuanalizi(OgrenciKonuTablosu netkonular, QString baslik, int sayfaSatiri)
    : KonuRaporu(QStringLiteral("ar_netkonuanalizi"), std::move(netkonular)), m_baslik(std::move(baslik)),
      m_sayfaSatiri(sayfaSatiri)
{
    printWidth = 11000;
    Section& ust = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 1700);
    Section& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), Satir);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);

    yazi(ust.addLabel(QStringLiteral("Label15"), {0, 0, 11000, 300}), true, Orta).setFont(QStringLiteral("Arial"), 10, true);
    yazi(ust.addLabel(QStringLiteral("Label16"), {0, 350, 11000, 300}), true, Sol);
    yazi(ust.addLabel(QStringLiteral("Label7"), {0, 750, 1000, Satir}, QStringLiteral("Ders Adı :")), true, Sol);
    yazi(ust.addTextBox(QStringLiteral("Field1"), {1000, 750, 4000, Satir}), false, Sol);
    yazi(ust.addLabel(QStringLiteral("Label8"), {5200, 750, 1000, Satir}, QStringLiteral("Konu Adı :")), true, Sol);
    yazi(ust.addTextBox(QStringLiteral("Field2"), {6200, 750, 4800, Satir}), false, Sol);
    const struct {
        const char* baslik;
        const char* etiket;
        const char* alan;
        double sol, genislik;
        int hiza;
    } sutunlar[] = {{"Öğrenci No", "Label1", "Field6", 0, 1300, Sol},   {"Ad Soyad", "Label2", "Field7", 1300, 4300, Sol},
                    {"Sınıf", "Label3", "Field8", 5600, 1300, Sol},      {"Doğru", "Label9", "Field3", 6900, 750, Orta},
                    {"Yanlış", "Label10", "Field4", 7650, 750, Orta},    {"Boş", "Label11", "Field5", 8400, 750, Orta},
                    {"Net", "Label12", "Field9", 9150, 850, Orta},       {"% Başarı", "Label13", "Field10", 10000, 1000, Orta}};
    for (const auto& s : sutunlar) {
        hucre(ust, QString::fromLatin1(s.etiket), {s.sol, 1300, s.genislik, 300}, QString::fromUtf8(s.baslik), true, s.hiza);
        hucre(detay, QString::fromLatin1(s.alan), {s.sol, 0, s.genislik, Satir}, {}, false, s.hiza);
    }
}

void ar_netkonuanalizi::reportStart()
{
    KonuRaporu::reportStart();
    control(QStringLiteral("Label15"))->text = m_baslik;
    SinavBilgiSatiriniYaz(*control(QStringLiteral("Label16")), true);
}

void ar_netkonuanalizi::satirYazildi(const KonuSonucSatiri&, int satirNo)
{
    if (m_sayfaSatiri > 0)
        section(QStringLiteral("Detail"))->newPage =
            satirNo > 1 && (satirNo - 1) % m_sayfaSatiri == 0 ? report::NewPage::Before : report::NewPage::None;
}
