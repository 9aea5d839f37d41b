#pragma once

#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace db { class Database; }

// Where each question of the answer key stands in the booklets. Every place must fit its course:
// every place from 1 to the course's question count given to exactly one question per course and
// booklet, or the students of that booklet are marked against the wrong letters (the key is read
// by rank, so a place given to no question shifts every later letter).

struct SoruYerleri {
    int dersKodu = 0;
    int soru = 0;                              // the question's number, its place in booklet A
    std::array<std::optional<int>, 5> yer{};   // booklets 1-4 (A-D); empty: no place given yet; 0: none
    // A place the key editor's save fills in for an empty cell: it gives way to the places typed,
    // and where it does not fit the question is named as having no place.
    std::array<bool, 5> doldurulan{};
};

struct SiraDersi {
    int kod = 0;
    QString ad;
    int soruSayisi = 0;
};

// A place that does not fit: outside 1 to the count, the place of an earlier question too, a
// question without a place (`yer` 0), or a place given to no question (`soru` 0). A key to mark
// with is faulted course by course too: a course with questions without any key row, or key rows
// (`satirSayisi` of them) of a course without questions.
struct SiraHatasi {
    enum class Tur { Yer, AnahtarYok, SorusuzDers };
    QString ders;
    int kitapcik = 0;
    int soru = 0;
    int yer = 0;
    int soruSayisi = 0;
    int ayniYerdeki = 0;   // the earlier question at the same place; 0 when the place is out of range
    int dersKodu = 0;
    Tur tur = Tur::Yer;
    int satirSayisi = 0;
};

// The places of the booklets in use (kitapcikVar 1) that do not fit, course by course in the
// order given, then booklet by booklet, in the questions' order. Questions of courses without
// questions are not looked at, nor is a course without any key row. With `bosSiralar` the key is
// one to mark with and must be whole (a stored key may still be completed): the places given to
// no question are named too, only when every question of the course and booklet has a place that
// fits (a place out of range or repeated already leaves one free); a course with questions and
// no key row is named, and so is a course of `dersler` without questions that has key rows, so
// that no path reads them as another course's.
QVector<SiraHatasi> KitapcikSiraHatalari(const QVector<SoruYerleri>& sorular, const QVector<SiraDersi>& dersler,
                                         const std::array<quint8, 5>& kitapcikVar, bool bosSiralar = false);

// "Cevap anahtarındaki kitapçık sıraları ... uymuyor:" and one line per place, at most ten of
// them and the count of the rest.
QString SiraHatalariMetni(const QVector<SiraHatasi>& hatalar);

// The courses of the exam (SoruSayilari), those without questions too, in course-code order.
QVector<SiraDersi> SiraDersleri(db::Database& vt);
// The stored key (Kitap, key set 4): a place that is Null counts as 0.
QVector<SoruYerleri> KayitliSoruYerleri(db::Database& vt);
// The stored key's places that do not fit the stored question counts.
QVector<SiraHatasi> KayitliSiraHatalari(db::Database& vt, const std::array<quint8, 5>& kitapcikVar);
