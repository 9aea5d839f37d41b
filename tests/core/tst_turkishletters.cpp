#include "core/TurkishLetters.h"
#include "platform/codepage/CodePage.h"
#include "platform/error/PlatformError.h"

#include <QtTest>

class TstTurkishLetters : public QObject {
    Q_OBJECT
private slots:
    void upperAndFolding_data();
    void upperAndFolding();
    void oneCharacterForOne_data();
    void oneCharacterForOne();
    void everyCharacterKeepsItsPlace();
    void upperOfNullFails();
    void asciiUpperChangesCallersText();
    void dosLetters_data();
    void dosLetters();
    void gecerliKarakterMi_data();
    void gecerliKarakterMi();
};

void TstTurkishLetters::upperAndFolding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("ascii");   // AsciiBuyukHarf
    QTest::addColumn<QString>("removed"); // TurkceKarakterKaldir
    QTest::newRow("dotted and dotless i") << QString::fromUtf8("istanbul ılık") << QString::fromUtf8("İSTANBUL ILIK")
                                          << "ISTANBUL ILIK" << "istanbul ilik";
    QTest::newRow("all six letters") << QString::fromUtf8("çğöşüı İĞÜÖÇŞ") << QString::fromUtf8("ÇĞÖŞÜI İĞÜÖÇŞ")
                                     << "CGOSUI IGUOCS" << "cgosui IGUOCS";
    QTest::newRow("other letters by the general rule") << QString::fromUtf8("abc é") << QString::fromUtf8("ABC É")
                                                       << QString::fromUtf8("ABC É") << QString::fromUtf8("abc é");
    QTest::newRow("digits and signs") << "a1-b." << "A1-B." << "A1-B." << "a1-b.";
}

void TstTurkishLetters::upperAndFolding()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QFETCH(QString, ascii);
    QFETCH(QString, removed);
    QCOMPARE(TurkceBuyukHarf(text), upper);
    QString callers = text;
    QCOMPARE(AsciiBuyukHarf(callers), ascii);
    QCOMPARE(TurkceKarakterKaldir(text), removed);
}

void TstTurkishLetters::oneCharacterForOne_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::newRow("sharp s stays") << QString::fromUtf8("AßC") << QString::fromUtf8("AßC") << QString::fromUtf8("aßc");
    QTest::newRow("dotted capital") << QString::fromUtf8("İi") << QString::fromUtf8("İİ") << "ii";
    QTest::newRow("dotless i") << QString::fromUtf8("Iı") << "II" << QString::fromUtf8("ıı");
    QTest::newRow("ligature stays") << QString::fromUtf8("ﬁ*") << QString::fromUtf8("ﬁ*") << QString::fromUtf8("ﬁ*");
    QTest::newRow("apostrophe n stays") << QString::fromUtf8("ŉ ") << QString::fromUtf8("ŉ ") << QString::fromUtf8("ŉ ");
    QTest::newRow("letter outside the basic plane") << QString::fromUtf8("𐐨B") << QString::fromUtf8("𐐀B")
                                                    << QString::fromUtf8("𐐨b");
    QTest::newRow("blanks and marks") << " * " << " * " << " * ";
}

void TstTurkishLetters::oneCharacterForOne()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QCOMPARE(TurkceBuyukHarf(text), upper);
    QCOMPARE(TurkceKucukHarf(text), lower);
    if (text.size() == 2 && !text.at(0).isSurrogate()) {
        QCOMPARE(TurkceBuyukHarfi(text.at(0)), upper.at(0));
        QCOMPARE(TurkceKucukHarfi(text.at(0)), lower.at(0));
    }
}

// Every character of the basic plane, and every letter whose case partner is longer than itself,
// becomes exactly one character of the same width.
void TstTurkishLetters::everyCharacterKeepsItsPlace()
{
    for (char32_t u = 0; u <= 0x10FFFF; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF)
            continue;
        const QString c = QString::fromUcs4(&u, 1);
        const QString buyuk = TurkceBuyukHarf(c);
        const QString kucuk = TurkceKucukHarf(c);
        if (buyuk.size() != c.size() || kucuk.size() != c.size())
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(quint32(u), 4, 16, QLatin1Char('0'))));
        if (c.size() == 1 && (TurkceBuyukHarfi(c.at(0)) != buyuk.at(0) || TurkceKucukHarfi(c.at(0)) != kucuk.at(0)))
            QFAIL(qPrintable(QStringLiteral("U+%1 alone").arg(quint32(u), 4, 16, QLatin1Char('0'))));
    }
}

void TstTurkishLetters::upperOfNullFails()
{
    QCOMPARE(TurkceBuyukHarf(QVariant(5)), QStringLiteral("5"));
    try {
        TurkceBuyukHarf(QVariant());
        QFAIL("no error");
    } catch (const PlatformError& e) {
        QCOMPARE(e.number(), 94);
    }
}

void TstTurkishLetters::asciiUpperChangesCallersText()
{
    QString callers = QString::fromUtf8("  şişli ");
    QCOMPARE(AsciiBuyukHarf(callers), QStringLiteral("SISLI"));
    QCOMPARE(callers, QStringLiteral("  SISLI "));
}

void TstTurkishLetters::dosLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dos");
    QTest::addColumn<QString>("optical");
    // Code-page 857 bytes read as Windows Turkish text.
    const QString dosBytes = codepage::decode1254("\x80\x81\x87\x8D\x94\x98\x99\x9A\x9E\x9F\xA6\xA7");
    QTest::newRow("the twelve letters") << dosBytes << QString::fromUtf8("ÇüçıöİÖÜŞşĞğ")
                                        << QString::fromUtf8("ÇüçıöİÖÜŞşĞğ");
    QTest::newRow("windows letters stay") << QString::fromUtf8("Şükrü ağa") << QString::fromUtf8("Şükrü ağa")
                                          << QString::fromUtf8("Şükrü ağa");
    QTest::newRow("digit codes") << "A1B2C3 4 5 6 0 7 9" << "A1B2C3 4 5 6 0 7 9"
                                 << QString::fromUtf8("AÇBĞCİ Ö Ş Ü 0 7 9");
    QTest::newRow("digits then dos bytes") << "5EN" + codepage::decode1254("\x9F") << QString::fromUtf8("5ENş")
                                           << QString::fromUtf8("ŞENş");
}

void TstTurkishLetters::dosLetters()
{
    QFETCH(QString, text);
    QFETCH(QString, dos);
    QFETCH(QString, optical);
    QCOMPARE(DosTurkceCevir(text), dos);
    QCOMPARE(OptikTurkceCevir(text), optical);
}

void TstTurkishLetters::gecerliKarakterMi_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<bool>("valid");
    QTest::newRow("hyphen") << "ABC-1" << 0 << false;
    QTest::newRow("file name") << "KARNE1.PDF" << 0 << true;
    QTest::newRow("small turkish letters") << QString::fromUtf8("şükrü yılmaz") << 0 << true;
    QTest::newRow("empty") << "" << 0 << true;
    QTest::newRow("underscore") << "a_b" << 0 << false;
    QTest::newRow("tolerance passes a sign of the text") << "a-b" << 1 << true;
    QTest::newRow("tolerance needs the upper case in the text") << QString::fromUtf8("ä") << 1 << false;
    QTest::newRow("tolerance with upper case present") << QString::fromUtf8("äÄ") << 1 << true;
    QTest::newRow("sharp s is no allowed letter") << QString::fromUtf8("ß") << 0 << false;
}

void TstTurkishLetters::gecerliKarakterMi()
{
    QFETCH(QString, text);
    QFETCH(int, tolerance);
    QFETCH(bool, valid);
    QCOMPARE(GecerliKarakterMi(text, tolerance), valid);
}

QTEST_APPLESS_MAIN(TstTurkishLetters)
#include "tst_turkishletters.moc"
