#include "platform/fs/FileState.h"

#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QFile>
#include <QFileInfo>

FileState::FileState(Kind kind, QString path, qint64 size, qint64 most)
    : m_kind(kind), m_path(std::move(path)), m_size(size), m_most(most)
{
}

FileState FileState::of(const QString& path, qint64 most)
{
    const QString r = Fs::resolve(path);
    const QFileInfo info(r);
    if (!info.exists())
        return {Kind::Missing, r, 0, most};
    if (info.isDir())
        return {Kind::Folder, r, 0, most};
    QFile f(r);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly))
        return {Kind::Unreadable, r, 0, most};
    const qint64 size = f.size();
    if (most >= 0 && size > most)
        return {Kind::TooLarge, r, size, most};
    return {Kind::Readable, r, size, most};
}

QString FileState::reason() const
{
    switch (m_kind) {
    case Kind::Readable:
        return {};
    case Kind::Missing:
        return QStringLiteral("dosya bulunamadı");
    case Kind::Unreadable:
        return QStringLiteral("okuma izni yok ya da dosya kullanımda");
    case Kind::Folder:
        return QStringLiteral("dosya yerine bu adda bir klasör var");
    case Kind::TooLarge:
        return QStringLiteral("dosya okunamayacak kadar büyük: %1 bayt; en fazla %2 bayt okunur").arg(m_size).arg(m_most);
    }
    return {};
}

QString FileState::message() const
{
    if (readable())
        return {};
    const QString ad = QLatin1Char('\'') + Fs::display(m_path) + QLatin1Char('\'');
    return missing() ? ad + QStringLiteral(" dosyası bulunamadı.") : ad + QStringLiteral(" dosyası okunamadı: %1.").arg(reason());
}

void FileState::throwUnlessReadable() const
{
    switch (m_kind) {
    case Kind::Readable:
        return;
    case Kind::Missing:
        throw PlatformError(53, QStringLiteral("Dosya bulunamadı: ") + m_path, m_path);
    case Kind::TooLarge:
        throw PlatformError(7, QStringLiteral("Dosya okunamayacak kadar büyük: %1 (%2 bayt; en fazla %3 bayt okunur)")
                                   .arg(m_path)
                                   .arg(m_size)
                                   .arg(m_most),
                            m_path);
    case Kind::Unreadable:
    case Kind::Folder:
        throw PlatformError(75, QStringLiteral("Dosya okunamadı (%1): %2").arg(reason(), m_path), m_path);
    }
}
