#include "platform/error/PlatformError.h"
#include "platform/sheet/SpreadsheetReader.h"

#include <QtTest>

namespace {
QString fixture(const char* ad)
{
    return QStringLiteral(SINAV_FIXTURES_DIR "/keys/") + QString::fromLatin1(ad);
}
} // namespace

class TstSpreadsheetReader : public QObject {
    Q_OBJECT
private slots:
    // The same key sheet as BIFF, OOXML and Windows-1254 CSV reads to the same texts.
    void formats_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("sayfa");
        QTest::newRow("xls") << fixture("anahtar.xls") << "Sayfa1";
        QTest::newRow("xlsx") << fixture("anahtar.xlsx") << "Sheet1";
        QTest::newRow("csv") << fixture("anahtar.csv") << "Sheet1";
    }
    void formats()
    {
        QFETCH(QString, dosya);
        QFETCH(QString, sayfa);
        const SpreadsheetReader r(dosya);
        QCOMPARE(r.firstSheetName(), sayfa);
        QCOMPARE(r.rowCount(), 6);
        QCOMPARE(r.cell(QStringLiteral("A"), 1), QStringLiteral("Türkçe"));
        QCOMPARE(r.cell(QStringLiteral("C"), 2), QStringLiteral("2")); // a number, as plain text
        QCOMPARE(r.cell(QStringLiteral("J"), 3), QStringLiteral("C"));
        QCOMPARE(r.cell(QStringLiteral("A"), 4), QStringLiteral("MATEMATİK"));
        QCOMPARE(r.cell(QStringLiteral("B"), 5), QStringLiteral("Kesirler ")); // blanks kept
        QCOMPARE(r.cell(QStringLiteral("E"), 6), QString());                 // blank cell
        QCOMPARE(r.cell(QStringLiteral("A"), 7), QString());                 // beyond the last row
    }

    void firstSheetIsTheOneRead()
    {
        const SpreadsheetReader r(fixture("digersayfa.xls"));
        QCOMPARE(r.firstSheetName(), QStringLiteral("Veriler"));
        QCOMPARE(r.cell(1, 1), QStringLiteral("Türkçe"));
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<int>("numara");
        QTest::newRow("truncated workbook") << fixture("bozuk.xlsx") << 1004;
        QTest::newRow("missing file") << fixture("yok.xls") << 53;
    }
    void unreadableFiles()
    {
        QFETCH(QString, dosya);
        QFETCH(int, numara);
        try {
            SpreadsheetReader r(dosya);
            QFAIL("read");
        } catch (const PlatformError& e) {
            QCOMPARE(e.number(), numara);
        }
    }

    void csvQuotesAndSeparators()
    {
        QTemporaryDir d;
        const QString yol = d.filePath(QStringLiteral("a.csv"));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\"Fen, Bilim\",\"iki\nsatır\",\"\"\"x\"\"\"\nson,1\n");
        f.close();
        const SpreadsheetReader r(yol);
        QCOMPARE(r.cell(1, 1), QStringLiteral("Fen, Bilim"));
        QCOMPARE(r.cell(2, 1), QStringLiteral("iki\nsatır"));
        QCOMPARE(r.cell(3, 1), QStringLiteral("\"x\""));
        QCOMPARE(r.cell(2, 2), QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(TstSpreadsheetReader)
#include "tst_spreadsheetreader.moc"
