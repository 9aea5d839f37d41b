#pragma once

// An answer string as the reading stores it: one place per question of the exam's counts when it
// is stored, so that every path that marks it reads it under them. A fixture's string shorter than
// those counts stands for a sheet whose last questions were left blank; one longer for a sheet
// whose marks past the last question the reading never took.

#include "platform/db/Database.h"

#include <QString>

// The sum of the question counts of course codes 1 to 10 in the exam database `dosya`.
inline int sinavSoruToplami(const QString& dosya)
{
    auto vt = db::Database::open(dosya);
    auto rs = vt->openRecordset(QStringLiteral("select total(max(Sr_SoruSayisi, 0)) from SoruSayilari "
                                               "where Sr_DersKodu between 1 and 10"),
                                db::RsType::Snapshot);
    return rs->eof() ? 0 : rs->value(0).toInt();
}

// `cevap` fitted to the counts of `dosya`: blanks after its last place, or cut at the last question.
inline QString okunanCevap(const QString& dosya, const QString& cevap)
{
    return cevap.leftJustified(sinavSoruToplami(dosya), QLatin1Char(' '), true);
}
