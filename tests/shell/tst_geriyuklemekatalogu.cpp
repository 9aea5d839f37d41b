#include "ShellTestRoot.h"

#include "core/Databases.h"
#include "core/ExamCatalogue.h"
#include "core/GridHelpers.h"
#include "core/KayitliSinavKopyasi.h"
#include "maintenance/YedekArsivi.h"
#include "maintenance/YedekGeriYukleme.h"
#include "maintenance/frmyedekac.h"
#include "platform/db/Compact.h"
#include "platform/fs/Fs.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/zip/ZipReader.h"
#include "shell/YarimKalanlar.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/PencereTestleri.h"
#include "support/VeriKokuDurumu.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>

#include <sqlite3.h>

namespace {

QString yilMetni(int yil)
{
    return QString::number(yil);
}

// An exam of the school: its folder and database with one student, its catalogue row, and the
// year's active exam moved to it (its year row made when the year has none).
void sinavYap(ShellTestRoot& k, int yil, int no)
{
    const QString dosya = k.yol(QStringLiteral("Data/%1/%2/SINAV.MDB").arg(yil).arg(no));
    QDir().mkpath(QFileInfo(dosya).path());
    QVERIFY(QFile::copy(k.yol(QStringLiteral("SINAV.mdx")), dosya));
    const QString ack = QStringLiteral("Deneme %1/%2").arg(yil).arg(no);
    {
        auto sinav = db::Database::open(dosya);
        sinav->execute(QStringLiteral("DELETE FROM SabitBilgiler"));
        sinav->execute(QStringLiteral("INSERT INTO SabitBilgiler (Sb_Yil, Sb_SinavNo, Sb_SinavAck) VALUES (?, ?, ?)"),
                       {yilMetni(yil), no, ack});
        sinav->execute(QStringLiteral("INSERT INTO cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad) VALUES (?, ?, ?)"),
                       {no, yil * 10 + no, QStringLiteral("ADA")});
    }
    auto startup = k.ac(k.startup());
    startup->execute(QStringLiteral("INSERT INTO Sinavlar (SinavYil, SinavNo, SinavAck) VALUES (?, ?, ?)"), {yil, no, ack});
    if (startup->execute(QStringLiteral("UPDATE SabitBilgiler SET Sb_SinavNo = ? WHERE Sb_Yil = ?"), {no, yilMetni(yil)}) == 0)
        startup->execute(QStringLiteral("INSERT INTO SabitBilgiler (Sb_Yil, Sb_SinavNo, Sb_OkulIsim) VALUES (?, ?, ?)"),
                         {yilMetni(yil), no, QStringLiteral("Okul %1").arg(yil)});
}

// An exam deleted: its folder, its catalogue row, and the year's active exam moved to the one before.
void sinavSil(ShellTestRoot& k, int yil, int no)
{
    QVERIFY(QDir(k.yol(QStringLiteral("Data/%1/%2").arg(yil).arg(no))).removeRecursively());
    auto startup = db::Database::open(k.startup());
    startup->execute(QStringLiteral("DELETE FROM Sinavlar WHERE SinavYil = ? AND SinavNo = ?"), {yil, no});
    startup->execute(QStringLiteral("UPDATE SabitBilgiler SET Sb_SinavNo = ? WHERE Sb_Yil = ?"), {no - 1, yilMetni(yil)});
}

// The exam's settings changed, then its database compacted, which keeps the state before beside it.
void ayarDegistirVeSikistir(ShellTestRoot& k, int yil, int no)
{
    const QString dosya = k.yol(QStringLiteral("Data/%1/%2/SINAV.MDB").arg(yil).arg(no));
    db::Database::open(dosya)->execute(QStringLiteral("UPDATE SabitBilgiler SET Sb_SinavAck = 'Sonradan'"));
    QVERIFY(db::compactWithBackup(dosya));
    QVERIFY(QFileInfo::exists(dosya + QStringLiteral("x")));
}

// The year's backup as the backup window takes it, under the name given.
void yedekAl(ShellTestRoot& k, int yil, const QString& ad)
{
    const QString klasor = k.yol(QStringLiteral("Data/%1").arg(yil));
    QDir().mkpath(k.yol(QStringLiteral("Data/YEDEK")));
    QTemporaryDir gecici;
    StartupYilKlasorune(klasor);
    YedekArsiviYaz(klasor, gecici.path(), k.yol(QStringLiteral("Data/YEDEK/") + ad));
}

// The archive chosen with the mouse in the restore window and its restore pressed, the boxes
// answered as given.
void geriYukle(ShellTestRoot& k, const QString& ad, const QList<ExpectedBox>& kutular)
{
    frmyedekac w;
    odakla(&w, kontrol<QLineEdit>(&w, QStringLiteral("txtSifre")));
    klavyeyleYaz(&w, QStringLiteral("p"));
    tusaBas(&w, Qt::Key_Return);
    GridView* v = kontrol<GridView>(&w, QStringLiteral("vaSpread1"));
    for (int r = 1; r <= v->table()->maxRows(); ++r)
        if (GetSprText(*v->table(), r, 1) == ad)
            hucreyeTikla(v, r, 1);
    QCOMPARE(GetSprText(*v->table(), v->table()->activeRow(), 1), ad);
    for (const ExpectedBox& kutu : kutular)
        k.kutular.expect(kutu);
    tikla(&w, QStringLiteral("cmdYedekAc"));
    k.kutularBitti();
}

ExpectedBox bitti()
{
    return {.textContains = QStringLiteral("YEDEKLERİN GERİYE YÜKLEME İŞLEMİ SONA ERMİŞTİR.")};
}

// The question naming the years and exams that keep their data and, when given, the exams whose
// data the archive's replaces.
ExpectedBox soru(const QString& satirlar, const QString& degisenler = {}, Answer cevap = Answer::Yes)
{
    return {.textContains = QStringLiteral("Seçilen yedek şu yılları ve sınavları taşımıyor; bunlar şimdiki bilgileriyle "
                                           "kalacak:\r\n") +
                            satirlar +
                            (degisenler.isEmpty() ? QString()
                                                  : QStringLiteral("\r\n\r\nŞu sınavların şimdiki bilgileri silinecek, "
                                                                   "yerlerine yedektekiler gelecek:\r\n") +
                                                        degisenler) +
                            QStringLiteral("\r\nYedek geri yüklensin mi?"),
            .answer = cevap,
            .buttons = Buttons::YesNo};
}

// A question that names these lines among others.
ExpectedBox soruIceren(const QString& satirlar, Answer cevap = Answer::Yes)
{
    return {.textContains = satirlar,
            .answer = cevap,
            .title = QStringLiteral("YEDEKLERİ GERİYE YÜKLEME"),
            .buttons = Buttons::YesNo,
            .whileShown = [](const BoxRequest& kutu) {
                QVERIFY(kutu.text.endsWith(QStringLiteral("\r\nYedek geri yüklensin mi?")));
            }};
}

// Every exam database on the disk, by its path under the data root.
QStringList diskteki(const QString& kok)
{
    static const QRegularExpression sinav(QStringLiteral("^Data/[0-9]{4}/[0-9]+/SINAV\\.MDB$"));
    QStringList dosyalar;
    QDirIterator it(kok, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString goreli = QDir(kok).relativeFilePath(it.next());
        if (sinav.match(goreli).hasMatch())
            dosyalar << goreli;
    }
    dosyalar.sort();
    return dosyalar;
}

// A row of a start-up table that the query picks, every column.
QString satir(const QString& startup, const QString& sorgu, const QVariantList& degerler)
{
    auto vt = db::Database::open(startup, {.readOnly = true});
    auto rs = vt->openRecordset(sorgu, degerler, db::RsType::Snapshot);
    QStringList alanlar;
    for (int i = 0; !rs->eof() && i < rs->fieldCount(); ++i)
        alanlar << rs->value(i).toString();
    return alanlar.join(u'|');
}

// What the catalogue names: each exam "year/number" in order, and each year's active exam "year:number".
QString katalog(const QString& startup)
{
    QStringList ogeler;
    auto vt = db::Database::open(startup, {.readOnly = true});
    for (auto rs = vt->openRecordset(QStringLiteral("SELECT SinavYil, SinavNo FROM Sinavlar ORDER BY SinavYil, SinavNo"),
                                     db::RsType::Snapshot);
         !rs->eof(); rs->moveNext())
        ogeler << rs->value(0).toString() + u'/' + rs->value(1).toString();
    for (auto rs = vt->openRecordset(QStringLiteral("SELECT Sb_Yil, MAX(Sb_SinavNo) FROM SabitBilgiler GROUP BY Sb_Yil "
                                                    "ORDER BY Sb_Yil"),
                                     db::RsType::Snapshot);
         !rs->eof(); rs->moveNext())
        ogeler << rs->value(0).toString() + u':' + rs->value(1).toString();
    return ogeler.join(u' ');
}

} // namespace

class tst_geriyuklemekatalogu : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    // A school's years and exams, a backup of one year, then changes, then the backup restored and
    // the program started again: every exam on the disk is in the catalogue and opens from it with
    // its own data, an exam the archive holds comes back as the archive has it (its database, its
    // catalogue row), and every other exam keeps its database, its row and its year's active exam.
    void everyExamStaysReachable_data()
    {
        QTest::addColumn<int>("senaryo");
        QTest::addColumn<QString>("arsiv");
        QTest::addColumn<QString>("sorulan");    // the lines the question names, none when there is no question
        QTest::addColumn<QString>("degisen");    // the exams it names as replaced with other data
        QTest::addColumn<QString>("beklenen");   // the catalogue after the restore
        QTest::newRow("archive of an earlier year, a later exam made in another year")
            << 0 << "F3202502.ZIP" << "2026-2027 yılı: 1, 2, 3, 4 numaralı sınavlar, yılın bilgileri (çalışılan sınav: 4)"
            << "2025-2026 yılı 2 numaralı sınav: şimdi 'Sonradan', 1 öğrenci; yedekte 'Deneme 2025/2', 1 öğrenci"
            << "2025/1 2025/2 2026/1 2026/2 2026/3 2026/4 2025:2 2026:4";
        QTest::newRow("archive of the year made before the other year and the later exams")
            << 1 << "F3202601.ZIP"
            << "2025-2026 yılı: 1, 2 numaralı sınavlar, yılın bilgileri (çalışılan sınav: 2)\r\n"
               "2026-2027 yılı: 2, 3, 4 numaralı sınavlar, yılın bilgileri (çalışılan sınav: 4)"
            << "2026-2027 yılı 1 numaralı sınav: şimdi 'Sonradan', 1 öğrenci; yedekte 'Deneme 2026/1', 1 öğrenci"
            << "2025/1 2025/2 2026/1 2026/2 2026/3 2026/4 2025:2 2026:4";
        QTest::newRow("archive newer than the disk: an exam deleted since") << 2 << "F3202603.ZIP" << QString()
                                                                             << QString() << "2026/1 2026/2 2026/3 2026:3";
        QTest::newRow("an exam of another year deleted since the backup")
            << 3 << "F3202601.ZIP" << "2025-2026 yılı: 1, 2 numaralı sınavlar, yılın bilgileri (çalışılan sınav: 2)"
            << QString() << "2025/1 2025/2 2026/1 2025:2 2026:1";
    }
    void everyExamStaysReachable()
    {
        QFETCH(int, senaryo);
        QFETCH(QString, arsiv);
        QFETCH(QString, sorulan);
        QFETCH(QString, degisen);
        QFETCH(QString, beklenen);
        ShellTestRoot k;
        ctx().KullaniciSifresi = QStringLiteral("p");
        ctx().YazmaYetkisi = true;
        const int yil = ArsivYili(arsiv).toInt();
        switch (senaryo) {
        case 0:
            for (int no : {1, 2})
                sinavYap(k, 2025, no);
            for (int no : {1, 2, 3})
                sinavYap(k, 2026, no);
            yedekAl(k, 2025, arsiv);
            sinavYap(k, 2026, 4);
            // The settings of an exam the archive holds, changed and compacted since.
            ayarDegistirVeSikistir(k, 2025, 2);
            break;
        case 1:
            sinavYap(k, 2026, 1);
            yedekAl(k, 2026, arsiv);
            for (int no : {1, 2})
                sinavYap(k, 2025, no);
            for (int no : {2, 3, 4})
                sinavYap(k, 2026, no);
            ayarDegistirVeSikistir(k, 2026, 1);
            break;
        case 2:
            for (int no : {1, 2, 3})
                sinavYap(k, 2026, no);
            yedekAl(k, 2026, arsiv);
            sinavSil(k, 2026, 3);
            break;
        case 3:
            for (int no : {1, 2, 3})
                sinavYap(k, 2025, no);
            sinavYap(k, 2026, 1);
            yedekAl(k, 2026, arsiv);
            sinavSil(k, 2025, 3);
            break;
        }
        const QString kok = k.dir.path();
        const auto once = durum(kok);
        QTemporaryDir acilan;
        ZipReader::extractAll(k.yol(QStringLiteral("Data/YEDEK/") + arsiv), acilan.path());
        const auto yedekteki = durum(acilan.path());
        const QString oncekiStartup = acilan.filePath(QStringLiteral("onceki.mdb"));
        QVERIFY(QFile::copy(k.startup(), oncekiStartup));

        QList<ExpectedBox> kutular;
        if (!sorulan.isEmpty())
            kutular << soru(sorulan, degisen);
        geriYukle(k, arsiv, kutular << bitti());

        // The next start.
        YarimKalanlariTamamla(kok);
        SinavKatalogunuHazirla();
        k.kutularBitti();
        QCOMPARE(katalog(k.startup()), beklenen);

        const auto sonra = durum(kok);
        const QString yilKlasoru = QStringLiteral("Data/%1/").arg(yil);
        // The catalogue was written into the archive's start-up database whole: no log of it came along.
        for (const QString& ek : {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
            QVERIFY(!QFileInfo::exists(k.yol(yilKlasoru + QStringLiteral("STARTUP.MDB") + ek)));
        for (const QString& dosya : diskteki(kok)) {
            const QStringList parca = dosya.split(u'/');
            const int y = parca.at(1).toInt();
            const int no = parca.at(2).toInt();
            // Opened from the catalogue, as the program opens an exam.
            const int i = KatalogYilSirasi(parca.at(1));
            QVERIFY2(i > 0, qPrintable(dosya));
            QString veriDosyasi;
            for (const SinavKaydi& s : ctx().SinavKatalogu.at(i).Sinavlar)
                if (s.SinavNo == no)
                    veriDosyasi = s.VeriDosyasi;
            QVERIFY2(!veriDosyasi.isEmpty(), qPrintable(dosya));
            auto vt = db::Database::open(Fs::resolve(veriDosyasi), {.readOnly = true});
            auto rs = vt->openRecordset(QStringLiteral("SELECT Sb_SinavNo FROM SabitBilgiler"), db::RsType::Snapshot);
            QCOMPARE(rs->value(0).toInt(), no);
            // Its database and its row: the archive's when the archive holds it, else as before.
            const QString arsivde = dosya.startsWith(yilKlasoru) ? dosya.mid(yilKlasoru.size()) : QString();
            const bool yedekte = yedekteki.contains(arsivde);
            QCOMPARE(sonra.value(dosya), yedekte ? yedekteki.value(arsivde) : once.value(dosya));
            const QString sorgu = QStringLiteral("SELECT * FROM Sinavlar WHERE SinavYil = ? AND SinavNo = ?");
            QCOMPARE(satir(k.startup(), sorgu, {y, no}),
                     satir(yedekte ? acilan.filePath(QStringLiteral("STARTUP.MDB")) : oncekiStartup, sorgu, {y, no}));
            // No copy of the data from before the restore is left to be offered as the exam's.
            if (yedekte)
                QCOMPARE(KayitliSinavKopyalari(QFileInfo(k.yol(dosya)).path()), QStringList());
        }
        // The years that the archive is not a backup of keep their rows as they were.
        auto vt = db::Database::open(oncekiStartup, {.readOnly = true});
        for (auto rs = vt->openRecordset(QStringLiteral("SELECT DISTINCT Sb_Yil FROM SabitBilgiler"), db::RsType::Snapshot);
             !rs->eof(); rs->moveNext())
            if (rs->value(0).toInt() != yil) {
                const QString sorgu = QStringLiteral("SELECT * FROM SabitBilgiler WHERE Sb_Yil = ?");
                QCOMPARE(satir(k.startup(), sorgu, {rs->value(0)}), satir(oncekiStartup, sorgu, {rs->value(0)}));
            }
    }

    // What the archive replaces with other data is named before anything is replaced: an exam made
    // since the backup under a number the archive holds, the users, SMS records and optical forms,
    // another school's archive. Answered No, nothing of the data root changes, the log included;
    // answered Yes, the archive's data is in place.
    void questionNamesWhatIsReplaced_data()
    {
        QTest::addColumn<int>("senaryo");
        QTest::addColumn<QString>("sorulan");
        QTest::addColumn<bool>("evet");
        const QString sinav3 = "Şu sınavların şimdiki bilgileri silinecek, yerlerine yedektekiler gelecek:\r\n"
                               "2026-2027 yılı 3 numaralı sınav: şimdi 'Yeni üçüncü', 30 öğrenci; yedekte 'Deneme "
                               "2026/3', 1 öğrenci";
        QTest::newRow("an exam made since under the number, declined") << 0 << sinav3 << false;
        QTest::newRow("an exam made since under the number, agreed") << 0 << sinav3 << true;
        QTest::newRow("a user added since") << 1
            << "Kullanıcılar, SMS kayıtları ve optik formlar bütün yıllar için yedekteki hâllerine dönecek (şimdi 2 "
               "kullanıcı, 0 SMS kaydı, %f optik form; yedekte 1 kullanıcı, 0 SMS kaydı, %f optik form)." << false;
        QTest::newRow("another school's archive")
            << 2 << "Seçilen yedek başka bir okulun: 'Başka Lise' (bu programdaki okul: 'Okul 2026')." << false;
        // Exam 1 changed since the backup, its description and student count kept: named by its data.
        const QString sinav1 = "Şu sınavların şimdiki bilgileri silinecek, yerlerine yedektekiler gelecek:\r\n"
                               "2026-2027 yılı 1 numaralı sınav: şimdi 'Deneme 2026/1', 1 öğrenci; yedekte 'Deneme "
                               "2026/1', 1 öğrenci (bilgileri farklı)\r\nYedek";
        QTest::newRow("a student's name corrected, declined") << 3 << sinav1 << false;
        QTest::newRow("a student's name corrected, agreed") << 3 << sinav1 << true;
        QTest::newRow("answers read again") << 4 << sinav1 << false;
        QTest::newRow("a topic added") << 5 << sinav1 << true;
        QTest::newRow("a setting beside the description changed") << 6 << sinav1 << false;
        // The year's SMS settings, in the start-up database's year row, saved since.
        const QString yilAyari = "2026-2027 yılının bilgileri (okul bilgileri ve SMS ayarları) yedekteki hâllerine dönecek.";
        QTest::newRow("the year's SMS settings changed, declined") << 7 << yilAyari << false;
        QTest::newRow("the year's SMS settings changed, agreed") << 7 << yilAyari << true;
        // A change committed into the log of exam 1, not the working one, by a connection still open.
        QTest::newRow("a change still in an exam's log") << 8 << sinav1 << false;
    }
    void questionNamesWhatIsReplaced()
    {
        QFETCH(int, senaryo);
        QFETCH(QString, sorulan);
        QFETCH(bool, evet);
        sqlite3* loglu = nullptr;
        const auto kapat = qScopeGuard([&loglu] { sqlite3_close(loglu); });
        ShellTestRoot k;
        ctx().KullaniciSifresi = QStringLiteral("p");
        ctx().YazmaYetkisi = true;
        for (int no = 1; no <= 3; ++no)
            sinavYap(k, 2026, no);
        // Another school's backup: its program database names that school.
        const QString okul = k.tekDeger(QStringLiteral("SELECT Sb_OkulIsim FROM SabitBilgiler")).toString();
        if (senaryo == 2)
            k.ac(k.startup())->execute(QStringLiteral("UPDATE SabitBilgiler SET Sb_OkulIsim = 'Başka Lise'"));
        yedekAl(k, 2026, QStringLiteral("F3202603.ZIP"));
        if (senaryo == 2)
            k.ac(k.startup())->execute(QStringLiteral("UPDATE SabitBilgiler SET Sb_OkulIsim = ?"), {okul});
        if (senaryo == 0) {
            sinavSil(k, 2026, 3);
            sinavYap(k, 2026, 3);
            const QString dosya = k.yol(QStringLiteral("Data/2026/3/SINAV.MDB"));
            auto sinav = db::Database::open(dosya);
            sinav->execute(QStringLiteral("UPDATE SabitBilgiler SET Sb_SinavAck = 'Yeni üçüncü'"));
            for (int no = 1; no < 30; ++no)
                sinav->execute(QStringLiteral("INSERT INTO cevrim (cev_sinavno, cev_ogrno) VALUES (3, ?)"), {1000 + no});
        } else if (senaryo == 1) {
            k.kullaniciEkle(QStringLiteral("YENI"), QStringLiteral("x"), {{QStringLiteral("H1"), QStringLiteral("1:1")}});
            const QString formlar = k.tekDeger(QStringLiteral("SELECT COUNT(*) FROM OptikFormlar")).toString();
            sorulan.replace(QStringLiteral("%f"), formlar);
        } else if (senaryo == 7) {
            k.ac(k.startup())->execute(QStringLiteral("UPDATE SabitBilgiler SET GSM_number = 11, SMS_user = 'yeni' "
                                                      "WHERE Sb_Yil = '2026'"));
        } else if (senaryo == 8) {
            const QByteArray dosya = QFile::encodeName(k.yol(QStringLiteral("Data/2026/1/SINAV.MDB")));
            QCOMPARE(sqlite3_open_v2(dosya.constData(), &loglu, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
            QCOMPARE(sqlite3_exec(loglu, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                                         "UPDATE cevrim SET cev_ogradsoyad = 'ADA YILMAZ'",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
        } else if (senaryo >= 3) {
            const QString komutlar[] = {
                QStringLiteral("UPDATE cevrim SET cev_ogradsoyad = 'ADA YILMAZ'"),
                QStringLiteral("INSERT INTO OgrenciCevaplari (ogr_numara, ogr_cevap) VALUES (20261, 'ABCDE')"),
                QStringLiteral("INSERT INTO Konular (DersKod, KonuKod, KonuAd) VALUES (1, '01', 'Sayılar')"),
                QStringLiteral("UPDATE SabitBilgiler SET Sb_SinavNo = 1, Sb_OkulIsim = 'Değişti'")};
            db::Database::open(k.yol(QStringLiteral("Data/2026/1/SINAV.MDB")))->execute(komutlar[senaryo - 3]);
        }
        const auto once = durum(k.dir.path());
        QTemporaryDir acilan;
        ZipReader::extractAll(k.yol(QStringLiteral("Data/YEDEK/F3202603.ZIP")), acilan.path());
        geriYukle(k, QStringLiteral("F3202603.ZIP"),
                  evet ? QList<ExpectedBox>{soruIceren(sorulan), bitti()}
                       : QList<ExpectedBox>{soruIceren(sorulan, Answer::No)});
        if (!evet) {
            QCOMPARE(durum(k.dir.path()), once);
            QVERIFY(!QFileInfo::exists(k.yol(QStringLiteral("YEDEK_AC.LOG"))));
            return;
        }
        if (senaryo == 7) {
            const QString sorgu = QStringLiteral("SELECT * FROM SabitBilgiler WHERE Sb_Yil = '2026'");
            QCOMPARE(satir(k.startup(), sorgu, {}), satir(acilan.filePath(QStringLiteral("STARTUP.MDB")), sorgu, {}));
            return;
        }
        const int degisen = senaryo >= 3 ? 1 : 3;
        QCOMPARE(durum(k.dir.path()).value(QStringLiteral("Data/2026/%1/SINAV.MDB").arg(degisen)),
                 durum(acilan.path()).value(QStringLiteral("%1/SINAV.MDB").arg(degisen)));
    }

    // The question answered No: nothing of the data root changes.
    void declinedRestoreChangesNothing()
    {
        ShellTestRoot k;
        ctx().KullaniciSifresi = QStringLiteral("p");
        ctx().YazmaYetkisi = true;
        sinavYap(k, 2026, 1);
        yedekAl(k, 2026, QStringLiteral("F3202601.ZIP"));
        sinavYap(k, 2026, 2);
        ayarDegistirVeSikistir(k, 2026, 1);
        auto once = durum(k.dir.path());
        geriYukle(k, QStringLiteral("F3202601.ZIP"),
                  {soru(QStringLiteral("2026-2027 yılı: 2 numaralı sınav, yılın bilgileri (çalışılan sınav: 2)"),
                        QStringLiteral("2026-2027 yılı 1 numaralı sınav: şimdi 'Sonradan', 1 öğrenci; yedekte 'Deneme "
                                       "2026/1', 1 öğrenci"),
                        Answer::No)});
        QCOMPARE(durum(k.dir.path()), once);
    }
};

QTEST_MAIN(tst_geriyuklemekatalogu)
#include "tst_geriyuklemekatalogu.moc"
