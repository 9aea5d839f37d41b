#include "maintenance/YedekKonumu.h"

#include "platform/fs/Fs.h"

#include <QDir>

namespace {

// A path from the root of a disk: "/…", "\…" or a drive ("C:…").
bool tamYol(const QString& yol)
{
    return yol.startsWith(QLatin1Char('/')) || yol.startsWith(QLatin1Char('\\')) ||
           (yol.size() >= 2 && yol.at(1) == QLatin1Char(':'));
}

} // namespace

QString YedekKonumuMetni(const QString& veriYolu, const QString& klasor)
{
    const QString kok = QDir::cleanPath(Fs::resolve(veriYolu));
    const QString yol = QDir::cleanPath(Fs::resolve(klasor));
    if (yol == kok)
        return QStringLiteral(".\\");
    if (!yol.startsWith(kok + QLatin1Char('/')))
        return klasor;
    return yol.mid(kok.size() + 1).replace(QLatin1Char('/'), QLatin1Char('\\')) + QLatin1Char('\\');
}

QString YedekKonumuYolu(const QString& veriYolu, const QString& kayitli)
{
    const QString metin = kayitli.trimmed();
    if (metin.isEmpty() || tamYol(metin))
        return kayitli;
    return veriYolu + QLatin1Char('\\') + metin;
}
