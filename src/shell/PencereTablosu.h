#pragma once

#include "core/window/Kutular.h"

#include <QString>
#include <functional>

class QWidget;

// Opens one window modally over its owner (nullptr: no owner) and returns when it has closed.
using PencereAcici = std::function<void(QWidget* sahip)>;

// The one table that ties a function to its window: menu keys ("C1", "D16", ...) and the windows
// that the main window opens by name ("Frm_Password", "frmYeniSinav", "frk_sinavKodu",
// "frmYedekAl", "Frm_Email"); "O1" is the restore window "frmyedekac". A window is wired in here
// once its subsystem has built it.
// The opener of a key or name, or nullptr when its window is not part of this build yet.
const PencereAcici* PencereAcicisi(const QString& anahtar);

// Opens the window of the key or name. When the window is not part of this build, the user is
// told so in a box and false is returned. An error that leaves the window goes to the error
// barrier under the key, and the call returns.
bool PencereAc(const QString& anahtar, QWidget* sahip);

// The windows that open beside a damaged database they tell at their loading: those that keep
// or mend the year (the backup and its restore), which the user needs most then. Every other
// window whose loading told a damaged database is not shown: its lists are of what it could read.
bool BozuklukladaAcilir(const QString& anahtar);

// Gives the windows of lower layers their way to the windows above them (the set-up wizard's steps).
void PencereKancalariniKur();
