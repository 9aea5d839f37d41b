#pragma once

#include <QList>
#include <QString>

// One linked program of the working exam: display name, database path, used flag ("1"/"0").
struct BagliProgram {
    QString program;
    QString programyol;
    QString secim;
};

// The working exam's linked programs ordered by name. Opens the exam database when closed and
// closes it afterwards. Errors reach the caller.
QList<BagliProgram> ProgramlariOku();
// Rewrites the working exam's linked programs in one transaction; rows without a path are
// dropped. Closes the exam database afterwards, after a failure too. Errors reach the caller.
void ProgramlariYaz(const QList<BagliProgram>& satirlar);

// True when `yol` is a linked "DERSANE.MDB" or "OGRENCI.MDB" whose student table holds at least
// one student. Errors reach the caller (3051 for a file it may not open).
bool DataKontrolEt(const QString& yol);
