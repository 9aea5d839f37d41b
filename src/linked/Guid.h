#pragma once

#include <QString>

#include <array>

// Identifier texts in the registry form: "{8-4-4-4-12}", upper-case hexadecimal, 38 characters.

// A new identifier's text; empty when no identifier could be made.
QString GuidOlustur();
// The text padded in front with "0" to the length; a longer text keeps its last `uzunluk`
// characters, a length of 0 gives an empty text.
QString SifirDoldur(const QString& metin, int uzunluk);
// The last two groups from the identifier's eight bytes: "XXXX-XXXXXXXXXXXX".
QString GuidSonGruplar(const std::array<quint8, 8>& baytlar);
