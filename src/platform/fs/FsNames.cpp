#include "platform/fs/Fs.h"

#include <QFile>
#include <QList>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace {

#ifdef Q_OS_UNIX
bool decodable(const QByteArray& name)
{
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

void collect(const QByteArray& root, const QByteArray& relative, bool pathDecodable, QList<QByteArray>& found)
{
    DIR* dir = opendir((relative.isEmpty() ? root : root + '/' + relative).constData());
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = relative.isEmpty() ? name : relative + '/' + name;
        const bool ok = pathDecodable && decodable(name);
        struct stat st;
        if (lstat((root + '/' + path).constData(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            collect(root, path, ok, found);
        else if (!ok)
            found.append(path);
    }
    closedir(dir);
}
#endif

} // namespace

QList<QByteArray> Fs::undecodableFiles(const QString& folder)
{
    QList<QByteArray> found;
#ifdef Q_OS_UNIX
    collect(QFile::encodeName(resolve(folder)), QByteArray(), true, found);
    std::sort(found.begin(), found.end());
#else
    Q_UNUSED(folder);
#endif
    return found;
}
