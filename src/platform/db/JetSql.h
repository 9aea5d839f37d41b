#pragma once

#include <QString>

namespace db {

// Turns a statement in the old engine's SQL dialect into SQLite SQL:
//  - "DELETE * FROM" becomes "DELETE FROM";
//  - "&" outside literals becomes "||", each operand wrapped in ifnull(…,'') because "&" treats
//    Null as an empty text;
//  - double-quoted literals become single-quoted ones (inner ' doubled); [bracketed] names stay;
//  - a text literal or `?` compared with anything but a plain column gets COLLATE TRNOCASE, so
//    that trim(x) = 'a' compares without regard to case as a TRNOCASE column does.
// Everything else passes through unchanged.
class JetSql {
public:
    static QString rewrite(const QString& jetSql);
};

} // namespace db
