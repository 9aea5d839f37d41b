#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace db { class Database; }

// The settings of an earlier exam that a new exam takes over into the new-exam window.
struct AktarilanAyarlar {
    QString kurum, sehir, ilce, mudur, mudurYardimcisi, aciklama;
    QString yanlis;                  // "3" when the source holds none
    int hesaplamaSekli = 0;
    std::optional<bool> kitapB, kitapC, kitapD;   // nothing: the box keeps its state
};

// The first settings row of `kaynak`, or nothing when the table is empty. A calculation method
// outside 0 to 2 has no entry in the window's list: PlatformError 380.
std::optional<AktarilanAyarlar> AktarilacakAyarlariOku(db::Database& kaynak);

// Empties the nine constant tables of `hedef` (question counts, score and shortcut constants,
// comments, success bands, topics, topic comments, exam code) and refills each from `kaynak`,
// by column name. The copy leaves `hedef` as if its courses and constants had been typed there:
// the courses are written as the question-count save writes them (the used ones numbered in
// course-code order, the answer key fitted to the counts), and a column a table does not take
// keeps what the working copy held (the template's, as a new exam has it). Errors reach the
// caller; tables already done stay done.
void SabitTablolariniAktar(db::Database& kaynak, db::Database& hedef);
// The tables SabitTablolariniAktar refills, in its order.
QStringList AktarilanSabitTablolari();

// The exam code (upper group followed by lower group) of `vt`, or nothing without a code row.
std::optional<QString> SinavKoduOku(db::Database& vt);

// Appends the linked programs of `kaynak` to those of `hedef`, the first three columns by position.
void BagliProgramlariEkle(db::Database& kaynak, db::Database& hedef);
