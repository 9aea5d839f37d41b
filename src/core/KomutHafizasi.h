#pragma once

#include "platform/dialogs/MessageBoxService.h"

#include <QString>

// Shows a failure's box (title "Dikkat") unless the same text was told already within the user's
// command that runs now: a command meets one failing database at every list it reads, by many
// roads, and lets events through while it works; the user is told once. The user's next command
// (a key or a mouse button pressed in a window) tells it again. False, with no box, for an empty
// text. The storage boxes of the common error report (DepolamaHatasiniGoster) go through it.
bool KomuttaBirKezSoyle(const QString& mesaj, Icon simge = Icon::Exclamation);

// True when a failure was told through KomuttaBirKezSoyle (a storage box among them) within the
// user's command that runs now: the work of the command stops there, and a caller that would
// add a box of its own about the same failure shows none.
bool KomuttaSoylendi();

// How many times a damaged database was told (or met again once told) within the user's command
// that runs now: a window whose loading raises it could not read what it would show and work on.
int KomuttaSoylenenBozukluklar();
