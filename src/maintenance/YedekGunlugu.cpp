#include "maintenance/YedekGunlugu.h"

#include "platform/codepage/CodePage.h"
#include "platform/fs/Fs.h"


bool YedekGunlugunaYaz(const QString& dosya, const QString& kayit)
{
    return Fs::appendWhole(dosya, codepage::encode1254(QLatin1Char('"') + kayit + QStringLiteral("\"\r\n")));
}
