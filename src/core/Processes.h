#pragma once

#include <QString>

class QWidget;

// Starting programs and opening documents. Window styles are the old numbers (0 hidden,
// 1 normal, ...); the desktop decides how a started program shows, so they are accepted and unused.

// Starts the command line and returns when the program has ended; events run meanwhile.
void ShellVeBekle(const QString& komutSatiri, int pencereStili);

// Runs the command line through the script "EXEC.BAT" in the data root and returns once the
// script has removed its marker "EXEC.TMP"; events run meanwhile.
void BatchCalistir(const QString& komutSatiri, int pencereStili);

// Opens the file with its associated program: above 32 when it was opened.
int BelgeAc(const QString& dosyaYolu);

// Opens a web address, or a file given by its path, with the desktop's program for it.
void AdresAc(const QString& adres);

// Copies a library from the data root into the system folder and registers it: False when the
// data root does not hold it or it cannot be copied.
bool DllKopyalaKaydet(const QString& kutuphaneAdi);

// Loads the library and calls its "DllRegisterServer" (or "DllUnregisterServer"), telling the
// result in a box. A file that does not load as a library, or has no such entry point, is
// passed over without a message.
void DllKayit(QWidget* sahip, const QString& kutuphaneYolu, bool kaydet);
