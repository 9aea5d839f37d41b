#pragma once

#include <QStringList>
#include <QString>

class GridTable;
namespace chart {
class ChartModel;
}
namespace db {
class Database;
}

// How many students of each ticked class have a score inside the pass band, without any widget.
// The counts grid `spread` gets one row per class in class order: the class, the count inside,
// the count outside and the share inside in per cent ("." as the point, at most three decimals).
namespace sinifbasari {
enum { Sinif = 1, Basarili = 2, Basarisiz = 3, Yuzde = 4, SutunSayisi = 4 };
}

// The share of `basarili` in `toplam` in per cent, three decimals with a half away from zero,
// trailing zeros left out (2 of 3: "66.667"; 1 of 64: "1.563"; 1 of 2: "50").
QString BasariYuzdesi(qint64 basarili, qint64 toplam);

// Counts the students of exam `sinavNo` in the classes of `siniflar` (each a row named as given,
// a class within its branch as SinifAdlariniOku names it, its students those of its group,
// GrupAnahtari) whose `puanSutunu` lies between `alt` and `ust`, both ends included; a missing
// score is outside. The rows come by branch, then class.
void SinifBasariSay(GridTable& spread, db::Database& vt, int sinavNo, const QString& puanSutunu, double alt,
                    double ust, const QStringList& siniflar);

// The two series "Başarılı" (the share) and "Başarısız" (100 less it) of every class row, on a
// fixed scale of 0 to 100. The window labels a row "8A '(% 66,67)'", the printed page
// "8A Sınıfı  (Başarı ; % 66,67)".
void SinifBasariGrafigi(chart::ChartModel& kart, GridTable& spread, bool rapor);
