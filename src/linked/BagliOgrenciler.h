#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace db { class Recordset; }

// The students of the linked programs as pre-registration reads them. Nothing is ever written into
// a linked database; every value is bound.

// Which program a database path belongs to, by the path alone: 1 the course-management program
// (the upper-cased path contains "DERS"), 2 the student program ("OGREN"), 0 any other.
quint8 BagliProgramTuruBul(const QString& yol);

// One linked student; every text trimmed, a Null read as empty.
struct BagliOgrenci {
    QVariant numara;   // as stored
    QString ad, soyad, sinif, cepTelefonu, veliTelefonu, kimlikNo, veliEPosta, programTuru;
};

// The course-management program's program types (kind 1) or the student program's classes
// (any other kind), one per group, in the order the grouping gives.
QStringList BagliProgramGruplari(const QString& yol, quint8 tur);

// OgrenciGenel by number: with a program type, that type's students whose record is not deleted;
// without one, every student.
QList<BagliOgrenci> OgrenciGenelOku(const QString& yol, const std::optional<QString>& programTuru);

// OgrenciMain by number, deciphered record by record: with a class, that class's students;
// without one, every student.
QList<BagliOgrenci> OgrenciMainOku(const QString& yol, const std::optional<QString>& sinif);

// The parent's e-mail of a student-program record: guardian kind 1 the mother's, 2 the father's,
// any other value (an empty one included) the other guardian's.
QString VeliEPostasi(const db::Recordset& kayit);
