#pragma once

namespace db { class Database; }

// A change that must land whole on one database: BEGIN at construction, COMMIT by onayla(),
// ROLLBACK when it goes out of scope unconfirmed (an exception midway). A BEGIN or COMMIT that
// fails throws PlatformError with the number of its cause: 3008 when another program holds the
// database, 3026 or 3043 when its disk is full or cannot be written, 3343 when the file is not
// a database (the numbers KayitHatasiGoster tells by their cause).
class Islem {
public:
    // Yazma holds the database for writing (readers go on); Tam also keeps every reader of a
    // rollback-journal file out until the end, so that none can stop the commit (on a WAL file
    // the two are the same: readers never stop a commit).
    enum class Kilit { Yazma, Tam };
    explicit Islem(db::Database& vt, Kilit kilit = Kilit::Yazma);
    ~Islem();
    Islem(const Islem&) = delete;
    Islem& operator=(const Islem&) = delete;
    void onayla();

private:
    db::Database& m_vt;
    bool m_bitti = false;
};
