#pragma once

#include "maintenance/YedekGeriYukleme.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

// The start-up database holds the catalogue of every school year, while a backup brings back the
// exams of one year only. A restore therefore puts the archive's catalogue in place for what the
// archive brings back and keeps, for everything else, what the catalogue held before: no exam on
// the disk drops out of it and no year's active exam goes back.

// An exam by its school year (the start year) and number.
using KatalogSinavi = QPair<int, int>;

// What an unpacked backup brings back: the exams whose databases it holds, and the years it is a
// backup of.
struct YedektekiSinavlar {
    QSet<KatalogSinavi> sinavlar;
    QSet<int> yillar;
};

// Read from the unpacked tree: a year folder's tree (the year from the archive's name) holds its
// exams as "<number>/SINAV.MDB"; a program folder's tree holds "DATA/<year>/<number>/SINAV.MDB".
YedektekiSinavlar AgactakiSinavlar(const QString& klasor, AgacBicimi bicim, const QString& yil);

// What the catalogue keeps from before the restore.
struct KorunanKatalog {
    QList<KatalogSinavi> sinavlar;    // exams the archive does not bring back: their rows from before
    QList<KatalogSinavi> diskteki;    // those of them whose database is on the disk
    QList<KatalogSinavi> dusenler;    // the archive's rows of exams it does not bring back and that are gone
    QList<int> yillar;                // years whose rows (and so their active exam) stay as they were
    QHash<int, int> aktifSinavlar;    // each kept year's active exam
    bool bos() const { return sinavlar.isEmpty() && dusenler.isEmpty() && yillar.isEmpty(); }
};

// From the catalogue before the restore (`onceki`, a copy of the start-up database), the archive's
// start-up database (`yedekteki`) and what the archive brings back. An exam's database counts as
// on the disk under the data root `veriYolu`. Throws the database layer's errors.
KorunanKatalog KorunacakKatalog(const QString& onceki, const QString& yedekteki, const YedektekiSinavlar& yedek,
                                const QString& veriYolu);

// Writes the kept rows into a copy of the archive's start-up database (`yedekteki`), which the
// restore then puts into the unpacked tree in place of the archive's own, so that it goes in place
// with the rest of the archive or not at all. Throws the database layer's errors.
void KataloguBirlestir(const QString& onceki, const QString& yedekteki, const KorunanKatalog& korunan);

// The years and exams that keep their data, as the restore's question names them; empty when the
// archive brings back all that the disk holds.
QString KorunanKatalogMetni(const KorunanKatalog& korunan);

// An exam that the restore puts back in place of one on the disk whose data differs from the
// archive's (an exam made since the backup under the same number, or one changed since, be it only
// a name): its description and student count now and in the archive; -1 for a count that could
// not be read.
struct DegisenSinav {
    KatalogSinavi sinav;
    QString simdikiAciklama;
    int simdikiOgrenci = -1;
    QString yedektekiAciklama;
    int yedektekiOgrenci = -1;
};

// Every exam of the unpacked tree (as AgactakiSinavlar reads it) whose database is on the disk
// under `veriYolu`, readable, whose stored data differs from the archive's: any row of any table.
QList<DegisenSinav> DegisecekSinavlar(const QString& klasor, AgacBicimi bicim, const QString& yil,
                                      const QString& veriYolu);

// The exams above as the restore's question names them; empty when there is none.
QString DegisenSinavlarMetni(const QList<DegisenSinav>& degisenler);

// What the restore puts back of the program's own records beside the catalogue: the users, the SMS
// records and the optical forms of the archive's start-up database (`yedekteki`) in place of the
// current one's (`onceki`). Says so with each one's count now and in the archive when any of them
// differs; empty when all are the same. Throws the database layer's errors.
QString DonecekProgramBilgileri(const QString& onceki, const QString& yedekteki);

// The years whose year rows (the school's details, the year's SMS settings) the restore puts back
// from the archive's start-up database (`yedekteki`) in place of the current ones (`onceki`) that
// differ: every year of the archive's rows but those `korunan` keeps. Empty when none differs.
// Throws the database layer's errors.
QString DonecekYilBilgileri(const QString& onceki, const QString& yedekteki, const KorunanKatalog& korunan);

// Says that the archive is another school's: no school name of its year rows is one of the
// current ones', both having a name. Empty otherwise. Throws the database layer's errors.
QString BaskaOkulMetni(const QString& onceki, const QString& yedekteki);
