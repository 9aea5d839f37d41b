#include "maintenance/YedekArsivi.h"

#include "core/Databases.h"
#include "maintenance/YedekGeriYukleme.h"
#include "platform/codepage/CodePage.h"
#include "platform/db/HotJournal.h"
#include "platform/db/Snapshot.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool adAlinmis(const QString& klasor, const QString& ad)
{
    return QFileInfo::exists(Fs::resolve(klasor + QLatin1Char('/') + ad));
}

// A path whose names are not in the file-name encoding, as the user reads it: such a name came
// from an older Turkish system, in its code page.
QString okunurAd(const QByteArray& goreli)
{
    QStringList parcalar;
    for (const QByteArray& p : goreli.split('/'))
        parcalar.append(codepage::decodeUtf8Or1254(p));
    return parcalar.join(QLatin1Char('/'));
}

// A consistent copy of a database; a failure names the file as `ad`, a write left half-way that
// cannot be rolled back now (its journal still beside the file, whatever kept it there) apart
// from any other.
void veritabaniKopyasi(const QString& kaynak, const QString& kopya, const QString& ad)
{
    try {
        db::snapshot(kaynak, kopya);
    } catch (const PlatformError& e) {
        const bool yarim = e.number() == 3051 || db::hotJournal(Fs::resolve(kaynak)) == db::HotJournal::Valid;
        throw YedekDosyasiAlinamadi(yarim ? YedekDosyasiAlinamadi::Neden::YarimKayit
                                                       : YedekDosyasiAlinamadi::Neden::Kopya,
                                    ad, e.description(), e.number(), e.file() == kopya ? kopya : QString());
    }
}

} // namespace

QString YedekDosyaAdi(const QString& klasor, int slot, const QString& yil, qint32 sinavNo)
{
    const QString kok = QStringLiteral("F%1%2%3").arg(slot).arg(yil).arg(sinavNo, 2, 10, QLatin1Char('0'));
    const QString ad = kok + QStringLiteral(".ZIP");
    if (!adAlinmis(klasor, ad))
        return ad;
    for (int seri = 1; seri <= 999; ++seri) {
        const QString seriliAd = QStringLiteral("%1-%2.ZIP").arg(kok).arg(seri, 3, 10, QLatin1Char('0'));
        if (!adAlinmis(klasor, seriliAd))
            return seriliAd;
    }
    return QString();
}

void StartupYilKlasorune(const QString& yilKlasoru)
{
    if (const QString klasor = Fs::resolve(yilKlasoru); !QFileInfo(klasor).isDir())
        throw PlatformError(76, QStringLiteral("Path not found: ") + klasor, klasor);
    veritabaniKopyasi(StartupDbYolu(), Fs::resolve(yilKlasoru + QStringLiteral("\\STARTUP.MDB")),
                      Fs::resolve(StartupDbYolu()));
}

YedekDosyasiAlinamadi::YedekDosyasiAlinamadi(Neden neden, const QString& dosya, const QString& aciklama, int hataNo,
                                             const QString& hataDosyasi)
    : PlatformError(hataNo, aciklama, hataDosyasi), m_neden(neden), m_dosya(dosya)
{
}

void YedekArsiviYaz(const QString& yilKlasoru, const QString& geciciKlasor, const QString& arsivYolu,
                    const ZipWriter::Progress& ilerleme)
{
    const QString kaynak = Fs::resolve(yilKlasoru);
    const QString gecici = Fs::resolve(geciciKlasor);
    // The listing below passes over such names: the file would be missing from the archive.
    for (const QByteArray& ad : Fs::undecodableFiles(kaynak))
        if (ad.toUpper().endsWith(".MDB"))
            throw YedekDosyasiAlinamadi(YedekDosyasiAlinamadi::Neden::Ad, okunurAd(ad),
                                        QStringLiteral("A name the archive cannot hold: ") + okunurAd(ad));
    QList<ZipEntry> girdiler = ZipWriter::folderEntries(kaynak, QStringLiteral("*.MDB"));
    QStringList adlar;
    for (const ZipEntry& g : girdiler)
        adlar.append(g.name);
    const QString yerlesmeyen = YerlesmeyenGirdi(adlar).isEmpty() ? YilaUymayanGirdi(adlar) : YerlesmeyenGirdi(adlar);
    if (!yerlesmeyen.isEmpty())
        throw YedekDosyasiAlinamadi(YedekDosyasiAlinamadi::Neden::Ad, yerlesmeyen,
                                    QStringLiteral("The restore cannot place ") + yerlesmeyen);
    for (ZipEntry& g : girdiler) {
        if (db::isSqliteFile(g.source)) {
            const QString kopya = QDir(gecici).filePath(g.name);
            // A folder that cannot be made fails the copy into it, which is reported.
            (void)Fs::mkpath(QFileInfo(kopya).path());
            veritabaniKopyasi(g.source, kopya, g.name);
            g.source = kopya;
        }
        if (!AgacDosyasiUygun(g.name, g.source, AgacBicimi::YilKlasoru))
            throw YedekDosyasiAlinamadi(YedekDosyasiAlinamadi::Neden::Icerik, g.name,
                                        QStringLiteral("The restore would refuse ") + g.name);
    }
    ZipWriter::write(Fs::resolve(arsivYolu), girdiler, 9, ilerleme);
}
