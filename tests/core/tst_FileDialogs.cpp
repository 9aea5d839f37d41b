#include "core/FileDialogs.h"
#include "platform/dialogs/ScriptedFileDialogService.h"

#include <QtTest>

class TestFileDialogs : public QObject {
    Q_OBJECT

private slots:
    // A box or dialog that no test expected fails the test even where it does not verify.
    void init() { QTest::failOnWarning(QRegularExpression("^scripted ")); }

    void folderDialogs_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("chosen") << "/veri/yedek";
        QTest::newRow("cancelled") << "";
    }

    void folderDialogs()
    {
        QFETCH(QString, chosen);
        ScriptedFileDialogService dialogs;
        dialogs.expect({.kind = FileDialogKind::Folder, .answer = chosen, .title = "Yedek klasörünü seçiniz"})
            .expect({.kind = FileDialogKind::Folder, .answer = chosen, .title = "Klasör"});
        QCOMPARE(KlasorSec(nullptr, "Yedek klasörünü seçiniz"), chosen);
        const QVariant asValue = DizinSecDialog(nullptr, "Klasör");
        QCOMPARE(asValue.typeId(), QMetaType::QString);
        QCOMPARE(asValue.toString(), chosen);
        QVERIFY2(dialogs.verifyDone(), qPrintable(dialogs.report()));
    }

    void dosyaAcDialog_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("result");
        QTest::newRow("chosen, blanks around") << "  /veri/liste.csv  " << "/veri/liste.csv";
        QTest::newRow("cancelled") << "" << "";
    }

    void dosyaAcDialog()
    {
        QFETCH(QString, chosen);
        ScriptedFileDialogService dialogs;
        dialogs.expect({.kind = FileDialogKind::Open, .answer = chosen, .title = "", .filter = "*.csv"});
        QTEST(DosyaAcDialog(nullptr, "*.csv", "/tmp\\", "*.csv"), "result");
        QVERIFY2(dialogs.verifyDone(), qPrintable(dialogs.report()));
        const FileRequest& request = dialogs.calls().constFirst().request;
        QCOMPARE(request.defaultExtension, QStringLiteral("*.csv"));
        QCOMPARE(request.initialFolder, QStringLiteral("/tmp/"));
    }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_FileDialogs.moc"
