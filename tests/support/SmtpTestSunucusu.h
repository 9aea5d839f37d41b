#pragma once

// The loopback SMTP server of the mail tests (tests/support/smtp_test_sunucusu.py), started and
// stopped by the test. Its certificate is made with openssl for the run; the test hands it to the
// program as the extra CA file.

#include "support/Python3.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#ifndef SINAV_TEST_SUPPORT_DIR
#define SINAV_TEST_SUPPORT_DIR SINAV_FIXTURES_DIR "/../support"
#endif

struct AlinanIleti {
    QString gonderen;
    QStringList alicilar;
    QString konu;
    QString kimden;
    QString metin;
    QByteArray ham;
    QHash<QString, QByteArray> ekler; // by file name
};

class SmtpTestSunucusu {
public:
    enum Kip { Duz, StartTls, Tls };

    // `durur`: the server answers DATA and then stops reading, as a hung server does.
    explicit SmtpTestSunucusu(Kip kip, const QString& hesap = {}, const QStringList& reddedilenler = {}, bool durur = false)
    {
        QStringList args{QStringLiteral(SINAV_TEST_SUPPORT_DIR "/smtp_test_sunucusu.py"),
                         QStringLiteral("--out"), gelenKlasoru()};
        if (kip != Duz) {
            sertifikaYap();
            args << QStringLiteral("--mode") << (kip == Tls ? QStringLiteral("tls") : QStringLiteral("starttls"))
                 << QStringLiteral("--cert") << caDosyasi() << QStringLiteral("--key") << m_dizin.filePath(QStringLiteral("key.pem"));
        }
        if (!hesap.isEmpty())
            args << QStringLiteral("--auth") << hesap;
        for (const QString& r : reddedilenler)
            args << QStringLiteral("--reject") << r;
        if (durur)
            args << QStringLiteral("--stall");
        m_surec.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_surec.start(python3(), args);
        if (!m_surec.waitForStarted(10000) || !m_surec.waitForReadyRead(10000))
            qFatal("the SMTP test server did not start");
        const QByteArray satir = m_surec.readLine().trimmed();
        m_port = satir.mid(5).toInt();
    }
    ~SmtpTestSunucusu()
    {
        m_surec.closeWriteChannel();
        if (!m_surec.waitForFinished(5000))
            m_surec.kill();
        m_surec.waitForFinished(5000);
    }

    int port() const { return m_port; }
    QString caDosyasi() const { return m_dizin.filePath(QStringLiteral("cert.pem")); }
    QString gelenKlasoru() const { return m_dizin.filePath(QStringLiteral("gelen")); }

    // The messages received so far, in order of arrival.
    QList<AlinanIleti> iletiler() const
    {
        QList<AlinanIleti> sonuc;
        for (int n = 1;; ++n) {
            QDir d(gelenKlasoru() + QLatin1Char('/') + QString::number(n));
            if (!d.exists(QStringLiteral("message.eml")))
                break;
            AlinanIleti i;
            const QStringList zarf = QString::fromUtf8(oku(d.filePath(QStringLiteral("envelope.txt")))).split(u'\n', Qt::SkipEmptyParts);
            i.gonderen = zarf.value(0);
            i.alicilar = zarf.mid(1);
            i.konu = QString::fromUtf8(oku(d.filePath(QStringLiteral("subject.txt"))));
            i.kimden = QString::fromUtf8(oku(d.filePath(QStringLiteral("from.txt"))));
            i.metin = QString::fromUtf8(oku(d.filePath(QStringLiteral("body.txt"))));
            i.ham = oku(d.filePath(QStringLiteral("message.eml")));
            for (const QString& ad : d.entryList({QStringLiteral("ek_*")}, QDir::Files))
                i.ekler.insert(ad.mid(3), oku(d.filePath(ad)));
            sonuc << i;
        }
        return sonuc;
    }

private:
    static QByteArray oku(const QString& yol)
    {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void sertifikaYap()
    {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                       QStringLiteral("-nodes"), QStringLiteral("-keyout"), m_dizin.filePath(QStringLiteral("key.pem")),
                       QStringLiteral("-out"), caDosyasi(), QStringLiteral("-days"), QStringLiteral("1"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            qFatal("openssl could not make the test certificate");
    }

    QTemporaryDir m_dizin;
    QProcess m_surec;
    int m_port = 0;
};
