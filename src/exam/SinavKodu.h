#pragma once

#include <QString>

#include <optional>

namespace db { class Database; }

// The exam code of an exam database: an upper group of letters and a lower group of digits,
// kept in the first row of the table SinavKodu.

// The lower group as stored: one to three digits get leading zeros to three ("7" -> "007"); an
// empty text stays empty. Anything else (a sign, a fraction, an exponent, a fourth digit, a
// letter) is no lower group: nothing, and the editor refuses it by the field's name.
std::optional<QString> AltGrupBicimle(const QString& yazilan);

// The refusal of such a text: "Sınav Alt Grubu en çok üç rakamdan oluşmalıdır.".
QString AltGrupReddi();

// Writes both groups into the first row, adding the row when the table is empty.
void SinavKoduYaz(db::Database& sinav, const QString& ustGrup, const QString& altGrup);
