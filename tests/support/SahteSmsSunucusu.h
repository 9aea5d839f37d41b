#pragma once

// The loopback SMS service of the tests (sahte_sms_sunucusu.py): started on a free port with a
// queue of results, it records every request; stopped when the object goes.

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

struct KayitliIstek {
    QList<QPair<QString, QString>> basliklar;
    QByteArray govde;

    // The text of the envelope's element `ad`, as sent.
    QString eleman(const QByteArray& ad) const
    {
        const qsizetype bas = govde.indexOf("<" + ad + ">") + ad.size() + 2;
        return QString::fromUtf8(govde.mid(bas, govde.indexOf("</" + ad + ">") - bas));
    }
};

class SahteSmsSunucusu {
public:
    // tls: serve HTTPS with a certificate made here for 127.0.0.1 (its file: sertifika()).
    explicit SahteSmsSunucusu(const QStringList& sonuclar, bool tls = false)
    {
        QStringList args{QStringLiteral(SINAV_FIXTURES_DIR "/../support/sahte_sms_sunucusu.py"), kayitDosyasi(),
                         m_dir.filePath(QStringLiteral("sira.txt"))};
        if (tls) {
            QProcess openssl;
            openssl.start(QStringLiteral("openssl"),
                          {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                           "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", m_dir.filePath("k.pem"), "-out",
                           sertifika()});
            if (!openssl.waitForFinished() || openssl.exitCode() != 0)
                qFatal("openssl failed");
            args << "--tls" << sertifika() << m_dir.filePath("k.pem");
        }
        m_surec.start(QStringLiteral("python3"), args + sonuclar);
        if (!m_surec.waitForStarted())
            qFatal("python3 did not start");
        while (!m_surec.canReadLine())
            if (!m_surec.waitForReadyRead(30000))
                qFatal("the SMS test server did not start");
        m_port = m_surec.readLine().trimmed().toInt();
    }
    ~SahteSmsSunucusu()
    {
        m_surec.kill();
        m_surec.waitForFinished();
    }

    QString adres(bool tls = false) const
    {
        return QStringLiteral("%1://127.0.0.1:%2/sms/Service1.asmx").arg(tls ? "https" : "http").arg(m_port);
    }
    // The results of the next requests, in place of what is left of the queue.
    void sirala(const QStringList& sonuclar) const
    {
        QFile f(m_dir.filePath(QStringLiteral("sira.txt")));
        if (!f.open(QIODevice::WriteOnly) || f.write((sonuclar.join('\n') + '\n').toUtf8()) < 0)
            qFatal("queue");
    }
    QString sertifika() const { return m_dir.filePath(QStringLiteral("c.pem")); }

    QList<KayitliIstek> istekler() const
    {
        QList<KayitliIstek> liste;
        QFile f(kayitDosyasi());
        if (!f.open(QIODevice::ReadOnly))
            return liste;
        for (const QByteArray& satir : f.readAll().split('\n')) {
            if (satir.isEmpty())
                continue;
            const QJsonObject o = QJsonDocument::fromJson(satir).object();
            KayitliIstek istek;
            for (const QJsonValue& b : o.value("headers").toArray())
                istek.basliklar.append({b.toArray().at(0).toString(), b.toArray().at(1).toString()});
            istek.govde = QByteArray::fromHex(o.value("body").toString().toLatin1());
            liste.append(istek);
        }
        return liste;
    }

private:
    QString kayitDosyasi() const { return m_dir.filePath(QStringLiteral("istekler.jsonl")); }

    QTemporaryDir m_dir;
    QProcess m_surec;
    int m_port = 0;
};
