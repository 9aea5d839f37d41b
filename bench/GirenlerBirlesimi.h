#pragma once

// Who sat in a raw limit, as a careful hand writes it for the rows of an exam: cevrim joined to
// the answers rows that hold a sheet (a benchmark exam stores one answers row a student), never
// the program's own condition.

#include <QString>

namespace bench {

// The join that keeps the rows of `cevrim` (or of the name given to it) whose student sat, to
// follow "from cevrim".
inline QString girenlerBirlesimi(const QString& cevrim = QStringLiteral("cevrim"))
{
    return QStringLiteral(" join OgrenciCevaplari as girdi on girdi.ogr_numara = %1.cev_ogrno and girdi.ogr_cevap is not null ")
        .arg(cevrim);
}

} // namespace bench
