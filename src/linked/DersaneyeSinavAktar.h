#pragma once

#include <QString>

// The working exam's stored results into the linked course-management program: every cevrim
// row with its answer string, as a Notlar row, or a KonuTarama row for a topic-scan exam. It
// tells its outcome in its own boxes; the caller learns nothing.
void DersaneyeSinavAktar();

// The stored answer string of a student; empty when there is none or it cannot be read.
QString OgrenciCevabiGetir(qint32 numara);
// The question count of the exam's course of that name (letter case ignored); 0 when there is
// none or it cannot be read.
qint16 DersSoruSayisiGetir(const QString& dersAdi);
