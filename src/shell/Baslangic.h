#pragma once

#include <QString>

#include <optional>

class SingleInstance;

// Copies each template of the program folder (the *.mdx files built beside the program) that
// the data root lacks, so that a new or empty data root can be started on. Nothing is copied
// when both folders are the same. A template that cannot be copied is reported in a box.
void SablonlariHazirla(const QString& programKlasoru, const QString& veriYolu);

// Opens the start-up database, loads the exam catalogue or, when the catalogue table is empty,
// rebuilds it from the exam folders and writes it back; leaves the start-up database closed and
// the courses of the working context unloaded.
void SinavKatalogunuHazirla();

// Names in one box the number keys of "ayarlar.ini" whose value is refused (GecersizSayiAyarlari),
// which the program reads at their defaults; shows nothing when there are none.
void AyarDosyasiniDenetle();

// Takes the data root's lock before anything touches the root. Nothing when it is taken; else the
// program's exit code: 0 when another copy runs there (nothing said) or the user leaves the lock
// of another computer to it, 1 when the root cannot be written (told in a box naming the folder,
// the cause and what the user can do). A lock of another computer, or one whose holder cannot be
// read, is named with since when and taken over on the user's word.
std::optional<int> VeriKlasorunuKilitle(SingleInstance& kilit, const QString& veriYolu);

// While it lives, every store of the program's databases first asks whether this copy still
// holds the data root's lock: once another copy took it over (on the user's word, elsewhere), the
// store is told once in a box and stops before anything is written (SoylenmisHataNo), since the
// same data changed from two places is lost.
class KilitKapisi {
public:
    KilitKapisi(const SingleInstance& kilit, const QString& veriYolu);
    ~KilitKapisi();
    KilitKapisi(const KilitKapisi&) = delete;
    KilitKapisi& operator=(const KilitKapisi&) = delete;
};

// The program's start: fixes the data root and the system folder, fills an empty data root,
// puts the regional formats in force, makes sure only one copy runs on the data root, settles
// what a kill left midway (YarimKalanlariTamamla), prepares the catalogue, then shows the main
// window (or runs the command line's one function) and runs the event loop. A failure on the
// way is shown in the common error report, which ends the program. Returns the program's exit code.
int ProgramiBaslat(const QString& komutSatiri);
