#include "analysis/BasariRaporu.h"

#include "core/WorkingContext.h"
#include "reports/RaporBosluklari.h"
#include "reports/RaporKiti.h"

using report::Section;
using report::SectionKind;

BasariRaporuTemeli::BasariRaporuTemeli(const QString& ad, const BasariRaporBilgisi& bilgi, const Baslik& baslik)
    : Report(ad), m_bilgi(bilgi), m_baslik(baslik)
{
}

Section& BasariRaporuTemeli::sayfaBasligi(double yukseklik)
{
    Section& ust = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), yukseklik);
    const auto satir = [&](const Satir& s, const QString& metin, double punto, int hiza) {
        auto& c = ust.addLabel(QString::fromLatin1(s.ad), s.yer, metin);
        c.setFont(QStringLiteral("Arial"), punto, true);
        c.alignment = hiza;
    };
    constexpr int Sol = 0x0001, Orta = 0x0004, Sag = 0x0002;
    satir(m_baslik.sinav, {}, 8, Sol);
    satir(m_baslik.sabit, m_baslik.sabitMetin, 11, Orta);
    satir(m_baslik.kullanici, {}, 10, Orta);
    satir(m_baslik.siniflar, {}, 8, Sol);
    satir(m_baslik.tarih, {}, 8, Sag);
    return ust;
}

void BasariRaporuTemeli::sutun(Section& ust, Section& detay, const char* baslikAdi, const char* baslikMetni,
                               const char* alan, double sol, double genislik, double ustY, double baslikYuksekligi,
                               bool cerceveli)
{
    // Frames first: what comes later in a section is drawn over them.
    ust.addShape(QStringLiteral("Shp") + QString::fromLatin1(baslikAdi), {sol, ustY, genislik, baslikYuksekligi})
        .lineWeight = 10;
    auto& b = ust.addLabel(QString::fromLatin1(baslikAdi), {sol + 20, ustY, genislik - 40, baslikYuksekligi},
                           QString::fromUtf8(baslikMetni));
    b.setFont(QStringLiteral("Arial"), 8, true);
    b.alignment = 0x0004 | 0x0080;
    if (cerceveli)
        detay.addShape(QStringLiteral("Shp") + QString::fromLatin1(alan), {sol, 0, genislik, 270}).lineWeight = 10;
    auto& f = detay.addTextBox(QString::fromLatin1(alan), {sol + 40, 0, genislik - 80, 270});
    f.setFont(QStringLiteral("Arial"), 8);
    f.alignment = 0x0001 | 0x0080;
}

void BasariRaporuTemeli::initialize()
{
    if (!fields().contains(QStringLiteral("fldders")))
        fields().add(QStringLiteral("fldders"));
}

QString BasariRaporuTemeli::SiniflarSatiri(const QString& etiket, const QStringList& siniflar)
{
    QString satir = etiket + QStringLiteral(" : ");
    for (const QString& s : siniflar)
        satir += s + QStringLiteral(" * ");
    satir.chop(3);
    return satir;
}

void BasariRaporuTemeli::reportStart()
{
    if (onizlemeli)
        RaporToolbarAyarla(*this);
    pageSetup.orientation = m_yon;
    RaporBosluklariniAyarla(*this, m_sol, m_ust, m_sag, m_alt);
    const WorkingContext& c = ctx();
    control(QString::fromLatin1(m_baslik.kullanici.ad))->text = m_bilgi.baslik;
    SinavBilgiSatiriniYaz(*control(QString::fromLatin1(m_baslik.sinav.ad)), false);
    control(QString::fromLatin1(m_baslik.tarih.ad))->text = m_baslik.tarihEtiketi + c.AktifSinavTarihi;
    if (!m_baslik.siniflarEtiketi.isEmpty())
        control(QString::fromLatin1(m_baslik.siniflar.ad))->text = SiniflarSatiri(m_baslik.siniflarEtiketi, m_bilgi.siniflar);
    SatirSayaci = 1;
}

void BasariRaporuTemeli::toolbarClick(report::Tool& arac)
{
    QString ad = m_disaAktarmaAdi;
    RaporToolbarClick(*this, arac, ad);
}

void BasariRaporuTemeli::reportEnd()
{
    DurdurAraciniKapat(*this, m_kapatIpucu);
}
