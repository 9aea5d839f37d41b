#pragma once

#include <QString>
#include <QVariantMap>

#include <memory>

#include "platform/db/Recordset.h"

namespace db { class Database; }

// The years that have start-up rows, one row each (a Null year belongs to none).
QString YilListesiSorgusu();
// Every start-up row of a year that holds an active exam, as the year lists of the new-exam
// window and the catalogue rebuild read them.
QString AktifYilSatirlariSorgusu();

// An exam's used courses (a question count above 0), every column, in the order every window
// shows them: course-code order. A course's order number is its place in this list (1, 2, 3 ...),
// as the question-count save stores it in Sr_SiraNo; readers count it rather than read it, so an
// exam whose stored numbers are empty (copied from an earlier exam by an older version) reads as
// one whose courses were typed by hand.
QString KullanilanDerslerSorgusu();

// The year's active row of the start-up database: its row with the highest Sb_SinavNo.
std::unique_ptr<db::Recordset> YilinAktifSatiri(db::Database& startup, const QString& yil, bool guncellenebilir);

// The exam a year's list of defined exams offers first: in the working year the exam the program
// works on while its database is there (from a command line the one the line names, which the
// year's row need not name), otherwise the year's stored working exam; empty when there is none. Reading the year's row
// opens the start-up database when it is closed and closes it again; a failure goes to the common
// error report as `rutin` and offers none.
QString YilinSunulanSinavi(const QString& yil, const QString& rutin);

// Makes `sinavNo` the active exam of `yil`: edits the year's active row in place (or adds it when
// the year has none), writing Sb_Yil, Sb_SinavNo and the given further columns (the institution
// columns, and for the settings window the SMS columns). Opens the start-up database when it is
// closed and leaves it open for the caller's protocol. Errors reach the caller.
void YilinAktifSinaviniKaydet(const QString& yil, qint32 sinavNo, const QVariantMap& digerAlanlar = {});

// KTT.ini in the data root: topic-scan options keyed by the exam number alone (no year).
QString KttIniOku(const QString& bolum, const QString& anahtar);
// Throws AyarDosyasiHatasi when KTT.ini cannot be written.
void KttIniYaz(const QString& bolum, const QString& anahtar, const QString& deger);
// Writes only when the key is empty, so a value set by hand is never replaced.
void KttIniBossaYaz(const QString& bolum, const QString& anahtar, const QString& deger);
// "ACIKLAMA" n reads as the number 1: a single-course topic-scan (KTT) exam. The one reader of
// that key for every caller.
bool KttSinaviMi(qint32 sinavNo);
// Both "ACIKLAMA" n and "TAVANAYAKLAS" n are "1": scores are pulled toward the ceiling.
bool KttTavanaYaklasir(qint32 sinavNo);
