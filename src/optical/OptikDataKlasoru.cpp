#include "optical/OptikDataKlasoru.h"

#include "core/WorkingContext.h"
#include "platform/fs/Fs.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

QString OptikDataIni()
{
    return ctx().VeriYolu + QStringLiteral("\\optikdata.ini");
}

QStringList KlasorDosyalari(const QString& klasor, const QString& desen)
{
    QDir dizin(Fs::resolve(klasor));
    if (klasor.trimmed().isEmpty() || !dizin.exists())
        return {};
    QStringList desenler = desen.trimmed().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& d : desenler) {
        d = d.trimmed();
        if (d == QLatin1String("*.*"))
            d = QStringLiteral("*");
    }
    if (desenler.isEmpty())
        desenler << QStringLiteral("*");
    dizin.setNameFilters(desenler);
    dizin.setFilter(QDir::Files);
    dizin.setSorting(QDir::Name | QDir::IgnoreCase);
    return dizin.entryList();
}

void DosyaListesiDoldur(GridTable& sprdat, const QString& klasor, const QStringList& adlar)
{
    struct Dosya {
        QString ad;
        QDateTime degisme;
    };
    QList<Dosya> dosyalar;
    for (const QString& ad : adlar)
        dosyalar << Dosya{ad, QFileInfo(Fs::resolve(klasor + QLatin1Char('\\') + ad)).lastModified()};
    std::stable_sort(dosyalar.begin(), dosyalar.end(),
                     [](const Dosya& a, const Dosya& b) { return a.degisme > b.degisme; });
    sprdat.setMaxRows(0);
    sprdat.setMaxRows(int(dosyalar.size()));
    for (int r = 1; r <= dosyalar.size(); ++r) {
        sprdat.setCellText(r, 1, dosyalar.at(r - 1).ad);
        sprdat.setCellText(r, 2, Regional::dateStr(dosyalar.at(r - 1).degisme.date()));
    }
}
