#pragma once

#include "core/CevapDuzeniMetni.h"
#include "scoring/KitapcikSiralari.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

namespace db { class Database; }

// The layout an answer string is stored under (core/CevapDuzeniMetni.h) as the scoring reads it.

// The layout of the exam's counts of today (SiraDersleri).
QVariant CevapDuzeni(const QVector<SiraDersi>& dersler);
// The sum of those counts: the length of a string read under them.
int CevapUzunlugu(const QVector<SiraDersi>& dersler);

// Whether the answers table of `sinavDb` keeps the layout (a database made before it did not).
bool CevapDuzeniTutulur(db::Database& sinavDb);
// The two columns every reader of stored answers selects, the string then its layout: the layout
// column, or Null from a table that keeps none.
QString CevapVeDuzeniSutunlari(db::Database& sinavDb);

// The one judgement of every path that cuts stored answer strings by today's counts, student by
// student, and the refusal of those that do not read. A row of blanks (a student registered but
// never read) reads under any layout. A string stored with its layout reads when every course's
// count is today's. A string stored without one (before the layout was kept, or by hand) reads
// when its length is the sum of today's counts: one longer or shorter was read under other counts.
class CevapDuzeniDenetimi {
public:
    explicit CevapDuzeniDenetimi(const QVector<SiraDersi>& dersler);
    // Whether the student's string reads under today's counts; when not, he is named in red().
    bool okunur(const QString& numara, const QString& cevap, const QVariant& duzen);
    // The courses changed since, the students named and the two ways out; empty when all read.
    QString red() const;

private:
    QVector<SiraDersi> m_dersler;
    std::array<int, 11> m_bugun{};
    int m_toplam = 0;
    QStringList m_degisenDersler, m_eskiDuzenliler, m_uymayanlar;
};
