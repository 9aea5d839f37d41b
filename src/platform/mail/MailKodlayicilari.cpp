#include "platform/mail/MailKodlayicilari.h"

#include "platform/cipher/Base64Cekirdek.h"
#include "platform/codepage/CodePage.h"

#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <functional>

namespace mail {

namespace {

constexpr int kSatir = 78;         // RFC 5322: a header line should hold no more
constexpr int kEnUzunSatir = 998;  // and must hold no more
constexpr int kSozcuk = 75;        // RFC 2047: the longest encoded word

bool bosluk(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// A line break would end the header and start one of the sender's choosing; the other control
// characters (C1 among them) have no place in a header either.
QString kontrolsuz(const QString& ham)
{
    QString metin = ham;
    for (QChar& c : metin)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            c = QLatin1Char(' ');
    return metin;
}

QString tirnakla(const QString& metin)
{
    QString kacisli = metin;
    kacisli.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + kacisli + QLatin1Char('"');
}

// Where a line may be folded: at the start of each run of blanks that comes after the first word
// from `bas` on and has a word after it. Folding before the first word would give the value a
// leading blank, and a line of blanks alone is not allowed.
QList<qsizetype> katlamaYerleri(const QString& s, qsizetype bas)
{
    while (bas < s.size() && bosluk(s[bas]))
        ++bas;
    QList<qsizetype> yerler;
    for (qsizetype i = bas + 1; i < s.size(); ++i) {
        if (!bosluk(s[i]) || bosluk(s[i - 1]))
            continue;
        qsizetype j = i;
        while (j < s.size() && bosluk(s[j]))
            ++j;
        if (j < s.size())
            yerler << i;
    }
    return yerler;
}

// Printable ASCII that folding can keep within 998 characters a line, `sutun` characters standing
// on its first line besides it.
bool duzKalir(const QString& metin, int sutun)
{
    if (!std::all_of(metin.begin(), metin.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7E; }))
        return false;
    // A word that begins as an encoded word would be decoded by the reader into another text.
    static const QRegularExpression kodluSozcukBasi(QStringLiteral("(^|[ \t\"(])=\\?"));
    if (metin.contains(kodluSozcukBasi))
        return false;
    QList<qsizetype> yerler = katlamaYerleri(metin, 0);
    yerler << metin.size();
    qsizetype onceki = 0;
    for (qsizetype yer : yerler) {
        if (yer - onceki + sutun > kEnUzunSatir)
            return false;
        onceki = yer;
        sutun = 0;
    }
    return true;
}

// Pieces of whole characters (a surrogate pair kept together), each as long as `sigar`(piece
// number, piece) allows, and at least one character.
QStringList parcala(const QString& metin, const std::function<bool(qsizetype, const QString&)>& sigar)
{
    QStringList parcalar;
    QString parca;
    for (qsizetype i = 0; i < metin.size();) {
        const qsizetype n = metin[i].isHighSurrogate() && i + 1 < metin.size() && metin[i + 1].isLowSurrogate() ? 2 : 1;
        const QString karakter = metin.mid(i, n);
        if (!parca.isEmpty() && !sigar(parcalar.size(), parca + karakter)) {
            parcalar << parca;
            parca.clear();
        }
        parca += karakter;
        i += n;
    }
    if (!parca.isEmpty())
        parcalar << parca;
    return parcalar;
}

// Code page 1254 when it holds every character, as readers of our earlier mail knew it; UTF-8
// for anything else. The first word is at most `ilkSinir` characters long, the others 75.
QStringList kodlanmisSozcukler(const QString& metin, int ilkSinir)
{
    const bool cp1254 = std::all_of(metin.begin(), metin.end(), [](QChar c) { return codepage::byte1254(c) >= 0; });
    const QString bas = cp1254 ? QStringLiteral("=?windows-1254?B?") : QStringLiteral("=?UTF-8?B?");
    const auto baytlar = [cp1254](const QString& s) { return cp1254 ? codepage::encode1254(s) : s.toUtf8(); };
    const auto sozcukBoyu = [&](const QString& s) { return bas.size() + (baytlar(s).size() + 2) / 3 * 4 + 2; };
    const cipher::Base64Alfabesi b64;
    QStringList sozcukler;
    for (const QString& p : parcala(metin, [&](qsizetype n, const QString& p) { return sozcukBoyu(p) <= (n == 0 ? ilkSinir : kSozcuk); }))
        sozcukler << bas + b64.kodla(baytlar(p)) + QStringLiteral("?=");
    return sozcukler;
}

// ' name="=?...?="': encoded words in a quoted string, room left on their lines for what stands
// before the first word and for the closing quote and a ";" after the last.
QString sozcukParametresi(const QString& ad, const QString& metin)
{
    const QString bas = QLatin1Char(' ') + ad + QStringLiteral("=\"");
    return bas + kodlanmisSozcukler(metin, kSatir - int(bas.size()) - 2).join(QStringLiteral("\r\n\t")) + QLatin1Char('"');
}

// RFC 2231: " name*=UTF-8''%C5%9E...;" percent-encoded UTF-8, or, when that will not fit on a
// line, numbered sections " name*0*=UTF-8''...; name*1*=...;" of whole characters, each fitting
// on a line of its own.
QString rfc2231Parametresi(const QString& ad, const QString& metin)
{
    const auto bas = [&ad](qsizetype n) {
        return QStringLiteral(" %1*%2*=").arg(ad).arg(n) + (n == 0 ? QStringLiteral("UTF-8''") : QString());
    };
    const auto yuzdeli = [](const QString& s) { return QString::fromLatin1(s.toUtf8().toPercentEncoding()); };
    const QStringList bolumler = parcala(metin, [&](qsizetype n, const QString& p) {
        return bas(n).size() + yuzdeli(p).size() + 1 <= kSatir;
    });
    if (bolumler.size() == 1)
        return QLatin1Char(' ') + ad + QStringLiteral("*=UTF-8''") + yuzdeli(bolumler[0]) + QLatin1Char(';');
    QString sonuc;
    for (qsizetype n = 0; n < bolumler.size(); ++n)
        sonuc += bas(n) + yuzdeli(bolumler[n]) + QLatin1Char(';');
    return sonuc;
}

} // namespace

QString EncodeHeaderWord(const QString& ham, bool tirnak, int sutun)
{
    const QString metin = kontrolsuz(ham);
    const QString duz = tirnak ? tirnakla(metin) : metin;
    if (duzKalir(duz, sutun))
        return duz;
    return kodlanmisSozcukler(metin, std::min(kSozcuk, kSatir - sutun)).join(QStringLiteral("\r\n\t"));
}

QString KatlanmisBaslik(const QString& alan)
{
    const QString satir = QString(alan).remove(QStringLiteral("\r\n"));
    QStringList satirlar;
    QList<qsizetype> yerler = katlamaYerleri(satir, satir.indexOf(QLatin1Char(':')) + 1);
    yerler << satir.size();
    qsizetype bas = 0;
    qsizetype onceki = 0;
    for (qsizetype yer : yerler) {
        if (yer - bas > kSatir && onceki > bas) {
            satirlar << satir.mid(bas, onceki - bas);
            bas = onceki;
        }
        onceki = yer;
    }
    satirlar << satir.mid(bas);
    return satirlar.join(QStringLiteral("\r\n"));
}

QStringList EkBasliklari(const QString& dosyaAdi, const QString& icerikTuru)
{
    const QString ad = kontrolsuz(dosyaAdi);
    const QString tur = QStringLiteral("Content-Type: ") + icerikTuru + QLatin1Char(';');
    const QString ek = QStringLiteral("Content-Disposition: attachment;");
    const QString tirnakli = tirnakla(ad);
    if (duzKalir(tirnakli, 0))
        return {KatlanmisBaslik(tur + QStringLiteral(" name=") + tirnakli), KatlanmisBaslik(ek + QStringLiteral(" filename=") + tirnakli)};
    return {KatlanmisBaslik(tur + sozcukParametresi(QStringLiteral("name"), ad)),
            KatlanmisBaslik(ek + rfc2231Parametresi(QStringLiteral("filename"), ad) + sozcukParametresi(QStringLiteral("filename"), ad))};
}

QString SaatDilimiMetni(int sapmaDakika)
{
    const int fark = -sapmaDakika;
    const int mutlak = qAbs(fark);
    return QStringLiteral("%1%2%3")
        .arg(fark < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(mutlak / 60, 2, 10, QLatin1Char('0'))
        .arg(mutlak % 60, 2, 10, QLatin1Char('0'));
}

int SistemSaatSapmasi(const QDateTime& an)
{
    return -QTimeZone::systemTimeZone().offsetFromUtc(an) / 60;
}

QString FormatDateHeader(const QDateTime& yerel, int sapmaDakika)
{
    static const char* const gunler[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const aylar[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate g = yerel.date();
    return QStringLiteral("%1, %2 %3 %4 %5 %6")
        .arg(QLatin1String(gunler[g.dayOfWeek() - 1]))
        .arg(g.day())
        .arg(QLatin1String(aylar[g.month() - 1]))
        .arg(g.year())
        .arg(yerel.time().toString(QStringLiteral("HH:mm:ss")), SaatDilimiMetni(sapmaDakika));
}

QString IcerikTuru(const QString& dosya, const QString& varsayilan)
{
    const qsizetype nokta = dosya.lastIndexOf(QLatin1Char('.'));
    if (nokta < 0)
        return varsayilan;
    const QMimeType tur = QMimeDatabase().mimeTypeForFile(QStringLiteral("x") + dosya.mid(nokta), QMimeDatabase::MatchExtension);
    return tur.isValid() && !tur.isDefault() ? tur.name() : varsayilan;
}

QString MakeMessageId(const QDateTime& utc, const QString& makine)
{
    const QString semboller = cipher::Base64Sembolleri().left(61);
    QString rastgele;
    for (int i = 0; i < 20; ++i)
        rastgele += semboller.at(QRandomGenerator::global()->bounded(int(semboller.size())));
    return QLatin1Char('<') + utc.toString(QStringLiteral("yyyyMMddHHmmsszzz")) + QLatin1Char('.') + rastgele
         + QLatin1Char('@') + makine + QLatin1Char('>');
}

QByteArray Base64EncodeBytes(const QByteArray& baytlar)
{
    const cipher::Base64Alfabesi b64;
    const int eklenen = int((3 - baytlar.size() % 3) % 3);
    const QByteArray dolu = baytlar + QByteArray(eklenen, '\0');
    QByteArray sonuc;
    for (qsizetype g = 0; g * 3 < dolu.size(); ++g) {
        if (g > 0 && g % 19 == 0)
            sonuc += "\r\n";
        sonuc += b64.kodla(dolu.mid(g * 3, 3)).toLatin1();
    }
    for (int i = 1; i <= eklenen; ++i)
        sonuc[sonuc.size() - i] = '=';
    return sonuc + "\r\n";
}

QString Base64EncodeText(const QString& metin)
{
    return metin.isEmpty() ? QString() : QString::fromLatin1(Base64EncodeBytes(codepage::encode1254(metin)));
}

QString DecodeBase64String(const QString& metin)
{
    const cipher::Base64Alfabesi b64;
    QByteArray sonuc;
    for (qsizetype bas = 0; bas < metin.size(); bas += 4) {
        int degerler[4] = {0, 0, 0, 0};
        int sayi = 4;
        for (int i = 0; i < 4; ++i) {
            const QChar c = bas + i < metin.size() ? metin[bas + i] : QLatin1Char('A');
            if (c == QLatin1Char('=')) {
                sayi = i;
                break;
            }
            degerler[i] = b64.deger(c);
            if (degerler[i] < 0)
                return QString();
        }
        const char uc[3] = {char(degerler[0] << 2 | degerler[1] >> 4), char((degerler[1] & 0x0F) << 4 | degerler[2] >> 2),
                            char((degerler[2] & 0x03) << 6 | degerler[3])};
        sonuc.append(uc, std::max(0, sayi - 1));
    }
    return codepage::decode1254(sonuc);
}

QString UUEncodeLine(const QString& metin)
{
    if (metin.size() > 63)
        return QString();
    const auto isaret = [](int v) { return v == 0 ? QLatin1Char('`') : QChar(v + 32); };
    const QByteArray b = codepage::encode1254(metin);
    QString satir(isaret(int(b.size())));
    for (qsizetype i = 0; i < b.size(); i += 3) {
        const int kalan = int(std::min<qsizetype>(3, b.size() - i));
        const quint8 x = quint8(b[i]), y = kalan > 1 ? quint8(b[i + 1]) : 0, z = kalan > 2 ? quint8(b[i + 2]) : 0;
        const int alti[4] = {x >> 2, (x & 0x03) << 4 | y >> 4, (y & 0x0F) << 2 | z >> 6, z & 0x3F};
        for (int k = 0; k <= kalan; ++k)
            satir += isaret(alti[k]);
    }
    if (b.size() % 3 == 1)
        satir += QStringLiteral("==");
    else if (b.size() % 3 == 2)
        satir += QLatin1Char('=');
    return satir;
}

} // namespace mail
