#pragma once

#include <QList>
#include <QString>

#include <array>

namespace db { class Database; }
struct DersKaydi;

enum class AnahtarKopyasi {
    Kopyalandi,
    KaynakYok,            // no database at the path: nothing done
    SoruSayilariFarkli,   // the courses' question counts differ: nothing copied
    UymayanSira,          // the key it would leave has places that do not fit: nothing copied
    KaynakBos,            // the source's key has no row: nothing to copy
};

// Copies the answer key of the exam database at `kaynakYol` (opened read-only) into the Kitap
// table of `hedef`, in one transaction, after checking the source's question counts in course
// order against `dersler` (a Null count counts as no difference; a source with more course rows
// than `dersler` has entries fails with PlatformError 9). Each source row edits the target row of
// its course, booklet order and question number, or is added; `konularHaric` leaves the topic
// columns alone, else each topic takes its code in the target's pool (GelenKonuKodu). Outcome
// links are not copied. Texts are stored trimmed and Null stays Null.
// The key the copy leaves is read as the marking reads it (IsaretlemeAnahtariniOku, against the
// target's question counts and `kitapcikVar`) for the courses the copy brought rows for: when
// their places do not fit, or a course of them has no questions, nothing is copied and `red`
// names the faults. A course it brought no rows for keeps the rows it had, as a key still being
// typed may. Other errors reach the caller with nothing copied.
AnahtarKopyasi CevapAnahtariniKopyala(db::Database& hedef, const QString& kaynakYol, const QList<DersKaydi>& dersler,
                                      bool konularHaric, const std::array<quint8, 5>& kitapcikVar, QString& red);
