#pragma once

#include <QString>

#include <memory>

namespace db { class Database; }

// The database an editor works on for one operation. An empty path is the working exam: its
// shared handle is opened when closed and closed again at the end (also when it was open
// before, as every editor of the exam's tables does). Any other path is an exam file opened
// for this operation alone, shared and writable.
class EditorDb {
public:
    explicit EditorDb(const QString& yol);
    ~EditorDb();
    EditorDb(const EditorDb&) = delete;
    EditorDb& operator=(const EditorDb&) = delete;

    // PlatformError 91 when the working exam could not be opened (its opener has said so).
    db::Database& vt();
    db::Database* operator->() { return &vt(); }

private:
    std::unique_ptr<db::Database> m_kendi;
};

// The exam template in the data root, which the default commands rewrite.
std::unique_ptr<db::Database> SinavSablonuAc();
