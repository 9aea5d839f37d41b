#include "reports/KarnePdf.h"

#include "core/ErrorReport.h"
#include "core/WorkingContext.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/report/Export.h"
#include "reports/KarneRaporu.h"
#include "reports/SonucListesi.h"

#include <QDir>

QString KarnePdfAdi(const QString& numara, const QString& adSoyad, const QString& sinavTarihi)
{
    QString ad = adSoyad.trimmed();
    static const QString Yasak = QStringLiteral("\\/:*?\"<>|");
    ad.removeIf([](QChar c) { return Yasak.contains(c) || c.unicode() < 32; });
    QString tarih = sinavTarihi;
    tarih.replace(QLatin1Char('.'), QLatin1Char('-')).replace(QLatin1Char('/'), QLatin1Char('-'));
    return numara.trimmed() + QLatin1Char('_') + ad + QLatin1Char('_') + tarih + QStringLiteral("_SBS_Sinavi_.pdf");
}

std::optional<QStringList> KarneleriPdfKaydet(KarneRaporu& kart, KarneKaynagi& kaynak, const QString& klasor)
{
    QStringList yazilan;
    kart.setKaynak(kaynak);
    const QString hedef = Fs::resolve(klasor);
    // A folder that cannot be made fails the first card's export into it, which is reported.
    (void)Fs::mkpath(hedef);
    bool tamam = true;
    try {
        for (int r = 1; r <= kaynak.spread.maxRows() && tamam; ++r) {
            kart.setTekSatir(r);
            tamam = kart.run(); // a run that failed has reported its error
            if (!tamam)
                break;
            const QString yol = QDir(hedef).filePath(
                KarnePdfAdi(kaynak.spread.cellText(r, 1), kaynak.spread.cellText(r, 3), ctx().AktifSinavTarihi));
            report::exportPdf(kart.pages(), yol, kart.tag);
            yazilan << yol;
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("KarneleriPdfKaydet"), true);
        tamam = false;
    }
    kart.setTekSatir(0);
    if (tamam)
        return yazilan;
    // The cards of a part of the list are no set to send: none stays to be taken for one.
    for (const QString& yol : std::as_const(yazilan))
        (void)Fs::deleteAny(yol);
    return std::nullopt;
}
