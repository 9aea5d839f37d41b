#include "core/TextHelpers.h"

#include "platform/regional/Regional.h"

QString StrDegistir(const QString& metin, const QString& aranan, const QString& yeni)
{
    if (aranan.isEmpty())
        return metin;
    return QString(metin).replace(aranan, yeni, Qt::CaseSensitive);
}

QVariant Parcala(const QString& metin, const QString& ayirac)
{
    if (ayirac.isEmpty() || !metin.contains(ayirac))
        return metin;
    return metin.split(ayirac, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

const QString& KirpilanBosluklar()
{
    static const QString bosluklar = [] {
        QString s;
        for (int c = 0; c <= 0xFFFF; ++c)
            if (QChar(char16_t(c)).isSpace())
                s += QChar(char16_t(c));
        return s;
    }();
    return bosluklar;
}

QString BosluklariKirp(const QString& metin)
{
    qsizetype bas = 0;
    qsizetype son = metin.size();
    while (bas < son && metin.at(bas) == QLatin1Char(' '))
        ++bas;
    while (son > bas && metin.at(son - 1) == QLatin1Char(' '))
        --son;
    return metin.mid(bas, son - bas);
}

QString BosluklariTemizle(const QString& metin)
{
    const QString kirpik = BosluklariKirp(metin);
    QString out;
    out.reserve(kirpik.size());
    for (const QChar c : kirpik)
        if (c != QLatin1Char(' ') || out.back() != QLatin1Char(' '))
            out += c;
    return out;
}

qint32 KelimeSay(const QString& metin)
{
    const QString temiz = BosluklariTemizle(metin);
    return temiz.isEmpty() ? 0 : qint32(temiz.count(QLatin1Char(' '))) + 1;
}

QString KelimeAl(const QString& metin, int ilk, int adet)
{
    if (ilk <= 0)
        return {};
    const QStringList kelimeler = BosluklariTemizle(metin).split(QLatin1Char(' '));
    QStringList alinan;
    for (int i = ilk; i < ilk + adet && i <= kelimeler.size(); ++i)
        alinan << kelimeler.at(i - 1);
    return alinan.join(QLatin1Char(' ')).trimmed();
}

QString TirnakDuzelt(const QString& metin)
{
    return QString(metin).replace(QLatin1Char('\''), QLatin1Char('`'));
}

bool TarihKontrol(const QVariant& deger)
{
    const QString metin = Regional::text(deger).value_or(QString());
    if (metin.size() != 10)
        return false;
    const auto tarih = Regional::toDate(metin);
    if (!tarih)
        return false;
    static const QString ayiraclar = QStringLiteral("/-.");
    if (!ayiraclar.contains(metin.at(2)) || !ayiraclar.contains(metin.at(5)))
        return false;
    return tarih->year() >= 1900 && tarih->year() <= 2040;
}
