#pragma once

// The shapes a database file of the program is found damaged in, each made in place of a good
// file that no connection holds: cut to nothing, its header alone, a table or a column lost, no
// database at all, cut inside a page, a page of a table's rows written over.

#include "platform/db/Database.h"
#include "platform/db/Extensions.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QtTest>
#include <sqlite3.h>

struct Bozukluk {
    const char* ad;
};

// Every shape is seen by the damage check every open runs, a lost or damaged page too.
inline const QList<Bozukluk>& bozukluklar()
{
    static const QList<Bozukluk> l{{"0 bytes"},        {"a header alone"},    {"a table missing"}, {"a column missing"},
                                   {"not a database"}, {"cut inside a page"}, {"a page damaged"}};
    return l;
}

inline QByteArray dosyaBaytlari(const QString& dosya)
{
    QFile f(dosya);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<okunamadı>");
}

// A table and one of its columns the program made in the database, to lose.
struct BozulacakTablo {
    QString tablo;
    QString sutun;
};

// True for a file kept with a rollback journal (another program's), which an open for writing
// turns to WAL: header byte 18 is 1.
inline bool geriAlmaGunlugunde(const QString& dosya)
{
    return dosyaBaytlari(dosya).mid(18, 1) == QByteArray("\x01", 1);
}

inline void bozulmusYap(const QString& dosya, int bozukluk, const BozulacakTablo& t)
{
    // No write of a connection waits in a -wal beside it, which would be read in place of the
    // damaged bytes; one holding the file with its -wal emptied may stay.
    QVERIFY(QFileInfo(dosya + QStringLiteral("-wal")).size() == 0);
    QFile f(dosya);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const qint64 boyut = f.size();
    switch (bozukluk) {
    case 0:
        QVERIFY(f.resize(0));
        break;
    case 1:
        QVERIFY(f.resize(100));
        break;
    case 2:
    case 3: {
        // By another program, which the program's own stores would refuse: the file keeps its
        // journal mode.
        f.close();
        sqlite3* vt = nullptr;
        QCOMPARE(sqlite3_open_v2(dosya.toUtf8().constData(), &vt, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        db::registerExtensions(vt);
        const QByteArray sql = (bozukluk == 2 ? QStringLiteral("DROP TABLE %1").arg(t.tablo)
                                              : QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(t.tablo, t.sutun))
                                   .toUtf8();
        const int rc = sqlite3_exec(vt, sql.constData(), nullptr, nullptr, nullptr);
        sqlite3_close(vt);
        QCOMPARE(rc, SQLITE_OK);
        break;
    }
    case 4:
        QVERIFY(f.resize(0));
        f.write(QByteArray("bu bir veritabani degil\n").repeated(400));
        break;
    case 5:
        QVERIFY(boyut > 4096);
        QVERIFY(f.resize(boyut / 2 + 1000));
        break;
    case 6: {
        // The first page of the table's rows written over: its schema stays whole.
        f.close();
        qint64 kok = 0;
        {
            auto vt = db::Database::open(dosya, {.immutable = true});
            auto rs = vt->openRecordset(QStringLiteral("select rootpage from sqlite_schema where type = 'table' and name = ?"),
                                        {t.tablo}, db::RsType::Snapshot);
            QVERIFY(!rs->eof());
            kok = rs->value(0).toLongLong();
        }
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(16));
        const QByteArray b = f.read(2);
        const qint64 sayfa = b == QByteArray("\x00\x01", 2) ? 65536 : (quint8(b[0]) << 8 | quint8(b[1]));
        QVERIFY(kok > 1 && f.seek((kok - 1) * sayfa));
        f.write(QByteArray(64, '\xFF'));
        break;
    }
    }
}

// A page of the table's rows in the middle of its tree written over with zeros: the schema and the
// table's first rows stay whole, so that only a read of every page sees it (a store, a copy).
inline void ortaSayfayiBoz(const QString& dosya, const QString& tablo)
{
    QList<qint64> yapraklar;
    qint64 sayfa = 0;
    {
        sqlite3* vt = nullptr;
        QCOMPARE(sqlite3_open_v2(dosya.toUtf8().constData(), &vt, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        const QByteArray ad = tablo.toUtf8();
        if (sqlite3_prepare_v2(vt, "select pageno, pgsize from dbstat where name = ? and pagetype = 'leaf' order by path",
                               -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, ad.constData(), int(ad.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(st) == SQLITE_ROW) {
                yapraklar << sqlite3_column_int64(st, 0);
                sayfa = sqlite3_column_int64(st, 1);
            }
        }
        sqlite3_finalize(st);
        sqlite3_close(vt);
    }
    QVERIFY2(yapraklar.size() >= 3, "the table fills too few pages to damage one in the middle");
    QFile f(dosya);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek((yapraklar.at(yapraklar.size() / 2) - 1) * sayfa));
    QCOMPARE(f.write(QByteArray(int(sayfa), '\0')), sayfa);
}
