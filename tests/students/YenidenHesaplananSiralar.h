#pragma once

// The ranks an exam stores, set beside those a recalculation gives the same rows: a path that
// changes the students leaves every rank as the recalculation would.

#include "core/Databases.h"
#include "platform/db/Database.h"
#include "scoring/DegerlendirmeSinavi.h"
#include "scoring/PuanFormulleri.h"
#include "scoring/YenidenHesaplama.h"

#include <QFile>

inline const QString kSiralar = QStringLiteral("cev_ogrno, cev_der_top, cev_sube_top, cev_sin_top, cev_der_fen, cev_sube_fen, "
                                               "cev_sin_fen, cev_der_ozel, cev_sube_ozel, cev_sin_ozel");

// Every stored rank, student by student, as one text.
inline QString siralar(const QString& yol)
{
    auto vt = db::Database::open(yol);
    auto rs = vt->openRecordset(QStringLiteral("select %1 from cevrim where cev_sinavno = 1 order by cev_ogrno").arg(kSiralar),
                                db::RsType::Snapshot);
    QStringList satirlar;
    for (; !rs->eof(); rs->moveNext()) {
        QStringList d;
        for (int i = 0; i < rs->fieldCount(); ++i)
            d << (rs->value(i).isNull() ? QStringLiteral("null") : QString::number(rs->value(i).toDouble()));
        satirlar << d.join(QLatin1Char('|'));
    }
    return satirlar.join(QLatin1Char('\n'));
}

// The ranks a recalculation computes on the same rows, on a copy of the exam.
inline QString yenidenHesaplanan(const DegerlendirmeSinavi& s)
{
    VeriDosyalariniKapat(TUM_DB);
    const QString kopya = s.yol(QStringLiteral("kopya.mdb"));
    QFile::remove(kopya);
    if (!QFile::copy(s.sinav, kopya))
        return QStringLiteral("kopyalanamadı");
    {
        auto vt = db::Database::open(kopya);
        QString red;
        if (!SonuclariYenidenHesapla(*vt, CalismaAyarlari(false), 1, &red))
            return red;
    }
    return siralar(kopya);
}

