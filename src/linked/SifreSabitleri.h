#pragma once

#include <QString>

#include <array>

// The constants of the linked programs' field cipher. All of them derive from one seed setting,
// so every reader and writer of a site agrees; a different seed gives different constants.
struct SifreSabitleri {
    QString tohum;
    // 69 distinct symbols: digits, small and capital letters and seven marks.
    QString semboller69;
    // The 64 Base64 symbols in the order of the base alphabet.
    QString temelAlfabe;
    // Types 1 to 50: a permutation of the positions 1..64 of the base alphabet each.
    std::array<std::array<qint16, 64>, 50> alfabeSiralari;
    // Cipher types 1 to 5: ten two-digit payload positions each ("0307...").
    std::array<QString, 5> rakamPozisyonlari;
    // Key texts 1 to 10, stored encoded over the alphabet of their own number (86 symbols).
    std::array<QString, 10> anahtarMetinleri;
    // The key of the block functions.
    quint64 blokAnahtari = 0;
};

// The constants of the seed set in "ayarlar.ini" (built again when the setting changes).
const SifreSabitleri& sifreSabitleri();
