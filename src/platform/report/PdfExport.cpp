#include "platform/error/PlatformError.h"
#include "platform/report/Export.h"
#include "platform/report/Render.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <malloc.h>
#include <mutex>

namespace report {

namespace {
QPageLayout layoutFor(QSizeF twips)
{
    const QSizeF portrait(std::min(twips.width(), twips.height()), std::max(twips.width(), twips.height()));
    return QPageLayout(QPageSize(portrait / 20.0, QPageSize::Point, QString(), QPageSize::ExactMatch),
                       twips.width() > twips.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF());
}

[[noreturn]] void fileError(const QString& path, const QString& why)
{
    throw PlatformError(75, QStringLiteral("Path/File access error: %1 (%2)").arg(path, why));
}
}

void keepPdfWriterBuffers()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Blocks up to 32 MB come from the heap, and up to 64 MB of free heap stay in the process.
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    });
}

void exportPdf(const PageList& pages, const QString& path, const QString& title)
{
    keepPdfWriterBuffers();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fileError(path, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(1440); // device units are twips
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Sınav Değerlendirme"));
        const QSizeF firstSize = pages.isEmpty() ? QSizeF(11906, 16838) : pages.at(0).size;
        writer.setPageLayout(layoutFor(firstSize));
        QPainter painter;
        if (!painter.begin(&writer))
            fileError(path, QStringLiteral("PDF"));
        PageRenderer renderer;
        for (int i = 0; i < pages.count(); ++i) {
            if (i > 0) {
                writer.setPageLayout(layoutFor(pages.at(i).size));
                writer.newPage();
            }
            renderer.render(pages.at(i), painter, 1.0);
        }
        painter.end();
    }
    if (!file.commit())
        fileError(path, file.errorString());
}

} // namespace report
