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

// Told by its cause, as a failed write of any file is: the number of a full disk or of a file
// without the right to write where the system says so, and the file named.
[[noreturn]] void yazilamadi(const QString& path, int sistemHatasi, const QString& neden = QString())
{
    throw PlatformError(Fs::failureNumber(sistemHatasi),
                        QStringLiteral("'%1' yazılamadı (%2).")
                            .arg(Fs::display(path), neden.isEmpty() ? Fs::failureReason(sistemHatasi) : neden),
                        path);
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
