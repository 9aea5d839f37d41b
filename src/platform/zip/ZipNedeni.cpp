#include "platform/zip/ZipNedeni.h"

#include <zip.h>

QString zipOkumaNedeni(int zipError)
{
    switch (zipError) {
    case ZIP_ER_CRC:
        return QStringLiteral("bilgisi denetim toplamını (CRC) tutmuyor");
    case ZIP_ER_NOPASSWD:
        return QStringLiteral("parolayla şifrelenmiş; parolası verilmeden açılamaz");
    case ZIP_ER_WRONGPASSWD:
        return QStringLiteral("parolası yanlış");
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ENCRNOTSUPP:
        return QStringLiteral("bilinmeyen bir yöntemle sıkıştırılmış ya da şifrelenmiş");
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
        return QStringLiteral("arşiv dosyası okunamıyor");
    case ZIP_ER_MEMORY:
        return QStringLiteral("bellek yetmedi");
    default:
        return QStringLiteral("sıkıştırılmış bilgisi bozuk");
    }
}
