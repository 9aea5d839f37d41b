#include "core/ValueHelpers.h"

#include <cmath>

#include "platform/regional/Regional.h"

QString N_TVAR(const QVariant& deger)
{
    return Regional::text(deger).value_or(QString()).trimmed();
}

QVariant N_TVAR(const QVariant& deger, const QVariant&)
{
    return deger.isNull() ? QVariant(QString()) : deger;
}

QString CevapDizisi(const QVariant& deger)
{
    return deger.isNull() ? QString() : deger.toString();
}

QVariant N_TVAL(const QVariant& deger)
{
    const QString metin = N_TVAR(deger);
    return Regional::isNumeric(metin) ? QVariant(metin) : QVariant(0);
}

double N_TVALSayi(const QVariant& deger)
{
    // A whole number held as a number reads as itself: its text, written to 15 significant digits
    // and read back, is the same number. Long scans read many such counts.
    constexpr double tamSinir = 1e15;
    switch (deger.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        if (const qint64 n = deger.toLongLong(); n > -tamSinir && n < tamSinir)
            return double(n);
        break;
    case QMetaType::Double:
        if (const double d = deger.toDouble(); d == std::trunc(d) && std::abs(d) < tamSinir)
            return d == 0 ? 0.0 : d;
        break;
    default:
        break;
    }
    return Regional::parseNumber(N_TVAR(deger)).value_or(0.0);
}

QString N_TSTR(const QVariant& deger)
{
    const auto sayi = Regional::parseNumber(N_TVAR(deger));
    return sayi ? Regional::invariantStr(*sayi) : QString();
}

QString SifirsaTire(const QVariant& deger)
{
    return N_TVALSayi(deger) == 0.0 ? QStringLiteral("-") : N_TVAL(deger).toString();
}

QString PozitifseYaz(const QVariant& deger)
{
    return N_TVALSayi(deger) > 0.0 ? Regional::text(deger).value_or(QString()) : QString();
}

QString OndalikAyiraciDuzenle(const QString& metin)
{
    QString s = metin;
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    const qsizetype son = s.lastIndexOf(QLatin1Char(','));
    if (son < 0)
        return s;
    return s.left(son).remove(QLatin1Char(',')) + s.mid(son);
}
