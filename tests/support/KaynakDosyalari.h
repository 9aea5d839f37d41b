#pragma once

// The program's own source files, for the tests whose rows are taken from the code: each file
// under the source root by its path relative to that root, in the order of those paths. The scans
// choose which files they read (`atla(ad)` leaves a file out) and whether they see the comments:
// blanked, a comment keeps its line breaks so that the lines keep their numbers.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <functional>

struct KaynakDosya {
    QString ad;
    QString metin;
    int satir(qsizetype yer) const { return int(metin.left(yer).count(QLatin1Char('\n'))) + 1; }
};

struct KaynakSecimi {
    QStringList desenler{QStringLiteral("*.cpp"), QStringLiteral("*.h")};
    bool yorumlarBos = true;
    std::function<bool(const QString&)> atla;
};

inline QVector<KaynakDosya> KaynakDosyalari(const QString& kok, const KaynakSecimi& secim = {})
{
    static const QRegularExpression yorum(QStringLiteral("//[^\\n]*|/\\*[\\s\\S]*?\\*/"));
    QVector<KaynakDosya> l;
    for (QDirIterator it(kok, secim.desenler, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString yol = it.next();
        const QString ad = QDir(kok).relativeFilePath(yol);
        if (secim.atla && secim.atla(ad))
            continue;
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(yol));
        QString metin = QString::fromUtf8(f.readAll());
        if (secim.yorumlarBos)
            for (auto m = yorum.globalMatch(metin); m.hasNext();) {
                const QRegularExpressionMatch y = m.next();
                for (qsizetype i = y.capturedStart(); i < y.capturedEnd(); ++i)
                    if (metin[i] != QLatin1Char('\n'))
                        metin[i] = QLatin1Char(' ');
            }
        l.append({ad, metin});
    }
    std::sort(l.begin(), l.end(), [](const KaynakDosya& a, const KaynakDosya& b) { return a.ad < b.ad; });
    return l;
}

// The .cpp files outside the platform stand-ins as written, comments and all: the scans that
// look for calls made in the program's own code.
inline QVector<KaynakDosya> ProgramKaynaklari(const QString& kok)
{
    return KaynakDosyalari(kok, {.desenler = {QStringLiteral("*.cpp")},
                                 .yorumlarBos = false,
                                 .atla = [](const QString& ad) { return ad.startsWith(QLatin1String("platform/")); }});
}
