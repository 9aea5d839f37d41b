#include "maintenance/GeriYuklemeYeri.h"

#include "platform/fs/Fs.h"

#include <QHash>
#include <QStorageInfo>

#include <limits>

namespace {

qint64 topla(qint64 a, quint64 b)
{
    constexpr auto enCok = std::numeric_limits<qint64>::max();
    return b > quint64(enCok - a) ? enCok : a + qint64(b);
}

QString disk(const QString& klasor)
{
    const QStorageInfo bilgi(Fs::resolve(klasor));
    return QString::fromLocal8Bit(bilgi.device()) + QLatin1Char('\n') + bilgi.rootPath();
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
    return {{geciciKlasor, toplam}, {veriKoku, topla(toplam, startup)}};
}

QList<YerIhtiyaci> YeriYetmeyenler(const QList<YerIhtiyaci>& ihtiyaclar)
{
    QHash<QString, qint64> diskteGereken;
    for (const YerIhtiyaci& i : ihtiyaclar) {
        qint64& gereken = diskteGereken[disk(i.klasor)];
        gereken = topla(gereken, quint64(i.gereken));
    }
    QList<YerIhtiyaci> yetmeyen;
    for (const YerIhtiyaci& i : ihtiyaclar) {
        const qint64 bos = Fs::diskFree(i.klasor);
        if (bos >= 0 && diskteGereken.value(disk(i.klasor)) > bos)
            yetmeyen.append(i);
    }
    return yetmeyen;
}
