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

// The room the writer's parts of a small workbook take beside it while it closes.
constexpr qint64 kEnAzYer = 64 * 1024;

// Told by its cause, as a failed write of any file is: the number of the cause the system gave,
// and the file named.
[[noreturn]] void yazilamadi(const QString& path, int sistemHatasi, const QString& neden = QString())
{
    throw Fs::writeError(path, sistemHatasi, neden);
}

// The writer keeps no system error of its own failed steps, and what it frees after one may
// change errno: a failure it gives without a cause of the disk is asked of the folder, which
// tells one that is not there, one the user may not write, and a disk with no room left. A disk
// still short of the room the writer's parts and the finished workbook take is a full one.
int klasorunNedeni(const QString& klasor, int sistemHatasi, qint64 gereken)
{
    if (Fs::failureNumber(sistemHatasi) != 75)
        return sistemHatasi;
    if (!QFileInfo(klasor).isDir())
        return ENOENT;
    errno = 0;
    if (!Fs::writable(klasor))
        return errno;
    const qint64 bos = Fs::diskFree(klasor);
    return bos >= 0 && bos < gereken ? ENOSPC : sistemHatasi;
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
    const int hata = errno;
    if (!m_book)
        yazilamadi(m_path, klasorunNedeni(hedef.absolutePath(), hata, kEnAzYer));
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
    const int hata = errno;
    m_book = nullptr;
    if (kapandi != LXW_NO_ERROR)
        yazilamadi(m_path, klasorunNedeni(QFileInfo(m_path).absolutePath(), hata, kEnAzYer));
    QByteArray bayt;
    {
        QFile parca(m_part);
        if (!parca.open(QIODevice::ReadOnly))
            yazilamadi(m_path, errno);
        bayt = parca.readAll();
        if (bayt.size() != parca.size())
            yazilamadi(m_path, EIO);
    }
    try {
        butunMu(bayt, m_path);
    } catch (const PlatformError& e) {
        // A part the writer cut short without a word: the disk that took it tells why, asked
        // while the part still holds its room.
        const int neden = klasorunNedeni(QFileInfo(m_path).absolutePath(), 0, kEnAzYer);
        (void)Fs::deleteAny(m_part);
        yazilamadi(m_path, neden, QStringLiteral("yazılan çalışma kitabı yarım ya da bozuk: ") + e.description());
    }
    // The disk gets its room back before the workbook is written in its place; a part that stays
    // is hidden beside it and written over by its next export.
    (void)Fs::deleteAny(m_part);
    WholeFile hedef(m_path);
    if (!hedef.open() || !hedef.write(bayt) || !hedef.commit())
        yazilamadi(m_path, klasorunNedeni(QFileInfo(m_path).absolutePath(), hedef.systemError(), 2 * bayt.size()),
                   hedef.reason());
}
