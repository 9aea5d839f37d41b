#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace mail {

// Header texts of outgoing mail.

// RFC 2047. Control characters (CR and LF among them) become blanks first. Printable ASCII comes
// back unchanged, or as a quoted string (a double quote or backslash escaped by a backslash) when
// `tirnak` is set, unless a run of it without a blank could not fit in a line of 998 characters.
// Any other text becomes encoded words of at most 75 characters joined by CR LF and a tab:
// "=?windows-1254?B?...?=" when code page 1254 holds every character (42 characters a word),
// else "=?UTF-8?B?...?=", a word never ending inside a character. `sutun` is how many characters
// share the first line with the text, so that the first word is cut short enough to fit in 78.
QString EncodeHeaderWord(const QString& metin, bool tirnak, int sutun = 0);

// A header field "Name: value" for the wire: folded (a CR LF put before a blank) into lines of at
// most 78 characters wherever a blank allows it, never before the value's first word. Folds
// already in it are made afresh.
QString KatlanmisBaslik(const QString& alan);

// The Content-Type and Content-Disposition ("attachment") fields of an attached file, folded. A
// plain ASCII name goes as a quoted string in "name=" and "filename="; any other name goes as
// RFC 2231 UTF-8 in "filename*=" (in numbered sections when long), with the encoded words of
// EncodeHeaderWord in "name=" and "filename=" beside it for readers that know only those.
QStringList EkBasliklari(const QString& dosyaAdi, const QString& icerikTuru);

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
