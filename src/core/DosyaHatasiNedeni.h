#pragma once

#include <QString>

// Why a step on a file failed, in words to follow the file it names ("… silinemedi: …"), from the
// system's error the failed call left (errno): a missing folder, no right to the file or its
// folder, a disk mounted read-only and a full disk or quota are each named as the shared write
// report names them (DepolamaNedeni); any other cause in the file layer's words.
QString DosyaAdimiNedeni(int sistemHatasi);
