#pragma once

// Values as long as schools really give them, for the layout tests that render every text a
// layout prints and check that each finds room in its box.

#include <QString>

namespace uzun {
inline const QString Okul = QStringLiteral("Özel Bahçeşehir Fen ve Teknoloji Lisesi");     // 39 characters
inline const QString Aciklama = QStringLiteral("2026-2027 I. Dönem 13. LGS Deneme Sınavı"); // 40
inline const QString Ad = QStringLiteral("Ece Nur Yıldırım Karaosmanoğlu");               // 30
inline const QString Sinif = QStringLiteral("8A-SAYISAL"); // 10, with a digit: text all the same
inline const QString SinavKodu = QStringLiteral("LGS2026-DENEME-03"); // 17
inline const QString Sira = QStringLiteral("12345/23456"); // a five-digit rank of a five-digit count
inline const QString Puan = QStringLiteral("412,350");
} // namespace uzun
