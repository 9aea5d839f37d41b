#include "reports/KartCercevesi.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "platform/error/PlatformError.h"
#include "platform/report/Tool.h"
#include "platform/report/Viewer.h"
#include "reports/KarneBicimleri.h"
#include "reports/RaporBosluklari.h"
#include "reports/RaporKiti.h"
#include "reports/SonucListesi.h"

KartCercevesi::KartCercevesi(const QString& ad, Ayarlar ayarlar) : Report(ad), m_ayarlar(std::move(ayarlar)) {}

namespace {
constexpr double DevamSatiri = 300;
}

void KartCercevesi::devamSatiriEkle(report::Section& kartBasi, report::Section& basliklar, const QString& adAlani,
                                    const QString& yazi, double punto)
{
    m_kartBasi = &kartBasi;
    m_basliklar = &basliklar;
    m_adAlani = adAlani;
    double genislik = printWidth;
    for (const auto& c : basliklar.controls())
        genislik = std::max(genislik, c->rect.right());
    m_devamSatiri = &basliklar.addLabel(QStringLiteral("LblDevam"), {0, -DevamSatiri, genislik, DevamSatiri - 30});
    m_devamSatiri->setFont(yazi, punto, true);
    m_devamSatiri->alignment = Qt::AlignLeft | Qt::AlignVCenter;
    m_devamSatiri->visible = false;
}

// Shown, the line stands at the top of the headings and they move down under it.
void KartCercevesi::devamSatiriniGoster(bool goster)
{
    if (!m_devamSatiri || m_devamSatiri->visible == goster)
        return;
    m_devamSatiri->visible = goster;
    const double kayma = goster ? DevamSatiri : -DevamSatiri;
    for (const auto& c : m_basliklar->controls()) {
        c->rect.translate(0, kayma);
        c->line.translate(0, kayma);
    }
    m_basliklar->height += kayma;
}

void KartCercevesi::sectionFormat(report::Section& bolum)
{
    if (&bolum != m_basliklar)
        return;
    const bool devam = pageNumber() != m_kartSayfasi;
    if (devam)
        m_devamSatiri->text = QStringLiteral("Adı Soyadı : ") + text(m_adAlani) + QStringLiteral("   Numarası : ") +
                              fields().value(QStringLiteral("f_no")).toString() + QStringLiteral("   (devam)");
    devamSatiriniGoster(devam);
}

void KartCercevesi::sectionBeforePrint(report::Section& bolum)
{
    if (&bolum == m_kartBasi)
        m_kartSayfasi = pageNumber();
}

void KartCercevesi::reportStart()
{
    ImlecBekle();
    m_kitapciklar.reset(); // a run reads the booklets as they stand then
    tag = m_ayarlar.belgeAdi;
    // The preview is titled with the card's caption; the layout's name stays its object name.
    setCaption(m_ayarlar.belgeAdi);
    RaporToolbarAyarla(*this);
    RaporBosluklariniAyarla(*this, m_ayarlar.sol, m_ayarlar.ust, m_ayarlar.sag, m_ayarlar.alt);
    KarneAlanlariHazirla();
    pageSetup.orientation = m_ayarlar.yon;

    const WorkingContext& c = ctx();
    const QString aciklama = c.AktifSinavAciklamasi.trimmed();
    QString satir = QStringLiteral("Sınav No : ") + QString::number(c.AktifSinavNo);
    switch (m_ayarlar.sinavSatiri) {
    case SinavSatiri::Kurum:
    case SinavSatiri::KurumTarih:
        satir += QStringLiteral(" Kurum İsmi : ") + c.OkulIsmi + QStringLiteral(" Sınav Açıklaması : ") + aciklama;
        if (m_ayarlar.sinavSatiri == SinavSatiri::KurumTarih)
            satir += QStringLiteral(" Sınav Tarihi : ") + c.AktifSinavTarihi;
        break;
    case SinavSatiri::KisaTarih:
        satir += QStringLiteral(" Kurum : ") + c.OkulIsmi + QStringLiteral(" Açıklama : ") + aciklama +
                 QStringLiteral(" Tarih : ") + c.AktifSinavTarihi;
        break;
    }
    if (!m_ayarlar.sinavSatiriAlani.isEmpty()) {
        report::Control* alan = control(m_ayarlar.sinavSatiriAlani);
        alan->text = satir;
        // On a plain card the line takes the lines it needs, so that a long institution name never
        // pushes the description (or the date after it) out of the box; what stands below moves
        // down. A card on a pre-printed form keeps it in its box.
        alan->canGrow = layoutKind == report::LayoutKind::Flowing;
    }
    if (!m_ayarlar.tarihAlani.isEmpty())
        text(m_ayarlar.tarihAlani, c.AktifSinavTarihi);

    SatirSayaci = 0;
    m_satir = 0;
    if (m_kaynak->Option2 && !m_ayarlar.vurguBaslik.isEmpty()) {
        report::Control* b = control(m_ayarlar.vurguBaslik);
        b->font.setPointSizeF(m_ayarlar.vurguPunto);
        b->font.setBold(true);
        b->font.setUnderline(true);
        report::Control* d = control(m_ayarlar.vurguDeger);
        d->font.setBold(true);
        if (m_ayarlar.vurguDegerPunto > 0)
            d->font.setPointSizeF(m_ayarlar.vurguDegerPunto);
    }
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
}

bool KartCercevesi::sonrakiSatir()
{
    ++SatirSayaci;
    if (SatirSayaci > (m_tekSatir > 0 ? 1 : m_kaynak->spread.maxRows()))
        return false;
    m_satir = m_tekSatir > 0 ? m_tekSatir : SatirSayaci;
    return true;
}

void KartCercevesi::fetchData(bool& eof)
{
    eof = !sonrakiSatir();
    if (eof)
        return;
    try {
        kartiDoldur();
    } catch (const PlatformError& e) {
        calismaHatasi(e, QStringLiteral("ActiveReport_FetchData"));
        eof = true;
    }
}

void KartCercevesi::calismaHatasi(const PlatformError& hata, const QString& olay)
{
    GenelHataGoster(hata.number(), hata.description(), objectName() + QLatin1Char('.') + olay, true);
    stop();
}

const KitapcikTurleri& KartCercevesi::kitapciklar()
{
    if (!m_kitapciklar)
        m_kitapciklar = KitapcikTurleri::oku(sinavDb());
    return *m_kitapciklar;
}

void KartCercevesi::reportEnd()
{
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    ImlecNormal();
    report::Tool& durdur = viewer().tool(DurdurAraci);
    durdur.setCaption(QStringLiteral("&Kapat"));
    durdur.setTooltip(QStringLiteral("Çıkış"));
}

void KartCercevesi::toolbarClick(report::Tool& arac)
{
    ImlecNormal();
    QString ad = QStringLiteral("Sınav Sonuç Belgesi");
    RaporToolbarClick(*this, arac, ad);
}

QString KartCercevesi::metin(int sutun) const
{
    return m_kaynak->spread.cellText(m_satir, sutun);
}

double KartCercevesi::deger(int sutun) const
{
    return N_TVALSayi(m_kaynak->spread.cellText(m_satir, sutun));
}

void KartCercevesi::text(const QString& kontrol, const QString& metin)
{
    control(kontrol)->text = metin;
}

QString KartCercevesi::text(const QString& kontrol) const
{
    return control(kontrol)->text;
}

void KartCercevesi::ogrenciBlogu(const QString& adAlani)
{
    text(QStringLiteral("numara"), metin(1));
    text(adAlani, metin(3));
    text(QStringLiteral("snf"), metin(2));
    text(QStringLiteral("snvKod"), ctx().AktifSinavKodu);
    text(QStringLiteral("ktp"), metin(26));
}

void KartCercevesi::puanVeSiralar(const QString& puanAlani, const QString& genelSiraAlani, const QString& sinifSiraAlani)
{
    report::Control* fm = control(QStringLiteral("puan"));
    if (BastakiSayi(metin(25)) > 0) {
        if (fm)
            fm->text.clear();
        text(puanAlani, noktacevir(metin(25)));
    } else {
        if (fm)
            fm->text = noktacevir(metin(23));
        text(puanAlani, noktacevir(metin(22)));
    }
    siralar(genelSiraAlani, sinifSiraAlani);
    const QString sinif = QString::number(SinifSayBul(m_kaynak->Sinif, metin(28), metin(2)));
    const QString toplam = m_kaynak->Sinif.cellText(1, 3);
    const QString bolu = QStringLiteral("/");
    if (report::Control* c = control(QStringLiteral("dersaneFM")))
        c->text = metin(32) + bolu + toplam;
    if (report::Control* c = control(QStringLiteral("sinifFM")))
        c->text = metin(33) + bolu + sinif;
}

void KartCercevesi::siralar(const QString& genelSiraAlani, const QString& sinifSiraAlani)
{
    // The class as the card shows it: the list's class, trimmed.
    const QString sinif = QString::number(SinifSayBul(m_kaynak->Sinif, metin(28), metin(2)));
    const QString bolu = QStringLiteral("/");
    text(genelSiraAlani, metin(29) + bolu + m_kaynak->Sinif.cellText(1, 3));
    text(sinifSiraAlani, metin(30) + bolu + sinif);
}

void KartCercevesi::saydamYap(const QStringList& adlar)
{
    for (const QString& ad : adlar)
        if (report::Control* c = control(ad))
            c->transparent = true;
}
