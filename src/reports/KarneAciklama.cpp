#include "reports/KarneAciklama.h"

#include "core/ErrorReport.h"
#include "core/KomutHafizasi.h"
#include "core/TypedNumbers.h"
#include "core/TurkishLetters.h"
#include "core/WorkingContext.h"
#include "platform/codepage/OutsideText.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/FileState.h"
#include "platform/fs/Fs.h"
#include "platform/fs/OpenForReading.h"
#include "platform/regional/Regional.h"

#include <QFile>
#include <optional>

namespace {

QString dosyaMetni(const QString& yol)
{
    QFile f(yol);
    openForReading(f);
    // A file written by hand on this system may be UTF-8; one from the old machines is 1254.
    return codepage::outsideTextOf(readAllWithin(f, KarneAciklamalari::kEnBuyukDosya), yol);
}

// A band's bound: a whole number of nets, read as a typed number is (so "1.000" is a thousand
// and "1e3" no number).
constexpr SayiAraligi SinirAraligi = TamSayiAraligi;

std::optional<double> sinir(const QString& metin, int satirNo)
{
    const OkunanSayi okunan = TamSayiOku(metin.trimmed(), SinirAraligi);
    if (okunan.tamam())
        return double(okunan.sayi);
    KomuttaBirKezSoyle(QStringLiteral("karne.ini dosyasının %1. satırındaki \"%2\" sınırı %3; bu satırın açıklaması "
                                      "karnelere yazılmıyor.\r\nDosya: %4")
                           .arg(satirNo)
                           .arg(metin.trimmed(), SayiRetNedeni(okunan, SinirAraligi),
                                Fs::display(Fs::resolve(ctx().VeriYolu + QStringLiteral("\\karne.ini")))));
    return std::nullopt;
}

[[noreturn]] void bozukSatir()
{
    throw PlatformError(5, QStringLiteral("Invalid procedure call or argument"));
}

} // namespace

KarneAciklamalari KarneAciklamalari::oku()
{
    KarneAciklamalari a;
    const QString yol = Fs::resolve(ctx().VeriYolu + QStringLiteral("\\karne.ini"));
    // Only a file that is not there means no comments; one that cannot be read is told.
    if (FileState::of(yol).missing())
        return a;
    QStringList satirlar = dosyaMetni(yol).split(QLatin1Char('\n'));
    if (!satirlar.isEmpty() && satirlar.last().isEmpty())
        satirlar.removeLast(); // the line break that ends the last line opens no line
    a.m_satirlar.reserve(size_t(satirlar.size()));
    int no = 0;
    for (QString& satir : satirlar) {
        if (satir.endsWith(QLatin1Char('\r')))
            satir.chop(1);
        const qsizetype iki = satir.indexOf(QLatin1Char(':'));
        QString anahtar = iki < 0 ? QString() : TurkceBuyukHarf(satir.left(iki).trimmed());
        a.m_satirlar.push_back({++no, std::move(satir), std::move(anahtar), iki});
    }
    return a;
}

KarneAciklamalari KarneAciklamalari::okuYaDaSoyle()
{
    try {
        return oku();
    } catch (const PlatformError& e) {
        KomuttaBirKezSoyle(QStringLiteral("Karne açıklamaları okunamadı: ") + e.description()
                           + QStringLiteral("\r\nKarneler açıklamalar olmadan hazırlanıyor."));
        return {};
    }
}

QString KarneAciklamalari::aciklama(const QString& dersAdi, double net) const
{
    if (m_satirlar.empty())
        return {};
    const QString aranan = TurkceBuyukHarf(dersAdi.trimmed());
    const double n = Regional::roundHalfEven(net, 0);
    try {
        for (const Satir& s : m_satirlar) {
            const QString& satir = s.metin;
            const qsizetype iki = s.iki;
            if (iki < 0)
                bozukSatir();
            if (s.anahtar != aranan)
                continue;
            const qsizetype tire = satir.indexOf(QLatin1Char('-'), iki);
            if (tire < 0)
                bozukSatir();
            const std::optional<double> alt = sinir(satir.mid(iki + 1, tire - iki - 1), s.no);
            if (!alt)
                continue;
            const qsizetype bolu = satir.indexOf(QLatin1Char('/'), tire);
            if (n < 0) {
                if (*alt != 0)
                    continue;
            } else {
                if (*alt > n)
                    continue;
                if (bolu < 0)
                    bozukSatir();
                const std::optional<double> ust = sinir(satir.mid(tire + 1, bolu - tire - 1), s.no);
                if (!ust || *ust < n)
                    continue;
            }
            return dersAdi + QStringLiteral(" : ") + satir.mid(bolu + 1).trimmed() + QStringLiteral("\r\n");
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Açıklama Oku"), true);
    }
    return {};
}

QString StrAciklama(const QString& dersAdi, double net)
{
    return KarneAciklamalari::okuYaDaSoyle().aciklama(dersAdi, net);
}
