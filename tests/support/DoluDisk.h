#pragma once

// A folder on a small disk of its own (a tmpfs mounted for the life of this object), which a
// test fills up to leave as many bytes free as it likes. Mounting needs the right to mount,
// which a test without it takes in a namespace of its own (KendiAdAlani.h);
// where it cannot, bagli() is false and the test skips.

#include "support/KendiAdAlani.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

class DoluDisk {
public:
    explicit DoluDisk(qint64 boyut)
    {
        if (!m_dir.isValid())
            return;
        m_boyut = (boyut + Blok - 1) / Blok * Blok;
        QProcess mount;
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=%1").arg(m_boyut), QStringLiteral("tmpfs"),
                                              m_dir.path()});
        m_bagli = mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    }
    ~DoluDisk()
    {
        if (m_ustteSaltOkunur)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
        if (m_bagli)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
    }
    DoluDisk(const DoluDisk&) = delete;
    DoluDisk& operator=(const DoluDisk&) = delete;

    bool bagli() const { return m_bagli; }
    // The disk mounted again, read-only, as it is; where a disk of the test's own namespace cannot
    // be mounted again, the disk is shown again read-only over itself. True when that worked.
    bool saltOkunurYap()
    {
        if (!m_bagli)
            return false;
        if (mountCalistir({QStringLiteral("-o"), QStringLiteral("remount,ro"), m_dir.path()}))
            return true;
        m_ustteSaltOkunur = saltOkunurUstune(m_dir.path());
        return m_ustteSaltOkunur;
    }
    // The disk taking writes again.
    bool yazilabilirYap()
    {
        if (!m_ustteSaltOkunur)
            return m_bagli && mountCalistir({QStringLiteral("-o"), QStringLiteral("remount,rw"), m_dir.path()});
        m_ustteSaltOkunur = QProcess::execute(QStringLiteral("umount"), {m_dir.path()}) != 0;
        return !m_ustteSaltOkunur;
    }
    QString yol(const QString& ad) const { return m_dir.filePath(ad); }
    QString klasor() const { return m_dir.path(); }

    qint64 bosYer() const { return QStorageInfo(m_dir.path()).bytesAvailable(); }

    // Fills the disk with a file of its own until `bos` bytes (rounded down to whole blocks) stay
    // free; true when that worked.
    bool doldur(qint64 bos)
    {
        QFile dolgu(yol(QStringLiteral(".dolgu")));
        if (!dolgu.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            return false;
        const qint64 hedef = bos / Blok * Blok;
        const qint64 yaz = bosYer() - hedef;
        return yaz >= 0 && dolgu.write(QByteArray(int(yaz), 'x')) == yaz && bosYer() == hedef;
    }

    // Everything on the disk but the filler removed (what an earlier run left, such as a folder
    // the program keeps for the life of the process); true when it is gone.
    bool bosalt() const
    {
        const QDir kok(m_dir.path());
        for (const QFileInfo& e : kok.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            if (e.fileName() != QLatin1String(".dolgu") &&
                !(e.isDir() && !e.isSymLink() ? QDir(e.filePath()).removeRecursively() : QFile::remove(e.filePath())))
                return false;
        return true;
    }

    // The files under `klasor` copied onto the disk at the same relative paths (a data root
    // moved onto it); true when every one was.
    bool kopyala(const QString& klasor) const
    {
        QDirIterator dosyalar(klasor, QDir::Files, QDirIterator::Subdirectories);
        while (dosyalar.hasNext()) {
            const QString kaynak = dosyalar.next();
            const QString hedef = yol(QDir(klasor).relativeFilePath(kaynak));
            if (!QDir().mkpath(QFileInfo(hedef).path()) || !QFile::copy(kaynak, hedef))
                return false;
        }
        return true;
    }

    // Every file of the folder but the filler.
    QStringList dosyalar() const
    {
        QStringList d = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        d.removeAll(QStringLiteral(".dolgu"));
        return d;
    }

    static constexpr qint64 Blok = 4096;

private:

    QTemporaryDir m_dir;
    qint64 m_boyut = 0;
    bool m_bagli = false;
    bool m_ustteSaltOkunur = false;
};

// The rows of a test over one shared disk: every free size from `enAz` to `enCok` bytes in steps
// of a block, in the column "bos".
inline void bosBoyutSatirlari(qint64 enAz, qint64 enCok)
{
    QTest::addColumn<qint64>("bos");
    for (qint64 bos = enAz; bos <= enCok; bos += DoluDisk::Blok)
        QTest::addRow("%lld bytes free", bos) << bos;
}

// TMPDIR named as given for the life of this object.
class GeciciKlasorBurada {
public:
    explicit GeciciKlasorBurada(const QString& klasor) { qputenv("TMPDIR", QFile::encodeName(klasor)); }
    ~GeciciKlasorBurada()
    {
        if (m_vardi)
            qputenv("TMPDIR", m_eski);
        else
            qunsetenv("TMPDIR");
    }
    GeciciKlasorBurada(const GeciciKlasorBurada&) = delete;
    GeciciKlasorBurada& operator=(const GeciciKlasorBurada&) = delete;

private:
    const bool m_vardi = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray m_eski = qgetenv("TMPDIR");
};

// The system's temporary folder on a disk with no room left, for the life of this object: TMPDIR
// names a full DoluDisk. A test makes the folders it needs itself before.
class DoluGeciciKlasor {
public:
    DoluGeciciKlasor()
    {
        if (m_disk.bagli() && m_disk.doldur(0))
            m_tmpdir.emplace(m_disk.klasor());
    }
    DoluGeciciKlasor(const DoluGeciciKlasor&) = delete;
    DoluGeciciKlasor& operator=(const DoluGeciciKlasor&) = delete;

    // False where the test may not mount a disk.
    bool hazir() const { return m_tmpdir.has_value(); }

private:
    DoluDisk m_disk{16 * DoluDisk::Blok};
    std::optional<GeciciKlasorBurada> m_tmpdir;
};
