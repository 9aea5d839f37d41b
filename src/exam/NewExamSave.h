#pragma once

#include "exam/SettingsTextLimits.h"
#include "platform/dialogs/MessageBoxService.h"

#include <QString>

#include <array>
#include <optional>

// What the new-exam window holds when Kayıt is pressed.
struct YeniSinavBilgileri {
    QString ogretimYili;   // entry of the new exam's school-year list ("2026-2027")
    QString sinavNo;       // entry of the free-number list
    QString kurum, sehir, ilce, mudur, mudurYardimcisi;
    QString aciklama;      // as typed
    QString tarih;         // the date box's text
    QString yanlis;        // wrong answers per cancelled right answer; empty saves 0
    int hesaplamaSekli = -1;   // -1: none selected
    int sinavSekli = 3;
    std::array<bool, 4> kitapcik{};
    bool tavan = false;
    bool isaret = false;
    // The copy from an earlier exam ran in this window: the save then takes that exam's link
    // to the course-management program, read from the copy lists' current selections.
    bool sabitlerAktarildi = false;
    QString kaynakYil;     // entry of the copy's year list
    QString kaynakSinavNo; // entry of the copy's exam list
    // What the columns of the working copy and the start-up database hold (0: no limit).
    AyarMetniSinirlari metinSinirlari{};
};

// A refused save: the message, its icon and the control that gets the focus (empty: none).
struct KayitReddi {
    QString mesaj;
    Icon simge;
    QString odak;
};

// The checks before a save, in their order; nothing when the save may go ahead. After the
// window's own checks come a text longer than its columns hold (one copied from an earlier exam
// can be) and an exam number that already has its database in the chosen year: a save never
// writes over another exam.
std::optional<KayitReddi> YeniSinavDenetle(const YeniSinavBilgileri& b);

// The working copy of the template, where a new exam is prepared: in the data root for a user
// with the write right, in a temporary folder of the program's own for one who may only look,
// made again once it is gone. Throws TempFolderError when that folder cannot be made.
QString GeciciVeritabaniYolu();
// A fresh working copy: any old one is deleted first. Throws PlatformError when it cannot be made
// (TempFolderError for its temporary folder).
void GeciciVeritabaniOlustur();
// Deletes the working copy (with the database engine's side files).
void GeciciVeritabaniniSil();

// Saves the prepared exam: its database in Data/<year>/<number>/SINAV.MDB (copied from the
// working copy unless a file is already there, which the checks refuse), its settings row, the
// year's active row, its catalogue row, its INI entries; makes it the working exam, reloads the
// whole catalogue (the year list with it), and deletes the working copy. Throws PlatformError; a
// failure before the year's active row is written removes the database file this save copied and
// puts the working exam back, so no stored record changes.
// Once both databases hold the exam, a settings file (or the mark) that cannot be written (or
// removed) throws AyarDosyasiHatasi: the mark stays for the next start.
void YeniSinavKaydet(const YeniSinavBilgileri& b);

// Finishes or undoes a save of that exam that a kill cut short, by its mark in the exam's folder:
// when the catalogue holds the exam (`katalogdaVar`, both databases took it) its INI entries are
// written, else the database the save copied is deleted. False when no save was cut short there.
// A settings file that cannot be written, or the mark that cannot be removed, throws
// AyarDosyasiHatasi and the mark stays.
bool YarimYeniSinaviTamamla(const QString& yil, qint32 sinavNo, bool katalogdaVar);

// The exam's KTT.ini keys: its form and ceiling option, the "ISARET" option when given, and the
// reference question counts written with `varsayilanSayi` only where they are empty.
void KttAyarlariniYaz(qint32 sinavNo, int sinavSekli, bool tavan, std::optional<bool> isaret,
                      const QString& varsayilanSayi, bool yabanciDilDahil);
