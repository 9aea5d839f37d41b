#include "messaging/SMSWebService.h"

#include "core/ProgramSettings.h"
#include "platform/codepage/OutsideText.h"
#include "platform/error/PlatformError.h"
#include "platform/net/HttpPost.h"
#include "platform/xml/XmlTokens.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

QString xmlMetni(QString deger)
{
    return deger.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
}

QString eleman(const char* ad, const QString& deger)
{
    const QString a = QString::fromLatin1(ad);
    return QLatin1Char('<') + a + QLatin1Char('>') + xmlMetni(deger) + QStringLiteral("</") + a + QLatin1Char('>');
}

QString hataSonucu(int numara, const QString& aciklama)
{
    return QStringLiteral("Error: %1 - %2").arg(numara).arg(aciklama);
}

// The one result text of the service's reply.
QString sonucMetni(const QString& yanit)
{
    const QString isaret = QStringLiteral("ReceiveSMSResult>");
    const qsizetype bas = yanit.indexOf(isaret);
    const qsizetype son = yanit.indexOf(QStringLiteral("</"));
    if (bas < 0 || son < 0)
        return yanit;
    // The result ends at the reply's first closing tag: one before the result (a SOAP header)
    // leaves no result to read, and the batch counts as not sent.
    if (son < bas + isaret.size())
        return hataSonucu(5, QStringLiteral("SMS servisinin yanıtı okunamadı"));
    return yanit.mid(bas + isaret.size(), son - bas - isaret.size());
}

} // namespace

QString SmsZarfi(const QString& kullanici, const QString& sifre, const QString& yontem, const QString& mesajTuru,
                 const QString& numaralar, const QString& mesajlar)
{
    QString metinler = mesajlar;
    metinler.replace(QLatin1Char('"'), QLatin1Char('`')).replace(QLatin1Char('\''), QLatin1Char('`'));
    QString zarf = QStringLiteral("<soap:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                  "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                  "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                  "<ReceiveSMS xmlns=\"") +
                   xmlMetni(SmsServisAdAlani()) + QStringLiteral("\">") + eleman("username", kullanici) +
                   eleman("password", sifre) + eleman("method", yontem) + eleman("mesajTuru", mesajTuru) +
                   eleman("gsms", numaralar) + eleman("messages", metinler) +
                   QStringLiteral("</ReceiveSMS></soap:Body></soap:Envelope>");
    return zarf.replace(SmsListeAyiraci, QChar(0x00AE));
}

QString SmsServisineGonder(const QString& kullanici, const QString& sifre, const QString& yontem,
                           const QString& mesajTuru, const QString& numaralar, const QString& mesajlar)
{
    return SoapIstegiGonder(SmsServisAdresi(), SmsServisAdAlani() + QStringLiteral("ReceiveSMS"),
                            SmsZarfi(kullanici, sifre, yontem, mesajTuru, numaralar, mesajlar));
}

QString SoapIstegiGonder(const QString& adres, const QString& soapAction, const QString& zarf)
{
    if (adres.trimmed().isEmpty())
        return hataSonucu(3, QStringLiteral("SMS servis adresi tanımlı değil"));
    QXmlStreamReader denetim(zarf);
    while (!denetim.atEnd())
        denetim.readNext();
    if (denetim.hasError())
        return hataSonucu(-1, xmlErrorText(denetim));
    HttpPostRequest istek;
    istek.url = adres.trimmed();
    istek.headers = {{"Content-Type", "text/xml; charset=utf-8"},
                     {"SOAPAction", soapAction.toUtf8()},
                     {"Accept", "text/html"}};
    istek.body = zarf.toUtf8();
    istek.timeoutSeconds = SmsServisZamanAsimi();
    istek.extraCaFile = EkSertifikaDosyasi();
    try {
        // The answer is outside text like any file: read by the one decoder.
        const codepage::OutsideText yanit = codepage::decodeOutside(HttpPost::send(istek));
        if (!yanit.refusal.isEmpty())
            return hataSonucu(5, QStringLiteral("SMS servisinin yanıtı okunamadı (%1)").arg(yanit.refusal));
        return sonucMetni(yanit.text);
    } catch (const PlatformError& e) {
        return hataSonucu(e.number(), e.description());
    }
}

QString SmsOturumNumarasi(const QString& sonuc)
{
    if (!sonuc.startsWith(QStringLiteral("OK")))
        return QString();
    // An acceptance whose session the log cannot keep is not read as one: an accepted batch
    // always has its log row.
    const QString oturum = sonuc.mid(3);
    return oturum.size() <= SmsOturumEnUzun ? oturum : QString();
}

bool SmsSonucuBelirsiz(const QString& sonuc)
{
    // The HTTP client's error numbers (libcurl's): 18 an answer cut short, 28 the time-out,
    // 52 the connection closed without an answer, 56 the connection broken while waiting.
    static const QRegularExpression hata(QStringLiteral("^Error: (\\d+) - "));
    const QRegularExpressionMatch m = hata.match(sonuc);
    if (!m.hasMatch())
        return false;
    const int numara = m.captured(1).toInt();
    return numara == 18 || numara == 28 || numara == 52 || numara == 56;
}
