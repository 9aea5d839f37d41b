#pragma once

#include "scoring/Isaretleme.h"
#include "scoring/KitapcikSiralari.h"

#include <QString>
#include <QStringView>
#include <QVector>

#include <array>

namespace db { class Database; }

// The answer key as every path that marks answers or copies a key reads it: the stored key rows
// of key set 4 (Kitap), their places checked against the question counts in the booklets in use,
// and the key whole: every course with questions has its rows, and no course without questions
// has any. A key that does not fit is not read: `hatalar` names the faults and `tablo` stays
// empty, so no answer is marked against a letter of another place or course. Each letter stands
// under its course code and place, so no path takes a course's key by its position among all.
struct IsaretlemeAnahtari {
    QVector<SiraHatasi> hatalar;
    // Per booklet and course the key letter of each place, in upper case.
    AnahtarTablosu tablo;
    // The same letters as they are stored (Null as empty, blanks kept), for the export that shows
    // the key as it was typed.
    AnahtarTablosu kayitli;

    // Read for marking the stored students' answers: the students whose booklet cannot be read
    // (OkunamayanKitapcikMetni), empty when all can.
    QString kitapcikRed;
    // Read for marking the stored students' answers: the students whose answer string does not
    // read under the exam's question counts of today, and the courses changed since
    // (CevapDuzeniDenetimi), empty when every string reads.
    QString duzenRed;

    bool uygun() const { return hatalar.isEmpty() && kitapcikRed.isEmpty() && duzenRed.isEmpty(); }
    // The places that do not fit and "Cevap anahtarı düzeltilmeden değerlendirme yapılamaz.";
    // with a key that fits, the refusals of the students' answer layouts and booklets.
    QString redMetni() const;
};

// The working exam's key from `sinavDb`, checked against its question counts (SoruSayilari).
// Errors reach the caller.
IsaretlemeAnahtari IsaretlemeAnahtariniOku(db::Database& sinavDb, const std::array<quint8, 5>& kitapcikVar);
// The working exam's key as above, for marking the stored students' answers: each student's
// booklet of every course with questions must read too (`kitapcikRed`). Errors reach the caller.
IsaretlemeAnahtari OgrenciAnahtariniOku(db::Database& sinavDb, const std::array<quint8, 5>& kitapcikVar);

// Whether `kitapcik` (1 to 4) is a booklet whose key holds the course `dersKodu`: a student's
// booklet of a course is marked only against such a key.
bool KitapcikAnahtariVar(const AnahtarTablosu& tablo, int kitapcik, int dersKodu);

// Whether a stored answer string holds no mark (only blanks, or nothing): a blank sheet, read
// but unmarked.
bool BosKagit(QStringView cevap);
// Another exam's key from its database, checked against its own question counts and booklets
// (SabitBilgiler), for marking its stored students' answers: their booklets are checked as
// OgrenciAnahtariniOku checks them. Errors reach the caller.
IsaretlemeAnahtari DigerSinavAnahtariniOku(db::Database& sinavDb);
// The key of `anahtarDb` (another exam's, to be copied), checked against the courses of the exam
// that takes it. Errors reach the caller.
IsaretlemeAnahtari IsaretlemeAnahtariniOku(db::Database& anahtarDb, const QVector<SiraDersi>& dersler,
                                           const std::array<quint8, 5>& kitapcikVar);

// The check of a window before it marks the stored answers with the working exam's key: true
// when the key's places fit and every student's booklet reads (OgrenciAnahtariniOku); otherwise
// the refusal stands in a "Dikkat" box and false is returned. Opens the
// exam database when it is closed and closes it again then. Errors reach the caller.
bool CalismaAnahtariUygun();
