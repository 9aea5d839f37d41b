// The application object catches an error that a slot lets out while it handles an event: the
// error reaches the barrier's handler and the event loop, and the program, go on.

#include "platform/error/ErrorBarrier.h"
#include "platform/error/PlatformError.h"
#include "platform/shell/GuardedApplication.h"
#include "platform/shell/ProcessExit.h"

#include <QPushButton>
#include <QtTest>

class TstGuardedApplication : public QObject {
    Q_OBJECT
private slots:
    void errorOfASlotIsReportedAndTheProgramGoesOn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("platform error") << 0 << QStringList({"3044", "Yol bulunamadı", "Command1"});
        QTest::newRow("standard error") << 1 << QStringList({"51", "vector", "Command1"});
    }

    void errorOfASlotIsReportedAndTheProgramGoesOn()
    {
        QFETCH(int, kind);
        QStringList reported;
        ErrorBarrier::setHandler([&](int number, const QString& description, const QString& where) {
            reported << QString::number(number) << description << where;
        });
        QPushButton button(QStringLiteral("Liste"));
        button.setObjectName(QStringLiteral("Command1"));
        int clicks = 0;
        connect(&button, &QPushButton::clicked, this, [&] {
            if (++clicks > 1)
                return;
            if (kind == 0)
                throw PlatformError(3044, QStringLiteral("Yol bulunamadı"));
            throw std::out_of_range("vector");
        });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QFETCH(QStringList, expected);
        QCOMPARE(reported, expected);
        // Still up: the next click runs the slot again and nothing more is reported.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 2);
        ErrorBarrier::setHandler(nullptr);
    }

    void endingTheProgramPassesTheBarrier()
    {
        TestProcessExit exit;
        QPushButton button(QStringLiteral("Çıkış"));
        connect(&button, &QPushButton::clicked, this, [] { ProcessExit::endProgram(3); });
        button.show();
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, QTest::mouseClick(&button, Qt::LeftButton));
    }
};

int main(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
    TstGuardedApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guarded_application.moc"
