#pragma once

#include "optical/OkunanKagit.h"
#include "platform/reader/KayitTepsisi.h"

#include <QHash>
#include <QStringList>

#include <memory>

namespace db { class Database; }

// The stack of sheets of an exam's optical reader as the exam's database keeps it
// (core/OkuyucuTablolari.h): the sheets that left it, the numbers read and the numbers given. The
// reader window reads it once and keeps every change with the sheet that made it, so a window
// opened again, a program started again or a backup brought back reads on where the stack stood.
struct SinavTepsisi {
    std::shared_ptr<KayitTepsisi> tepsi = std::make_shared<KayitTepsisi>();
    OkunanNumaraListesi okunanlar;
    qint64 sonVerilen = 0;   // the last number the reading gave a sheet it stored; 0 for none
    // The sheets a reading that only saved the records took (as KayitTepsisi::kagit reads them),
    // each with the text file it saved them to, once per time taken.
    QHash<QString, QStringList> metneAlinanlar;

    // Errors reach the caller.
    static SinavTepsisi oku(db::Database& vt);
    // Empties the stack the exam keeps (the earlier reading is deleted): the caller's transaction.
    static void bosalt(db::Database& vt);
    // Whether a stored student of the exam holds the number.
    static bool numaraKayitli(db::Database& vt, qint32 numara);

    // A sheet the exam's reading took (`metinDosyasi` empty) or a reading that only saved the
    // records wrote to `metinDosyasi`: kept in the caller's transaction. The reader took it from
    // `tepsi` already.
    void alindi(db::Database& vt, const QString& kayit, const QString& metinDosyasi = {});
    // The number entry the sheet's handling changed, in the caller's transaction.
    void numarayiYaz(db::Database& vt, const KagitIzi& iz);

    // Of the file's records (KayitKaynagi::kayitlar), how many are out of the stack because a
    // reading that only saved the records took them (`metneAlinan`) or because the exam's reading
    // took them, with the text files those went to.
    struct Ayrim {
        int metneAlinan = 0;
        int sinavaAlinan = 0;
        QStringList metinDosyalari;
    };
    Ayrim ayir(const QStringList& kayitlar) const;

private:
    qint64 m_sonSira = 0;
};
