#pragma once

#include "platform/grid/GridTypes.h"
#include "scoring/KitapcikSiralari.h"

#include <QString>
#include <QVector>

#include <array>

class GridTable;
namespace db { class Database; }

// Columns of the answer-key grid: one row per question, the courses one after another.
namespace ck {
enum Sutun {
    DersAdi = 1, DersKodu, Konu, KonuKodu, KitapA, CevapA, KitapB, CevapB, KitapC, CevapC, KitapD, CevapD,
    EskiCevapA, Kazanim, KazanimGuid, SutunSayisi = KazanimGuid
};
// Place column of booklet 1..4 (A..D); its letter column is the next one.
constexpr int sira(int kitapcik) { return KitapA + 2 * (kitapcik - 1); }
const QStringList& harfler();
} // namespace ck

GridDesign CevapAnahtariTasarimi();

// The whole number of a key cell (a place, a course code): 0 when the cell is empty or holds no
// whole number that an int holds, so a fraction or an overflowing place is never cut to another.
int AnahtarSayisi(const QString& metin);

// One row per question of every used course in course-code order, courses in alternating colours,
// each place cell of booklets B to D offering 1 to the course's question count.
void CevapSatirlariniKur(db::Database& vt, GridTable& grid);
// Fills the rows from Kitap: the q-th row of a course shows its stored question q.
void CevapAnahtariniOku(db::Database& vt, GridTable& grid);
// Saves the grid: brings its topics into line with Konular (KonulariEsitle), then replaces
// every stored key row by the grid's rows; an empty B-D place is stored as the booklet-A number.
// All in one transaction: a failure leaves every table, and the grid's topics, as they were.
void CevapAnahtariniKaydet(db::Database& vt, GridTable& grid);

// The grid's booklet places of the booklets in use that do not fit their course (its rows are its
// questions). An empty place is no place yet; when `kaydedilecek`, it is the booklet-A number, as
// the save stores it, unless a typed place holds that number: then the question has no place.
QVector<SiraHatasi> IzgaraSiraHatalari(const GridTable& grid, const std::array<quint8, 5>& kitapcikVar,
                                       bool kaydedilecek);
// The rows of the key grid copied into another grid of the same design, to try an import on.
void CevapAnahtariKopyala(const GridTable& kaynak, GridTable& hedef);

// The message for the first empty letter (or B-D place of a booklet in use), or an empty text.
QString BosCevapBul(const GridTable& grid, const std::array<quint8, 5>& kitapcikVar);


// Carries the row's booklet-A letter (Turkish upper case, a blank when empty) into the letter
// cells of booklets B to D in use.
void DigerKitapcikCevaplariniYaz(GridTable& grid, int satir, const std::array<quint8, 5>& kitapcikVar);
// Keeps one booklet's places of the row's course free of clashes: a clashing row takes the
// lowest free place, and the letters follow the places.
void KitapcikSirasiniIsle(GridTable& grid, int sutun, int satir);

// Topics of the key.
struct KonuKaydi {
    QString kod;
    QString ad;
};
// Topics of the course whose name (adla) or code begins with the text (basindan, letter case
// ignored) or equals it (a code letter for letter); the text is taken without blanks around, and
// an empty one finds none.
QVector<KonuKaydi> KonulariBul(db::Database& vt, const QString& dersKodu, const QString& metin, bool adla,
                               bool basindan);
// The code of the course's topic with that name; a new topic is added under a new code made
// from the course name (YeniKonuKodu) when there is none.
QString KonuKoduBulVeyaEkle(db::Database& vt, const QString& dersKodu, const QString& dersAdi, const QString& konuAdi);
// Topic codes made from a course name: its first seven characters without blanks around.
QString KonuKoduOneki(const QString& dersAdi);
// Brings every row's topic into line with Konular and carries names into Kitap and KonuYorum;
// a row that has a topic name but no code takes the topic by its name (found or added).
void KonulariEsitle(db::Database& vt, GridTable& grid);
QString KonuKoduGetir(db::Database& vt, const QString& dersKodu, const QString& konuAdi);
// Adds the topic to the course's pool under a new code made from the course name (YeniKonuKodu).
void KonuOlustur(db::Database& vt, const QString& dersKodu, const QString& dersAdi, const QString& konuAdi);
