#pragma once

#include "platform/report/Page.h"

class QPainter;

namespace report {

// Draws display lists. The fonts prepared for drawing are kept for the thread, so a long run of
// pages (PDF, printing) and a run of many small files (one PDF per student) prepare each font
// once; single-line text that fits its box goes out as positioned glyphs, the rest is laid out
// by the painter with wrapping and clipping.
class PageRenderer {
public:
    PageRenderer();
    void render(const Page& page, QPainter& painter, double scale);

    struct Fonts; // fonts prepared so far

private:
    Fonts& m_fonts;
};

// Draws a page's display list. `scale` is device units per twip (1 for a 1440-dpi device,
// dpi / 1440 otherwise). The one drawing path of preview, printer, PDF and PNG; the caller
// clears the background.
void renderPage(const Page& page, QPainter& painter, double scale);

// The page as a white image at the given resolution.
QImage renderPageImage(const Page& page, double dpi);

} // namespace report
