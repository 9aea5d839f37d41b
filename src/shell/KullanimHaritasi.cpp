#include "shell/KullanimHaritasi.h"

#include "core/TurkishLetters.h"
#include "platform/grid/GridTable.h"

#include <QCoreApplication>

QList<HaritaSatiri> KullanimHaritasiSatirlari(const GridTable& yetkiTablosu)
{
    QList<HaritaSatiri> lines;
    for (int r = 1; r <= yetkiTablosu.maxRows(); ++r) {
        const QString caption = yetkiTablosu.cellText(r, 1);
        if (yetkiTablosu.cellText(r, 2).isEmpty())
            lines.append({TurkceBuyukHarf(caption), true});
        else
            lines.append({QLatin1Char('\t') + caption, false});
    }
    return lines;
}

QString KullanimHaritasiBasligi()
{
    QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    while (parts.size() < 3)
        parts << QStringLiteral("0");
    return QStringLiteral("MARUN LGS Ver.:") + parts.mid(0, 3).join(QLatin1Char('.'));
}
