#include "core/TurkishLetters.h"

#include "platform/codepage/CodePage.h"
#include "platform/error/PlatformError.h"
#include "platform/regional/Regional.h"

namespace {

QString metniAl(const QVariant& deger) { return Regional::text(deger).value_or(QString()); }

// Every replacement is one UTF-16 letter by another, so a text without the letter is left as it is.
struct Harf {
    char16_t eski, yeni;
};

template <std::size_t N>
QString replaceAll(QString s, const Harf (&pairs)[N])
{
    for (const Harf& pair : pairs)
        s.replace(QChar(pair.eski), QChar(pair.yeni));
    return s;
}

constexpr Harf kUpper[] = {{u'ü', u'Ü'}, {u'ş', u'Ş'}, {u'ğ', u'Ğ'}, {u'ö', u'Ö'},
                           {u'ç', u'Ç'}, {u'i', u'İ'}, {u'ı', u'I'}};
constexpr Harf kAsciiUpper[] = {{u'Ğ', u'G'}, {u'Ü', u'U'}, {u'Ş', u'S'},
                                {u'İ', u'I'}, {u'Ç', u'C'}, {u'Ö', u'O'}};
constexpr Harf kAscii[] = {{u'İ', u'I'}, {u'Ğ', u'G'}, {u'Ü', u'U'}, {u'Ö', u'O'},
                           {u'Ç', u'C'}, {u'Ş', u'S'}, {u'ı', u'i'}, {u'ğ', u'g'},
                           {u'ü', u'u'}, {u'ö', u'o'}, {u'ç', u'c'}, {u'ş', u's'}};

} // namespace

QString TurkceBuyukHarf(const QVariant& deger)
{
    if (deger.isNull())
        throw PlatformError(94, QStringLiteral("Invalid use of Null"));
    return replaceAll(metniAl(deger), kUpper).toUpper();
}

QString AsciiBuyukHarf(QString& metin)
{
    metin = replaceAll(TurkceBuyukHarf(metin), kAsciiUpper);
    return metin.trimmed();
}

QString TurkceKarakterKaldir(const QVariant& deger)
{
    return replaceAll(metniAl(deger), kAscii);
}

QString DosTurkceCevir(const QVariant& deger)
{
    QString s = metniAl(deger);
    for (QChar& c : s) {
        const QChar harf = codepage::turkishLetter857(codepage::byte1254(c));
        if (!harf.isNull())
            c = harf;
    }
    return s;
}

QString OptikTurkceCevir(const QVariant& deger)
{
    static const QString harfler = QString::fromUtf8("ÇĞİÖŞÜ");
    QString s = metniAl(deger);
    for (QChar& c : s)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('6'))
            c = harfler.at(c.unicode() - '1');
    return DosTurkceCevir(s);
}

bool GecerliKarakterMi(const QString& metin, int tolerans)
{
    static const QString izinli = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .")
        + QString::fromUtf8("ĞÜŞİÖÇ");
    for (QChar c : metin) {
        const QString buyuk = TurkceBuyukHarf(QString(c));
        bool gecer = true;
        for (QChar b : buyuk)
            gecer = gecer && izinli.contains(b);
        if (!gecer && !(tolerans != 0 && metin.contains(buyuk)))
            return false;
    }
    return true;
}
