#include "platform/input/TypingLimit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

class TstTypingLimit : public QObject {
    Q_OBJECT
private slots:
    void textSetByTheProgramStaysWhole()
    {
        QLineEdit box;
        setTypingLimit(&box, 4);
        QCOMPARE(typingLimit(&box), 4);
        box.setText(QStringLiteral("123456"));
        QCOMPARE(box.text(), QStringLiteral("123456"));
        box.end(false);
        QTest::keyClicks(&box, QStringLiteral("7"));
        QCOMPARE(box.text(), QStringLiteral("123456"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, QStringLiteral("xy"));
        QCOMPARE(box.text(), QStringLiteral("123x"));
    }

    void typingAndPastingStopAtTheLimit()
    {
        QLineEdit box;
        setTypingLimit(&box, 4);
        QTest::keyClicks(&box, QStringLiteral("abcdef"));
        QCOMPARE(box.text(), QStringLiteral("abcd"));
        box.selectAll();
        QTest::keyClicks(&box, QStringLiteral("z"));
        QCOMPARE(box.text(), QStringLiteral("z"));
        QGuiApplication::clipboard()->setText(QStringLiteral("12345"));
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.text(), QStringLiteral("z123"));
        setTypingLimit(&box, 0);
        QTest::keyClicks(&box, QStringLiteral("45"));
        QCOMPARE(box.text(), QStringLiteral("z12345"));
    }
};

QTEST_MAIN(TstTypingLimit)
#include "tst_typinglimit.moc"
