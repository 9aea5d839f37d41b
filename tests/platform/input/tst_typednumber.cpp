#include "platform/input/TypedNumber.h"

#include <QtTest>

#include <limits>

class TstTypedNumber : public QObject {
    Q_OBJECT
private slots:
    // Typed numbers are read with the regional formats; one outside the range is refused before
    // any cast, however far outside it lies.
    void wholeNumbersInARange_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("kabul");
        QTest::addColumn<qint64>("deger");
        QTest::newRow("plain") << "7" << true << qint64(7);
        QTest::newRow("blanks") << " 12 " << true << qint64(12);
        QTest::newRow("not a number reads 0") << "yedi" << true << qint64(0);
        QTest::newRow("empty reads 0") << "" << true << qint64(0);
        QTest::newRow("half to even") << "2,5" << true << qint64(2);
        QTest::newRow("lone dot is the decimal point") << "32.767" << true << qint64(33);
        QTest::newRow("grouping dot before a comma") << "32.767,0" << true << qint64(32767);
        QTest::newRow("top") << "32767" << true << qint64(32767);
        QTest::newRow("bottom") << "-32768" << true << qint64(-32768);
        QTest::newRow("above") << "32768" << false << qint64(0);
        QTest::newRow("below") << "-32769" << false << qint64(0);
        QTest::newRow("past 32 bits") << "99999999999" << false << qint64(0);
        QTest::newRow("far past 64 bits") << "1" + QString(40, QLatin1Char('0')) << false << qint64(0);
    }
    void wholeNumbersInARange()
    {
        QFETCH(QString, metin);
        QFETCH(bool, kabul);
        const auto sayi = typedWholeNumber(metin, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
        QCOMPARE(sayi.has_value(), kabul);
        if (kabul)
            QTEST(*sayi, "deger");
    }

    void rangeMessage()
    {
        QCOMPARE(typedNumberRangeMessage(QStringLiteral("GSM No Hane Sayısı"), -32768, 32767),
                 QStringLiteral("GSM No Hane Sayısı -32768 ile 32767 arasında bir sayı olmalıdır."));
    }
};

QTEST_GUILESS_MAIN(TstTypedNumber)
#include "tst_typednumber.moc"
