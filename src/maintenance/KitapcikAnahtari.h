#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class KitapcikTurleri;
namespace db { class Database; }

// One booklet's key: its letter, the Kitap column of its key letters, and the key letter of
// every answer-string position (element n for position n; element 0 unused).
struct KitapcikAnahtari {
    QString harf;
    QString sutun;
    QStringList harfler;
};

// One student's marked answers (right in upper case, wrong in lower case) and the keys, cut
// per course in the order of the export's columns.
struct CevapParcalari {
    QStringList cevaplar;
    QStringList anahtarlar;
};

// The keys of every booklet in use (working context's KitapcikVar), indexes 0 to the highest
// booklet in use; a booklet not in use stays an empty entry. The key is read as the marking of
// stored answers reads it (OgrenciAnahtariniOku): when it does not fit, or a student's booklet
// names none in use, no key is returned and `red` names the faults or the students. Each course's letters, as stored, are taken by its course code and place, at the
// course's stretch of the answer string. Errors reach the caller.
QList<KitapcikAnahtari> KitapcikAnahtarlariniYukle(db::Database& sinavDb, QString& red);

// Five/six-course family: Türkçe, Matematik, Fen, Sosyal, Yabancı Dil and Din Kültürü (taken by
// their course codes 1, 2, 4, 7, 9 and 10, whatever their stored names), each
// marked against the key of the student's own booklet of that course (KitapcikTurleri::kitapcik).
// A course whose booklet has no key adds blanks, so the courses after it keep their places. False after the common
// error report ("OgrenciCevaplariDuzenle").
bool OgrenciCevaplariDuzenle(const QString& ogrenciNo, const QVariant& cevap, const QList<KitapcikAnahtari>& anahtarlar,
                             const KitapcikTurleri& kitapciklar, CevapParcalari& parcalar);

// Nine-course family: the nine courses' parts, all marked against the key of one booklet, the
// student's as every marking path reads it (KitapcikTurleri, one letter for all the courses of
// this family), its letter read by KitapcikNumarasi.
bool OgrenciCevaplariDuzenle9(const QString& kitapcik, const QVariant& cevap, const QList<KitapcikAnahtari>& anahtarlar,
                              CevapParcalari& parcalar);
