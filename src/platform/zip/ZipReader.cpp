#include "platform/zip/ZipReader.h"

#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <zip.h>

#include <cerrno>

namespace {

[[noreturn]] void fail(const QString& what)
{
    throw PlatformError(75, what);
}

[[noreturn]] void fail(ZipError::Kind kind, const QString& entry, int systemError, const QString& what)
{
    throw ZipError(kind, entry, systemError, what);
}

// The names of the archive's entries, read without the consistency check that refuses to open an
// archive whose entries repeat a name, so that the name can be told.
QString repeatedName(const QString& path)
{
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!za)
        return QString();
    QSet<QString> seen;
    QString repeated;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0) && repeated.isEmpty(); ++i) {
        const char* n = zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        const QString name = n ? QString::fromUtf8(n) : QString();
        if (seen.contains(name))
            repeated = name;
        seen.insert(name);
    }
    zip_discard(za);
    return repeated;
}

class Archive {
public:
    explicit Archive(const QString& path)
    {
        int err = 0;
        m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
        if (m_zip)
            return;
        if (err == ZIP_ER_EXISTS)
            if (const QString name = repeatedName(path); !name.isEmpty())
                fail(ZipError::Kind::DuplicateName, name, 0, QStringLiteral("Two entries named ") + name);
        fail(ZipError::Kind::Unreadable, QString(), err == ZIP_ER_OPEN || err == ZIP_ER_READ ? errno : 0,
             QStringLiteral("Not a readable zip archive: ") + path);
    }
    ~Archive() { zip_discard(m_zip); }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    zip_t* get() const { return m_zip; }
    zip_int64_t count() const { return zip_get_num_entries(m_zip, 0); }
    QString name(zip_int64_t i) const
    {
        const char* n = zip_get_name(m_zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        return n ? QString::fromUtf8(n) : QString();
    }
    zip_uint64_t declaredSize(zip_int64_t i) const
    {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_zip, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            fail(ZipError::Kind::Damaged, name(i), 0, QStringLiteral("Cannot read entry ") + name(i));
        return st.size;
    }

private:
    zip_t* m_zip = nullptr;
};

// The check of the entry's size against its header comes only at its end: a damaged or forged
// entry would fill the disk first.
void extractOne(zip_t* za, zip_int64_t i, const QString& entry, zip_uint64_t declared, const QString& target)
{
    zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
    if (!f)
        fail(ZipError::Kind::Damaged, entry, 0, QStringLiteral("Cannot read entry ") + entry);
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        const int err = errno;
        zip_fclose(f);
        fail(ZipError::Kind::CannotWrite, entry, err, QStringLiteral("Cannot write ") + target);
    }
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    zip_uint64_t written = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(f, buffer.data(), static_cast<zip_uint64_t>(buffer.size()));
        if (n < 0) {
            zip_fclose(f);
            fail(ZipError::Kind::Damaged, entry, 0, QStringLiteral("Damaged entry ") + entry);
        }
        if (n == 0)
            break;
        if (static_cast<zip_uint64_t>(n) > declared - written) {
            zip_fclose(f);
            fail(ZipError::Kind::LargerThanDeclared, entry, 0, QStringLiteral("Entry larger than declared: ") + entry);
        }
        if (out.write(buffer.constData(), n) != n) {
            const int err = errno;
            zip_fclose(f);
            fail(ZipError::Kind::CannotWrite, entry, err, QStringLiteral("Cannot write ") + target);
        }
        written += static_cast<zip_uint64_t>(n);
    }
    zip_fclose(f);
    if (!out.commit())
        fail(ZipError::Kind::CannotWrite, entry, errno, QStringLiteral("Cannot write ") + target);
}

// Creates the folder with its missing parents; a level that cannot be made fails for the entry.
void makeFolder(const QString& folder, const QString& entry)
{
    if (Fs::mkpath(folder))
        return;
    const int err = errno;
    fail(ZipError::Kind::CannotWrite, entry, err, QStringLiteral("Cannot create ") + folder);
}

} // namespace

ZipError::ZipError(Kind kind, QString entry, int systemError, const QString& description)
    : PlatformError(75, description), m_kind(kind), m_entry(std::move(entry)), m_systemError(systemError)
{
}

QStringList ZipReader::entries(const QString& archivePath)
{
    const Archive a(archivePath);
    QStringList names;
    for (zip_int64_t i = 0; i < a.count(); ++i)
        names.append(a.name(i));
    return names;
}

QList<QPair<QString, quint64>> ZipReader::declaredSizes(const QString& archivePath)
{
    const Archive a(archivePath);
    QList<QPair<QString, quint64>> sizes;
    for (zip_int64_t i = 0; i < a.count(); ++i)
        sizes.append({a.name(i), a.declaredSize(i)});
    return sizes;
}

bool ZipReader::isSafeName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return false;
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = n.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

void ZipReader::extractAll(const QString& archivePath, const QString& folder,
                           const ZipWriter::Progress& progress)
{
    const Archive a(archivePath);
    const zip_int64_t count = a.count();
    for (zip_int64_t i = 0; i < count; ++i)
        if (!isSafeName(a.name(i)))
            fail(QStringLiteral("Unsafe entry name: ") + a.name(i));

    const QDir root(folder);
    int last = -1;
    for (zip_int64_t i = 0; i < count; ++i) {
        QString name = a.name(i);
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString target = root.filePath(name);
        if (name.endsWith(QLatin1Char('/'))) {
            makeFolder(target, a.name(i));
        } else {
            makeFolder(QFileInfo(target).path(), a.name(i));
            extractOne(a.get(), i, a.name(i), a.declaredSize(i), target);
        }
        const int percent = static_cast<int>((i + 1) * 100 / count);
        if (progress && percent != last)
            progress(last = percent);
    }
}

void ZipReader::joinParts(const QStringList& parts, const QString& target)
{
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        fail(QStringLiteral("Cannot write ") + target);
    for (const QString& part : parts) {
        QFile in(part);
        if (!in.open(QIODevice::ReadOnly))
            fail(QStringLiteral("Cannot read ") + part);
        while (!in.atEnd()) {
            const QByteArray chunk = in.read(1 << 20);
            if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
                fail(QStringLiteral("Cannot read ") + part);
            if (out.write(chunk) != chunk.size())
                fail(QStringLiteral("Cannot write ") + target);
        }
    }
    if (!out.commit())
        fail(QStringLiteral("Cannot write ") + target);
}
