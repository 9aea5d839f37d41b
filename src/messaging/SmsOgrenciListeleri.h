#pragma once

#include <QString>
#include <QStringList>

class GridTable;

// The student lists of the two message windows, read from the working exam's sheets. Each
// opens the exam database when it is closed and closes it at the end; errors reach the caller.
// Classes and numbers are bound values.

// The exam's classes in name order, each once (GrupAdlari: a class left empty as an empty text).
QStringList SmsSiniflariniGetir();

// The names of column 2 of the class rows whose column 1 reads exactly "1", in row order.
QStringList SmsIsaretliSiniflar(GridTable& siniflar);

// The message styles of the exam-result window, numbered as their options.
enum class SmsMesajStili {
    TumPuanlar = 6,    // "Tüm Puanlarını Göster"
    DersDY = 7,        // "Dersin D-Y' larını Göster"
    PuanVeDersDY = 8,  // "Puan ve Ders D-Y"
    Detaysiz = 9,      // "Detaysız"
    Detayli1 = 10,     // "Detaylı-1"
    Detayli2 = 11,     // "Detaylı-2"
};

// The free-text window's list: per class in the given order, the students with an answer row,
// by number. Columns: 1 the tick ("1" when a phone is there), 2 number, 3 class (its group's name,
// after its branch's where the exam has several branches), 4 name,
// 5 the student's phone, 6 the parent's phone (all trimmed). The earlier rows are dropped.
void SmsSinifOgrencileriniGetir(GridTable& liste, const QStringList& siniflar);

// The exam-result window's list: 30 columns, 1 to 6 shown (tick, number, class, name, parent's
// phone, student's phone), 7 to 30 hidden for the result pieces.
void SinavSonucListesiniHazirla(GridTable& liste);

// The students of the classes with a non-blank name and an answer row, by branch, class and
// number, the class named as in SmsSinifOgrencileriniGetir, with
// the result pieces of the style in columns 7 to 22. The earlier rows are dropped; each row is
// added whole before the next is read.
void SinavSonucOgrencileriniGetir(GridTable& liste, const QStringList& siniflar, SmsMesajStili stil);

// Stores a corrected phone of one student: `veli` the parent's (`VeliTelefon`), else the
// student's (`Telefon`), trimmed. A number without a sheet stores nothing.
void SmsTelefonKaydet(qint32 ogrenciNo, bool veli, const QString& telefon);
