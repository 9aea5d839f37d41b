#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/fs/WholeFile.h"
#include "platform/report/Export.h"
#include "platform/report/Render.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <cerrno>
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

// Told by the cause the system gave at the step that failed, as every file write is.
[[noreturn]] void fileError(const QString& path, int systemError, const QString& why)
{
    throw Fs::writeError(path, systemError, why);
}

// The PDF writer's way to the file. The writer does not look at what its device answers, and a
// disk that runs full in the middle of a large block takes part of it without reporting an
// error, so the file would be committed cut short. This passes every byte on, tries again with
// what a write left over (the retry gets the disk's error), and remembers a write that failed.
class CheckedOutput : public QIODevice {
public:
    explicit CheckedOutput(QIODevice& file) : m_file(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool failed() const { return m_failed; }
    // The system's error of the write that failed.
    int systemError() const { return m_error; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        for (qint64 done = 0; done < length && !m_failed;) {
            errno = 0;
            const qint64 written = m_file.write(data + done, length - done);
            if (written <= 0) {
                m_failed = true;
                m_error = errno;
            } else
                done += written;
        }
        return m_failed ? -1 : length;
    }

private:
    QIODevice& m_file;
    bool m_failed = false;
    int m_error = 0;
};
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
    WholeFile file(path);
    if (!file.open())
        fileError(path, file.systemError(), file.reason());
    CheckedOutput output(file.device());
    {
        QPdfWriter writer(&output);
        writer.setResolution(1440); // device units are twips
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Sınav Değerlendirme"));
        const QSizeF firstSize = pages.isEmpty() ? QSizeF(11906, 16838) : pages.at(0).size;
        writer.setPageLayout(layoutFor(firstSize));
        QPainter painter;
        if (!painter.begin(&writer))
            fileError(path, output.systemError(), QStringLiteral("PDF"));
        PageRenderer renderer;
        for (int i = 0; i < pages.count(); ++i) {
            if (i > 0) {
                writer.setPageLayout(layoutFor(pages.at(i).size));
                writer.newPage();
            }
            renderer.render(pages.at(i), painter, 1.0);
        }
        // The file is dropped with `file`, the old one kept.
        if (!painter.end() || output.failed())
            fileError(path, output.systemError(), file.device().errorString());
    }
    if (!file.commit())
        fileError(path, file.systemError(), file.reason());
}

} // namespace report
