#include "maintenance/YedekGunlugu.h"

#include "platform/codepage/CodePage.h"
#include "platform/fs/Fs.h"

#include <QFile>

bool YedekGunlugunaYaz(const QString& dosya, const QString& kayit)
{
    QFile f(Fs::resolve(dosya));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray satir = codepage::encode1254(QLatin1Char('"') + kayit + QStringLiteral("\"\r\n"));
    return f.write(satir) == satir.size();
}
