// Every change of an exam's files that takes more than one step on the disk, killed after each of
// its steps, then the next start: what a kill left is settled before anything reads, every exam of
// the catalogue opens with its data, no exam number is lost, the catalogue, the exams' folders and
// the settings files agree, and nothing is made empty.

#include "ExamTestRoot.h"
#include "support/VeriKokuDurumu.h"

#include "exam/ExamSettingsStore.h"
#include "exam/NewExamSave.h"
#include "exam/YarimKalanSinavIslemleri.h"

#include "core/ExamRecords.h"
#include "core/IniAccess.h"
#include "core/IkiVeritabaniIslemi.h"
#include "platform/fs/DiskSteps.h"
#include "platform/fs/Fs.h"

#include <QDirIterator>
#include <QProcess>

#include <unistd.h>

namespace {

const int kOlduruldu = 9;
const QString kKurum = QStringLiteral("Deneme Koleji");

// A new topic-scan exam of 2026 (KTT.ini must say so) saved as the new-exam window saves it.
void yeniSinav(int no, const QString& aciklama)
{
    GeciciVeritabaniOlustur();
    YeniSinavBilgileri b;
    b.ogretimYili = QStringLiteral("2026-2027");
    b.sinavNo = QString::number(no);
    b.kurum = kKurum;
    b.aciklama = aciklama;
    b.tarih = QStringLiteral("01.10.2026");
    b.yanlis = QStringLiteral("4");
    b.hesaplamaSekli = 0;
    b.sinavSekli = 1;
    b.kitapcik = {true, false, false, false};
    YeniSinavKaydet(b);
}

// The change the child runs on the data root it is given, ended at once (as a kill) at the step
// named in YARIM_ADIM.
void degisikligiYap(const QString& islem)
{
    auto& c = ctx();
    c.YazmaYetkisi = true;
    c.AktifYil = QStringLiteral("2026");
    c.AktifSinavNo = 1;
    if (islem == QLatin1String("sikistirma")) {
        DatabaseCompactYap();
    } else if (islem == QLatin1String("yeni")) {
        yeniSinav(3, QStringLiteral("Yeni sınav"));
    } else if (islem == QLatin1String("ayar")) {
        SinavAyarlari a;
        a.sinavYil = QStringLiteral("2026-2027");
        a.sinavNo = QStringLiteral("1");
        a.kurum = kKurum;
        a.aciklama = QStringLiteral("Ayarı değişen sınav");
        a.tarih = QStringLiteral("02.10.2026");
        a.yanlis = QStringLiteral("4");
        a.sinavSekli = 0;   // no longer a topic-scan exam: KTT.ini must follow
        a.kitapcik = {true, false, false, false};
        (void)SabitBilgileriKaydet(a);
    } else if (islem == QLatin1String("sil")) {
        SinavSil(QStringLiteral("2026"), 2, 1);
    }
}

int cocuk()
{
    const QString dur = qEnvironmentVariable("YARIM_ADIM");
    const auto adimda = [dur](const QString& adim) {
        if (adim == dur)
            ::_exit(kOlduruldu);
    };
    DiskSteps::setWatcher(adimda);
    IkiVeritabaniIslemi::adimIzleyicisiKur([adimda](IkiVeritabaniIslemi::Adim a) {
        adimda(QStringLiteral("pair: step %1").arg(int(a)));
    });
    ScriptedMessageBoxService kutular;   // any box fails the run: none is expected
    ctxSifirla();
    ctx().VeriYolu = qEnvironmentVariable("YARIM_KOK");
    degisikligiYap(qEnvironmentVariable("YARIM_ISLEM"));
    return kutular.verifyDone() ? 0 : 1;
}

} // namespace

class TestYarimKalanSinavIslemleri : public QObject {
    Q_OBJECT

    // The next start as the exams meet it: the settling, then every exam of the catalogue opened
    // as the program opens it, "<number>" when it holds its data ("<number> empty" when not,
    // "<number> not opened" when it does not open), then any file left of a change, or a folder
    // whose exam the catalogue does not hold, and a topic-scan exam KTT.ini does not name.
    static QString sonrakiBaslangic(ExamTestRoot& kok)
    {
        YarimKalanSinavIslemleriniTamamla();
        QStringList sonuc;
        QSet<QString> katalogda;
        auto vt = db::Database::open(kok.startup());
        auto rs = vt->openRecordset(QStringLiteral("select sinavyil, sinavno from sinavlar order by sinavno"),
                                    db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const int no = rs->value(1).toInt();
            katalogda.insert(QString::number(no));
            ctx().AktifYil = rs->value(0).toString();
            ctx().AktifSinavNo = no;
            VeriDosyalariniAc(SINAV_DB);
            if (!ctx().SinavDbAcik) {
                sonuc << QStringLiteral("%1 not opened").arg(no);
                continue;
            }
            auto sb = sinavDb().openRecordset(QStringLiteral("select Sb_OkulIsim, Sb_SinavSekil from SabitBilgiler"),
                                              db::RsType::Snapshot);
            const bool dolu = !sb->eof() && sb->value(0).toString() == kKurum;
            const bool ktt = !sb->eof() && sb->value(1).toInt() == 1;
            sb->close();
            VeriDosyalariniKapat(SINAV_DB);
            sonuc << (dolu ? QString::number(no) : QStringLiteral("%1 empty").arg(no));
            if (ktt != KttSinaviMi(no))
                sonuc << QStringLiteral("%1 KTT.ini disagrees").arg(no);
        }
        rs->close();
        vt->close();
        QDirIterator it(kok.yol(QStringLiteral("Data/2026")), QDir::AllEntries | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f(it.nextFileInfo());
            const QString ad = f.fileName();
            if (f.isDir() && !katalogda.contains(ad))
                sonuc << QStringLiteral("stray folder ") + ad;
            else if (ad.contains(QLatin1String(".silinen")) || ad.contains(QLatin1String(".sikistiriliyor"))
                     || ad.endsWith(QLatin1String(".yarim")))
                sonuc << QStringLiteral("left ") + ad;
        }
        return sonuc.join(QLatin1Char(' '));
    }

    // Two topic-scan exams of 2026, as KTT.ini says, the year's active exam the second.
    static void ikiSinav(ExamTestRoot& kok)
    {
        kok.yilSatiri(QStringLiteral("2026"), 2);
        for (int no : {1, 2}) {
            kok.sinavEkle(QStringLiteral("2026"), no, kKurum);
            KttIniYaz(QStringLiteral("ACIKLAMA"), QString::number(no), QStringLiteral("1"));
        }
    }

    // The change run in a program of its own on the data root, ended at once (as a kill) at the
    // step named; no step: to its end.
    static void ayriProgramda(ExamTestRoot& kok, const QString& islem, const QString& adim)
    {
        QProcess cocukSureci;
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("YARIM_ISLEM"), islem);
        ortam.insert(QStringLiteral("YARIM_ADIM"), adim);
        ortam.insert(QStringLiteral("YARIM_KOK"), kok.dir.path());
        cocukSureci.setProcessEnvironment(ortam);
        cocukSureci.setProcessChannelMode(QProcess::ForwardedChannels);
        cocukSureci.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(cocukSureci.waitForFinished(60000));
        QCOMPARE(cocukSureci.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cocukSureci.exitCode(), adim.isEmpty() ? 0 : kOlduruldu);
    }

private slots:
    // A settings file the save writes after both databases hold it, or the save's mark, made to
    // fail (a file another program holds, a read-only file, a full disk) rather than killed: the
    // save tells it naming the file, keeps its mark, and a start while the file still fails tells
    // it again and keeps the mark; the first start after it is mended leaves every database (by
    // its rows) and every settings file (every entry) as the same change that met no failure.
    void failedStepToldThenNextStart_data()
    {
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QString>("adim");
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("isaret");
        QTest::addColumn<bool>("soylenir");
        // The settings files both saves write once the databases hold them.
        const char* const ayarDosyalari[] = {"goturme.ini", "SINAVACIKLAMASI.ini", "snvtar.ini", "KTT.ini"};
        for (const char* islem : {"yeni", "ayar"}) {
            const QString isaret = QLatin1String(islem) == QLatin1String("yeni") ? QStringLiteral("Data/2026/3/YeniSinav.yarim")
                                                                                 : QStringLiteral("Data/2026/1/Ayarlar.yarim");
            for (const char* dosya : ayarDosyalari)
                QTest::addRow("%s, %s not written", islem, dosya)
                    << QString::fromLatin1(islem) << QStringLiteral("write") << QString::fromLatin1(dosya) << isaret << true;
        }
        // The new exam's mark carries the entries: one that stays would write them again over a
        // later change, so it is told. The settings save's mark writes them from the exam's row.
        QTest::newRow("yeni, mark not removed") << QStringLiteral("yeni") << QStringLiteral("remove")
                                                << QStringLiteral("YeniSinav.yarim")
                                                << QStringLiteral("Data/2026/3/YeniSinav.yarim") << true;
        QTest::newRow("ayar, mark not removed") << QStringLiteral("ayar") << QStringLiteral("remove")
                                                << QStringLiteral("Ayarlar.yarim")
                                                << QStringLiteral("Data/2026/1/Ayarlar.yarim") << false;
    }
    void failedStepToldThenNextStart()
    {
        QFETCH(QString, islem);
        QFETCH(QString, adim);
        QFETCH(QString, dosya);
        QFETCH(QString, isaret);
        QFETCH(bool, soylenir);
        QMap<QString, QByteArray> beklenen;
        {
            ExamTestRoot ornek;
            ikiSinav(ornek);
            degisikligiYap(islem);
            YarimKalanSinavIslemleriniTamamla();
            beklenen = durum(ornek.dir.path());
        }
        ExamTestRoot kok;
        ikiSinav(kok);
        const auto basarisiz = [&](const QString& islemAdi, const QString& yol) {
            return islemAdi == adim && yol.endsWith(QLatin1Char('/') + dosya, Qt::CaseInsensitive);
        };
        DiskSteps::setFailure(basarisiz);
        QString soylenen;
        try {
            degisikligiYap(islem);
        } catch (const AyarDosyasiHatasi& e) {
            soylenen = e.dosya();
        }
        QCOMPARE(QFileInfo(soylenen).fileName().toLower(), soylenir ? dosya.toLower() : QString());
        QVERIFY(QFileInfo::exists(Fs::resolve(kok.yol(isaret))));

        // A start while the file still fails: told again, the mark kept.
        if (soylenir)
            kok.kutular.expect(dikkat(dosya));
        YarimKalanSinavIslemleriniTamamla();
        QVERIFY(QFileInfo::exists(Fs::resolve(kok.yol(isaret))));

        DiskSteps::setFailure({});
        YarimKalanSinavIslemleriniTamamla();
        QVERIFY(!QFileInfo::exists(Fs::resolve(kok.yol(isaret))));
        QCOMPARE(farklar(beklenen, durum(kok.dir.path())), QStringList());
        kok.dogrula();
    }

    // A deleted exam's folder that cannot be removed (a file in it held) is told and stays aside;
    // a new exam of that number made later, then deleted with the program killed once its folder
    // is moved aside: the next start puts back the new exam's folder, never the old one.
    void deletedExamsFolderLeftAside()
    {
        ExamTestRoot kok;
        ikiSinav(kok);
        QVERIFY(QFile(kok.yol(QStringLiteral("Data/2026/2/ESKI"))).open(QIODevice::WriteOnly));
        DiskSteps::setFailure([](const QString& islemAdi, const QString& yol) {
            return islemAdi == QLatin1String("removeFolder") && yol.endsWith(QLatin1String("/2.silinen"));
        });
        kok.kutular.expect(dikkat(QStringLiteral("2.silinen")));
        SinavSil(QStringLiteral("2026"), 2, 1);
        DiskSteps::setFailure({});
        QVERIFY(QFileInfo(kok.yol(QStringLiteral("Data/2026/2.silinen/ESKI"))).isFile());

        ctx().AktifYil = QStringLiteral("2026");
        ctx().AktifSinavNo = 1;
        yeniSinav(2, QStringLiteral("YENI 2"));
        VeriDosyalariniKapat(TUM_DB);

        ayriProgramda(kok, QStringLiteral("sil"), QStringLiteral("exam delete: folder moved aside"));
        QCOMPARE(sonrakiBaslangic(kok), QStringLiteral("1 2"));
        QVERIFY(!QFileInfo::exists(kok.yol(QStringLiteral("Data/2026/2/ESKI"))));
        QCOMPARE(ExamTestRoot::tekDeger(kok.sinav(QStringLiteral("2026"), 2),
                                        QStringLiteral("select Sb_SinavAck from SabitBilgiler")).toString(),
                 QStringLiteral("YENI 2"));
        kok.dogrula();
    }

    void killedAfterEveryStep_data()
    {
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QString>("adim");
        QTest::addColumn<QString>("beklenen");
        const QString once = QStringLiteral("1 2");
        const QString yeniYok = once;
        const QString yeniVar = QStringLiteral("1 2 3");
        const QString silindi = QStringLiteral("1");
        struct Satir {
            const char* islem;
            const char* adim;
            QString beklenen;
        };
        const QList<Satir> satirlar{
            {"sikistirma", "compaction: copy written", once},
            {"sikistirma", "compaction: old backup removed", once},
            {"sikistirma", "compaction: database moved aside", once},
            {"sikistirma", "compaction: copy in place", once},
            {"sikistirma", "", once},
            {"yeni", "new exam: marked", yeniYok},
            {"yeni", "new exam: database copied", yeniYok},
            {"yeni", "pair: step 0", yeniYok},
            {"yeni", "pair: step 1", yeniYok},
            {"yeni", "pair: step 2", yeniYok},
            {"yeni", "pair: step 3", yeniVar},
            {"yeni", "pair: step 4", yeniVar},
            {"yeni", "new exam: committed", yeniVar},
            {"yeni", "new exam: settings files written", yeniVar},
            {"yeni", "new exam: mark removed", yeniVar},
            {"yeni", "", yeniVar},
            {"ayar", "exam settings: marked", once},
            {"ayar", "pair: step 0", once},
            {"ayar", "pair: step 1", once},
            {"ayar", "pair: step 2", once},
            {"ayar", "pair: step 3", once},
            {"ayar", "pair: step 4", once},
            {"ayar", "exam settings: committed", once},
            {"ayar", "exam settings: settings files written", once},
            {"ayar", "", once},
            {"sil", "exam delete: folder moved aside", once},
            {"sil", "exam delete: catalogue committed", silindi},
            {"sil", "", silindi},
        };
        for (const Satir& s : satirlar)
            QTest::addRow("%s, %s", s.islem, *s.adim ? s.adim : "not killed")
                << QString::fromLatin1(s.islem) << QString::fromLatin1(s.adim) << s.beklenen;
    }
    void killedAfterEveryStep()
    {
        QFETCH(QString, islem);
        QFETCH(QString, adim);
        QFETCH(QString, beklenen);
        ExamTestRoot kok;
        ikiSinav(kok);
        // A compaction before this one, whose backup the next one replaces.
        ctx().AktifSinavNo = 1;
        DatabaseCompactYap();

        ayriProgramda(kok, islem, adim);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(sonrakiBaslangic(kok), beklenen);
        // A number the catalogue does not hold is free again for a new exam.
        for (const QString& no : {QStringLiteral("2"), QStringLiteral("3")})
            QCOMPARE(SinavDbVarMi(QStringLiteral("2026"), no), beklenen.split(QLatin1Char(' ')).contains(no));
        kok.dogrula();
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("YARIM_ISLEM")) {
        QCoreApplication app(argc, argv);
        return cocuk();
    }
    QApplication app(argc, argv);
    TestYarimKalanSinavIslemleri test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_yarimkalansinavislemleri.moc"
