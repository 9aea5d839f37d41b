#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// What a restore is about to do to the files it replaces, kept on the disk in the data root from
// before its first file is staged until its last kept file is gone, so that a restore killed at
// any step is completed or rolled back at the next start, before anything opens a file.
struct GeriYuklemePlani {
    struct Dosya {
        QString hedef;        // the file put in place
        QString hazir;        // its staged copy beside it
        QString eski;         // where the file it replaces waits
        bool vardi = false;   // whether there was such a file
        QList<QPair<QString, QString>> loglar = {};   // each log suffix of the replaced database, and where it waits
    };
    QList<Dosya> dosyalar;
    QStringList yeniKlasorler;   // folders the restore creates, outermost first
    bool tamam = false;          // every file is in place: what waits aside only has to go

    // Written whole and flushed to the disk, paths relative to the folder; PlatformError 75 when
    // it cannot be.
    void yaz(const QString& kok) const;
    // Nothing when there is none; `bozuk` set when there is one that fails its check.
    static std::optional<GeriYuklemePlani> oku(const QString& kok, bool* bozuk = nullptr);
    static QString yolu(const QString& kok);
    // Removes the record once its restore is settled; a record that stays is told in a box naming
    // it, for the user to remove before the next start acts on it again. False then.
    static bool sil(const QString& kok);
};

// Completes a restore that was killed after every file was in place, or puts back every file a
// restore killed half-way replaced; each file that cannot go back is named in a box with where it
// lies. A record that fails its check is set aside under a ".bozuk" name and told in a box with
// every file the restore may have left beside its place and what each holds; the start and a new
// restore then go on. Nothing when no restore was under way.
void YarimKalanGeriYuklemeyiTamamla(const QString& veriYolu);
