#include "platform/codepage/OutsideText.h"
#include "platform/error/PlatformError.h"

#include <QStringEncoder>
#include <QtTest>

// The one decoder of outside text over marks, byte orders and codings: what it reads, how it
// writes the text back, and what it refuses by name.

namespace {

const QString kMetin = QStringLiteral("[AYARLAR]\r\nAd=M\u00fcd\u00fcr \u015e\u00fckr\u00fc\r\n");

QByteArray kodla(const char* kodlama, const QString& metin)
{
    QStringEncoder k(kodlama);
    return k.encode(metin);
}

const QString kIsaret(QChar(QChar::ByteOrderMark));

QString isim(const char* ad, const char* neden)
{
    return QStringLiteral("\"%1\" %2").arg(QLatin1String(ad), QString::fromUtf8(neden));
}

} // namespace

class TstOutsideText : public QObject {
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
};

void TstOutsideText::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal");  // empty: read as kMetin
    QTest::addColumn<int>("coding");
    using codepage::Coding;
    const QString ikinci = QString::fromUtf8(codepage::kSecondMark);
    QTest::newRow("UTF-8, no mark") << kMetin.toUtf8() << QString() << int(Coding::Utf8);
    QTest::newRow("UTF-8, mark") << kodla("UTF-8", kIsaret + kMetin) << QString() << int(Coding::Utf8Mark);
    QTest::newRow("UTF-16LE, mark") << kodla("UTF-16LE", kIsaret + kMetin) << QString() << int(Coding::Utf16LE);
    QTest::newRow("UTF-16BE, mark") << kodla("UTF-16BE", kIsaret + kMetin) << QString() << int(Coding::Utf16BE);
    QTest::newRow("windows-1254") << kodla("windows-1254", kMetin) << QString() << int(Coding::Cp1254);
    QTest::newRow("ASCII stays windows-1254") << QByteArray("[a]\r\nb=1\r\n") << QStringLiteral("=") << int(Coding::Cp1254);
    QTest::newRow("two UTF-8 marks") << kodla("UTF-8", kIsaret + kIsaret + kMetin) << ikinci << int(Coding::Utf8Mark);
    QTest::newRow("two UTF-16LE marks") << kodla("UTF-16LE", kIsaret + kIsaret + kMetin) << ikinci << int(Coding::Utf16LE);
    QTest::newRow("two UTF-16BE marks") << kodla("UTF-16BE", kIsaret + kIsaret + kMetin) << ikinci << int(Coding::Utf16BE);
    QTest::newRow("UTF-16LE, no mark") << kodla("UTF-16LE", kMetin) << isim("UTF-16LE", codepage::kByteOrderMarkMissing)
                                       << int(Coding::Cp1254);
    QTest::newRow("UTF-16BE, no mark") << kodla("UTF-16BE", kMetin) << isim("UTF-16BE", codepage::kByteOrderMarkMissing)
                                       << int(Coding::Cp1254);
    QTest::newRow("UTF-32LE, mark") << kodla("UTF-32LE", kIsaret + kMetin) << isim("UTF-32", codepage::kEncodingRefused)
                                    << int(Coding::Cp1254);
    QTest::newRow("UTF-32BE, mark") << kodla("UTF-32BE", kIsaret + kMetin) << isim("UTF-32", codepage::kEncodingRefused)
                                    << int(Coding::Cp1254);
    QTest::newRow("UTF-32LE, no mark") << kodla("UTF-32LE", kMetin) << isim("UTF-32", codepage::kEncodingRefused)
                                       << int(Coding::Cp1254);
    QTest::newRow("a NUL in UTF-8") << (kMetin + QChar(0) + u"x"_qs).toUtf8()
                                    << QStringLiteral("izin verilmeyen karakter U+0000 (satır 3, sütun 1)") << int(Coding::Utf8);
    QTest::newRow("a NUL in windows-1254") << kodla("windows-1254", u"S\u00f6z"_qs) + QByteArray(1, '\0') + "c\xFCk"
                                           << QStringLiteral("izin verilmeyen karakter U+0000 (satır 1, sütun 4)")
                                           << int(Coding::Cp1254);
    QTest::newRow("an odd byte behind a UTF-16LE mark")
        << QByteArray("\xFF\xFE\x41\x00\x42", 5) << QStringLiteral("\"UTF-16LE\" kodlamasında geçersiz bayt dizisi")
        << int(Coding::Utf16LE);
}

void TstOutsideText::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    QFETCH(int, coding);
    const codepage::OutsideText okunan = codepage::decodeOutside(bytes);
    if (refusal == QLatin1String("=")) {
        // Read as it stands, and written back byte for byte.
        QVERIFY(okunan.refusal.isEmpty());
        QCOMPARE(int(okunan.coding), coding);
        QCOMPARE(codepage::encodeOutside(okunan.text, okunan.coding), bytes);
        return;
    }
    if (refusal.isEmpty()) {
        QCOMPARE(okunan.refusal, QString());
        QCOMPARE(okunan.text, kMetin);
        QCOMPARE(int(okunan.coding), coding);
        QCOMPARE(codepage::encodeOutside(okunan.text, okunan.coding), bytes);
        return;
    }
    QVERIFY2(okunan.refusal.contains(refusal), qPrintable(okunan.refusal));
    QVERIFY(okunan.text.isEmpty());
    bool tamam = false;
    try {
        (void)codepage::outsideTextOf(bytes, QStringLiteral("/x/y.txt"));
    } catch (const PlatformError& e) {
        tamam = e.description() == QStringLiteral("Dosya okunamadı (%1): /x/y.txt").arg(okunan.refusal);
    }
    QVERIFY(tamam);
}

QTEST_APPLESS_MAIN(TstOutsideText)
#include "tst_outsidetext.moc"
