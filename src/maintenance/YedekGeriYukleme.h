#pragma once

#include "platform/error/PlatformError.h"
#include "platform/zip/ZipReader.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Bringing an unpacked backup back into the program folder. Nothing is replaced until the
// whole unpacked tree has passed the checks, and then either every file is put in place or
// none is.

// Characters 3 to 6 of an archive name when they are four digits, else an empty text.
QString ArsivYili(const QString& arsivAdi);

// How a backup lays out its tree: a zip archive holds a year folder (every .MDB of it: STARTUP.MDB
// at its top, each exam's SINAV.MDB in the exam number's folder, and any other database wherever
// it lies); a legacy ARJ archive holds the program folder (STARTUP.MDB, and under DATA\<year>
// what a year folder holds).
enum class AgacBicimi { YilKlasoru, ProgramKlasoru };

// A name of an archive's entry or a path made of it, as a message shows it: control characters
// (a CR LF that would break the message's lines) written as escapes, and a name too long to read
// shortened in its middle, with its length.
QString GirdiGoster(const QString& ad);

// Why the restore refuses an archive before anything is replaced, in words for the user: the
// entry or file and the cause.
class GeriYuklemeReddi : public PlatformError {
public:
    explicit GeriYuklemeReddi(const QString& neden);
};

// The cause of a failed file operation, from its errno, in words for the user.
QString SistemHatasiNedeni(int hata);

// A step of the restore that failed, in words for the user: the file it names and its cause.
QString AdimHatasi(const PlatformError& e);

// Why an archive could not be read or unpacked, naming the entry (or the archive when none can
// be named) and the cause.
QString ZipHatasiNedeni(const ZipError& hata, const QString& arsiv);

// Empty when the tree holds files and each of them is a database that a backup of that layout
// writes, under a .MDB name and, for the start-up database and an exam's, with the tables of its
// role: the start-up database its users and exam catalogue, an exam database its courses, keys,
// results and answers. Otherwise why the first file that is not is refused, naming it. Names are
// compared without regard to letter case.
QString AcilanAgacSorunu(const QString& klasor, AgacBicimi bicim);

// The check of AcilanAgacSorunu for one file of such a tree: `goreli` its path in the tree, `yol`
// where its content lies, a copy of the program's own that nothing else holds. It is read as it
// stands and nothing is written beside it; a file that cannot be opened is told by its cause.
QString AgacDosyasiSorunu(const QString& goreli, const QString& yol, AgacBicimi bicim);
bool AgacDosyasiUygun(const QString& goreli, const QString& yol, AgacBicimi bicim);

// The first entry name of a zip backup that the restore could not put back as it stands, else an
// empty text: a name not in its plain form (parts joined by single "/", none of them empty, "." or
// "..", no "\", which the unpacking takes for a separator, and no drive), a name too long for the
// file system once the restore adds what it adds to a file's name while it works (a staged copy,
// the replaced file kept aside), a name that another entry repeats, or a second start-up database
// at the top (names compared without regard to letter case there, as the program folder has one).
// A folder's entry may end in one "/". With `klasorBaytlari`, the longest folder (in bytes of its
// name) that the names go under, a whole path too long for the file system is refused too. With
// `neden`, why the name is refused, in words for the user.
QString YerlesmeyenGirdi(const QStringList& adlar, qsizetype klasorBaytlari = 0, QString* neden = nullptr);

// The first entry name of a zip backup whose path is not relative to the year folder it was taken
// of: one that holds the data root's own folders ("Data/<year>/") before its place, as an archive
// taken of a data root named by a relative path did. The restore would put it far from its place.
// Empty when every entry fits.
QString YilaUymayanGirdi(const QStringList& adlar);

// A failed placing that could not put everything back as it was: each file that stays under the
// name it was kept aside under (its place, then where it is now), so that the user can put it back.
class YerineKonamayanlar : public PlatformError {
public:
    YerineKonamayanlar(const QString& aciklama, QList<QPair<QString, QString>> dosyalar);
    const QList<QPair<QString, QString>>& dosyalar() const noexcept { return m_dosyalar; }

private:
    QList<QPair<QString, QString>> m_dosyalar;
};

// Puts the tree in place: every file into the target folder (folders created, files of the
// same name replaced, others kept), and a STARTUP.MDB at its top also to `startupYolu` when
// one is given. In a year folder's tree (a backup made here) a file goes to the file of exactly
// its name where there is one, so names that differ in letter case only come back each to its
// own file; in the program folder's tree of a legacy archive, made where letter case did not
// count, names are matched without regard to it and two files going to one target refuse the
// tree before anything is touched. Every file is first copied beside its target, then all are
// swapped in; the files they replace (with a database's "-wal", "-shm" and "-journal") are kept
// aside, under names no other file holds, until every swap has succeeded, and a record of all of
// it lies in `kayitKlasoru` (the data root, where the next start looks) meanwhile
// (GeriYuklemePlani). On any failure
// everything is put back as it was, and GeriYuklemeReddi is thrown naming the entry, its target
// and the cause; YerineKonamayanlar, with that cause, when a kept file could not go back. Answers the kept files that could not be removed after the swaps: they
// stay under their kept names.
QStringList AgaciYerlestir(const QString& klasor, AgacBicimi bicim, const QString& hedefKlasor,
                           const QString& startupYolu, const QString& kayitKlasoru);

// Called after each step of AgaciYerlestir on the disk, with the step's name; lets a test stop the
// program there. Empty by default.
void GeriYuklemeAdimIzleyicisiKur(std::function<void(const QString&)> izleyici);

// The entry names of an ARJ archive over all its volumes, each with its size once extracted, from
// "arj v"; nothing when the archive cannot be listed.
std::optional<QList<QPair<QString, quint64>>> ArjGirdileri(const QString& arsiv);

// The folder inside a legacy ARJ archive that stands for the old program folder ("" for the
// top, else a relative path ending in "/"), when every entry is a file such an archive of a
// backup holds (STARTUP.MDB, or a .MDB under DATA\<year>), below one and the same folder;
// nothing otherwise.
std::optional<QString> ArjProgramKlasoru(const QStringList& girdiler);

// Extracts an ARJ archive, every volume, with its paths into the folder (which must exist);
// true on success.
bool ArjAc(const QString& arsiv, const QString& klasor);
