#pragma once

#include <QStringList>

// The enciphered columns of the linked student program's records, by layout (0 the older, any
// other value the newer) and field-group position. An empty name names no column.
const QStringList& SifreliAlanlar(int duzen, int konum);
// The columns that carry a second layer; a list of one element has none.
const QStringList& CiftSifreliAlanlar(int duzen, int konum);
