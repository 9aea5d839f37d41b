#pragma once

// A folder made read-only as a disk mounted read-only is, for every user and root alike: its
// files are set aside, a small disk of its own is mounted over the folder, the files are put
// back and the disk is mounted again read-only. Mounting needs the right to mount,
// which a test without it takes in a namespace of its own (KendiAdAlani.h); where it
// cannot, hazir() is false and the test skips. The disk goes with the object and
// the folder shows its own files again.

#include "support/KendiAdAlani.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

class SaltOkunurKlasor {
public:
    explicit SaltOkunurKlasor(const QString& klasor) : m_klasor(klasor)
    {
        QTemporaryDir kenar;
        if (!kenar.isValid() || !kopyala(klasor, kenar.path()))
            return;
        m_bagli = bagla({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=256m"),
                         QStringLiteral("tmpfs"), klasor});
        if (!m_bagli || !kopyala(kenar.path(), klasor))
            return;
        m_hazir = bagla({QStringLiteral("-o"), QStringLiteral("remount,ro"), klasor});
        if (!m_hazir)
            m_hazir = m_ustte = saltOkunurUstune(klasor);
    }
    ~SaltOkunurKlasor()
    {
        if (m_ustte)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_klasor});
        if (m_bagli)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_klasor});
    }
    SaltOkunurKlasor(const SaltOkunurKlasor&) = delete;
    SaltOkunurKlasor& operator=(const SaltOkunurKlasor&) = delete;

    bool hazir() const { return m_hazir; }

private:
    static bool bagla(const QStringList& argumanlar)
    {
        QProcess mount;
        mount.start(QStringLiteral("mount"), argumanlar);
        return mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    }
    static bool kopyala(const QString& kaynakKlasor, const QString& hedefKlasor)
    {
        QDirIterator dosyalar(kaynakKlasor, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (dosyalar.hasNext()) {
            const QString kaynak = dosyalar.next();
            const QString hedef = QDir(hedefKlasor).filePath(QDir(kaynakKlasor).relativeFilePath(kaynak));
            if (!QDir().mkpath(QFileInfo(hedef).path()) || !QFile::copy(kaynak, hedef))
                return false;
        }
        return true;
    }

    QString m_klasor;
    bool m_bagli = false;
    bool m_ustte = false;
    bool m_hazir = false;
};
