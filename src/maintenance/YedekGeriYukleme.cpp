#include "maintenance/YedekGeriYukleme.h"

#include "platform/db/Snapshot.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/shell/Shell.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <filesystem>

namespace {

QStringList agacDosyalari(const QString& klasor)
{
    QStringList dosyalar;
    QDirIterator it(klasor, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        dosyalar.append(QDir(klasor).relativeFilePath(it.next()));
    dosyalar.sort();
    return dosyalar;
}

// Copies the file beside the target under a temporary name, then renames it over the target.
void yerinePut(const QString& kaynak, const QString& hedef)
{
    QDir().mkpath(QFileInfo(hedef).path());
    const QString gecici = hedef + QStringLiteral(".geri");
    QFile::remove(gecici);
    if (!QFile::copy(kaynak, gecici))
        throw PlatformError(75, QStringLiteral("Path/File access error: ") + hedef);
    if (kaynak.endsWith(QStringLiteral(".MDB"), Qt::CaseInsensitive)) {
        QFile::remove(hedef + QStringLiteral("-wal"));
        QFile::remove(hedef + QStringLiteral("-shm"));
    }
    std::error_code hata;
    std::filesystem::rename(QFile::encodeName(gecici).toStdString(), QFile::encodeName(hedef).toStdString(), hata);
    if (hata) {
        QFile::remove(gecici);
        throw PlatformError(75, QStringLiteral("Path/File access error: ") + hedef);
    }
}

QString arjProgrami()
{
    return QStringLiteral("arj");
}

} // namespace

QString ArsivYili(const QString& arsivAdi)
{
    const QString yil = arsivAdi.mid(2, 4);
    static const QRegularExpression dortRakam(QStringLiteral("^[0-9]{4}$"));
    return dortRakam.match(yil).hasMatch() ? yil : QString();
}

bool AcilanAgacUygun(const QString& klasor)
{
    for (const QString& goreli : agacDosyalari(klasor))
        if (goreli.endsWith(QStringLiteral(".MDB"), Qt::CaseInsensitive) &&
            !db::isDatabaseWithTable(QDir(klasor).filePath(goreli), QStringLiteral("SabitBilgiler")))
            return false;
    return true;
}

void AgaciYerlestir(const QString& klasor, const QString& hedefKlasor, const QString& startupYolu,
                    const QStringList& haric)
{
    const QDir kok(klasor);
    for (const QString& goreli : agacDosyalari(klasor)) {
        if (haric.contains(goreli.toUpper()))
            continue;
        const QString kaynak = kok.filePath(goreli);
        if (!startupYolu.isEmpty() && goreli.compare(QStringLiteral("STARTUP.MDB"), Qt::CaseInsensitive) == 0)
            yerinePut(kaynak, Fs::resolve(startupYolu));
        yerinePut(kaynak, Fs::resolve(hedefKlasor + QLatin1Char('/') + goreli));
    }
}

std::optional<QStringList> ArjGirdileri(const QString& arsiv)
{
    QProcess arj;
    arj.start(arjProgrami(), {QStringLiteral("v"), arsiv});
    if (!arj.waitForFinished(-1) || arj.exitStatus() != QProcess::NormalExit || arj.exitCode() != 0)
        return std::nullopt;
    static const QRegularExpression satir(QStringLiteral("^[0-9]{3,}\\) (.*)$"));
    QStringList adlar;
    for (const QString& s : QString::fromLocal8Bit(arj.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const auto m = satir.match(s.trimmed());
        if (m.hasMatch())
            adlar.append(m.captured(1));
    }
    return adlar;
}

bool ArjAc(const QString& arsiv, const QString& klasor)
{
    QString hedef = klasor;
    if (!hedef.endsWith(QLatin1Char('/')))
        hedef += QLatin1Char('/');
    return Shell::instance().runAndWait(arjProgrami(), {QStringLiteral("x"), QStringLiteral("-va"), QStringLiteral("-r"),
                                                        QStringLiteral("-y"), arsiv, hedef}) == 0;
}

QString ProgramKlasoruBul(const QString& klasor)
{
    QStringList sira{klasor};
    while (!sira.isEmpty()) {
        QStringList sonraki;
        for (const QString& k : sira) {
            const QDir d(k);
            for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
                if ((f.isFile() && f.fileName().compare(QStringLiteral("STARTUP.MDB"), Qt::CaseInsensitive) == 0) ||
                    (f.isDir() && f.fileName().compare(QStringLiteral("DATA"), Qt::CaseInsensitive) == 0))
                    return k;
            }
            for (const QFileInfo& f : d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
                sonraki.append(f.filePath());
        }
        sira = sonraki;
    }
    return QString();
}
