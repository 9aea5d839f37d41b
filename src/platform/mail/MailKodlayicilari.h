#pragma once

#include <QDateTime>
#include <QString>

namespace mail {

// Header texts of outgoing mail.

// RFC 2047: a text with a byte above 126 in code page 1254 becomes encoded words of at most 42
// characters each, "=?windows-1254?B?...?=", joined by CR LF and a tab; any other text comes
// back unchanged, or between double quotes when `tirnak` is set.
QString EncodeHeaderWord(const QString& metin, bool tirnak);

// "+0300" for a bias of -180 minutes (the bias is what is added to local time to give UTC).
QString SaatDilimiMetni(int sapmaDakika);
// The bias of the system time zone at that moment, daylight time included.
int SistemSaatSapmasi(const QDateTime& an);

// "Tue, 5 Mar 2024 09:07:03 +0300": English day and month names, as mail headers want them.
QString FormatDateHeader(const QDateTime& yerel, int sapmaDakika);

// The MIME type registered for a file's extension (the part from its last "."), else `varsayilan`.
QString IcerikTuru(const QString& dosya, const QString& varsayilan);

// "<yyyyMMddHHmmsszzz.random@host>" with 20 random Base64 symbols.
QString MakeMessageId(const QDateTime& utc, const QString& makine);

} // namespace mail
