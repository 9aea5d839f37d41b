#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace db { class Database; }

// The net ranges of one course (table Yorumlar) with their comments.
struct NetAraligi {
    QString alt, ust, aciklama; // cell texts as typed
};

// One entry of the course list: the courses with questions in code order, then "GENEL" (code 5,
// no question count).
struct YorumDersi {
    QString ad;
    QString kod;
    QString soruSayisi;
};
QList<YorumDersi> YorumDersleri(db::Database& vt);

QList<NetAraligi> YorumlariOku(db::Database& vt, int dersKodu);
// Replaces the course's stored list by the ranges whose two limits are both filled, numbered
// 1, 2, 3 … in order. All or nothing: a failure leaves the stored list as it was.
void YorumlariYaz(db::Database& vt, int dersKodu, const QList<NetAraligi>& araliklar);

// A net limit as typed, read as every decimal field reads it (Regional::parseDecimal: "5,5",
// "5.5", "1.500" is 1.5, ".5" is 0.5). Nothing for any other text: "10.5.1", "9e4", "12a".
std::optional<double> NetSiniri(const QString& metin);
// The refusal of the first limit (row order) that is filled but no number, naming its row (from 1)
// after `onEk`; empty when every filled limit is a number.
QString SayiOlmayanSinir(const QList<NetAraligi>& araliklar, const QString& onEk);

// Tidies and checks a course's ranges before a save. First removes every range whose two
// limits are both empty or both "0.00" (this stays done whatever follows). Then refuses a filled
// limit that is no number (`reddet` hears why; false), and, for each complete range, asks `sor`
// each question whose condition holds (a limit above the question count, a range that does not
// rise, or a next range that does not start just above this one); a No ends the check with false.
// An empty list is never saved (false at once).
bool AraliklariKontrolEt(QList<NetAraligi>& araliklar, const QString& dersAdi, const QString& soruSayisi,
                         const std::function<bool(const QString&)>& sor, const std::function<void(const QString&)>& reddet);

// The refusal and the questions of the check alone, on a tidied list: `onEk` stands before each
// message's row numbers ("Türkçe dersine ait "); an empty question count asks nothing about the
// highest net.
bool AraliklariSor(const QList<NetAraligi>& araliklar, const QString& onEk, const QString& soruSayisi,
                   const std::function<bool(const QString&)>& sor, const std::function<void(const QString&)>& reddet);
// True when both limits are numbers equal to 0.
bool AralikSifirMi(const NetAraligi& aralik);
