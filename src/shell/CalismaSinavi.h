#pragma once

#include <QString>

// Stores `sinavNo` as the working exam of the working year: the year's start-up row with the
// highest exam number is rewritten (or added when the year has none) with the institution data
// of the exam that was working until now. Closes the exam database first and leaves the start-up
// database closed. AktifSinavNo becomes `sinavNo`; the caller reloads the context.
// A failure to write is reported in the common error report and the stored row stays as it was.
void CalismaSinaviniSakla(qint32 sinavNo);
