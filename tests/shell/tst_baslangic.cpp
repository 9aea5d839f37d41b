#include "ShellTestRoot.h"

#include "core/ProgramSettings.h"
#include "platform/shell/SingleInstance.h"

#include <QProcess>

class tst_baslangic : public QObject {
    Q_OBJECT
private slots:
    // A first start on an empty data root: the templates come in, the start-up database is
    // made, and the catalogue table is rebuilt from the exam folders on disk.
    void bosVeriKlasoru()
    {
        QTemporaryDir bos;
        ctxSifirla();
        ctx().VeriYolu = bos.path();
        SablonlariHazirla(QStringLiteral(SINAV_TEMPLATES_DIR), bos.path());
        for (const char* sablon : {"Startup.mdx", "SINAV.mdx", "OPFORM.MDX", "KAZANIM.MDX"})
            QVERIFY2(QFile::exists(bos.filePath(QLatin1String(sablon))), sablon);

        ScriptedMessageBoxService kutular;
        SinavKatalogunuHazirla();
        QVERIFY(QFile::exists(bos.filePath(QStringLiteral("Startup.mdb"))));
        QCOMPARE(ctx().Yillar.size(), 1);
        QVERIFY(!ctx().StartupDbAcik);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        ctxSifirla();
    }

    // The number keys of the settings file that are refused are named together in one box at
    // start; the others say nothing.
    void gecersizAyarlarTekKutudaAdlanir()
    {
        QTemporaryDir kok;
        ctxSifirla();
        ctx().VeriYolu = kok.path();
        QFile f(kok.filePath(QStringLiteral("ayarlar.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[AYARLAR]\r\nDnsPortu=70000\r\nKodlamaAdimi=2147483647\r\nSmtpZamanAsimi=45\r\nDnsBeklemeSuresi=1e3\r\n");
        f.close();
        ScriptedMessageBoxService kutular;
        QStringList metinler;
        kutular.expect({.textContains = QStringLiteral("ayarlar.ini"),
                        .title = QStringLiteral("Dikkat"),
                        .whileShown = [&](const BoxRequest& r) { metinler << r.text; }});
        AyarDosyasiniDenetle();
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        QCOMPARE(metinler.size(), 1);
        for (const char* adlanan : {"DnsPortu=70000: 1 ile 65535", "KodlamaAdimi=2147483647: 1 ile 255", "DnsBeklemeSuresi=1e3: bir tam sayı değil"})
            QVERIFY2(metinler.first().contains(QString::fromUtf8(adlanan)), qPrintable(metinler.first()));
        QVERIFY(!metinler.first().contains(QStringLiteral("SmtpZamanAsimi")));
        QCOMPARE(DnsPortu(), 53);
        QCOMPARE(SmtpZamanAsimi(), 45);
        ctxSifirla();
    }

    void katalogYenidenKurulur()
    {
        ShellTestRoot kok;
        kok.yilEkle(QStringLiteral("2012"), 2, {1, 2});
        db::Database::open(kok.startup())->execute(QStringLiteral("DELETE FROM Sinavlar"));
        SinavKatalogunuHazirla();
        auto vt = db::Database::open(kok.startup());
        auto rs = vt->openRecordset(QStringLiteral("SELECT SinavYil, SinavNo FROM Sinavlar ORDER BY SinavNo"),
                                    db::RsType::Snapshot);
        QStringList satirlar;
        for (; !rs->eof(); rs->moveNext())
            satirlar << rs->value(0).toString() + QLatin1Char('/') + rs->value(1).toString();
        QCOMPARE(satirlar, (QStringList{"2012/1", "2012/2"}));
        QCOMPARE(ctx().SinavKatalogu.value(1).Sinavlar.size(), 3);
        kok.kutularBitti();
    }

    // A start-up database that cannot be read, or a catalogue row that cannot: the failure is
    // shown (a damaged database in words, by its cause, once for each look at it and with no
    // report of the use that follows; any other in the common error report) and the program
    // ends there.
    void baslangicHatasiRaporlanir_data()
    {
        QTest::addColumn<bool>("bozukVeritabani");
        QTest::newRow("unreadable start-up database") << true;
        QTest::newRow("catalogue row without number") << false;
    }
    void baslangicHatasiRaporlanir()
    {
        QFETCH(bool, bozukVeritabani);
        ShellTestRoot kok;
        if (bozukVeritabani) {
            QFile bozuk(kok.startup());
            QVERIFY(bozuk.open(QIODevice::WriteOnly));
            bozuk.write(QByteArray(4096, 'x'));
            bozuk.close();
            // The check for the SMS tables and the open itself meet the same damage: told once.
            kok.kutular.expect({.textContains = QStringLiteral("Programın ana veritabanı bir veritabanı değil ya da "
                                                               "bozuk. Hiçbir değişiklik kaydedilmedi."),
                                .title = QStringLiteral("Dikkat")});
        } else {
            kok.yilEkle(QStringLiteral("2024"), 1, {1});
            kok.ac(kok.startup())->execute(QStringLiteral("INSERT INTO Sinavlar (SinavYil, SinavAck) VALUES (2024, 'x')"));
            kok.kutular.expect({.textContains = QStringLiteral("Rutin Adi      : Form_Load"),
                                .title = QStringLiteral("Genel HATA")});
        }
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, ProgramiBaslat(QString()));
        kok.kutularBitti();
    }

    // A second copy on the same data root ends at once, with no window and no message.
    void ikinciKopyaSessizceBiter()
    {
        QTemporaryDir kok;
        SingleInstance ilk(kok.path());
        QVERIFY(ilk.tryLock());
        QProcess program;
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("SINAV_VERI_YOLU"), kok.path());
        ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(ortam);
        program.start(QStringLiteral(SINAV_TEMPLATES_DIR "/sinav"), {});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(QFile::exists(kok.filePath(QStringLiteral("Startup.mdx"))));
        QVERIFY(!QFile::exists(kok.filePath(QStringLiteral("Startup.mdb"))));
    }
};

QTEST_MAIN(tst_baslangic)
#include "tst_baslangic.moc"
