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
constexpr Harf kLower[] = {{u'Ü', u'ü'}, {u'Ş', u'ş'}, {u'Ğ', u'ğ'}, {u'Ö', u'ö'},
                           {u'Ç', u'ç'}, {u'İ', u'i'}, {u'I', u'ı'}};
constexpr Harf kAsciiUpper[] = {{u'Ğ', u'G'}, {u'Ü', u'U'}, {u'Ş', u'S'},
                                {u'İ', u'I'}, {u'Ç', u'C'}, {u'Ö', u'O'}};
constexpr Harf kAscii[] = {{u'İ', u'I'}, {u'Ğ', u'G'}, {u'Ü', u'U'}, {u'Ö', u'O'},
                           {u'Ç', u'C'}, {u'Ş', u'S'}, {u'ı', u'i'}, {u'ğ', u'g'},
                           {u'ü', u'u'}, {u'ö', u'o'}, {u'ç', u'c'}, {u'ş', u's'}};

// The Turkish pair of a letter when it has one, else its simple case mapping: one character
// for one; a lone surrogate, and a letter whose partner lies outside the basic plane, stay.
template <std::size_t N>
QChar tekHarf(QChar c, const Harf (&pairs)[N], char32_t (*donustur)(char32_t))
{
    for (const Harf& pair : pairs)
        if (c == pair.eski)
            return QChar(pair.yeni);
    if (c.isSurrogate())
        return c;
    const char32_t yeni = donustur(c.unicode());
    return QChar::requiresSurrogates(yeni) ? c : QChar(char16_t(yeni));
}

// The same over a text: a pair of surrogates is changed as the one code point it is, and kept
// when its partner would not take two units.
template <std::size_t N>
QString harfHarf(QString s, const Harf (&pairs)[N], char32_t (*donustur)(char32_t))
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            const char32_t yeni = donustur(QChar::surrogateToUcs4(c, s.at(i + 1)));
            if (QChar::requiresSurrogates(yeni)) {
                s[i] = QChar(QChar::highSurrogate(yeni));
                s[i + 1] = QChar(QChar::lowSurrogate(yeni));
            }
            ++i;
        } else {
            s[i] = tekHarf(c, pairs, donustur);
        }
    }
    return s;
}

char32_t buyuk(char32_t c) { return QChar::toUpper(c); }
char32_t kucuk(char32_t c) { return QChar::toLower(c); }

} // namespace

QString TurkceBuyukHarf(const QVariant& deger)
{
    if (deger.isNull())
        throw PlatformError(94, QStringLiteral("Invalid use of Null"));
    return harfHarf(metniAl(deger), kUpper, buyuk);
}

QString TurkceKucukHarf(const QString& metin)
{
    return harfHarf(metin, kLower, kucuk);
}

QChar TurkceBuyukHarfi(QChar harf)
{
    return tekHarf(harf, kUpper, buyuk);
}

QChar TurkceKucukHarfi(QChar harf)
{
    return tekHarf(harf, kLower, kucuk);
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
        const QChar buyuk = TurkceBuyukHarfi(c);
        if (!izinli.contains(buyuk) && !(tolerans != 0 && metin.contains(buyuk)))
            return false;
    }
    return true;
}
