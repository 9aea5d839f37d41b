#pragma once

#include <QString>

// The last split of AdSoyadAyir: the given names and the surname.
inline QString AyrilanAd;
inline QString AyrilanSoyad;

// Splits a full name at its last blank: AyrilanAd gets what stands before it, AyrilanSoyad
// what follows. A single word leaves both empty.
void AdSoyadAyir(const QString& adSoyad);

// The name with the Turkish genitive suffix chosen by its last vowel (Ahmet'in, Ayşe'nin,
// Oya'nın); in capitals when `buyukHarf` (AHMET'İN). A name without a vowel is unchanged.
QString IyelikEkiEkle(const QString& ad, bool buyukHarf = false);
