#include "core/KayitliSinavKopyasi.h"

#include "core/ErrorReport.h"
#include "core/KomutHafizasi.h"
#include "core/WorkingContext.h"
#include "platform/db/Compact.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QStringList KayitliSinavKopyalari(const QString& sinavKlasoru)
{
    QStringList kopyalar;
    const QFileInfo klasor(Fs::resolve(sinavKlasoru));
    const QDir icerik(klasor.absoluteFilePath());
    for (const QString& ad : icerik.entryList({QStringLiteral("SINAV.MDBx"), QStringLiteral("SINAV.MDB.eski"),
                                               QStringLiteral("SINAV.MDB.geri")},
                                              QDir::Files, QDir::Name))
        kopyalar << icerik.filePath(ad);
    // A deletion cut short leaves the whole folder under a name beside it.
    const QDir ust = klasor.dir();
    for (const QString& ad : ust.entryList({klasor.fileName() + QStringLiteral(".silinen*")}, QDir::Dirs, QDir::Name)) {
        const QString dosya = Fs::resolve(ust.filePath(ad) + QStringLiteral("/SINAV.MDB"));
        if (QFileInfo::exists(dosya))
            kopyalar << dosya;
    }
    return kopyalar;
}

QString KayitliKopyaAciklamasi(const QString& yol)
{
    static const QRegularExpression eski(QStringLiteral("\\.eski\\d*$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression geri(QStringLiteral("\\.geri\\d*$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression gunluk(QStringLiteral("-(wal|shm|journal|pair)\\.eski\\d*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression silinen(QStringLiteral("\\.silinen\\d*$"), QRegularExpression::CaseInsensitiveOption);
    const QFileInfo dosya(yol);
    const QString ad = dosya.fileName();
    if (gunluk.match(ad).hasMatch())
        return QStringLiteral("geri yüklemeden önce yerinde duran veritabanının günlüğü");
    if (eski.match(ad).hasMatch())
        return QStringLiteral("geri yüklemeden önce yerinde duran veri");
    if (geri.match(ad).hasMatch())
        return QStringLiteral("yedekten geri yüklenen kopya");
    if (ad.endsWith(QStringLiteral(".MDBx"), Qt::CaseInsensitive))
        return QStringLiteral("sıkıştırmadan önceki veri");
    if (silinen.match(dosya.dir().dirName()).hasMatch())
        return QStringLiteral("silinmesi yarıda kalan sınavın verisi");
    return QString();
}

namespace {

// What a missing and a damaged database share: a compaction's backup goes back where it holds
// the data (settleCompaction), any other kept copy is named in a box and the open stops.
bool kopyaAra(const QString& sinavKlasoru, const QString& yol, bool bozuk)
{
    const QString dosya = Fs::resolve(yol);
    // A compaction's backup holds the database as it was just before: it goes back as it is.
    if (db::settleCompaction(dosya) == db::Settling::PutBack)
        return true;
    const QStringList kopyalar = KayitliSinavKopyalari(sinavKlasoru);
    if (kopyalar.isEmpty())
        return false;
    const auto& c = ctx();
    QStringList gosterilen;
    for (const QString& k : kopyalar)
        gosterilen << Fs::display(k) + QStringLiteral(" (") + KayitliKopyaAciklamasi(k) + QLatin1Char(')');
    KomuttaBirKezSoyle(
        QStringLiteral("%1 yılının %2 numaralı sınavının veritabanı %3:\r\n%4\r\n"
                        "Sınavın verisinin %7 şurada duruyor:\r\n%5\r\n"
                        "%6 Kullanmak istediğiniz kopyayı sınavın klasörüne SINAV.MDB adıyla koyunuz "
                        "ya da sınavı yedekten geri yükleyiniz.")
             .arg(c.AktifYil, QString::number(c.AktifSinavNo),
                  bozuk ? QStringLiteral("bir veritabanı değil ya da bozuk") : QStringLiteral("bulunamadı"),
                  Fs::display(dosya), gosterilen.join(QStringLiteral("\r\n")),
                  bozuk ? QStringLiteral("Sınav açılmadı.") : QStringLiteral("Sınav boş olarak açılmadı."),
                  gosterilen.size() == 1 ? QStringLiteral("kopyası") : QStringLiteral("kopyaları")),
        Icon::Critical);
    throw PlatformError(SoylenmisHataNo, QStringLiteral("'") + dosya + QStringLiteral("'"), dosya);
}

} // namespace

bool KayitliSinavKopyasiniGeriKoy(const QString& sinavKlasoru, const QString& yol)
{
    return kopyaAra(sinavKlasoru, yol, false);
}

bool BozukSinavKopyasiniGeriKoy(const QString& sinavKlasoru, const QString& yol)
{
    return kopyaAra(sinavKlasoru, yol, true);
}
