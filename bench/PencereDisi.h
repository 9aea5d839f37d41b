#pragma once

// What a raw limit leaves out: a layout's start handler sets its preview's toolbar up, which
// makes the preview window and its tools even for a run that only wants the pages. A raw limit
// holds no window work, so the toolbar is set up before the run (the handler then finds it done)
// and its seconds are taken back out of the raw time.

#include "HamSinir.h"

#include "platform/report/Report.h"
#include "reports/RaporKiti.h"

namespace bench {

// Seconds that setting up `rapor`'s preview toolbar takes; the caller subtracts them.
inline double onizlemeAraclariniKur(report::Report& rapor)
{
    return sure([&] { RaporToolbarAyarla(rapor); });
}

} // namespace bench
