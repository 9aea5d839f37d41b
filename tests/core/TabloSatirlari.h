#pragma once

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QString>

// Every row of the test table t as "rowid:length of x", in rowid order: what a store left there,
// compared whole.
inline QString satirlar(db::Database& vt)
{
    return vt.openRecordset(QStringLiteral("select group_concat(rowid || ':' || length(x), ' ') as s from "
                                           "(select rowid, x from t order by rowid)"),
                            db::RsType::Snapshot)
        ->value(QStringLiteral("s"))
        .toString();
}
