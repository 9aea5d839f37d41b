#pragma once

#include "platform/error/PlatformError.h"
#include "platform/zip/ZipWriter.h"

#include <QString>

// The backup archive of a school year: its name in the backup folder and its content.

// "F", slot, year, exam number (at least two digits), ".ZIP"; when that name is taken in the
// folder, "-" and the first free serial 001 to 999 before ".ZIP". Empty when every serial is
// taken too: an earlier backup is never written over.
QString YedekDosyaAdi(const QString& klasor, int slot, const QString& yil, qint32 sinavNo);

// Copies the start-up database of the data root into the year folder, as a consistent copy that
// replaces an earlier one, so that the year's archive holds it. Throws PlatformError 76 when the
// year folder is missing, and YedekDosyasiAlinamadi, naming the start-up database by its full
// path, when it cannot be copied.
void StartupYilKlasorune(const QString& yilKlasoru);

// A file that stops the backup before the archive is written (PlatformError 75): its name
// relative to the year folder (a full path for the start-up database, which lies outside it), and
// why: the archive cannot hold its name (not in the
// file-name encoding) or the restore could not put that name back as it stands, the database
// holds a write left half-way that cannot be rolled back now, the database could not be copied,
// or the restore would refuse what the file holds (a start-up or exam database without the
// tables of its role).
class YedekDosyasiAlinamadi : public PlatformError {
public:
    enum class Neden { Ad, YarimKayit, Kopya, Icerik };
    // With the number of the step that failed and, when it was the copy that could not be written,
    // the copy's path (61 a full disk, 70 a folder that may not be written).
    YedekDosyasiAlinamadi(Neden neden, const QString& dosya, const QString& aciklama, int hataNo = 75,
                          const QString& hataDosyasi = {});
    Neden neden() const noexcept { return m_neden; }
    const QString& dosya() const noexcept { return m_dosya; }

private:
    Neden m_neden;
    QString m_dosya;
};

// Packs every .MDB of the year folder and its sub-folders, with paths relative to it, into the
// archive at level 9. Each database enters as a consistent copy taken in the temporary folder,
// so what other connections committed, also into a write-ahead log, is in the archive; a file of
// another engine (an old Access file, an empty file) enters byte for byte; a write that a crash
// left half-way in a database is rolled back first. Names that the archive cannot hold or the
// restore could not put back are refused first, then any file whose content it would refuse:
// whatever archive is written, the restore takes back whole. Throws YedekDosyasiAlinamadi naming the file
// that stops the backup, and PlatformError when the archive cannot be written.
void YedekArsiviYaz(const QString& yilKlasoru, const QString& geciciKlasor, const QString& arsivYolu,
                    const ZipWriter::Progress& ilerleme = {});
