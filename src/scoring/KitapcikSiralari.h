#pragma once

#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace db { class Database; }

// Where each question of the answer key stands in the booklets. Every place must fit its course:
// within 1 to the course's question count and given to one question only per course and booklet,
// or the students of that booklet are marked against the wrong letters.

struct SoruYerleri {
    int dersKodu = 0;
    int soru = 0;                              // the question's number, its place in booklet A
    std::array<std::optional<int>, 5> yer{};   // booklets 1-4 (A-D); empty: no place given yet
};

struct SiraDersi {
    int kod = 0;
    QString ad;
    int soruSayisi = 0;
};

// A place that does not fit: outside 1 to the count, or the place of an earlier question too.
struct SiraHatasi {
    QString ders;
    int kitapcik = 0;
    int soru = 0;
    int yer = 0;
    int soruSayisi = 0;
    int ayniYerdeki = 0;   // the earlier question at the same place; 0 when the place is out of range
};

// The places of the booklets in use (kitapcikVar 1) that do not fit, course by course in the
// order given, then booklet by booklet, in the questions' order. Questions of courses without
// questions are not looked at.
QVector<SiraHatasi> KitapcikSiraHatalari(const QVector<SoruYerleri>& sorular, const QVector<SiraDersi>& dersler,
                                         const std::array<quint8, 5>& kitapcikVar);

// "Cevap anahtarındaki kitapçık sıraları ... uymuyor:" and one line per place, at most ten of
// them and the count of the rest.
QString SiraHatalariMetni(const QVector<SiraHatasi>& hatalar);

// The courses with questions (SoruSayilari) in course-code order.
QVector<SiraDersi> SiraDersleri(db::Database& vt);
// The stored key (Kitap, key set 4): a place that is Null counts as 0.
QVector<SoruYerleri> KayitliSoruYerleri(db::Database& vt);
// The stored key's places that do not fit the stored question counts.
QVector<SiraHatasi> KayitliSiraHatalari(db::Database& vt, const std::array<quint8, 5>& kitapcikVar);
