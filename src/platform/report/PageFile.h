#pragma once

#include "platform/report/Page.h"

namespace report {

// The rendered pages as a document file of this program, to be shown or printed again later.
// Saving replaces the file in one step; loading a file that is not such a document, or is
// cut short, throws PlatformError and returns nothing.
void savePages(const PageList& pages, const QString& path);
PageList loadPages(const QString& path);

} // namespace report
