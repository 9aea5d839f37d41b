#pragma once

// The sources of src/ as the scans of the tests read them: each file's name under src/ and its
// text with every comment blanked, so that the lines keep their numbers. Files for which
// `atla(ad)` holds are left out.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>
#include <functional>

struct KaynakDosya {
    QString ad;
    QString metin;
    int satir(qsizetype yer) const { return int(metin.left(yer).count(QLatin1Char('\n'))) + 1; }
};

inline QVector<KaynakDosya> YorumsuzKaynaklar(const QString& kok, const std::function<bool(const QString&)>& atla = {})
{
    static const QRegularExpression yorum(QStringLiteral("//[^\\n]*|/\\*[\\s\\S]*?\\*/"));
    QVector<KaynakDosya> l;
    QDirIterator it(kok, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        const QString ad = QDir(kok).relativeFilePath(yol);
        if (atla && atla(ad))
            continue;
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(yol));
        QString metin = QString::fromUtf8(f.readAll());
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
