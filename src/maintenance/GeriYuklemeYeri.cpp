#include "maintenance/GeriYuklemeYeri.h"

#include "platform/fs/Fs.h"

#include <QStorageInfo>

#include <algorithm>
#include <limits>

namespace {

qint64 topla(qint64 a, quint64 b)
{
    constexpr auto enCok = std::numeric_limits<qint64>::max();
    return b > quint64(enCok - a) ? enCok : a + qint64(b);
}

QStorageInfo disk(const QString& klasor)
{
    return QStorageInfo(Fs::resolve(klasor));
}

} // namespace

QList<YerIhtiyaci> ZipYerIhtiyaci(const QList<QPair<QString, quint64>>& girdiler, const QString& geciciKlasor,
                                  const QString& veriKoku)
{
    qint64 toplam = 0;
    quint64 startup = 0;
    for (const auto& [ad, boyut] : girdiler) {
        toplam = topla(toplam, boyut);
        if (ad.compare(QStringLiteral("STARTUP.MDB"), Qt::CaseInsensitive) == 0)
            startup = boyut;
    }
    // The temporary folder has a made-up name that is gone once the restore ends: its role names it.
    return {{geciciKlasor, toplam, QStringLiteral("yedeğin açılacağı geçici klasör")},
            {veriKoku, topla(toplam, startup), QStringLiteral("veri klasörü '%1'").arg(Fs::display(veriKoku))}};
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
