#pragma once

#include <QString>

namespace db {

class Database;

// The process-wide registry of open databases (the old engine's first workspace).
class Workspace {
public:
    static void closeAll();
    // True while a Database in this process has the file open (paths compared as absolute paths).
    static bool isOpen(const QString& path);
    static bool isOpenExclusively(const QString& path);
    static int openCount();

private:
    friend class Database;
    static void add(Database* database);
    static void remove(Database* database);
};

} // namespace db
