#pragma once

// A database held by another program: a connection of its own in a write transaction, as long
// as the object lives. Readers go on; every write of the program waits for it and then fails as
// on a locked file.

#include "core/Islem.h"
#include "platform/db/Database.h"

#include <memory>
#include <sqlite3.h>

class TutulanVeritabani {
public:
    explicit TutulanVeritabani(const QString& dosya)
        : m_vt(db::Database::open(dosya)), m_islem(std::make_unique<Islem>(*m_vt))
    {
    }
    // The other program lets go; nothing it held is written.
    void birak()
    {
        m_islem.reset();
        m_vt->close();
    }

private:
    std::unique_ptr<db::Database> m_vt;
    std::unique_ptr<Islem> m_islem;
};

// A file in rollback-journal mode (as the templates ship) that another program reads: its
// connection turns the file to that mode and keeps a read transaction open as long as the object
// lives. Readers and writers go on, but no commit can take the file (nor turn it to WAL).
class OkuyanProgram {
public:
    explicit OkuyanProgram(const QString& dosya)
    {
        sqlite3_open(dosya.toUtf8().constData(), &m_vt);
        sqlite3_exec(m_vt, "PRAGMA journal_mode=DELETE; BEGIN; SELECT count(*) FROM sqlite_master;", nullptr, nullptr,
                     nullptr);
        sqlite3_stmt* kip = nullptr;
        sqlite3_prepare_v2(m_vt, "PRAGMA journal_mode", -1, &kip, nullptr);
        m_geriAlmaGunlugu = sqlite3_step(kip) == SQLITE_ROW
            && qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(kip, 0)), "delete") == 0;
        sqlite3_finalize(kip);
    }
    ~OkuyanProgram() { sqlite3_close_v2(m_vt); }
    OkuyanProgram(const OkuyanProgram&) = delete;
    OkuyanProgram& operator=(const OkuyanProgram&) = delete;

    // False when another connection kept the file from leaving WAL: the test would show nothing.
    bool geriAlmaGunlugunde() const { return m_geriAlmaGunlugu; }

private:
    sqlite3* m_vt = nullptr;
    bool m_geriAlmaGunlugu = false;
};
