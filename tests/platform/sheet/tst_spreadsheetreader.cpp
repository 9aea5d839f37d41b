#include "platform/error/PlatformError.h"
#include "platform/sheet/SpreadsheetReader.h"
#include "support/ElYapimiXlsx.h"
#include "support/OkunamazDosya.h"
#include "support/XmlKodlamalari.h"

#include <QStringEncoder>
#include <QtTest>

namespace {
QString fixture(const char* ad)
{
    return QStringLiteral(SINAV_FIXTURES_DIR "/keys/") + QString::fromLatin1(ad);
}

// The error with which the reader refuses a workbook that it may not read; number 0 when it reads it.
PlatformError okumaHatasi(const QString& yol)
{
    try {
        SpreadsheetReader r(yol);
    } catch (const PlatformError& e) {
        return e;
    }
    return PlatformError(0, QStringLiteral("read"));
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
        // Texts kept in the cells, without a shared-strings part, as streaming writers save them.
        QTest::newRow("xlsx, inline strings") << fixture("anahtar_satirici.xlsx") << "Sheet1";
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
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<int>("numara");
        QTest::addColumn<QString>("metin");
        QTest::newRow("truncated workbook") << "bozuk.xlsx" << QByteArray() << 1004 << "Çalışma kitabı okunamadı";
        QTest::newRow("missing file") << "yok.xls" << QByteArray() << 53 << "Dosya bulunamadı";
        // Empty or binary content under a workbook's name is no workbook, not an empty CSV sheet.
        QTest::newRow("zero bytes named .xlsx") << "bos.xlsx" << QByteArray("") << 1004 << "Excel çalışma kitabı değil";
        QTest::newRow("zero bytes named .xls") << "bos.xls" << QByteArray("") << 1004 << "Excel çalışma kitabı değil";
        QTest::newRow("binary named .xls") << "resim.xls" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << 1004
                                           << "Excel çalışma kitabı değil";
        QTest::newRow("exists but unreadable") << "kilitli.xls" << QByteArray("Türkçe;A") << 75 << "Dosya okunamadı";
    }
    void unreadableFiles()
    {
        QFETCH(QString, ad);
        QFETCH(QByteArray, icerik);
        QFETCH(int, numara);
        QFETCH(QString, metin);
        QTemporaryDir d;
        QString dosya = fixture(qPrintable(ad));
        if (numara == 75) {
            dosya = d.filePath(ad);
            if (!okunamazDosyaYap(dosya, icerik))
                QSKIP("no way to make an unreadable file here");
        } else if (!QFile::exists(dosya) && !icerik.isNull()) {
            dosya = d.filePath(ad);
            QFile f(dosya);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(icerik);
        }
        try {
            SpreadsheetReader r(dosya);
            QFAIL("read");
        } catch (const PlatformError& e) {
            QCOMPARE(e.number(), numara);
            QVERIFY2(e.description().contains(metin), qPrintable(e.description()));
            QVERIFY(e.description().contains(ad));
        }
    }

    // A workbook that asks for more than it holds, or holds more than it says, is refused as
    // unreadable before it costs the memory or the time it asks for.
    void partsBeyondWhatTheyDeclareOrTheLimit_data()
    {
        QTest::addColumn<qint64>("dolgu");         // blanks packed into the sheet
        QTest::addColumn<qint64>("bildirilen");    // unpacked size the archive declares; -1 the true one
        QTest::addColumn<QString>("neden");
        QTest::newRow("a small file declaring 4 GB") << qint64(0) << qint64(0xFFFFFFF0) << "en fazla";
        // All ones asks for a 64-bit size the archive does not hold: the archive does not open,
        // and the part is named with its size all the same.
        QTest::newRow("a small file declaring 4 GB less a byte")
            << qint64(0) << qint64(0xFFFFFFFF) << "xl/worksheets/sheet1.xml: 4294967295 bayt, en fazla";
        QTest::newRow("blanks past the limit") << SpreadsheetReader::largestPart << qint64(-1) << "en fazla";
        QTest::newRow("more than it declares") << qint64(1 << 20) << qint64(4096) << "uzun";
    }
    void partsBeyondWhatTheyDeclareOrTheLimit()
    {
        QFETCH(qint64, dolgu);
        QFETCH(qint64, bildirilen);
        QFETCH(QString, neden);
        QTemporaryDir d;
        const QString yol = d.filePath(QStringLiteral("anahtar.xlsx"));
        QVERIFY(elyapimi::yaz(yol, elyapimi::sayfa(elyapimi::hucre(QStringLiteral("A1"), QStringLiteral("Türkçe")), dolgu)));
        if (bildirilen >= 0)
            QVERIFY(elyapimi::bildirilenBoyuYaz(yol, QStringLiteral("xl/worksheets/sheet1.xml"), quint32(bildirilen)));
        const PlatformError e = okumaHatasi(yol);
        QCOMPARE(e.number(), 1004);
        QVERIFY2(e.description().contains(QStringLiteral("Çalışma kitabı okunamadı")), qPrintable(e.description()));
        QVERIFY2(e.description().contains(neden), qPrintable(e.description()));
    }

    // A reference past the last column, XFD, or the last row, 1,048,576, is refused instead of
    // landing on another cell; the last cell itself is read.
    // A shared-string index is ASCII digits inside the table; anything else refuses the workbook
    // by name, never reads as the first text.
    void sharedStringIndexes_data()
    {
        QTest::addColumn<QString>("v");
        QTest::addColumn<QString>("okunan"); // empty: refused
        QTest::newRow("the second text") << "1" << "ikinci";
        QTest::newRow("the first text") << "0" << "birinci";
        for (const char* v : {"1.0", "", "x", "1e0", "99999999999", "-0", "+1", " 1", "2", "\u0661"})
            QTest::newRow(qPrintable(QStringLiteral("\"%1\"").arg(QString::fromUtf8(v)))) << QString::fromUtf8(v) << QString();
    }
    void sharedStringIndexes()
    {
        QFETCH(QString, v);
        QFETCH(QString, okunan);
        QTemporaryDir d;
        const QString yol = d.filePath(QStringLiteral("anahtar.xlsx"));
        const QByteArray paylasilan = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                      "<si><t>birinci</t></si><si><t>ikinci</t></si></sst>";
        QVERIFY(elyapimi::yaz(yol, elyapimi::sayfa(elyapimi::satir(1, QStringLiteral("<c r=\"A1\" t=\"s\"><v>%1</v></c>").arg(v))),
                              QStringLiteral("Sayfa1"), {{QStringLiteral("xl/sharedStrings.xml"), paylasilan}}));
        const PlatformError e = okumaHatasi(yol);
        if (!okunan.isEmpty()) {
            QCOMPARE(e.number(), 0);
            QCOMPARE(SpreadsheetReader(yol).cell(1, 1), okunan);
            return;
        }
        QCOMPARE(e.number(), 1004);
        QVERIFY2(e.description().contains(QStringLiteral("paylaşılan metin sırası \"%1\" tabloda yok").arg(v)), qPrintable(e.description()));
    }

    // A part whose compressed bytes are damaged is told in Turkish, naming the part.
    void damagedPartIsToldInTurkish()
    {
        QTemporaryDir d;
        const QString yol = d.filePath(QStringLiteral("anahtar.xlsx"));
        QString hucreler;
        for (int r = 1; r <= 200; ++r)
            hucreler += elyapimi::satir(r, elyapimi::hucre(QStringLiteral("A%1").arg(r), QStringLiteral("Türkçe %1").arg(r * 7919)));
        QVERIFY(elyapimi::yaz(yol, elyapimi::sayfa(hucreler)));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray b = f.readAll();
        const qsizetype bas = b.indexOf("xl/worksheets/sheet1.xml") + 24;
        for (qsizetype i = bas + 40; i < bas + 240; i += 7)
            b[i] = char(~b[i]);
        QVERIFY(f.seek(0));
        QCOMPARE(f.write(b), b.size());
        f.close();
        const PlatformError e = okumaHatasi(yol);
        QCOMPARE(e.number(), 1004);
        QVERIFY2(e.description().startsWith(QStringLiteral("Çalışma kitabı okunamadı (xl/worksheets/sheet1.xml: ")), qPrintable(e.description()));
        QVERIFY2(!e.description().contains(QRegularExpression(QStringLiteral("[Ee]rror|Zlib|CRC error"))), qPrintable(e.description()));
    }

    // A part the workbook points to and does not hold is named with that cause.
    void aMissingPartIsNamedWithItsCause_data()
    {
        QTest::addColumn<QString>("hedef");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("empty target") << "" << "Çalışma kitabı okunamadı (xl/: çalışma kitabında bu parça yok): ";
        QTest::newRow("sheet not in the archive")
            << "worksheets/yok.xml" << "Çalışma kitabı okunamadı (xl/worksheets/yok.xml: çalışma kitabında bu parça yok): ";
    }
    void aMissingPartIsNamedWithItsCause()
    {
        QFETCH(QString, hedef);
        QFETCH(QString, beklenen);
        QTemporaryDir d;
        const QString yol = d.filePath(QStringLiteral("anahtar.xlsx"));
        const QByteArray iliski =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                           "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
                           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                           "Target=\"%1\"/></Relationships>")
                .arg(hedef)
                .toUtf8();
        QVERIFY(elyapimi::yaz(yol, elyapimi::sayfa(elyapimi::satir(1, elyapimi::hucre(QStringLiteral("A1"), QStringLiteral("x")))),
                              QStringLiteral("Sayfa1"), {{QStringLiteral("xl/_rels/workbook.xml.rels"), iliski}}));
        const PlatformError e = okumaHatasi(yol);
        QCOMPARE(e.number(), 1004);
        QCOMPARE(e.description(), beklenen + yol);
    }

    void cellReferences_data()
    {
        QTest::addColumn<QString>("satirlar");
        QTest::addColumn<bool>("okunur");
        const auto h = [](const char* adres) { return elyapimi::hucre(QString::fromLatin1(adres), QStringLiteral("A")); };
        QTest::newRow("the last cell") << elyapimi::satir(1048576, h("XFD1048576")) << true;
        QTest::newRow("a column number that overflows") << elyapimi::satir(1, h("AAADWVYSAV1")) << false;
        QTest::newRow("column XFE") << elyapimi::satir(1, h("XFE1")) << false;
        QTest::newRow("cell in row 1,048,577") << elyapimi::satir(0, h("A1048577")) << false;
        QTest::newRow("row 1,048,577") << elyapimi::satir(1048577, QStringLiteral("<c t=\"inlineStr\"><is><t>A</t></is></c>"))
                                       << false;
        QTest::newRow("the cell after XFD") << elyapimi::satir(1, h("XFD1") + QStringLiteral("<c><v>1</v></c>")) << false;
    }
    void cellReferences()
    {
        QFETCH(QString, satirlar);
        QFETCH(bool, okunur);
        QTemporaryDir d;
        const QString yol = d.filePath(QStringLiteral("anahtar.xlsx"));
        QVERIFY(elyapimi::yaz(yol, elyapimi::sayfa(satirlar)));
        try {
            const SpreadsheetReader r(yol);
            QVERIFY(okunur);
            QCOMPARE(r.cell(QStringLiteral("XFD"), 1048576), QStringLiteral("A"));
        } catch (const PlatformError& e) {
            QVERIFY2(!okunur, qPrintable(e.description()));
            QCOMPARE(e.number(), 1004);
        }
    }

    // A part that declares a document type is refused before any of its entities is expanded:
    // a workbook never has one, and a few kilobytes of them ask for gigabytes.
    void documentTypeDeclarations_data()
    {
        QTest::addColumn<QByteArray>("bildirim");
        QTest::addColumn<QString>("metin");
        QTest::newRow("an entity used a thousand times")
            << QByteArray("<!DOCTYPE worksheet [<!ENTITY a \"") + QByteArray(4000, 'x') + "\">]>"
            << QString(QStringLiteral("&a;")).repeated(1000);
        QTest::newRow("a declaration alone") << QByteArray("<!DOCTYPE worksheet>") << QStringLiteral("Türkçe");
        // The declaration's own internal subset asks for the memory: a parameter entity used a
        // hundred thousand times, or one attribute list with many names.
        QTest::newRow("a parameter entity used in the declaration")
            << QByteArray("<!DOCTYPE worksheet [<!ENTITY % a \"<!ENTITY aa '") + QByteArray(4000, 'a') + "'>\">"
                   + QByteArray("%a;").repeated(100000) + "]>"
            << QStringLiteral("Türkçe");
        QByteArray liste("<!DOCTYPE worksheet [<!ATTLIST worksheet");
        for (int i = 0; i < 20000; ++i)
            liste += " a" + QByteArray::number(i) + " CDATA #IMPLIED";
        QTest::newRow("an attribute list of many names") << liste + ">]>" << QStringLiteral("Türkçe");
        QTest::newRow("behind a comment") << QByteArray("<!-- x --><?y z?>\n<!DOCTYPE worksheet>") << QStringLiteral("Türkçe");
    }
    void documentTypeDeclarations()
    {
        QFETCH(QByteArray, bildirim);
        QFETCH(QString, metin);
        QTemporaryDir d;
        const QString yol = d.filePath(QStringLiteral("anahtar.xlsx"));
        QByteArray sayfa = elyapimi::sayfa(elyapimi::satir(
            1, QStringLiteral("<c r=\"A1\" t=\"inlineStr\"><is><t>%1</t></is></c>").arg(metin)));
        sayfa.insert(sayfa.indexOf("?>") + 2, bildirim);
        QVERIFY(elyapimi::yaz(yol, sayfa));
        const PlatformError e = okumaHatasi(yol);
        QCOMPARE(e.number(), 1004);
        QVERIFY2(e.description().contains(QStringLiteral("Çalışma kitabı okunamadı")), qPrintable(e.description()));
        QVERIFY2(e.description().contains(QStringLiteral("belge türü bildirimi (DOCTYPE) kabul edilmez")),
                 qPrintable(e.description()));
    }

    // Every XML part of the workbook is decoded by the program and refused, naming the part, by
    // its encoding, document type or a character XML does not allow, each in a child process of
    // limited address space; or read whole.
    void encodingsOfEveryPart_data()
    {
        QTest::addColumn<QString>("parca");
        QTest::addColumn<QByteArray>("belge");
        QTest::addColumn<QString>("red");
        const QString yorum = QStringLiteral("<!--") + xmlkodlama::kTurkce + QStringLiteral("-->");
        const QMap<QString, QString> govdeler{
            {QStringLiteral("xl/worksheets/sheet1.xml"),
             QStringLiteral("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>")
                 + elyapimi::satir(1, elyapimi::hucre(QStringLiteral("A1"), xmlkodlama::kTurkce))
                 + QStringLiteral("</sheetData></worksheet>")},
            {QStringLiteral("xl/workbook.xml"),
             QStringLiteral("<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">")
                 + yorum + QStringLiteral("<sheets><sheet name=\"Sayfa1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")},
            {QStringLiteral("xl/_rels/workbook.xml.rels"),
             QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">") + yorum
                 + QStringLiteral("<Relationship Id=\"rId1\" "
                                  "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                                  "Target=\"worksheets/sheet1.xml\"/></Relationships>")},
        };
        for (auto it = govdeler.cbegin(); it != govdeler.cend(); ++it)
            for (const xmlkodlama::Satir& s : xmlkodlama::satirListesi(it.value()))
                QTest::addRow("%s, %s", qPrintable(it.key()), s.ad.constData()) << it.key() << s.belge << s.calismaKitabi;
    }
    void encodingsOfEveryPart()
    {
        QFETCH(QString, parca);
        QFETCH(QByteArray, belge);
        QFETCH(QString, red);
        QTemporaryDir d;
        const QString yol = d.filePath(QStringLiteral("anahtar.xlsx"));
        const QMap<QString, QByteArray> degisen{{parca, belge}};
        const QByteArray sayfa = elyapimi::sayfa(elyapimi::satir(1, elyapimi::hucre(QStringLiteral("A1"), xmlkodlama::kTurkce)));
        QVERIFY(elyapimi::yaz(yol, sayfa, QStringLiteral("Sayfa1"), degisen));
        const QString okunan = xmlkodlama::sinirliCalistir([&] {
            try {
                const SpreadsheetReader r(yol);
                return r.cell(QStringLiteral("A"), 1);
            } catch (const PlatformError& e) {
                return e.description();
            }
        });
        QVERIFY2(xmlkodlama::beklenen(okunan, red), qPrintable(okunan));
        if (!red.isEmpty()) {
            QVERIFY2(okunan.startsWith(QStringLiteral("Çalışma kitabı okunamadı (") + parca + QStringLiteral(": ")), qPrintable(okunan));
        }
    }

    // A file bigger than any key sheet is refused by its size before it is read, whatever its
    // format; one byte less is read.
    void sizeLimit_data()
    {
        QTest::addColumn<QByteArray>("bas");
        QTest::newRow("csv") << QByteArray("Türkçe;Paragraf;1;A\n");
        QTest::newRow("xls") << QByteArray::fromHex("D0CF11E0A1B11AE1");
        QTest::newRow("xlsx") << QByteArray("PK\x03\x04");
    }
    void sizeLimit()
    {
        QFETCH(QByteArray, bas);
        QTemporaryDir d;
        const QString yol = d.filePath(QStringLiteral("buyuk.csv"));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bas);
        QVERIFY(f.resize(SpreadsheetReader::largestPart + 1));
        f.close();
        const PlatformError e = okumaHatasi(yol);
        QCOMPARE(e.number(), 1004);
        QVERIFY2(e.description().contains(QStringLiteral("okunamayacak kadar büyük")), qPrintable(e.description()));
        if (QTest::currentDataTag() == QByteArrayLiteral("csv")) {
            // Blanks up to the limit: NULs are no text and would be refused as such.
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bas + QByteArray(SpreadsheetReader::largestPart - bas.size(), ' '));
            f.close();
            QCOMPARE(SpreadsheetReader(yol).cell(1, 1), QStringLiteral("Türkçe"));
        }
    }

    // Text under a workbook's name (as some programs export) still reads as CSV.
    void textNamedAsWorkbook()
    {
        QTemporaryDir d;
        const QString yol = d.filePath(QStringLiteral("liste.xls"));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("T\xfc" "rk\xe7" "e;Paragraf;1;A\r\n");
        f.close();
        const SpreadsheetReader r(yol);
        QCOMPARE(r.cell(1, 1), QStringLiteral("Türkçe"));
        QCOMPARE(r.cell(4, 1), QStringLiteral("A"));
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

    // Excel's "Unicode text" (UTF-16 with its mark, cells between tabs) reads as the same sheet,
    // under a text file's name or a workbook's.
    void unicodeText_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::newRow(".txt") << "anahtar.txt";
        QTest::newRow(".xls") << "anahtar.xls";
        QTest::newRow(".csv") << "anahtar.csv";
    }
    void unicodeText()
    {
        QFETCH(QString, ad);
        QTemporaryDir d;
        const QString yol = d.filePath(ad);
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)
                    .encode(QStringLiteral("TÜRKÇE\tSözcük\tA\r\nTÜRKÇE\tİmla, yazım\tB\r\n")));
        f.close();
        const SpreadsheetReader r(yol);
        QCOMPARE(r.rowCount(), 2);
        QCOMPARE(r.cell(1, 1), QStringLiteral("TÜRKÇE"));
        QCOMPARE(r.cell(2, 1), QStringLiteral("Sözcük"));
        QCOMPARE(r.cell(2, 2), QStringLiteral("İmla, yazım"));
        QCOMPARE(r.cell(3, 2), QStringLiteral("B"));
    }
};

QTEST_GUILESS_MAIN(TstSpreadsheetReader)
#include "tst_spreadsheetreader.moc"
