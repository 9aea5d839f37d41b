#pragma once

#include <QString>

// One record of YEDEK_AL.LOG or YEDEK_AC.LOG: the text in double quotes and CR LF, appended
// in Windows-1254 (the file is created when missing). False when it could not be written.
bool YedekGunlugunaYaz(const QString& dosya, const QString& kayit);
