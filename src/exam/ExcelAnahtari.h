#pragma once

#include <QList>
#include <QString>

#include <array>

class GridTable;
class SpreadsheetReader;
namespace db { class Database; }

// A key spreadsheet has no header row: sheet row r is the r-th question over the used courses
// in print order. Column A names the course; B to D hold the topic and booklet A's place and
// letter; E-F, G-H and I-J the place and letter in booklets B, C and D.
struct AnahtarDersi {
    QString ad;
    int soruSayisi = 0;
};
// The used courses in print order (course-code order).
QList<AnahtarDersi> AnahtarDersleri(db::Database& vt);
// Booklets A to D in use by the exam's settings row (index 1-4).
std::array<bool, 5> AyarlardakiKitapciklar(db::Database& vt);
// True when each course takes exactly its question count of rows, column A holding the
// course name exactly (case and blanks count). Extra rows after the last course are allowed.
bool ExcelDersleriUyuyor(const SpreadsheetReader& sayfa, const QList<AnahtarDersi>& dersler);
// How many characters the key's text columns hold (0: any number): the topic name (k_konu of
// the key and KonuAd of the topic the save finds or adds) and the letter of booklets A-D
// (k_cevap_A-D, index 1-4).
struct AnahtarSinirlari {
    int konu = 0;
    std::array<int, 5> cevap{};
};
AnahtarSinirlari AnahtarSinirlariniOku(db::Database& vt);
// The refusal that names the first cell the fill would take and the save could not store: a
// topic or letter longer, without the blanks around it, than its column holds. Empty when
// every cell fits. Cells are looked at in the order the fill takes them.
QString SigmayanExcelHucresi(const SpreadsheetReader& sayfa, const QList<AnahtarDersi>& dersler,
                             const std::array<bool, 5>& kitapciklar, const AnahtarSinirlari& sinirlar);
// The refusal that names the first place cell (C, E, G, I of the booklets in use, in the order the
// fill takes them) that is filled but no whole number ("3.7", "2,5", "9e4"): rounded or cut it
// would be another question's place. Empty when every place is one.
QString TamOlmayanExcelYeri(const SpreadsheetReader& sayfa, const QList<AnahtarDersi>& dersler,
                            const std::array<bool, 5>& kitapciklar);
// Writes the key grid's rows from the sheet's rows, only the columns of the booklets in use;
// cell texts are taken unchanged, but for the places, which go in as the whole numbers they are
// ("1.000" as 1000). A row whose topic name changes loses its topic code, so that
// the save takes the topic by its new name.
void ExcelAnahtariniYaz(const SpreadsheetReader& sayfa, const QList<AnahtarDersi>& dersler,
                        const std::array<bool, 5>& kitapciklar, GridTable& grid);
