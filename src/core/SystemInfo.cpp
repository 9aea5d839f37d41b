#include "core/SystemInfo.h"

#include "platform/fs/Fs.h"

#include <QCoreApplication>
#include <QLocale>
#include <QObject>
#include <QVariant>
#include <clocale>

void BolgeselAyarlariDuzenle()
{
    // C-library conversions must not follow the user's locale; Qt's default locale gives
    // the widgets the decimal comma and grouping dot.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
}

QString SistemDiziniBul()
{
    return Fs::systemFolder().left(255);
}

QString ProgramSurumu()
{
    const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    QStringList numbers;
    for (int i = 0; i < 3; ++i)
        numbers << QString::number(i < parts.size() ? parts[i].toInt() : 0);
    return numbers.join(QLatin1Char('.'));
}

void FormBasliginaVersiyonEkle(QObject* pencere, const std::optional<QString>& ek)
{
    const QString baslik = pencere->property("windowTitle").toString();
    if (baslik.startsWith(QLatin1Char('(')))
        return;
    QString yeni = QLatin1Char('(') + ProgramSurumu() + QStringLiteral(") ") + baslik;
    if (ek)
        yeni += *ek;
    pencere->setProperty("windowTitle", yeni);
}
