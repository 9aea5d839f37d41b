#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace cipher { class BlokSifre; }

// The primitives of the linked programs' field cipher: numbered 64-symbol alphabets, the
// four-to-three symbol decoding over them, the 4-character block cipher and the key texts.
// Bytes and characters meet through code page 1254, one byte a character.

// Type 0 the base alphabet, 1 to 50 their own orders, above 50 the order of type 50, below 0 empty.
QString AlfabeOlustur(qint32 tip);
// The 64 symbols whose place k+1 holds the base alphabet's symbol at position pozisyonlar[k].
QString SirayaGoreAlfabe(const std::array<qint16, 64>& pozisyonlar);
// The 0-based place of a one-character symbol in the base alphabet or in the alphabet of a
// type; -1 for an empty symbol or one the alphabet does not hold.
qint32 TemelSembolSirasi(const QString& sembol);
qint32 TipSembolSirasi(const QString& sembol, qint32 tip);

// Four symbols to three characters over the alphabet of the type. A group whose second, third or
// fourth symbol is missing or foreign gives fewer characters; the first symbol is never tested.
QString OzelBase64Coz(const QString& metin, qint32 tip);
// Its inverse, for the side that writes records: three characters to four symbols, a last
// group of one or two characters to two or three symbols, no padding.
QString OzelBase64Kodla(const QString& metin, qint32 tip);

// Mode 1 enciphers, any other mode deciphers, four characters at a time; variant 1 adds the
// second stage. The text is padded with code 0 to a multiple of four, and the padding stays.
// A failure of the block functions is shown ("ÖNEMLİ HATA") and raised as error -1.
QString Q_SIFRELE_TEXT(const QString& metin, qint32 mod, quint8 varyant);
QString DllBlokCoz(const QString& metin, quint8 varyant);

// The decoded key text of number 1 to 10 (64 characters); empty for any other number.
QString AnahtarMetniGetir(qint32 no);

// The block functions in use (our own keyed functions unless a test installs others); install
// returns the functions it replaces (nullptr: back to our own).
cipher::BlokSifre& BlokSifresi();
cipher::BlokSifre* BlokSifresiKur(cipher::BlokSifre* sifre);
