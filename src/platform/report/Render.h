#pragma once

#include "platform/report/Page.h"

class QPainter;

namespace report {

// Draws a page's display list. `scale` is device units per twip (1 for a 1440-dpi device,
// dpi / 1440 otherwise). The one drawing path of preview, printer, PDF and PNG; the caller
// clears the background.
void renderPage(const Page& page, QPainter& painter, double scale);

// The page as a white image at the given resolution.
QImage renderPageImage(const Page& page, double dpi);

} // namespace report
