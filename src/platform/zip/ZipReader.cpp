#include "platform/zip/ZipReader.h"

#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/fs/WholeFile.h"
#include "platform/zip/ZipNedeni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <zip.h>

#include <cerrno>

namespace {

[[noreturn]] void fail(const QString& what, const QString& file)
{
    throw PlatformError(75, what, file);
}

[[noreturn]] void fail(ZipError::Kind kind, const QString& entry, int systemError, const QString& what,
                       const QString& file)
{
    throw ZipError(kind, entry, systemError, what, file);
}

QString quoted(const QString& text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString entryText(const QString& entry)
{
    return QStringLiteral("Arşivdeki ") + quoted(entry) + QStringLiteral(" girdisi");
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
    explicit Archive(const QString& path) : m_path(path)
    {
        int err = 0;
        m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
        if (m_zip)
            return;
        if (err == ZIP_ER_EXISTS)
            if (const QString name = repeatedName(path); !name.isEmpty())
                fail(ZipError::Kind::DuplicateName, name, 0,
                     QStringLiteral("Arşivde iki girdi aynı adı taşıyor: ") + quoted(name), path);
        const int systemError = err == ZIP_ER_OPEN || err == ZIP_ER_READ ? errno : 0;
        fail(ZipError::Kind::Unreadable, QString(), systemError,
             quoted(path) + QStringLiteral(" arşivi okunamadı: ") +
                 (systemError != 0 ? Fs::failureReason(systemError)
                                   : QStringLiteral("zip arşivi değil, eksik ya da bozuk (yarıda kesilmiş olabilir)")) +
                 QLatin1Char('.'),
             path);
    }
    ~Archive() { zip_discard(m_zip); }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    zip_t* get() const { return m_zip; }
    const QString& path() const { return m_path; }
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
            fail(ZipError::Kind::Damaged, name(i), 0,
                 entryText(name(i)) + QStringLiteral(" okunamıyor: arşivdeki bilgisi bozuk."), m_path);
        return st.size;
    }

private:
    QString m_path;
    zip_t* m_zip = nullptr;
};

[[noreturn]] void failRead(zip_file_t* f, const QString& entry, const QString& archive)
{
    const int zipError = zip_error_code_zip(zip_file_get_error(f));
    zip_fclose(f);
    fail(ZipError::Kind::Damaged, entry, 0,
         entryText(entry) + QStringLiteral(" açılamadı: ") + zipOkumaNedeni(zipError) + QLatin1Char('.'), archive);
}

[[noreturn]] void failWrite(const WholeFile& out, const QString& entry)
{
    fail(ZipError::Kind::CannotWrite, entry, out.systemError(),
         quoted(Fs::display(out.path())) + QStringLiteral(" yazılamadı: ") + out.reason() + QLatin1Char('.'),
         out.path());
}

[[noreturn]] void failPart(const QString& part)
{
    const int err = errno;
    fail(ZipError::Kind::Unreadable, QString(), err,
         quoted(Fs::display(part)) + QStringLiteral(" parçası okunamadı: ") + Fs::failureReason(err) + QLatin1Char('.'),
         part);
}

// The check of the entry's size against its header comes only at its end: a damaged or forged
// entry would fill the disk first.
void extractOne(const Archive& a, zip_int64_t i, const QString& entry, zip_uint64_t declared, const QString& target)
{
    zip_t* za = a.get();
    zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
    if (!f)
        fail(ZipError::Kind::Damaged, entry, 0,
             entryText(entry) + QStringLiteral(" açılamadı: ") + zipOkumaNedeni(zip_error_code_zip(zip_get_error(za))) +
                 QLatin1Char('.'),
             a.path());
    WholeFile out(target);
    if (!out.open()) {
        zip_fclose(f);
        failWrite(out, entry);
    }
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    zip_uint64_t written = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(f, buffer.data(), static_cast<zip_uint64_t>(buffer.size()));
        if (n < 0)
            failRead(f, entry, a.path());
        if (n == 0)
            break;
        if (static_cast<zip_uint64_t>(n) > declared - written) {
            zip_fclose(f);
            fail(ZipError::Kind::LargerThanDeclared, entry, 0,
                 entryText(entry) + QStringLiteral(" arşivin bildirdiğinden fazla bilgi taşıyor; arşiv bozuk."), a.path());
        }
        if (!out.write(buffer.constData(), n)) {
            zip_fclose(f);
            failWrite(out, entry);
        }
        written += static_cast<zip_uint64_t>(n);
    }
    zip_fclose(f);
    if (!out.commit())
        failWrite(out, entry);
}

// Creates the folder with its missing parents; a level that cannot be made fails for the entry.
void makeFolder(const QString& folder, const QString& entry)
{
    if (Fs::mkpath(folder))
        return;
    const int err = errno;
    fail(ZipError::Kind::CannotWrite, entry, err,
         quoted(Fs::display(folder)) + QStringLiteral(" klasörü oluşturulamadı: ") + Fs::failureReason(err) +
             QLatin1Char('.'),
         folder);
}

} // namespace

ZipError::ZipError(Kind kind, QString entry, int systemError, const QString& description, const QString& file)
    : PlatformError(75, description, file), m_kind(kind), m_entry(std::move(entry)), m_systemError(systemError)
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
            fail(entryText(a.name(i)) + QStringLiteral(" açılacağı klasörün dışını gösteren bir ad taşıyor."), archivePath);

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
            extractOne(a, i, a.name(i), a.declaredSize(i), target);
        }
        const int percent = static_cast<int>((i + 1) * 100 / count);
        if (progress && percent != last)
            progress(last = percent);
    }
}

void ZipReader::joinParts(const QStringList& parts, const QString& target)
{
    WholeFile out(target);
    if (!out.open())
        failWrite(out, QString());
    for (const QString& part : parts) {
        QFile in(part);
        if (!in.open(QIODevice::ReadOnly))
            failPart(part);
        while (!in.atEnd()) {
            const QByteArray chunk = in.read(1 << 20);
            if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
                failPart(part);
            if (!out.write(chunk))
                failWrite(out, QString());
        }
    }
    if (!out.commit())
        failWrite(out, QString());
}
