#include "platform/sheet/XlsxOutput.h"

#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/fs/WholeFile.h"
#include "platform/sheet/XlsxPackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// Whether an XML part the writer made ends as it began: its root element closed at its end (or
// the root its one empty element). A part cut short by a full disk loses its end with the rest.
bool sonuylaBiter(const QByteArray& bas, const QByteArray& son)
{
    // The root is the first element after the declaration and any comments.
    qsizetype i = 0;
    for (;;) {
        i = bas.indexOf('<', i);
        if (i < 0 || i + 1 >= bas.size())
            return false;
        if (bas.at(i + 1) != '?' && bas.at(i + 1) != '!')
            break;
        ++i;
    }
    qsizetype ad = i + 1;
    while (ad < bas.size() && !QByteArrayView(" \t\r\n/>").contains(bas.at(ad)))
        ++ad;
    const QByteArray kok = bas.mid(i + 1, ad - i - 1);
    const QByteArray kuyruk = son.trimmed();
    if (kok.isEmpty())
        return false;
    if (kuyruk.endsWith("</" + kok + ">"))
        return true;
    // An empty root: the whole part is its one tag.
    const qsizetype kapanis = bas.indexOf('>', ad);
    return kapanis > 0 && bas.at(kapanis - 1) == '/' && bas.mid(kapanis + 1).trimmed().isEmpty() && bas.size() < 4096;
}

// Every part of the package unpacks whole (every byte declared, its checksum right) and every
// XML part ends as it began. The writer makes its XML itself; what a full disk does to it is cut
// it short, which the end shows without reading the whole part as XML.
void butunMu(const QByteArray& bayt, const QString& path)
{
    const XlsxPackage paket(bayt, path, std::numeric_limits<qint64>::max());
    for (const QString& ad : paket.partNames())
        paket.read(ad, [&](QIODevice& akis) {
            const bool xml = ad.endsWith(QLatin1String(".xml")) || ad.endsWith(QLatin1String(".rels"));
            QByteArray bas, son;
            char parca[65536];
            for (qint64 n; (n = akis.read(parca, sizeof parca)) > 0;) {
                if (bas.size() < 4096)
                    bas.append(parca, std::min<qint64>(n, 4096 - bas.size()));
                son.append(parca, n);
                if (son.size() > 512)
                    son.remove(0, son.size() - 512);
            }
            if (xml && !sonuylaBiter(bas, son))
                paket.fail(ad + QStringLiteral(": bölüm yarım kalmış"));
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
