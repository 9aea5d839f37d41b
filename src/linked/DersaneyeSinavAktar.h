#pragma once

#include <QHash>
#include <QString>

// The working exam's stored results into the linked course-management program: every cevrim
// row with its answer string, as a Notlar row, or a KonuTarama row for a topic-scan exam. It
// tells its outcome in its own boxes; the caller learns nothing.
void DersaneyeSinavAktar();

// The stored answer strings by student number, read with one query; empty when they cannot be
// read (the export then writes empty answer strings).
QHash<qint32, QString> OgrenciCevaplariniGetir();
// The question count of the exam's course of that name (letter case ignored); 0 when there is
// none or it cannot be read.
qint16 DersSoruSayisiGetir(const QString& dersAdi);
