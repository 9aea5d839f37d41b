#pragma once

// Values as long as schools really give them, for the layout tests that render every text a
// layout prints and check that each finds room in its box.

#include <QString>

namespace uzun {
inline const QString Okul = QStringLiteral("Özel Bilge Kağan Anadolu ve Fen Liseleri");    // 40 characters
inline const QString Aciklama = QStringLiteral("2026-2027 I. Dönem 13. LGS Deneme Sınavı"); // 40
inline const QString Ad = QStringLiteral("Ece Nur Yıldırım Karaosmanoğlu");               // 30
inline const QString Sinif = QStringLiteral("8 A Şubesi");                                // 10
} // namespace uzun
