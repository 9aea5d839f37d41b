#include "maintenance/GeriYuklemeYeri.h"

#include "platform/fs/Fs.h"

#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <limits>

namespace {

constexpr auto enCok = std::numeric_limits<qint64>::max();

qint64 topla(qint64 a, quint64 b)
{
    return b > quint64(enCok - a) ? enCok : a + qint64(b);
}

QStorageInfo disk(const QString& klasor)
{
    return QStorageInfo(Fs::resolve(klasor));
}

// A file's bytes as the disk of the folder holds them: whole blocks.
qint64 bloklar(quint64 bayt, qint64 blok)
{
    if (blok <= 0)
        return topla(0, bayt);
    const quint64 sayi = bayt / quint64(blok) + (bayt % quint64(blok) != 0 ? 1 : 0);
    return sayi > quint64(enCok / blok) ? enCok : qint64(sayi) * blok;
}

// One folder's need, file by file.
struct Toplam {
    qint64 blok;
    qint64 bayt = 0;
    void ekle(quint64 dosya) { bayt = topla(bayt, quint64(bloklar(dosya, blok))); }
};

// The start-up database at the top of the tree, in either layout.
bool startupMu(const QString& ad)
{
    return ad.compare(QStringLiteral("STARTUP.MDB"), Qt::CaseInsensitive) == 0;
}

// A write-ahead log's index and its header beside a database written in one transaction, and
// the frame header of each of its pages.
constexpr quint64 logIndeksi = 32768;
quint64 logBoyutu(quint64 veritabani)
{
    return veritabani + veritabani / 128 + 4096;
}

} // namespace

quint64 StartupBoyutu(const QString& yol)
{
    const QString dosya = Fs::resolve(yol);
    const QFileInfo vt(dosya);
    if (!vt.isFile())
        return 0;
    const QFileInfo log(dosya + QStringLiteral("-wal"));
    return quint64(vt.size()) + (log.isFile() ? quint64(log.size()) : 0);
}

QList<YerIhtiyaci> GeriYuklemeYerIhtiyaci(const QList<QPair<QString, quint64>>& girdiler, AgacBicimi bicim,
                                          const QString& geciciKlasor, const QString& veriKoku,
                                          quint64 simdikiStartup)
{
    Toplam gecici{disk(geciciKlasor).blockSize()};
    Toplam veri{disk(veriKoku).blockSize()};
    bool startupVar = false;
    quint64 birlesen = 0;
    quint64 kayit = 4096;
    for (const auto& [ad, boyut] : girdiler) {
        gecici.ekle(boyut);
        kayit += quint64(4 * (QFile::encodeName(veriKoku).size() + QFile::encodeName(ad).size() + 16) + 128);
        if (startupMu(ad)) {
            startupVar = true;
            birlesen = boyut > std::numeric_limits<quint64>::max() - simdikiStartup ? std::numeric_limits<quint64>::max()
                                                                                  : boyut + simdikiStartup;
        } else {
            veri.ekle(boyut);
        }
    }
    if (startupVar) {
        // The catalogue as it stands, and the archive's start-up database merged with it.
        gecici.ekle(simdikiStartup);
        gecici.ekle(birlesen);
        gecici.ekle(logBoyutu(birlesen));
        gecici.ekle(logIndeksi);
        veri.ekle(birlesen);
        if (bicim == AgacBicimi::YilKlasoru)
            veri.ekle(birlesen);
    }
    // The restore's record, and the line of its log.
    veri.ekle(kayit);
    veri.ekle(1024);
    // The temporary folder has a made-up name that is gone once the restore ends: its role names it.
    return {{geciciKlasor, gecici.bayt, QStringLiteral("yedeğin açılacağı geçici klasör")},
            {veriKoku, veri.bayt, QStringLiteral("veri klasörü '%1'").arg(Fs::display(veriKoku))}};
}

QList<YetmeyenDisk> YeriYetmeyenler(const QList<YerIhtiyaci>& ihtiyaclar)
{
    QList<YetmeyenDisk> diskler;
    for (const YerIhtiyaci& i : ihtiyaclar) {
        const QStorageInfo bilgi = disk(i.klasor);
        auto ayni = std::find_if(diskler.begin(), diskler.end(), [&](const YetmeyenDisk& d) {
            return d.kok == bilgi.rootPath();
        });
        if (ayni == diskler.end())
            ayni = diskler.insert(diskler.end(), {bilgi.rootPath(), Fs::diskFree(i.klasor), 0, {}});
        ayni->gereken = topla(ayni->gereken, quint64(i.gereken));
        ayni->klasorler.append(i);
    }
    diskler.removeIf([](const YetmeyenDisk& d) { return d.bos < 0 || d.gereken <= d.bos; });
    return diskler;
}
