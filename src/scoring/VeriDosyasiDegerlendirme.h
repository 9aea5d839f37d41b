#pragma once

#include <QStringList>

class BellekListesi;
struct AlanHaritasi;

// The evaluation of an optical data file without the conversion window: the lines become control-
// list rows, which are marked, scored, stored and ranked against the working exam. For batch
// runs and for checking the engine end to end.

// Each line cut by the field map into a new control-list row: number, class, branch, name,
// booklet, gender, identity number, phone and institution trimmed, the answer fields as they stand.
void VeriSatirlariniListeyeAl(const QStringList& satirlar, const AlanHaritasi& harita, bool besDers, BellekListesi& liste);

// Why a run did not start. Nothing is written when it is refused.
enum class DegerlendirmeRed {
    Yok,
    SinirYok,              // the four score limits are not all above 0
    HataliNumara,          // a number that is not numeric, is 0, or comes twice
    KullanilmayanKitapcik, // a booklet the exam does not use
    UymayanSira,           // a place of the key that does not fit (IsaretlemeAnahtariniOku)
};

// Key rows (key set 4) of the verbal courses (grup 1: codes 1, 7 and 8) or the numerical ones
// (grup 2: codes 2 to 6 and 9) in the open exam database.
qint16 GrupAnahtarSayisi(quint8 grup);

// The rows' key counts of the answer record: grup 1 and grup 2.
std::pair<qint16, qint16> AnahtarSayilari();

// Reads the lines into `liste` (which starts empty) and evaluates them for the working exam (its settings, courses,
// constants, field map and key as stored). The exam database is left open.
DegerlendirmeRed VeriDosyasiniDegerlendir(const QStringList& satirlar, BellekListesi& liste, bool ktt,
                                          bool ortalamaSapma = false);
