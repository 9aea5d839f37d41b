#include "platform/mail/MailKodlayicilari.h"

#include "platform/cipher/Base64Cekirdek.h"
#include "platform/codepage/CodePage.h"

#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QTimeZone>

namespace mail {

QString EncodeHeaderWord(const QString& ham, bool tirnak)
{
    // A line break would end the header and start one of the sender's choosing.
    QString metin = ham;
    for (QChar& c : metin)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    const QByteArray baytlar = codepage::encode1254(metin);
    const bool duz = std::all_of(baytlar.begin(), baytlar.end(), [](char c) { return quint8(c) <= 126; });
    if (duz) {
        if (!tirnak)
            return metin;
        QString kacisli = metin;
        kacisli.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        return QLatin1Char('"') + kacisli + QLatin1Char('"');
    }
    const cipher::Base64Alfabesi b64;
    QStringList sozcukler;
    for (qsizetype i = 0; i < metin.size(); i += 42)
        sozcukler << QStringLiteral("=?windows-1254?B?") + b64.kodla(codepage::encode1254(metin.mid(i, 42))) + QStringLiteral("?=");
    return sozcukler.join(QStringLiteral("\r\n\t"));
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
