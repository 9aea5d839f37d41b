#pragma once

#include <QString>

// Shows a settings-file failure in a plain box and ends the program at once.
[[noreturn]] void IniHatasiylaBitir(const QString& aciklama);
