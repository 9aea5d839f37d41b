#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db { class Database; }

// The distribution plan `Dagitim`: per student a plan text of entries "#" class "&" course "%~"
// naming the class in which he takes each course. Nothing in the system writes the table; it
// is read when it has rows.

// The classes the item analysis offers: with a plan, every class any plan entry names, in the
// order of first mention; without one, the classes of the exam's sheets in text order.
struct SinifListesi {
    bool planVar = false;  // DagitimPlaniVar
    QStringList siniflar;
    bool bozukPlan = false; // a plan text with a "#" that no "&" follows; the list ends before it
};
SinifListesi SiniflariOku(db::Database& sinavDb, qint32 sinavNo);

// The class that a plan text gives for the course of that caption (the first entry whose course
// name equals it, Turkish letter case ignored, no trimming); empty when none does. A "#" not
// followed by "&", or an "&" not followed by "%~", gives no class and sets `bozuk`.
QString OgrSinifiNe(const QString& planMetni, const QString& dersBasligi, bool* bozuk = nullptr);

// The numbers of the students whom the plan places, for the course, in one of the classes
// (equal to a class, Turkish letter case ignored; a class of blanks never). A Null plan text
// reads as empty. `bozuk` is set when a plan text was broken.
QList<qint32> PlanliNumaralar(db::Database& sinavDb, const QString& dersBasligi, const QStringList& siniflar,
                              bool& bozuk);
