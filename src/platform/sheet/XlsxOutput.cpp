#include "platform/sheet/XlsxOutput.h"

#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/sheet/XlsxPackage.h"
#include "platform/xml/XmlTokens.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <limits>

#include <xlsxwriter.h>

namespace {

[[noreturn]] void yazilamadi(const QString& path, const QString& neden)
{
    throw PlatformError(75, QStringLiteral("Path/File access error: %1 (%2)").arg(path, neden));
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
    m_book = workbook_new_opt(QFile::encodeName(m_part).constData(), &secenekler);
    if (!m_book)
        yazilamadi(m_path, QStringLiteral("cannot create"));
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
    const lxw_error kapandi = workbook_close(m_book); // frees the workbook, also when it fails
    m_book = nullptr;
    if (kapandi != LXW_NO_ERROR)
        yazilamadi(m_path, QString::fromUtf8(lxw_strerror(kapandi)));
    QByteArray bayt;
    {
        QFile parca(m_part);
        if (!parca.open(QIODevice::ReadOnly))
            yazilamadi(m_path, parca.errorString());
        bayt = parca.readAll();
        if (bayt.size() != parca.size())
            yazilamadi(m_path, parca.errorString());
    }
    // The disk gets its room back before the workbook is written in its place; a part that stays
    // is hidden beside it and written over by its next export.
    (void)Fs::deleteAny(m_part);
    try {
        butunMu(bayt, m_path);
    } catch (const PlatformError& e) {
        yazilamadi(m_path, e.description());
    }
    Fs::writeFileAtomic(m_path, bayt);
}
