#pragma once

#include <QString>
#include <QStringList>

// The address book of the mail windows: "email.lst" in the data root, section "E-Mail", one
// name and address per line ("name=address"). Entries are only ever added or replaced.

QString AdresDefteriDosyasi();

// The names in file order: the text before the first "=" of every line that holds one, as it
// stands (not trimmed). The file is read as plain lines, so section headers are not told apart.
QStringList AdresDefteriAdlari();

// The address stored under the name (letter case ignored); empty when the name is absent. An
// empty name gives the settings reader's refusal text, as every settings look-up does.
QString AdresDefteriAdresi(const QString& ad);

// Stores the address under the name, replacing the name's earlier address. An empty name or
// address writes nothing.
void AdresDefterineYaz(const QString& ad, const QString& adres);
