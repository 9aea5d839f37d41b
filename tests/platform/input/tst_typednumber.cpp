#include "platform/input/TypedNumber.h"

#include <QtTest>

class TstTypedNumber : public QObject {
    Q_OBJECT
private slots:
    void rangeMessage()
    {
        QCOMPARE(typedNumberRangeMessage(QStringLiteral("GSM No Hane Sayısı"), -32768, 32767),
                 QStringLiteral("GSM No Hane Sayısı -32768 ile 32767 arasında bir sayı olmalıdır."));
    }
};

QTEST_GUILESS_MAIN(TstTypedNumber)
#include "tst_typednumber.moc"
