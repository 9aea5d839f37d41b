#pragma once

#include <QString>
#include <QVariant>

// The one road to every settings file of the program. mode "GET" reads (an empty text for
// a missing file, section or key), "WRITE" writes (any letter case); bad arguments give
// "Mode Hatası", "Secname Hatası", "Keyname Hatası" or "ERROR KeyValue" in that order of
// checks. A value read is at most 254 characters.
QString IniOkuYaz(const QString& mode, const QString& dosya, const QString& bolum,
                  const QString& anahtar, const QVariant& deger = QVariant());
