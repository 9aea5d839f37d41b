#pragma once

#include "platform/error/PlatformError.h"

#include <QStringList>

#include <optional>

// Adds the columns that databases of earlier versions lack, each only when it is missing: one in
// the start-up database, nine in the working exam's database (with the layouts of the answers stored
// before their layout column, see EskiCevapDuzenleriniKaydet), the tables of the reader's stack
// (OkuyucuTablolariniEkle) and the working exam's index of who sat (OgrenciCevaplari__girenler)
// where it lacks them. Does nothing while no exam is
// chosen (AktifSinavNo 0). Reports its own failures and never throws; the failure it reported,
// if any, is returned, so that a caller that needs the columns stops there.
std::optional<PlatformError> YeniAlanEkle();

// The columns YeniAlanEkle adds, as "Tablo.Alan", and the tables it adds, by name: to the start-up
// database and to an exam's. A database that lacks them is old, not damaged.
QStringList StartupSonradanEklenenler();
QStringList SinavSonradanEklenenler();
