#pragma once

namespace db { class Database; }

// A change that must land whole on one database: BEGIN at construction, COMMIT by onayla(),
// ROLLBACK when it goes out of scope unconfirmed (an exception midway). PlatformError 3008
// when the database is busy.
class Islem {
public:
    explicit Islem(db::Database& vt);
    ~Islem();
    Islem(const Islem&) = delete;
    Islem& operator=(const Islem&) = delete;
    void onayla();

private:
    db::Database& m_vt;
    bool m_bitti = false;
};
