#include "platform/mail/MailKodlayicilari.h"

#include "platform/cipher/Base64Cekirdek.h"
#include "platform/codepage/CodePage.h"

#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QTimeZone>

namespace mail {

QString EncodeHeaderWord(const QString& metin, bool tirnak)
{
    const QByteArray baytlar = codepage::encode1254(metin);
    const bool duz = std::all_of(baytlar.begin(), baytlar.end(), [](char c) { return quint8(c) <= 126; });
    if (duz)
        return tirnak ? QLatin1Char('"') + metin + QLatin1Char('"') : metin;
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

} // namespace mail
