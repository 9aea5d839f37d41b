#include "core/StoredTextCoding.h"
#include "core/WorkingContext.h"
#include "platform/codepage/CodePage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestStoredTextCoding : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    void ayarYaz(const QByteArray& icerik)
    {
        QFile f(m_dir.filePath(QStringLiteral("ayarlar.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(icerik);
    }

private slots:
    void init()
    {
        ctxSifirla();
        ctx().VeriYolu = m_dir.path();
        QFile::remove(m_dir.filePath(QStringLiteral("ayarlar.ini")));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::newRow("empty") << QString();
        QTest::newRow("ascii") << QStringLiteral("sms_user42");
        QTest::newRow("turkish letters") << QStringLiteral("şifreĞÜİıöç");
        QTest::newRow("repeated") << QStringLiteral("aaaaaaaa");
    }
    void roundTrip()
    {
        QFETCH(QString, metin);
        const QString kodlu = SifreyiKodla(metin);
        QCOMPARE(kodlu.size(), metin.size());
        QCOMPARE(KodluSifreyiAc(kodlu), metin);
        if (!metin.isEmpty())
            QVERIFY(kodlu != metin);
    }

    void repeatedCharacterCodesDifferentlyByPosition()
    {
        const QString kodlu = SifreyiKodla(QStringLiteral("xxxx"));
        QCOMPARE(QSet<QChar>(kodlu.begin(), kodlu.end()).size(), 4);
    }

    void storedValueSurvivesDecodeAndCode()
    {
        const QString saklanan = SifreyiKodla(QStringLiteral("Parola.2024"));
        QCOMPARE(SifreyiKodla(KodluSifreyiAc(saklanan)), saklanan);
    }

    void longTextsCodeAndDecode_data()
    {
        QTest::addColumn<QString>("metin");
        // Blanks have a low code: from the 34th position their shift goes below 0.
        QTest::newRow("blanks") << QString(300, QLatin1Char(' '));
        QTest::newRow("letters") << QString(120, QChar(0x015F));
    }
    void longTextsCodeAndDecode()
    {
        QFETCH(QString, metin);
        const QString kodlu = SifreyiKodla(metin);
        QCOMPARE(kodlu.size(), metin.size());
        QCOMPARE(KodluSifreyiAc(kodlu), metin);
        // Positions within range keep the values they always had.
        QCOMPARE(kodlu.left(20), SifreyiKodla(metin.left(20)));
        QCOMPARE(kodlu.at(0), codepage::decode1254(QByteArray(1, char(codepage::byte1254(metin.at(0))))).at(0));
    }

    void characterOutsideCodePageCodesAsQuestionMark()
    {
        QCOMPARE(KodluSifreyiAc(SifreyiKodla(QStringLiteral("a\u4E2Db"))), QStringLiteral("a?b"));
    }

    void keyComesFromSettings()
    {
        const QString varsayilan = SifreyiKodla(QStringLiteral("abc"));
        ayarYaz("[AYARLAR]\r\nKodlamaAdimi=2\r\nKodlamaTabani=5\r\n");
        const QString ayarli = SifreyiKodla(QStringLiteral("abc"));
        QVERIFY(ayarli != varsayilan);
        QCOMPARE(KodluSifreyiAc(ayarli), QStringLiteral("abc"));
    }

    void passwordHash()
    {
        const QString h1 = KullaniciSifresiHashle(QStringLiteral("Gizli123"));
        const QString h2 = KullaniciSifresiHashle(QStringLiteral("Gizli123"));
        QVERIFY(h1 != h2);  // salted
        QVERIFY(!h1.contains(QStringLiteral("Gizli123")));
        QVERIFY(KullaniciSifresiDogrula(QStringLiteral("Gizli123"), h1));
        QVERIFY(KullaniciSifresiDogrula(QStringLiteral("Gizli123"), h2));
        QVERIFY(!KullaniciSifresiDogrula(QStringLiteral("gizli123"), h1));
        QVERIFY(!KullaniciSifresiDogrula(QString(), h1));
    }

    void malformedStoredHashNeverMatches_data()
    {
        QTest::addColumn<QString>("saklanan");
        QTest::newRow("empty") << QString();
        QTest::newRow("plain text") << QStringLiteral("Gizli123");
        QTest::newRow("no salt") << QStringLiteral("$abcd");
        QTest::newRow("bad base64") << QStringLiteral("!!!$???");
    }
    void malformedStoredHashNeverMatches()
    {
        QFETCH(QString, saklanan);
        QVERIFY(!KullaniciSifresiDogrula(QStringLiteral("Gizli123"), saklanan));
    }
};

QTEST_GUILESS_MAIN(TestStoredTextCoding)
#include "tst_storedtextcoding.moc"
