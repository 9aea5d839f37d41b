#pragma once

#include "platform/error/PlatformError.h"

#include <optional>

// Adds the columns that databases of earlier versions lack, each only when it is missing: one in
// the start-up database, eight in the working exam's database. Does nothing while no exam is
// chosen (AktifSinavNo 0). Reports its own failures and never throws; the failure it reported,
// if any, is returned, so that a caller that needs the columns stops there.
std::optional<PlatformError> YeniAlanEkle();
