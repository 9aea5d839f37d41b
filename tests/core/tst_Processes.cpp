#include "core/Processes.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"
#include "platform/shell/RecordingShell.h"

#include <QtTest>

namespace {

void write(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The box that reports a registration, with the application's title and only an OK button.
ExpectedBox registrationBox(const QString& text)
{
    return {.textContains = text, .title = "", .icon = Icon::None, .buttons = Buttons::Ok};
}

} // namespace

class TestProcesses : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    QTemporaryDir m_system;

    QString at(const QString& relative) const { return m_root.path() + '/' + relative; }

private slots:
    // A box or dialog that no test expected fails the test even where it does not verify.
    void init() { QTest::failOnWarning(QRegularExpression("^scripted ")); }

    void initTestCase()
    {
        qputenv("SINAV_VERI_YOLU", m_root.path().toUtf8());
        qputenv("SINAV_SISTEM_DIZINI", m_system.path().toUtf8());
        write(at("YONETMELIK.EXE"));
        write(at("Yardim/SbsHelp.htm"));
    }

    void shellVeBekleWaitsForTheProgram()
    {
        ShellVeBekle(QStringLiteral("/bin/sh -c \"printf bitti > '%1'\"").arg(at("cikti")), 1);
        QCOMPARE(read(at("cikti")), QByteArray("bitti"));
    }

    void shellVeBekleFindsTheProgramInAnyCase()
    {
        RecordingShell shell;
        ShellVeBekle(m_root.path() + "\\yonetmelik.exe VERSIYON.RTF", 1);
        QCOMPARE(shell.calls(), QStringList{"runAndWait " + at("YONETMELIK.EXE") + " VERSIYON.RTF"});
    }

    void batchCalistir()
    {
        write(at("EXEC.BAT"), "eski");
        write(at("EXEC.TMP"), "eski");
        BatchCalistir(QStringLiteral("printf açıldı > '%1'").arg(at("sonuc")), 0);
        QCOMPARE(read(at("sonuc")), QByteArray("açıldı"));
        QVERIFY(!QFile::exists(at("EXEC.TMP")));
        QVERIFY(read(at("EXEC.BAT")).contains("printf açıldı"));
    }

    void opening_data()
    {
        QTest::addColumn<bool>("document"); // BelgeAc, else AdresAc
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("call");
        const QString help = "Yardim/SbsHelp.htm";
        QTest::newRow("document, other case") << true << "\\YARDIM\\sbshelp.HTM" << "openDocument " + help;
        QTest::newRow("address of a file") << false << "\\Yardim\\SBSHELP.htm" << "openAddress " + help;
        QTest::newRow("web address") << false << "http://www.ornek.com.tr/Sonuc?no=1"
                                     << "openAddress http://www.ornek.com.tr/Sonuc?no=1";
        QTest::newRow("mail address") << false << "mailto:destek@ornek.com.tr"
                                      << "openAddress mailto:destek@ornek.com.tr";
    }

    void opening()
    {
        QFETCH(bool, document);
        QFETCH(QString, argument);
        QFETCH(QString, call);
        if (argument.startsWith('\\'))
            argument.prepend(m_root.path());
        call.replace("Yardim/", at("Yardim/"));

        RecordingShell shell;
        shell.openResult = Shell::NoAssociation;
        if (document)
            QCOMPARE(BelgeAc(argument), Shell::NoAssociation);
        else
            AdresAc(argument);
        QCOMPARE(shell.calls(), QStringList{call});
    }

    void dllKayit_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<bool>("doRegister");
        QTest::addColumn<QString>("message"); // empty: no box
        QTest::newRow("register") << KAYIT_ORNEK << true << "Register ayarları başarıyla düzenlendi.";
        QTest::newRow("unregister fails") << KAYIT_ORNEK << false << "Unregistration başarısız oldu.";
        QTest::newRow("not a library") << "/etc/hostname" << true << "";
        QTest::newRow("missing") << "/yok/marunoptik.dll" << true << "";
    }

    void dllKayit()
    {
        QFETCH(QString, library);
        QFETCH(bool, doRegister);
        QFETCH(QString, message);
        ScriptedMessageBoxService boxes;
        if (!message.isEmpty())
            boxes.expect(registrationBox(message));
        DllKayit(nullptr, library, doRegister);
        QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
        if (!message.isEmpty())
            QCOMPARE(boxes.boxes().constFirst().text, message);
    }

    void dllKopyalaKaydet()
    {
        ScriptedMessageBoxService boxes;
        QVERIFY(!DllKopyalaKaydet("mrnoptik.dll"));
        QVERIFY(!QFile::exists(m_system.filePath("mrnoptik.dll")));

        QVERIFY(QFile::copy(KAYIT_ORNEK, at("marunoptik.dll")));
        write(m_system.filePath("marunoptik.dll"), "eski");
        boxes.expect(registrationBox("Register ayarları başarıyla düzenlendi."));
        QVERIFY(DllKopyalaKaydet("MARUNOPTIK.DLL"));
        QCOMPARE(read(m_system.filePath("marunoptik.dll")), read(KAYIT_ORNEK));
        QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
    }
};

QTEST_MAIN(TestProcesses)
#include "tst_Processes.moc"
