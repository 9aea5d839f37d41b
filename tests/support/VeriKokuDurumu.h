#pragma once

// A data root as it stands, for comparing it before and after: every file, a database by its rows.

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/error/PlatformError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

// A database's rows, table by table (the rows sorted, so that the order the engine gives does not
// count).
inline QByteArray veritabaniSatirlari(const QString& yol)
{
    auto vt = db::Database::open(yol, {.readOnly = true});
    QStringList tablolar;
    for (auto rs = vt->openRecordset(QStringLiteral("select name from sqlite_master where type = 'table' order by name"),
                                     db::RsType::Snapshot);
         !rs->eof(); rs->moveNext())
        tablolar << rs->value(0).toString();
    QByteArray satirlar;
    for (const QString& t : tablolar) {
        QStringList tablo;
        for (auto rs = vt->openRecordset(QStringLiteral("select * from \"%1\"").arg(t), db::RsType::Snapshot); !rs->eof();
             rs->moveNext()) {
            QStringList alanlar;
            for (int i = 0; i < rs->fieldCount(); ++i)
                alanlar << rs->value(i).toString();
            tablo << alanlar.join(QLatin1Char('|'));
        }
        tablo.sort();
        satirlar += t.toUtf8() + ":\n" + tablo.join(QLatin1Char('\n')).toUtf8() + '\n';
    }
    return satirlar;
}

// The files of the data root as they stand: a database by its rows, any other file by its bytes.
// Journals are left out: they are the engine's, not the data.
inline QMap<QString, QByteArray> durum(const QString& kok)
{
    QMap<QString, QByteArray> sonuc;
    QDirIterator it(kok, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        if (yol.endsWith(QLatin1String("-journal")) || yol.endsWith(QLatin1String("-wal"))
            || yol.endsWith(QLatin1String("-shm")))
            continue;
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray icerik = f.readAll();
        const QString ad = QDir(kok).relativeFilePath(yol);
        if (!icerik.startsWith("SQLite format 3")) {
            sonuc.insert(ad, icerik);
            continue;
        }
        // The rows are what the bytes of the file and of its logs hold: bytes read before give
        // the rows read then, without opening the file again. A change to two files left midway
        // is settled by the open, so such a file is read as it stands.
        static QHash<QByteArray, QByteArray> okunan;
        QCryptographicHash ozet(QCryptographicHash::Sha1);
        for (const QString& ek : {QString(), QStringLiteral("-wal"), QStringLiteral("-journal")}) {
            QFile kayit(yol + ek);
            const QByteArray bayt = ek.isEmpty() ? icerik : kayit.open(QIODevice::ReadOnly) ? kayit.readAll() : QByteArray();
            ozet.addData(QByteArray::number(kayit.exists() ? bayt.size() : -1) + ':');
            ozet.addData(bayt);
        }
        const QByteArray anahtar = QFile::exists(yol + QStringLiteral("-pair")) ? QByteArray() : ozet.result();
        if (const auto bilinen = okunan.constFind(anahtar); !anahtar.isEmpty() && bilinen != okunan.cend()) {
            sonuc.insert(ad, *bilinen);
            continue;
        }
        try {
            const QByteArray satirlar = veritabaniSatirlari(yol);
            if (!anahtar.isEmpty())
                okunan.insert(anahtar, satirlar);
            sonuc.insert(ad, satirlar);
        } catch (const PlatformError&) {
            // A database in write-ahead mode on a read-only disk cannot be read in place without
            // its shared-memory file: read a copy, with its log. A damaged one is its bytes.
            QTemporaryDir kopya;
            const QString hedef = kopya.filePath(QStringLiteral("kopya.db"));
            QFile::copy(yol, hedef);
            QFile::copy(yol + QStringLiteral("-wal"), hedef + QStringLiteral("-wal"));
            QFile(hedef).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            try {
                sonuc.insert(ad, veritabaniSatirlari(hedef));
            } catch (const PlatformError&) {
                sonuc.insert(ad, icerik);
            }
        }
    }
    return sonuc;
}

// The files whose content differs, or that appeared or went.
inline QStringList farklar(const QMap<QString, QByteArray>& once, const QMap<QString, QByteArray>& sonra)
{
    QStringList l;
    for (auto it = once.cbegin(); it != once.cend(); ++it)
        if (sonra.value(it.key(), QByteArrayLiteral("<yok>")) != it.value())
            l << it.key();
    for (auto it = sonra.cbegin(); it != sonra.cend(); ++it)
        if (!once.contains(it.key()))
            l << it.key();
    return l;
}
