#include "shell/KullanimHaritasi.h"

#include "core/TurkishLetters.h"
#include "platform/grid/GridTable.h"

#include <QCoreApplication>

HaritaSatiri KullanimHaritasiSatiri(const GridTable& yetkiTablosu, int satir)
{
    const QString caption = yetkiTablosu.cellText(satir, 1);
    if (yetkiTablosu.cellText(satir, 2).isEmpty())
        return {TurkceBuyukHarf(caption), true};
    return {QLatin1Char('\t') + caption, false};
}

QList<HaritaSatiri> KullanimHaritasiSatirlari(const GridTable& yetkiTablosu)
{
    QList<HaritaSatiri> lines;
    for (int r = 1; r <= yetkiTablosu.maxRows(); ++r)
        lines.append(KullanimHaritasiSatiri(yetkiTablosu, r));
    return lines;
}

QString KullanimHaritasiBasligi()
{
    QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    while (parts.size() < 3)
        parts << QStringLiteral("0");
    return QStringLiteral("MARUN LGS Ver.:") + parts.mid(0, 3).join(QLatin1Char('.'));
}
