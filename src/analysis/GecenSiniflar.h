#pragma once

#include "core/SinifSecenekleri.h"

#include <QString>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3_stmt;

// The key of two text columns of a row as stored, into `anahtar`: no two pairs of stored values
// (Null apart from an empty text) share one.
void CiftAnahtari(sqlite3_stmt* st, int ilk, int ikinci, std::string& anahtar);

// The (branch, class) pairs of the students' rows as one pass reads them, each distinct stored
// pair given a place the first time it passes, and the class list of those pairs made after the
// pass. A pass over the rows of the students who sat needs no reading of its own for the class
// list: its pairs are those the list would read from the same students.
class GecenSiniflar {
public:
    // The place of the row's stored pair, 0 for the first pair seen, then 1, ...
    size_t yer(sqlite3_stmt* st, int subeSutunu, int sinifSutunu);
    size_t sayi() const { return m_metinler.size(); }
    // The stored branch and class of a place (Null as a null text), as the row gives them.
    const std::pair<QString, QString>& cift(size_t yer) const { return m_metinler[yer]; }
    // The class list of the pairs seen, as SinavSiniflari reads it from the same students.
    SinifSecenekleri secenekler() const;

private:
    std::vector<std::pair<QString, QString>> m_metinler;
    std::vector<std::pair<SinifSecenekleri::KayitliMetin, SinifSecenekleri::KayitliMetin>> m_ciftler;
    std::unordered_map<std::string, size_t> m_yerler;  // a pair's key bytes, its place
    std::string m_anahtar;
};
