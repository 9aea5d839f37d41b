#pragma once

// The shapes a database file of the program is found damaged in, each made in place of a good
// file that no connection holds: cut to nothing, its header alone, a table or a column lost, no
// database at all, cut inside a page.

#include "platform/db/Database.h"

#include <QFile>
#include <QList>
#include <QtTest>

struct Bozukluk {
    const char* ad;
    // False for a shape the file's look at its open cannot see (its schema is whole): the first
    // read of a lost page tells it.
    bool acilistaGorulur;
};

inline const QList<Bozukluk>& bozukluklar()
{
    static const QList<Bozukluk> l{{"0 bytes", true},        {"a header alone", true},
                                   {"a table missing", true}, {"a column missing", true},
                                   {"not a database", true},  {"cut inside a page", false}};
    return l;
}

// A table and one of its columns the program made in the database, to lose.
struct BozulacakTablo {
    QString tablo;
    QString sutun;
};

inline void bozulmusYap(const QString& dosya, int bozukluk, const BozulacakTablo& t)
{
    for (const QString& ek : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        QVERIFY(!QFile::exists(dosya + ek)); // a connection still holds the file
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
        f.close();
        auto vt = db::Database::open(dosya);
        vt->execute(bozukluk == 2 ? QStringLiteral("DROP TABLE %1").arg(t.tablo)
                                  : QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(t.tablo, t.sutun));
        vt->close();
        break;
    }
    case 4:
        QVERIFY(f.resize(0));
        f.write(QByteArray("bu bir veritabani degil\n").repeated(400));
        break;
    case 5:
        QVERIFY(boyut > 8192);
        QVERIFY(f.resize(boyut / 2 + 1000));
        break;
    }
}
