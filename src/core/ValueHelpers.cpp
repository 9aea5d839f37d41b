#include "core/ValueHelpers.h"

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
