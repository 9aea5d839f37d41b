#include "lists/ar_oncekiler.h"

#include "core/WorkingContext.h"
#include "platform/report/Page.h"
#include "platform/report/Section.h"

using report::SectionKind;

namespace {
constexpr double ResimGenisligi = 10560;
}

ar_oncekiler::ar_oncekiler(QImage resim, QString numara, QString ad)
    : ListeRaporu(QStringLiteral("ar_oncekiler"),
                  {QStringLiteral("Geçmiş Sınavlar Öğrenci Başarı Grafiği"), QStringLiteral("Öğrenci Başarı Grafiği"),
                   QStringLiteral("Raporu Kapat"), 360, 360, 750, 250}),
      m_resim(std::move(resim)), m_numara(std::move(numara)), m_ad(std::move(ad))
{
    printWidth = ResimGenisligi;
    auto& ust = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 1335);
    ust.addLabel(QStringLiteral("dersane"), {0, 120, ResimGenisligi, 285});
    auto& baslik = ust.addLabel(QStringLiteral("Baslik"), {0, 540, ResimGenisligi, 285});
    baslik.setFont(QStringLiteral("Arial"), 10, true);
    baslik.alignment = 0x0004 | 0x0080;
    auto& ogrenci = ust.addTextBox(QStringLiteral("ogrenciadi"), {0, 945, ResimGenisligi, 345});
    ogrenci.setFont(QStringLiteral("Arial"), 10, true);
    addSection(SectionKind::Detail, QStringLiteral("Detail"), 7950)
        .addPicture(QStringLiteral("Image1"), {0, 0, ResimGenisligi, 7800})
        .sizeMode = report::SizeMode::Zoom;
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 330);
}

void ar_oncekiler::reportStart()
{
    ortakBaslangic();
    const auto& c = ctx();
    QString baslik = QString::number(c.AktifSinavNo);
    if (!c.AktifSinavKodu.trimmed().isEmpty())
        baslik = c.AktifSinavKodu.trimmed() + QStringLiteral(" - ") + baslik;
    control(QStringLiteral("Baslik"))->text =
        baslik + QStringLiteral(" ve Daha Önceki Sınavlarda Alınan Puanlara Göre Öğrenci Başarı Grafiği");
    control(QStringLiteral("ogrenciadi"))->text = QStringLiteral("Öğrenci Numarası: ") + m_numara +
                                                   QStringLiteral("      Öğrenci Adı ve Soyadı: ") + m_ad;
    for (const char* ad : {"Baslik", "ogrenciadi"})
        control(QLatin1String(ad))->rect.setWidth(ResimGenisligi - 1000);
    control(QStringLiteral("Image1"))->picture = m_resim;
    m_basildi = false;
}

void ar_oncekiler::fetchData(bool& eof)
{
    eof = m_basildi;
    m_basildi = true;
}
