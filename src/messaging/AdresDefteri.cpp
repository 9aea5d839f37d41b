#include "messaging/AdresDefteri.h"

#include "core/IniAccess.h"
#include "core/WorkingContext.h"
#include "platform/codepage/OutsideText.h"
#include "platform/fs/Fs.h"
#include "platform/ini/IniFile.h"

#include <QFile>
#include <QRegularExpression>

namespace {

const QString kBolum = QStringLiteral("E-Mail");

} // namespace

QString AdresDefteriDosyasi()
{
    return ctx().VeriYolu + QStringLiteral("\\email.lst");
}

QStringList AdresDefteriAdlari()
{
    QStringList adlar;
    // The book is a settings file: what the settings reader does not read gives no name here
    // either, and is told as a settings file is.
    if (AyarDosyasiOkunamiyorsaSoyle(AdresDefteriDosyasi()))
        return adlar;
    QFile f(Fs::resolve(AdresDefteriDosyasi()));
    if (!f.open(QIODevice::ReadOnly))
        return adlar;
    static const QRegularExpression satirSonu(QStringLiteral("\r\n|\n|\r"));
    for (const QString& satir : codepage::decodeOutside(f.read(IniFile::kLargestFile)).text.split(satirSonu)) {
        const qsizetype esit = satir.indexOf(QLatin1Char('='));
        if (esit >= 0)
            adlar << satir.left(esit);
    }
    return adlar;
}

QString AdresDefteriAdresi(const QString& ad)
{
    return IniOkuYaz(QStringLiteral("GET"), AdresDefteriDosyasi(), kBolum, ad);
}

void AdresDefterineYaz(const QString& ad, const QString& adres)
{
    // Told in its box; the mail went already and nothing else follows from the entry.
    (void)IniYazYaDaSoyle(AdresDefteriDosyasi(), kBolum, ad, adres, QStringLiteral("Adres defterine eklenen adres"));
}
