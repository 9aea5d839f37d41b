#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class GridTable;

// The working list of the ranked lists: one row per student of the working exam, 42 columns that
// every ranked-list layout reads. Columns (1-based):
//   1 number, 2 class, 3 name (surname first when asked), 4/5 Türkçe right/wrong,
//   6/7 Sosyal or Tarih, 8/9 Coğrafya, 10/11 Matematik, 12 FM score, 13 TM score, 14 total net,
//   19/20 class and exam rank by FM, 21/22 by TM, 23 school, 24 surname, 25 KTT score,
//   26/27 branch rank by FM/TM, 28 branch, 29/30 Geometri, 31/32 Fen or Fizik, 33/34 Kimya,
//   35/36 Biyoloji, 37 private-school score, 38 phone, 39/40 Yabancı Dil, 41/42 Din Kültürü,
//   43 "1" for a student listed who did not sit (the list of the registered ones), else empty:
//   such a line is printed, but no average, count or branch of the list takes it.
namespace siraliliste {
constexpr int SutunSayisi = 43;
constexpr int No = 1, Sinif = 2, AdSoyad = 3, FmPuan = 12, TmPuan = 13, ToplamNet = 14, SinifSiraFm = 19,
              SinifSiraTm = 21, Okul = 23, Soyad = 24, KttPuan = 25, Sube = 28, OzelPuan = 37, Telefon = 38,
              Girmedi = 43;
} // namespace siraliliste

// What the ranked-list window's controls say when the list is built.
struct SiraliListeSecimi {
    bool sinavaGirmeyenler = false;  // chkSinavaGirmeyen: students without an answer record too
    QString basNo, bitNo;            // number range, read by NumaraSiniri; blank: no bound
    QString basSinif, bitSinif;      // class range; empty sets no bound
    QString basPuan, bitPuan;        // score range with the decimal comma; 0 sets no bound
    bool fmPuani = false;            // Option1: the score range applies to the FM score
    bool tmPuani = true;             // Option2: to the TM score
    bool sekizDers = false;          // Option3(1): the eight-course column layout
    bool soyadOnce = false;          // siralama(5): the name column shows the surname first
    bool genelSiraYok = false;       // chkGnlSira: the exam and branch ranks stay empty
    bool telefonSecimi = false;      // CmbTelefon is shown: the phone comes from the linked program
    int telefonKaynagi = -1;         // CmbTelefon's index (-1 none chosen)
};

// The ten phone sources of the phone list, in the order the window lists them.
QStringList TelefonKaynaklari();

// Gives the grid the 43 columns of the working list (numbers, scores and the total net compare
// as numbers when sorted) and no rows.
void SiraliListeTablosuHazirla(GridTable& spread);

// Empties the grid and fills it with the students of the working exam. filtresiz: no filters
// (the window learns the exam's classes this way); otherwise the number, class and score ranges
// apply. `ilerle` is called once per row written. Opens the exam database when it is closed and
// closes it at the end. A failure goes to the common error report; the rows written so far stay.
void Ogrencigetir(GridTable& spread, const SiraliListeSecimi& secim, bool filtresiz,
                  const std::function<void()>& ilerle = {});

// The classes the class boxes offer: those of the working exam's students who sat, each within
// its branch where there are several (SinifSecenekleri), the range of a choice ordered alike.
QStringList SiraliListeSiniflari();

// The total net of one result row, as column 14 shows it ("19,4"): each of the ten courses'
// nets rounded to a tenth before it is added.
QString ToplamNetMetni(const std::function<double(const QString& alan)>& sayi, int netDegeri);
