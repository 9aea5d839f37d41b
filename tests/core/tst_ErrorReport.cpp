#include "core/ErrorReport.h"
#include "core/VeritabaniBozuklugu.h"
#include "platform/db/Database.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"
#include "platform/error/ErrorBarrier.h"
#include "platform/error/PlatformError.h"
#include "platform/error/StorageFailures.h"
#include "platform/shell/CursorService.h"
#include "platform/shell/ProcessExit.h"
#include "support/Klavye.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

Q_DECLARE_METATYPE(Answer)

namespace {

QString programName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// The box of the report, as every caller's test expects it.
ExpectedBox reportBox(Answer answer)
{
    return {.textContains = " HATA OLUSAN ", .answer = answer, .title = "Genel HATA",
            .icon = Icon::Critical, .buttons = Buttons::OkCancel, .defaultAnswer = Answer::Ok};
}

// The common report of an error being handled, as every caller gives it from its handler: the file
// goes with the error.
void raporla(int number, const QString& description, const QString& file, const QString& routine, bool goOn = true)
{
    try {
        throw PlatformError(number, description, file);
    } catch (const PlatformError& e) {
        if (goOn)
            GenelHataGoster(e.number(), e.description(), routine, true);
        else
            GenelHataGoster(e.number(), e.description(), routine);
    }
}

} // namespace

class TestErrorReport : public QObject {
    Q_OBJECT

private slots:
    // A box or dialog that no test expected fails the test even where it does not verify.
    void init()
    {
        QTest::failOnWarning(QRegularExpression("^scripted "));
        yeniKomut(); // each test function is a command of its own
    }

    void derlenmisMi() { QVERIFY(DerlenmisMi()); }

    void text_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("tail"); // the text after the program line

        QTest::newRow("plain") << 3265 << "Item not found in this collection." << "GetSprText"
                               << " Rutin Adi      : GetSprText\r\n Hata Kodu      : 3265\r\n"
                                  " Hata Aciklamasi: \r\nItem not found in this collection.\r\n";
        QTest::newRow("empty label and description") << 5 << "" << ""
                               << " Rutin Adi      : \r\n Hata Kodu      : 5\r\n Hata Aciklamasi: \r\n\r\n";
        QTest::newRow("zero, Turkish label") << 0 << "x" << "Sınav Aktarma"
                               << " Rutin Adi      : Sınav Aktarma\r\n Hata Kodu      : 0\r\n Hata Aciklamasi: \r\nx\r\n";
        QTest::newRow("negative") << -2147467259 << "E_FAIL" << "INFRA: N_TVAL"
                               << " Rutin Adi      : INFRA: N_TVAL\r\n Hata Kodu      : -2147467259\r\n"
                                  " Hata Aciklamasi: \r\nE_FAIL\r\n";
    }

    void text()
    {
        QFETCH(int, number);
        QFETCH(QString, description);
        QFETCH(QString, routine);
        QFETCH(QString, tail);

        ScriptedMessageBoxService boxes;
        boxes.expect(reportBox(Answer::Ok));
        GenelHataGoster(number, description, routine, true);
        QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
        QCOMPARE(boxes.boxes().constFirst().text,
                 " HATA OLUSAN \r\n\r\n Program Adi    : " + programName() + "\r\n" + tail);
    }

    void ending_data()
    {
        QTest::addColumn<QVariant>("goOn"); // invalid: the argument is left out
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("ends");

        QTest::newRow("no go-on, OK") << QVariant() << Answer::Ok << true;
        QTest::newRow("no go-on, Cancel") << QVariant() << Answer::Cancel << true;
        QTest::newRow("True, OK") << QVariant(true) << Answer::Ok << false;
        QTest::newRow("False, OK") << QVariant(false) << Answer::Ok << false;
        QTest::newRow("True, Cancel") << QVariant(true) << Answer::Cancel << true;
        QTest::newRow("False, Cancel") << QVariant(false) << Answer::Cancel << true;
    }

    void ending()
    {
        QFETCH(QVariant, goOn);
        QFETCH(Answer, answer);
        QFETCH(bool, ends);

        ScriptedMessageBoxService boxes;
        TestProcessExit exit;
        boxes.expect(reportBox(answer));
        bool ended = false;
        try {
            if (goOn.isValid())
                GenelHataGoster(91, "Object variable not set", "yedekal", goOn);
            else
                GenelHataGoster(91, "Object variable not set", "yedekal");
        } catch (const ProgramEnded&) {
            ended = true;
        }
        QCOMPARE(ended, ends);
        QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
    }

    void pointerIsArrowWhileShown()
    {
        ScriptedMessageBoxService boxes;
        Pointer duringBox = Pointer::Hourglass;
        bool overridden = true;
        ExpectedBox box = reportBox(Answer::Ok);
        box.whileShown = [&](const BoxRequest&) {
            duringBox = CursorService::current();
            overridden = QGuiApplication::overrideCursor() != nullptr;
        };
        boxes.expect(box);
        CursorService::set(Pointer::Hourglass);
        GenelHataGoster(3021, "No current record.", "CevapAnahtarlari", true);
        QCOMPARE(duringBox, Pointer::Default);
        QVERIFY(!overridden);
        QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
    }

    // A write that another program's hold on the database, a full disk or a file that is no
    // database stopped is told in Turkish by its cause, naming the database and what was not
    // saved, whichever number the engine gave the cause; any other failure keeps the common
    // report.
    void failedWrite_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const QString held = "Sınavın veritabanı başka bir program tarafından kullanılıyor. Sınavın sonuçları kaydedilmedi.\r\n"
                             "Veritabanını kullanan programı kapatıp işlemi yeniden deneyiniz.";
        QTest::newRow("held for writing") << 3008 << held << "Dikkat";
        QTest::newRow("locked") << 3260 << held << "Dikkat";
        QTest::newRow("locked by a user") << 3218 << held << "Dikkat";
        QTest::newRow("file in use") << 3045 << held << "Dikkat";
        const QString full = "Sınavın veritabanı yazılamadı: bulunduğu diskte yer kalmadı ya da disk yazılamıyor. "
                             "Sınavın sonuçları kaydedilmedi.\r\nDiskte yer açıp işlemi yeniden deneyiniz.";
        QTest::newRow("disk full") << 3026 << full << "Dikkat";
        QTest::newRow("disk cannot be written") << 3043 << full << "Dikkat";
        const QString foreign = "Sınavın veritabanı bir veritabanı değil ya da bozuk. Sınavın sonuçları kaydedilmedi.\r\n"
                                "Veritabanını yedekten geri alıp işlemi yeniden deneyiniz.";
        QTest::newRow("not a database") << 3343 << foreign << "Dikkat";
        QTest::newRow("damaged") << 3049 << foreign << "Dikkat";
        QTest::newRow("type mismatch") << 3464 << " Rutin Adi      : CevaplariDegerlendir\r\n Hata Kodu      : 3464\r\n"
                                       << "Genel HATA";
    }

    void failedWrite()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        QFETCH(QString, title);
        ScriptedMessageBoxService boxes;
        boxes.expect({.textContains = text, .title = title});
        CursorService::set(Pointer::Hourglass);
        KayitHatasiGoster(PlatformError(number, "database is locked"), "CevaplariDegerlendir", "Sınavın sonuçları");
        QCOMPARE(CursorService::current(), Pointer::Default);
        QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
        if (title == "Dikkat")
            QCOMPARE(boxes.boxes().constFirst().text, text);
    }

    // Wherever a store's failure meets the common report, a held, full, failing, missing or
    // foreign database is told in words by its cause, naming the database the engine's text
    // names and that nothing was saved, with OK alone: the program goes on.
    void storageConditions_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        const QString hicbiri = " Hiçbir değişiklik kaydedilmedi.\r\n";
        QTest::newRow("exam locked") << 3260 << "Could not update; currently locked. (SQLite: database is locked; file "
                                                "'/v/Data/2026/1/SINAV.MDB')"
                                     << "/v/Data/2026/1/SINAV.MDB" << "Sınavın veritabanı başka bir program tarafından kullanılıyor." + hicbiri;
        QTest::newRow("program database held for writing")
            << 3008 << "database is locked; file '/v/Startup.mdb'" << "/v/Startup.mdb"
            << "Programın ana veritabanı başka bir program tarafından kullanılıyor." + hicbiri;
        QTest::newRow("template held") << 3008 << "database is locked; file '/v/SINAV.mdx'" << "/v/SINAV.mdx"
                                       << "Sınavların şablon veritabanı başka bir program tarafından kullanılıyor." + hicbiri;
        QTest::newRow("catalogue in use") << 3045 << "Could not use '/v/KAZANIM.MDB'; file already in use."
                                          << "/v/KAZANIM.MDB" << "Kazanım kataloğu başka bir program tarafından kullanılıyor." + hicbiri;
        QTest::newRow("disk full") << 3026 << "Not enough space on disk. (SQLite: database or disk is full; file "
                                              "'C:\\Kurs\\DERSANE.MDB')"
                                   << "C:\\Kurs\\DERSANE.MDB" << "Dezizudo programının veritabanı yazılamadı: bulunduğu diskte yer kalmadı" ;
        QTest::newRow("disk error, no file named")
            << 3043 << "Disk or network error. (SQLite: disk I/O error)" << QString()
            << "Programın veritabanlarından biri yazılamadı: bulunduğu diskte yer kalmadı ya da disk yazılamıyor." + hicbiri;
        QTest::newRow("not a database") << 3343 << "Unrecognized database format '/v/Xml2Mdb.mdb'."
                                        << "/v/Xml2Mdb.mdb" << "\"Xml2Mdb.mdb\" veritabanı bir veritabanı değil ya da bozuk." + hicbiri;
        QTest::newRow("missing") << 3024 << "Could not find file '/v/Data/2026/1/sinav.mdb'."
                                 << "/v/Data/2026/1/sinav.mdb" << "Sınavın veritabanı bulunamadı ya da açılamadı." + hicbiri;
        QTest::newRow("cannot be opened")
            << 3051 << "The database engine cannot open the file '/v/Startup.mdb'. It is already opened exclusively by "
                       "another user, or you need permission to view its data."
            << "/v/Startup.mdb" << "Programın ana veritabanı bulunamadı ya da açılamadı." + hicbiri;
        // A disk mounted read-only (a write-protected stick): no right on a file would help.
        QTest::newRow("write-protected disk")
            << 71 << "Path/File access error: /v/Data/kayit.mdb (disk salt okunur bağlanmış)" << "/v/Data/kayit.mdb"
            << "\"kayit.mdb\" veritabanı yazmaya karşı korumalı bir diskte: disk salt okunur bağlanmış, üzerine hiçbir "
               "şey yazılamaz." + hicbiri + "Diskin yazma korumasını kaldırıp";
        // The journal of a write cut short, left unplayed beside its database: named with the cause.
        QTest::newRow("journal without room for its trial")
            << 3026 << "Hot journal '/v/Startup.mdb-journal' not played: no trial copy (diskte yer kalmadı)"
            << "/v/Startup.mdb-journal"
            << "Programın ana veritabanı açılamadı: yanındaki yarım kalmış bir kaydın günlüğü (\"/v/Startup.mdb-journal\") "
               "uygulanmadı, çünkü dosyaya ait olduğu bir kopyasında sınanacaktı, ancak diskte bu kopya için yer kalmadı. "
               "Dosya ve günlüğü olduğu gibi bırakıldı; hiçbir değişiklik kaydedilmedi.\r\nDiskte yer açıp işlemi yeniden "
               "deneyiniz.";
        QTest::newRow("journal on a write-protected disk")
            << 71 << "Hot journal '/v/Startup.mdb-journal' not played: no trial copy (disk salt okunur bağlanmış)"
            << "/v/Startup.mdb-journal"
            << "Programın ana veritabanı açılamadı: yanındaki yarım kalmış bir kaydın günlüğü (\"/v/Startup.mdb-journal\") "
               "uygulanmadı, çünkü disk yazmaya karşı korumalı (salt okunur bağlanmış). Dosya ve günlüğü olduğu gibi "
               "bırakıldı; hiçbir değişiklik kaydedilmedi.\r\nDiskin yazma korumasını kaldırıp";
    }

    void storageConditions()
    {
        QFETCH(int, number);
        QFETCH(QString, description);
        QFETCH(QString, file);
        QFETCH(QString, text);
        for (const bool goOn : {true, false}) {
            yeniKomut();
            ScriptedMessageBoxService boxes;
            TestProcessExit exit;
            boxes.expect({.textContains = text, .title = "Dikkat", .icon = Icon::Exclamation, .buttons = Buttons::Ok});
            CursorService::set(Pointer::Hourglass);
            bool ended = false;
            try {
                raporla(number, description, file, goOn ? "setSinavKodu" : "Form_Load", goOn);
            } catch (const ProgramEnded&) {
                ended = true;
            }
            // Only a caller that cannot go on (the start of the program) ends after the box.
            QCOMPARE(ended, !goOn);
            QCOMPARE(CursorService::current(), Pointer::Default);
            QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
            QVERIFY2(!boxes.boxes().constFirst().text.contains("SQLite"), qPrintable(boxes.boxes().constFirst().text));
        }
    }

    // Every number the platform layers raise for a file, a disk or a right on a file is told in
    // words naming the file, with OK alone: a box closed with Esc (Cancel) leaves the program
    // running, and the report of the engine's own text is never shown.
    void everyStorageNumber_data()
    {
        QTest::addColumn<int>("number");
        for (const StorageFailure& f : storageFailures())
            QTest::addRow("%d", f.number) << f.number;
    }

    void everyStorageNumber()
    {
        QFETCH(int, number);
        for (const QString& description :
             {QStringLiteral("Cannot update. (SQLite: attempt to write a readonly database; file '/v/Data/kayit.mdb')"),
              QStringLiteral("Path/File access error: /v/Data/kayit.mdb (Permission denied)")}) {
            yeniKomut();
            ScriptedMessageBoxService boxes;
            TestProcessExit exit;
            boxes.expect({.textContains = "\"kayit.mdb\" veritabanı", .answer = Answer::Cancel, .title = "Dikkat",
                          .icon = Icon::Exclamation, .buttons = Buttons::Ok});
            bool ended = false;
            try {
                raporla(number, description, "/v/Data/kayit.mdb", "cmdYeni_Click");
            } catch (const ProgramEnded&) {
                ended = true;
            }
            QVERIFY(!ended);
            QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
            QVERIFY(boxes.boxes().constFirst().text.contains(" kaydedilmedi.\r\n"));
        }
    }

    // One failure met again within one command (a window's loading reads every list from the
    // failing database, and lets events through while it works) is told once, also when the
    // user answers a box on the way; the user's next command, a key or a mouse button pressed in
    // a window, tells it again.
    void toldOncePerCommand_data()
    {
        QTest::addColumn<int>("between"); // what happens after the first box
        QTest::addColumn<bool>("toldAgain");
        QTest::newRow("events run") << 0 << false;
        QTest::newRow("a box answered with the mouse") << 1 << false;
        QTest::newRow("a box answered with Enter") << 2 << false;
        QTest::newRow("a key pressed in a window") << 3 << true;
        QTest::newRow("a window's button clicked") << 4 << true;
    }

    void toldOncePerCommand()
    {
        QFETCH(int, between);
        QFETCH(bool, toldAgain);
        ScriptedMessageBoxService boxes;
        const PlatformError held(3260, "database is locked; file '/v/Startup.mdb'", "/v/Startup.mdb");
        boxes.expect({.textContains = "Programın ana veritabanı başka bir program", .title = "Dikkat"});
        for (int i = 0; i < 3; ++i)
            QVERIFY(DepolamaHatasiniGoster(held));
        boxes.expect({.textContains = "Programın ana veritabanı yazılamadı: dosya ya da bulunduğu klasör salt okunur",
                      .title = "Dikkat"});
        raporla(3027, "Cannot update. (SQLite: readonly; file '/v/Startup.mdb')", "/v/Startup.mdb", "setSinavKodu");
        QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
        QWidget pencere;
        auto* dugme = new QPushButton("Kaydet", &pencere);
        QMessageBox kutu(QMessageBox::Question, "Dikkat", "Emin misiniz?", QMessageBox::Yes | QMessageBox::No, &pencere);
        pencere.show();
        kutu.show();
        switch (between) {
        case 0:
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            break;
        case 1:
            QTest::mouseClick(kutu.button(QMessageBox::Yes), Qt::LeftButton);
            break;
        case 2:
            QTest::keyClick(&kutu, Qt::Key_Return);
            break;
        case 3:
            QTest::keyClick(dugme, Qt::Key_Tab);
            break;
        case 4:
            QTest::mouseClick(dugme, Qt::LeftButton);
            break;
        }
        if (toldAgain)
            boxes.expect({.textContains = "Programın ana veritabanı başka bir program", .title = "Dikkat"});
        QVERIFY(DepolamaHatasiniGoster(held));
        QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
    }

    // A file, a folder or a database is named by the whole path its error carries, blanks,
    // brackets and all, in one kind of separator; the reason the file layer gives after it in the
    // text is not taken for part of it. A database named by its part has its path on a line of
    // its own. An error that carries no file names none: its text is not searched for one.
    void wholePathNamed_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("named");
        QTest::newRow("export with blanks, and its reason")
            << 75 << "Path/File access error: /home/ali/Sınav Sonuçları.xlsx (Permission denied)"
            << "/home/ali/Sınav Sonuçları.xlsx"
            << "\"" + QDir::toNativeSeparators("/home/ali/Sınav Sonuçları.xlsx") + "\" okunamadı";
        QTest::newRow("archive in a folder with blanks")
            << 75 << "Cannot write /srv/Sinav Verisi/Yedek/yedek.zip" << "/srv/Sinav Verisi/Yedek/yedek.zip"
            << "\"" + QDir::toNativeSeparators("/srv/Sinav Verisi/Yedek/yedek.zip") + "\" okunamadı";
        QTest::newRow("folder with blanks not found")
            << 76 << "Path not found: /srv/Sinav Verisi/Yedek" << "/srv/Sinav Verisi/Yedek"
            << "\"" + QDir::toNativeSeparators("/srv/Sinav Verisi/Yedek") + "\" bulunamadı";
        QTest::newRow("both separators")
            << 70 << "Path/File access error: /srv/Sinav Verisi\\DATA\\YEDEK (Permission denied)"
            << "/srv/Sinav Verisi\\DATA\\YEDEK"
            << "\"" + QDir::toNativeSeparators("/srv/Sinav Verisi/DATA/YEDEK") + "\" okunamadı";
        QTest::newRow("a file whose name ends in brackets")
            << 61 << "Disk full: /srv/Sinav Verisi/Ödev (2)" << "/srv/Sinav Verisi/Ödev (2)"
            << "\"" + QDir::toNativeSeparators("/srv/Sinav Verisi/Ödev (2)") + "\" yazılamadı";
        QTest::newRow("a folder of the file layer, no database")
            << 75 << "Path/File access error: /v/Data/2026 (the folder cannot be created)" << "/v/Data/2026"
            << "\"" + QDir::toNativeSeparators("/v/Data/2026") + "\" okunamadı ya da yazılamadı";
        QTest::newRow("program database in a folder with blanks")
            << 3343 << "Unrecognized database format '/srv/Sinav Verisi/Startup.mdb'. (SQLite: file is not a database)"
            << "/srv/Sinav Verisi/Startup.mdb"
            << "Programın ana veritabanı bir veritabanı değil ya da bozuk. Hiçbir değişiklik kaydedilmedi.\r\n"
               "Veritabanını yedekten geri alıp işlemi yeniden deneyiniz.\r\nDosya: "
                   + QDir::toNativeSeparators("/srv/Sinav Verisi/Startup.mdb");
        QTest::newRow("journal of the program database that stays")
            << 3051
            << "The database engine cannot open the file '/srv/Sinav Verisi/Startup.mdb-pair'. It is already opened "
               "exclusively by another user, or you need permission to view its data."
            << "/srv/Sinav Verisi/Startup.mdb-pair"
            << "Programın ana veritabanı açılamadı: yanındaki değişiklik günlüğü \""
                   + QDir::toNativeSeparators("/srv/Sinav Verisi/Startup.mdb-pair") + "\" silinemedi";
        QTest::newRow("a foreign database with blanks")
            << 3260 << "Could not update; currently locked. (SQLite: database is locked; file '/srv/Kurs Verisi/DERS 2.mdb')"
            << "/srv/Kurs Verisi/DERS 2.mdb"
            << "\"DERS 2.mdb\" veritabanı başka bir program tarafından kullanılıyor. Hiçbir değişiklik kaydedilmedi.\r\n"
               "Veritabanını kullanan programı kapatıp işlemi yeniden deneyiniz.\r\nDosya: "
                   + QDir::toNativeSeparators("/srv/Kurs Verisi/DERS 2.mdb");
        QTest::newRow("no file carried, a path quoted in the text")
            << 75 << "Path/File access error: '/srv/Sinav Verisi/Data/2026/3'" << QString()
            << "Programın veritabanlarından biri okunamadı ya da yazılamadı";
    }

    void wholePathNamed()
    {
        QFETCH(int, number);
        QFETCH(QString, description);
        QFETCH(QString, file);
        QFETCH(QString, named);
        ScriptedMessageBoxService boxes;
        boxes.expect({.textContains = named, .title = "Dikkat"});
        raporla(number, description, file, "cmdYedekAl_Click");
        QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
        if (file.isEmpty())
            QVERIFY2(!boxes.boxes().constFirst().text.contains("/srv"), qPrintable(boxes.boxes().constFirst().text));
    }

    // A save names the database it meant to write; a failure of the file layer names the file or
    // folder it could not reach (the folder of a new exam, not the working exam's database), in
    // the system's own separators. The engine's failures keep the save's name.
    void aSaveNamesWhatFailed_data()
    {
        QTest::addColumn<int>("number");
        for (const StorageFailure& f : storageFailures())
            QTest::addRow("%d", f.number) << f.number;
    }

    void aSaveNamesWhatFailed()
    {
        QFETCH(int, number);
        yeniKomut();
        ScriptedMessageBoxService boxes;
        const bool dosyaKatmani = number < 3000;
        boxes.expect({.textContains = (dosyaKatmani ? "\"" + QDir::toNativeSeparators("/v/Data/2026/3") + "\""
                                                    : SinavVeritabaniAdi())
                                      + " ",
                      .title = "Dikkat"});
        const PlatformError hata(number, "Path/File access error: /v\\Data\\2026\\3", "/v\\Data\\2026\\3");
        QVERIFY(KayitHatasiNedeniniGoster(hata, "Yeni sınavın bilgileri", SinavVeritabaniAdi()));
        QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
        QVERIFY(boxes.boxes().constFirst().text.contains("Yeni sınavın bilgileri kaydedilmedi."));
    }

    // A database's failure that reaches a barrier is named by the file the program opened, whole,
    // though its folders' names hold the apostrophes, quotes and brackets the engine's text
    // quotes with: a damaged file the program's look found, and one the engine refused.
    void barrierNamesTheWholeFile_data()
    {
        QTest::addColumn<QString>("klasorAdi");
        QTest::addColumn<bool>("motor");
        for (const char* ad : {"Okul'un Verisi", "Ali'nin (2026) Okulu", "\"Çağrı\" Öğretmen'in Şubesi'"}) {
            QTest::addRow("%s, found damaged", ad) << QString::fromUtf8(ad) << false;
            QTest::addRow("%s, refused by the engine", ad) << QString::fromUtf8(ad) << true;
        }
    }
    void barrierNamesTheWholeFile()
    {
        QFETCH(QString, klasorAdi);
        QFETCH(bool, motor);
        QTemporaryDir kok;
        QVERIFY(QDir(kok.path()).mkdir(klasorAdi));
        const QString dosya = QDir(kok.filePath(klasorAdi)).filePath("Startup.mdb");
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("bu bir veritabani degil\n").repeated(400));
        f.close();
        GenelHataBariyeriniKur();
        ScriptedMessageBoxService boxes;
        boxes.expect({.textContains = "Dosya: " + QDir::toNativeSeparators(dosya), .title = "Dikkat"});
        const bool ran = ErrorBarrier::run("Form_Load", [&] {
            if (motor)
                db::Database::open(dosya)->close();
            else
                throw BozukVeritabaniHatasi(dosya);
        });
        ErrorBarrier::setHandler(nullptr);
        QVERIFY(!ran);
        QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
    }

    // An error that reaches a barrier shows the report with the permission to go on: OK returns
    // to the barrier, Cancel still ends the program.
    void barrier_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("OK goes on") << Answer::Ok << false;
        QTest::newRow("Cancel ends") << Answer::Cancel << true;
    }

    void barrier()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, ends);
        GenelHataBariyeriniKur();
        ScriptedMessageBoxService boxes;
        TestProcessExit exit;
        ExpectedBox box = reportBox(answer);
        box.textContains = " Rutin Adi      : ar_karnekazanim9\r\n Hata Kodu      : 3021\r\n";
        boxes.expect(box);
        bool ended = false;
        bool ran = false;
        try {
            ran = ErrorBarrier::run("ar_karnekazanim9", [] { throw PlatformError(3021, "No current record."); });
        } catch (const ProgramEnded&) {
            ended = true;
        }
        ErrorBarrier::setHandler(nullptr);
        QCOMPARE(ended, ends);
        QVERIFY(!ran);
        QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
    }
};

QTEST_MAIN(TestErrorReport)
#include "tst_ErrorReport.moc"
