#include "core/DosyaHatasiNedeni.h"

#include "core/ErrorReport.h"
#include "platform/error/StorageFailures.h"
#include "platform/fs/Fs.h"

QString DosyaAdimiNedeni(int sistemHatasi)
{
    const int no = Fs::failureNumber(sistemHatasi);
    // The number of a cause the table does not tell apart says no more than the system's error.
    if (storageCondition(no) != StorageCondition::Access)
        if (const QString neden = DepolamaNedeni(no); !neden.isEmpty())
            return neden;
    return Fs::failureReason(sistemHatasi);
}
