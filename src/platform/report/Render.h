#pragma once

#include "platform/report/Page.h"

#include <memory>

class QPainter;

namespace report {

// Draws display lists. Keeps the fonts it prepared, so a long run of pages (PDF, printing)
// is drawn quickly; single-line text that fits its box goes out as positioned glyphs, the rest
// is laid out by the painter with wrapping and clipping.
class PageRenderer {
public:
    PageRenderer();
    ~PageRenderer();
    void render(const Page& page, QPainter& painter, double scale);

    struct Fonts; // fonts prepared so far

private:
    std::unique_ptr<Fonts> m_fonts;
};

// Draws a page's display list. `scale` is device units per twip (1 for a 1440-dpi device,
// dpi / 1440 otherwise). The one drawing path of preview, printer, PDF and PNG; the caller
// clears the background.
void renderPage(const Page& page, QPainter& painter, double scale);

// The page as a white image at the given resolution.
QImage renderPageImage(const Page& page, double dpi);

} // namespace report
