#include "platform/sheet/XlsxOutput.h"

#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/fs/WholeFile.h"
#include "platform/sheet/XlsxPackage.h"
#include "platform/xml/XmlTokens.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <cerrno>
#include <limits>

#include <xlsxwriter.h>

namespace {

// Told by its cause, as a failed write of any file is: the number of a full disk or of a file
// without the right to write where the system says so, and the file named.
[[noreturn]] void yazilamadi(const QString& path, int sistemHatasi, const QString& neden = QString())
{
    throw PlatformError(Fs::failureNumber(sistemHatasi),
                        QStringLiteral("'%1' yazılamadı (%2).")
                            .arg(Fs::display(path), neden.isEmpty() ? Fs::failureReason(sistemHatasi) : neden),
                        path);
}

// Every part of the package unpacks whole and every XML part is well-formed: a part cut short
// by a full disk is not, though the package around it may be sound.
void butunMu(const QByteArray& bayt, const QString& path)
{
    const XlsxPackage paket(bayt, path, std::numeric_limits<qint64>::max());
    for (const QString& ad : paket.partNames())
        paket.read(ad, [&](QIODevice& akis) {
            if (!ad.endsWith(QLatin1String(".xml")) && !ad.endsWith(QLatin1String(".rels")))
                return;
            QXmlStreamReader x;
            startWithoutDtd(x, akis);
            while (!x.atEnd())
                readNextWithoutDtd(x);
            if (x.hasError())
                paket.fail(ad + QStringLiteral(": ") + xmlErrorText(x));
        });
}

} // namespace

XlsxOutput::XlsxOutput(const QString& path) : m_path(Fs::resolve(path))
{
    const QFileInfo hedef(m_path);
    m_part = hedef.absoluteDir().filePath(QStringLiteral(".%1.part").arg(hedef.fileName()));
    m_folder = QFile::encodeName(hedef.absolutePath());
    lxw_workbook_options secenekler{};
    secenekler.tmpdir = m_folder.data();
    errno = 0;
    m_book = workbook_new_opt(QFile::encodeName(m_part).constData(), &secenekler);
    if (!m_book)
        yazilamadi(m_path, errno);
}

XlsxOutput::~XlsxOutput()
{
    if (m_book)
        lxw_workbook_free(m_book);
    // A part left is hidden beside the workbook and written over by its next export.
    (void)Fs::deleteAny(m_part);
}

void XlsxOutput::finish()
{
    errno = 0;
    const lxw_error kapandi = workbook_close(m_book); // frees the workbook, also when it fails
    m_book = nullptr;
    if (kapandi != LXW_NO_ERROR)
        yazilamadi(m_path, errno);
    QByteArray bayt;
    {
        QFile parca(m_part);
        if (!parca.open(QIODevice::ReadOnly))
            yazilamadi(m_path, errno);
        bayt = parca.readAll();
        if (bayt.size() != parca.size())
            yazilamadi(m_path, EIO);
    }
    // The disk gets its room back before the workbook is written in its place; a part that stays
    // is hidden beside it and written over by its next export.
    (void)Fs::deleteAny(m_part);
    try {
        butunMu(bayt, m_path);
    } catch (const PlatformError& e) {
        yazilamadi(m_path, 0, QStringLiteral("yazılan çalışma kitabı yarım ya da bozuk: ") + e.description());
    }
    WholeFile hedef(m_path);
    if (!hedef.open() || !hedef.write(bayt) || !hedef.commit())
        yazilamadi(m_path, hedef.systemError(), hedef.reason());
}
