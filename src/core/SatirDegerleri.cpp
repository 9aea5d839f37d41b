#include "core/SatirDegerleri.h"

#include "core/ValueHelpers.h"
#include "platform/db/Statement.h"

#include <sqlite3.h>

#include <cmath>

QString SatirMetni(const db::Statement& rs, int sutun)
{
    sqlite3_stmt* st = rs.handle();
    switch (sqlite3_column_type(st, sutun)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(st, sutun));
    case SQLITE_FLOAT: {
        // A whole number (a rank is one, stored as a real) in its digits, as Regional::str writes it.
        const double d = sqlite3_column_double(st, sutun);
        if (std::trunc(d) == d && std::abs(d) < 1e15)
            return QString::number(qint64(d));
        return N_TVAR(d);
    }
    case SQLITE_TEXT:
        return rs.text(sutun).trimmed();
    default:
        return N_TVAR(rs.value(sutun));
    }
}

double SatirSayisi(const db::Statement& rs, int sutun)
{
    sqlite3_stmt* st = rs.handle();
    switch (sqlite3_column_type(st, sutun)) {
    case SQLITE_INTEGER:
        return double(sqlite3_column_int64(st, sutun));
    case SQLITE_FLOAT: {
        // A whole number stored as a real reads back from its text unchanged.
        const double d = sqlite3_column_double(st, sutun);
        if (std::trunc(d) == d && std::abs(d) < 1e15)
            return d;
        return N_TVALSayi(d);
    }
    default:
        return N_TVALSayi(rs.value(sutun));
    }
}
