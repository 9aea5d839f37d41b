#pragma once

#include <QDateTime>
#include <QString>

namespace mail {

// Header texts of outgoing mail.

// RFC 2047: a text with a byte above 126 in code page 1254 becomes encoded words of at most 42
// characters each, "=?windows-1254?B?...?=", joined by CR LF and a tab; any other text comes
// back unchanged, or as a quoted string (a double quote or backslash escaped by a backslash) when
// `tirnak` is set. Control characters, CR and LF among them, become blanks first.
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

// Base64 in lines of 76 characters: the bytes padded with zero bytes to a multiple of three,
// a CR LF before every 20th, 39th, ... group, the padding shown as "=", and a closing CR LF.
QByteArray Base64EncodeBytes(const QByteArray& baytlar);
// The same for a text's code page 1254 bytes; an empty text gives an empty text.
QString Base64EncodeText(const QString& metin);
// Groups of four symbols of "A-Za-z0-9+/", "=" ending a group; a group yields one byte fewer
// than the symbols before its end, a short last group is filled with "A". Any other character
// makes the whole result empty. Bytes become code page 1254 characters.
QString DecodeBase64String(const QString& metin);
// One uuencoded line of at most 63 characters (longer gives an empty text): the length
// character, the groups, and "==" or "=" after a last group of one or two bytes.
QString UUEncodeLine(const QString& metin);

} // namespace mail
