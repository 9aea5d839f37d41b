#pragma once

#include "platform/report/Page.h"

namespace report {

// Exports of rendered pages. Each writes the whole file or, on failure, throws PlatformError
// and leaves an existing file of that name as it was. An existing file is replaced.

// PDF through the same drawing as the preview; the text stays text.
void exportPdf(const PageList& pages, const QString& path, const QString& title = {});

// RTF (opens in word processors under a .doc name too): every text run as a frame of exactly its
// box on its page, holding what the page shows of it (its lines, at the size it is drawn in), each
// page a section of its own size.
void exportRtf(const PageList& pages, const QString& path);

// Excel workbook: the text runs of all pages, one page after another, laid into rows by
// their vertical place and into columns by their left edges.
void exportXlsx(const PageList& pages, const QString& path);

// Qt's PDF writer compresses every page through buffers of about 10 MB that it allocates and
// frees again for each page. The C library would hand such blocks back to the system after
// every page and fault them in anew for the next, which costs more than writing the page; this
// keeps them in the process. Called by exportPdf; process-wide and harmless to call again.
void keepPdfWriterBuffers();

} // namespace report
