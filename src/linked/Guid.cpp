#include "linked/Guid.h"

#include <QUuid>

namespace {

QString hex(quint64 sayi, int uzunluk)
{
    return SifirDoldur(QString::number(sayi, 16).toUpper(), uzunluk);
}

} // namespace

QString SifirDoldur(const QString& metin, int uzunluk)
{
    if (uzunluk <= 0)
        return {};
    return (QString(uzunluk, QLatin1Char('0')) + metin).right(uzunluk);
}

QString GuidSonGruplar(const std::array<quint8, 8>& baytlar)
{
    QString s = hex(baytlar[0], 2) + hex(baytlar[1], 2) + QLatin1Char('-');
    for (int i = 2; i < 8; ++i)
        s += hex(baytlar[i], 2);
    return s;
}

QString GuidOlustur()
{
    const QUuid kimlik = QUuid::createUuid();
    if (kimlik.isNull())
        return {};
    std::array<quint8, 8> baytlar;
    std::copy(std::begin(kimlik.data4), std::end(kimlik.data4), baytlar.begin());
    return QLatin1Char('{') + hex(kimlik.data1, 8) + QLatin1Char('-') + hex(kimlik.data2, 4) + QLatin1Char('-') +
           hex(kimlik.data3, 4) + QLatin1Char('-') + GuidSonGruplar(baytlar) + QLatin1Char('}');
}
