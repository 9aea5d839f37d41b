#pragma once

#include <QChar>
#include <QString>

// The one road to the SMS provider: one batch as a SOAP request for its operation ReceiveSMS,
// and the one result text it answers ("OK <session>", "ERROR n", or "Error: " when the request
// itself failed).

// Between two numbers or two texts of a batch.
constexpr QChar SmsListeAyiraci = QChar(6);

// Builds the envelope for the batch (numbers and texts joined by SmsListeAyiraci) and sends it
// to the service address of the settings. Never throws.
QString SmsServisineGonder(const QString& kullanici, const QString& sifre, const QString& yontem,
                           const QString& mesajTuru, const QString& numaralar, const QString& mesajlar);

// The envelope as SmsServisineGonder sends it.
QString SmsZarfi(const QString& kullanici, const QString& sifre, const QString& yontem, const QString& mesajTuru,
                 const QString& numaralar, const QString& mesajlar);

// Posts the envelope and returns the result text: the reply from its first "ReceiveSMSResult>"
// to its first "</", or the whole reply when it holds neither. "Error: ", the number, " - " and
// the description when the request failed, the envelope is not well-formed XML, or the reply's
// first "</" comes before the result, which leaves no result to read.
QString SoapIstegiGonder(const QString& adres, const QString& soapAction, const QString& zarf);

// The longest session identifier the SMS log keeps.
constexpr int SmsOturumEnUzun = 20;

// The session identifier of an accepted result ("OK 4711" gives "4711"): from the fourth
// character on, at least one and at most SmsOturumEnUzun characters. Empty for any other
// result, which counts as not sent.
QString SmsOturumNumarasi(const QString& sonuc);

// True for a failed request that had gone out when no answer came: the time-out, or the
// connection closed or broken before the answer. The service may have taken the batch.
bool SmsSonucuBelirsiz(const QString& sonuc);
