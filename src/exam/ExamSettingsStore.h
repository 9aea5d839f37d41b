#pragma once

#include <QString>

#include <array>
#include <optional>

// What the exam settings window holds when the shown exam is saved.
struct SinavAyarlari {
    QString sinavYil;      // the year box ("2026-2027")
    QString sinavNo;       // the number box
    QString aciklama, tarih, kurum, sehir, ilce, mudur, mudurYardimcisi;
    QString yanlis;        // not a whole number: 0
    int hesaplamaSekli = 0;
    int sinavSekli = 3;
    std::array<bool, 4> kitapcik{};
    bool tavan = false;
    bool puanDonustur = false;
    bool eskiKonu = false;
};

// Writes the shown exam into the working context, the year's active row (with the SMS account
// and the earlier-topics option), its catalogue row, the in-memory catalogue, its settings row,
// the exam number of every converted sheet (sheets stored under another number are then ranked
// with the exam's), the description/date/deduction INI files and its KTT.ini keys. Errors reach the caller; a settings file that cannot be written once both
// databases hold the save as AyarDosyasiHatasi, its mark kept for the next start. True when a
// setting that scores the students (the wrong-answer rule, the calculation mode, the exam form or
// its ceiling option) changed over evaluated students, whose stored results the old one scored.
[[nodiscard]] bool SabitBilgileriKaydet(const SinavAyarlari& a);

// Finishes a settings save of exam `sinavNo` of `yil` that a kill cut short between its commit and
// its INI entries: they are written again from the exam's own settings row, which the start's
// settling of the two databases has made the truth. Nothing when no save was in progress. A
// settings file that cannot be written throws AyarDosyasiHatasi, and the mark stays.
void YarimAyarKaydiniTamamla(const QString& yil, qint32 sinavNo);

// Deletes exam `sinavNo` of `yil`: its folder, its catalogue row, and moves the year's active exam
// to `halef` (without one the year's start-up rows go). The folder is first moved aside, so a
// failure of any later step puts it back: an exam is never left half-deleted. Nothing changes
// while another program holds the exam's database or the program's. Errors reach the caller; a
// database error as IkiVeritabaniHatasi, first for the program's database, second for the exam's.
void SinavSil(const QString& yil, qint32 sinavNo, std::optional<qint32> halef);

// Where a deletion of the exam whose folder is `klasor` records the name of the folder it moves
// aside ("<n>.silinen", "<n>.silinen2", ...), beside it, until the deletion is done. A removal that
// fails once the catalogue lost the exam is told in a box naming what stays.
QString SilmeKaydiYolu(const QString& klasor);

// Finishes or undoes a deletion a kill cut short, whose folder lies moved aside at `kenar` (the
// exam's folder `klasor` with ".silinen"): when the catalogue no longer holds the exam
// (`katalogdaVar` false) its commit landed and the folder is deleted, else the folder goes back.
// True when the folder aside is gone.
[[nodiscard]] bool YarimSinavSilmeyiTamamla(const QString& kenar, const QString& klasor, bool katalogdaVar);
