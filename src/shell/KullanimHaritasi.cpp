#include "shell/KullanimHaritasi.h"

#include "platform/grid/GridTable.h"

#include <QCoreApplication>

QList<HaritaSatiri> KullanimHaritasiSatirlari(const GridTable& yetkiTablosu)
{
    QList<HaritaSatiri> satirlar;
    for (int r = 1; r <= yetkiTablosu.maxRows(); ++r)
        satirlar.append({yetkiTablosu.cellText(r, 1), yetkiTablosu.cellText(r, 2)});
    return satirlar;
}

QString KullanimHaritasiBasligi()
{
    QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    while (parts.size() < 3)
        parts << QStringLiteral("0");
    return QStringLiteral("MARUN LGS Ver.:") + parts.mid(0, 3).join(QLatin1Char('.'));
}
