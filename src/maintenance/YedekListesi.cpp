#include "maintenance/YedekListesi.h"

#include "core/GridHelpers.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/grid/GridTable.h"

#include <QDateTime>
#include <QDir>

GridDesign YedekListesiTasarimi()
{
    GridDesign tasarim;
    tasarim.columns = {{QStringLiteral("Dosya Adı"), 20, false, CellType::text()},
                       {QStringLiteral("Dosya Boyutu"), 12, false, CellType::text()},
                       {QStringLiteral("Yedek Tarihi"), 18, false, CellType::text()},
                       // The sort key is a number (year to second), and sorts as one.
                       {QString(), 0, true, CellType::integer(0, 99999999999999)}};
    return tasarim;
}

void YedekListesiDoldur(GridTable& liste, const QString& klasor, const QStringList& desenler,
                        const std::function<QString(qint64)>& boyutMetni)
{
    const QDir dizin(Fs::resolve(klasor));
    if (!dizin.exists() || !dizin.isReadable())
        throw PlatformError(76, QStringLiteral("Path not found: ") + dizin.path(), dizin.path());
    const QFileInfoList dosyalar = dizin.entryInfoList(desenler, QDir::Files, QDir::Name);
    liste.setMaxRows(static_cast<int>(dosyalar.size()));
    int satir = 0;
    for (const QFileInfo& d : dosyalar) {
        ++satir;
        const QDateTime zaman = d.lastModified();
        SetSprText(liste, satir, 1, d.fileName());
        SetSprText(liste, satir, 2, boyutMetni(d.size()));
        SetSprText(liste, satir, 3, zaman.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
        SetSprText(liste, satir, 4, zaman.toString(QStringLiteral("yyyyMMddHHmmss")));
    }
    SprSirala(liste, 4, 2);
}
