#pragma once

// What a mail reader shows of a message as it arrived: tests/support/eposta_okuyucu.py reads the
// raw message with Python's email package under its default policy, a reader that shares nothing
// with the program's own encoders. Also the header texts that readers get wrong most easily, as
// rows for the tests that send them.

#include "support/Python3.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#ifndef SINAV_TEST_SUPPORT_DIR
#define SINAV_TEST_SUPPORT_DIR SINAV_FIXTURES_DIR "/../support"
#endif

struct OkunanEk {
    QString dosyaAdi; // the name the reader settles on
    QString filename; // the "filename" parameter of Content-Disposition
    QString name;     // the "name" parameter of Content-Type
    QByteArray icerik;
};

struct OkunanIleti {
    QString konu;
    QList<QStringList> kimden; // display name and address of each mailbox
    QList<QStringList> kime;
    QStringList kusurlar;      // what the reader found wrong in Subject, From and To
    QList<OkunanEk> ekler;
    QStringList satirlar;      // every header line of the message and its parts, bytes as Latin-1
};

inline OkunanIleti okuyucuyaGore(const QByteArray& ham)
{
    QProcess okuyucu;
    okuyucu.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    okuyucu.start(python3(), {QStringLiteral(SINAV_TEST_SUPPORT_DIR "/eposta_okuyucu.py")});
    okuyucu.write(ham);
    okuyucu.closeWriteChannel();
    if (!okuyucu.waitForFinished(60000) || okuyucu.exitStatus() != QProcess::NormalExit || okuyucu.exitCode() != 0)
        qFatal("the mail reader could not read the message");
    const QJsonObject j = QJsonDocument::fromJson(okuyucu.readAllStandardOutput()).object();
    const auto metinler = [](const QJsonValue& v) {
        QStringList l;
        for (const QJsonValue& x : v.toArray())
            l << x.toString();
        return l;
    };
    const auto kutular = [&metinler](const QJsonValue& v) {
        QList<QStringList> l;
        for (const QJsonValue& x : v.toArray())
            l << metinler(x);
        return l;
    };
    OkunanIleti i;
    i.konu = j[QStringLiteral("konu")].toString();
    i.kimden = kutular(j[QStringLiteral("kimden")]);
    i.kime = kutular(j[QStringLiteral("kime")]);
    i.kusurlar = metinler(j[QStringLiteral("kusurlar")]);
    i.satirlar = metinler(j[QStringLiteral("satirlar")]);
    for (const QJsonValue& x : j[QStringLiteral("ekler")].toArray()) {
        const QJsonObject e = x.toObject();
        i.ekler << OkunanEk{e[QStringLiteral("dosyaAdi")].toString(), e[QStringLiteral("filename")].toString(),
                            e[QStringLiteral("name")].toString(),
                            QByteArray::fromBase64(e[QStringLiteral("icerik")].toString().toLatin1())};
    }
    return i;
}

// The first header line that holds an 8-bit byte or a control character other than the tab, or
// passes 78 characters (every header of these messages can be folded to that); empty when none.
inline QString bozukBaslikSatiri(const QStringList& satirlar)
{
    for (const QString& s : satirlar) {
        if (s.size() > 78)
            return QStringLiteral("%1 characters: %2").arg(s.size()).arg(s.left(200));
        for (QChar c : s)
            if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() > 0x7E)
                return QStringLiteral("byte %1 in: %2").arg(c.unicode()).arg(s.left(200));
    }
    return QString();
}

// What the reader shows of `ham` equals what was sent: the subject, the mailboxes, one attached
// file (its name as each header gives it, and its bytes), with no defect in Subject, From and To
// and every header line clean (bozukBaslikSatiri).
inline void okuyucuAyniGorur(const QByteArray& ham, const QString& konu, const QList<QStringList>& kimden,
                             const QList<QStringList>& kime, const QString& ekAdi, const QByteArray& ekVerisi)
{
    const OkunanIleti okunan = okuyucuyaGore(ham);
    QCOMPARE(okunan.konu, konu);
    QCOMPARE(okunan.kimden, kimden);
    QCOMPARE(okunan.kime, kime);
    QCOMPARE(okunan.kusurlar, QStringList());
    QCOMPARE(okunan.ekler.size(), 1);
    QCOMPARE(okunan.ekler[0].dosyaAdi, ekAdi);
    QCOMPARE(okunan.ekler[0].filename, ekAdi);
    QCOMPARE(okunan.ekler[0].name, ekAdi);
    QCOMPARE(okunan.ekler[0].icerik, ekVerisi);
    const QString bozuk = bozukBaslikSatiri(okunan.satirlar);
    QVERIFY2(bozuk.isEmpty(), qPrintable(bozuk));
}

// Columns konu, gonderenAdi, aliciAdi and ekAdi (an attached file's name). A display name is kept
// to one encoded word: the reader puts a blank between adjacent encoded words of a name.
inline void zorBaslikMetinleri()
{
    QTest::addColumn<QString>("konu");
    QTest::addColumn<QString>("gonderenAdi");
    QTest::addColumn<QString>("aliciAdi");
    QTest::addColumn<QString>("ekAdi");
    const auto tekrar = [](const QString& parca, int boy) {
        QString s;
        while (s.size() < boy)
            s += parca;
        return s.left(boy);
    };
    QTest::newRow("turkish letters")
        << QStringLiteral("Ayşe Çağlar'ın 05.03.2024 tarihli LGS Sınav Sonucu: İĞÜŞÖÇ ığüşöç")
        << QStringLiteral("Işık Koleji Müdürlüğü") << QStringLiteral("7 - Ayşe Çağlar")
        << QStringLiteral("Karne_Ayşe_Çağlar_İĞÜŞÖÇığüşöç.pdf");
    QTest::newRow("cjk") << QStringLiteral("山田太郎さんの試験結果です") << QStringLiteral("東京第一中学校")
                         << QStringLiteral("山田 太郎") << QStringLiteral("成績表.pdf");
    QTest::newRow("emoji") << QStringLiteral("Tebrikler Ayşe 🎉😀 başarılar") << QStringLiteral("Okul 🏫 Müdürlüğü")
                           << QStringLiteral("Ayşe 😀") << QStringLiteral("karne 🎓.pdf");
    QTest::newRow("line separator") << QStringLiteral("Birinci satır\u2028ikinci satır")
                                    << QStringLiteral("Okul\u2028Müdürlüğü") << QStringLiteral("Ali\u2028Veli")
                                    << QStringLiteral("not\u2028defteri.pdf");
    QTest::newRow("1,200 characters in words")
        << tekrar(QStringLiteral("Sinav sonuclari listesi "), 1199) + QLatin1Char('.') << QStringLiteral("Okul Mudurlugu")
        << QStringLiteral("Veli") << QStringLiteral("karne.pdf");
    QTest::newRow("1,200 characters without a blank")
        << tekrar(QStringLiteral("0123456789"), 1200) << QStringLiteral("Okul Mudurlugu") << QStringLiteral("Veli")
        << QStringLiteral("karne.pdf");
    QTest::newRow("1,200 turkish characters")
        << tekrar(QStringLiteral("Öğrenci Şükrü Işık'ın sonuçları "), 1199) + QLatin1Char('.')
        << QStringLiteral("Işık Koleji") << QStringLiteral("Şükrü Işık")
        << tekrar(QStringLiteral("Öğrenci Şükrü Işık "), 113) + QStringLiteral(".pdf");
    QTest::newRow("1,200 cjk characters") << tekrar(QStringLiteral("試験結果"), 1200) << QStringLiteral("東京")
                                          << QStringLiteral("山田") << tekrar(QStringLiteral("試験結果"), 80) + QStringLiteral(".pdf");
    // Five characters, six UTF-16 units, nine UTF-8 bytes a repeat: no word may end inside one.
    QTest::newRow("1,200 characters with emoji")
        << tekrar(QStringLiteral("Ayşe😀"), 1440) << QStringLiteral("Okul") << QStringLiteral("Ayşe😀")
        << tekrar(QStringLiteral("Ayşe😀"), 120) + QStringLiteral(".pdf");
    // Plain ASCII that a reader would decode as encoded words into another text.
    QTest::newRow("looks like an encoded word")
        << QStringLiteral("=?UTF-8?B?SGFja2Vk?=") << QStringLiteral("Okul =?UTF-8?B?SGFja2Vk?=")
        << QStringLiteral("=?UTF-8?B?SGFja2Vk?=") << QStringLiteral("=?UTF-8?B?SGFja2Vk?=.pdf");
}
