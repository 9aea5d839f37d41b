#pragma once

#include "core/TypedNumbers.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace db { class Database; }
struct DersKaydi;
struct SinavAlanDegeri;

// The catalogue of named optical sheet layouts in the start-up database: one OptikFormlar row per
// layout and 19 OptikFormAlanlar rows per layout, one per field order number. A field runs from
// its first to its last character column of a data-file line, both 1-based and included; a
// column of 0 means the field has no place on the line. Errors of the database reach the caller.

// One layout as the layout list shows it.
struct OptikFormKaydi {
    qint32 FormID = 0;      // 0 when the stored identifier is not a number
    QString FormAd;         // trimmed; empty for Null
    bool Varsayilan = false;
};

// Every layout, default layouts first, then by FormID.
QList<OptikFormKaydi> OptikFormlariOku(db::Database& startup);
// The entry the list preselects: the last default layout in list order, else the first entry;
// -1 for an empty list.
int VarsayilanFormSirasi(const QList<OptikFormKaydi>& formlar);

// One field row of a layout, values as stored (Null kept).
struct OptikFormAlani {
    QVariant AlanAktif, AlanAd, AlanBaslama, AlanBitis, AlanID, AlanSira;
};

// The field rows of a layout in order-number order.
QList<OptikFormAlani> OptikFormAlanlariOku(db::Database& startup, qint32 formId);

// The layout editor's field grid has 18 rows: rows 1 to 9 take the first nine field rows as they
// come, rows 10 to 18 the course fields by order number, chosen and captioned by the course family
// (besDers 1: the six-course family). Where field row number `sayac` (from 1) of a layout goes,
// and the caption it is shown under; nothing for a row the family does not show.
constexpr int EditorSatirSayisi = 18;
struct EditorYeri {
    int satir = 0;
    QString ad;
};
std::optional<EditorYeri> EditorYeriBul(int sayac, const OptikFormAlani& alan, quint8 besDers);

// One grid row of the editor as the save reads it back.
struct EditorSatiri {
    QString aktif;      // check box text: "1" ticked, "0" clear
    QString ad;         // caption in column 2
    QString baslama;    // column 3 as typed
    QString bitis;      // column 4 as typed
    QString uzunluk;    // column 5
    QString alanId;     // column 6, empty when the row holds no field
};

// The refusal text of the course-length check, or nothing when every active course row (grid
// rows 10 on, `satirlar` index 0 = grid row 1) is as long as its course has questions. A course
// that the exam's course list does not hold counts as having no questions.
std::optional<QString> DersUzunlukHatasi(const QList<EditorSatiri>& satirlar, quint8 besDers,
                                         const QList<DersKaydi>& dersler);

// A first or last column as typed, read as every typed whole number is, within the stored Integer
// column; an empty one is 0.
OkunanSayi KolonOku(const QString& metin);

// The refusal text for the first field row (grid order) whose first or last column is filled but
// no whole number of the stored Integer column ("1,5", "2.5", "9e4", "4x", "99999"), naming the
// field, its grid row and the text: a place rounded, cut or wrapped to fit would not be the one
// the user typed. Empty columns pass here (they are 0).
std::optional<QString> KolonSayisiHatasi(const QList<EditorSatiri>& satirlar);

// The refusal text for the first active field (grid order) that a reading could not cut from a
// line: a first column below 1 (empty or 0 included) or a last column before the first. Nothing
// when every active field has its place; rows without a field are passed over.
std::optional<QString> AlanKonumuHatasi(const QList<EditorSatiri>& satirlar);

// Stores the flag and columns of every grid row into the field row its AlanID names; an active
// row with a first or last column of 0 is stored inactive with both columns 0.
void OptikFormAlanlariniYaz(db::Database& startup, const QList<EditorSatiri>& satirlar);

// The grid rows as the exam's field map takes them (index 0 = grid row 1): the flag for a check
// box text of exactly "1", the columns as the same whole numbers the layout stores.
QVector<SinavAlanDegeri> HaritaSatirlari(const QList<EditorSatiri>& satirlar);

// Makes the layout the only default layout.
void VarsayilanFormYap(db::Database& startup, qint32 formId);

// Deletes the layout and its field rows, in one transaction.
void OptikFormSil(db::Database& startup, qint32 formId);

// Copies the layout with its field rows under the name as typed. Nothing is made, and nothing is
// returned, when the trimmed name is empty or a layout of that name (letter case ignored) exists.
// Returns the new layout's FormID. The layout and its rows are written in one transaction.
std::optional<qint32> OptikFormKopyala(db::Database& startup, qint32 kaynakFormId, const QString& yeniAd);
