#include "core/TurkishLetters.h"

#include "platform/codepage/CodePage.h"
#include "platform/error/PlatformError.h"
#include "platform/regional/Regional.h"

namespace {

QString metniAl(const QVariant& deger) { return Regional::text(deger).value_or(QString()); }

template <std::size_t N>
QString replaceAll(QString s, const char* const (&pairs)[N][2])
{
    for (const auto& pair : pairs)
        s.replace(QString::fromUtf8(pair[0]), QString::fromUtf8(pair[1]));
    return s;
}

const char* const kUpper[][2] = {{"ü", "Ü"}, {"ş", "Ş"}, {"ğ", "Ğ"}, {"ö", "Ö"},
                                 {"ç", "Ç"}, {"i", "İ"}, {"ı", "I"}};
const char* const kAsciiUpper[][2] = {{"Ğ", "G"}, {"Ü", "U"}, {"Ş", "S"},
                                      {"İ", "I"}, {"Ç", "C"}, {"Ö", "O"}};
const char* const kAscii[][2] = {{"İ", "I"}, {"Ğ", "G"}, {"Ü", "U"}, {"Ö", "O"},
                                 {"Ç", "C"}, {"Ş", "S"}, {"ı", "i"}, {"ğ", "g"},
                                 {"ü", "u"}, {"ö", "o"}, {"ç", "c"}, {"ş", "s"}};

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
