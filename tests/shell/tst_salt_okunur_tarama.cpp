#include "TaramaKoku.h"

#include "core/Databases.h"
#include "curriculum/KazanimVeritabani.h"
#include "shell/Frm_Kullanici_Sifre.h"
#include "shell/MenuAnahtarlari.h"
#include "shell/PencereTablosu.h"
#include "support/BozukVeritabani.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/KayitliKutular.h"
#include "support/PencereTestleri.h"
#include "support/SaltOkunurKlasor.h"
#include "support/TutulanVeritabani.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <memory>

// Every store of every menu function, pressed with the inputs it needs, in two sweeps (the sweep
// of every button of every window is tst_dugme_taramasi), in three sweeps. By a user who holds only the read right of the function: each is refused with the no-right box (or asks
// nothing) and writes nothing, which every database's rows and every other file of the data root
// before and after the press show. By a user with every right while another program holds one
// of the databases: the boxes tell it in the program's words, never the engine's, and the store
// is written whole or not at all. By a user with every right while a database is damaged or the
// data root is read-only: the failure is told once, and nothing is written after it.

namespace {

// What the user does in the window opened: the inputs the store needs and the press itself. A
// failed check inside returns early; the window is closed all the same.
using Surucu = std::function<void(QWidget* pencere, TaramaKoku& kok)>;
using Kutular = QList<ExpectedBox>;

const QString kYetkiYok = QStringLiteral("yetkiniz yok");

// The window of the key opened as the dispatch opens it, `surucu` run in it once it is up, and
// the window closed after. What the data root holds just before and just after `surucu` ran is
// returned through the two maps. A window whose database fails may not open at all, where
// `acilmali` is false.
void pencereyiSur(TaramaKoku& kok, const QString& anahtar, const Surucu& surucu, QMap<QString, QByteArray>& once,
                  QMap<QString, QByteArray>& sonra, bool acilmali = true)
{
    bool acildi = false;
    // A timer of this call's own, which waits for the window: a window may ask something, or let
    // events through while it fills its lists, before it shows.
    QTimer zamanlayici;
    zamanlayici.setInterval(0);
    QObject::connect(&zamanlayici, &QTimer::timeout, [&] {
        QWidget* pencere = QApplication::activeModalWidget();
        if (!pencere)
            return;
        zamanlayici.stop();
        acildi = true;
        // A window that loads its lists when first shown has done so.
        QCoreApplication::processEvents();
        once = durum(kok.dir.path());
        surucu(pencere, kok);
        VeriDosyalariniKapat(TUM_DB);
        CloseKazanimMdb();
        sonra = durum(kok.dir.path());
        if (auto* d = qobject_cast<QDialog*>(pencere))
            d->done(QDialog::Rejected);
        else
            pencere->close();
    });
    zamanlayici.start();
    QVERIFY(PencereAc(anahtar, nullptr));
    zamanlayici.stop();
    QVERIFY2(acildi || !acilmali, qPrintable(anahtar + QStringLiteral(" opened no window")));
}

// The databases another program may hold, by the data root's path to each.
const QList<QPair<QString, QString (TaramaKoku::*)() const>> kTutulanlar{
    {QStringLiteral("sınav"), &TaramaKoku::sinav},
    {QStringLiteral("program"), &TaramaKoku::startup},
    {QStringLiteral("bağlı program"), &TaramaKoku::dersaneDb},
    {QStringLiteral("katalog"), &TaramaKoku::katalog}};

// A user with every right, before whose command every database is closed.
void herHakkiOlanKullanici()
{
    ShellTestRoot::haklariVer(ShellTestRoot::tumHaklar());
    ctx().OkumaYetkisi = true;
    ctx().YazmaYetkisi = true;
    VeriDosyalariniKapat(TUM_DB);
    CloseKazanimMdb();
}

// A store pressed with nothing more to give.
Surucu basilan(const QString& dugme)
{
    return [dugme](QWidget* p, TaramaKoku&) { tikla(p, dugme); };
}

// The databases of the program a window may find damaged: each by its path in the sweep's root,
// a table and a column the program made in it, and the shapes of damage that take distinct roads
// (the file's header, its tables and columns looked at as it opens, a page read later). The
// program's and the exam's databases are damaged in each of those; the catalogue and the optical
// forms, which their own looks guard, by a lost table and by a cut page.
struct BozulanVeritabani {
    const char* ad;
    QString (*yol)(const TaramaKoku&);
    BozulacakTablo tablo;
    QList<int> bozukluklar;
};

const QList<BozulanVeritabani>& bozulanVeritabanlari()
{
    static const QList<BozulanVeritabani> l{
        {"program", [](const TaramaKoku& k) { return k.startup(); },
         {QStringLiteral("Sinavlar"), QStringLiteral("SinavAck")}, {0, 2, 3, 5}},
        {"sınav", [](const TaramaKoku& k) { return k.sinav(); },
         {QStringLiteral("cevrim"), QStringLiteral("cev_ogradsoyad")}, {0, 2, 3, 5}},
        {"katalog", [](const TaramaKoku& k) { return k.katalog(); },
         {QStringLiteral("KV_Kazanimlar"), QStringLiteral("Kazanim")}, {2, 5}},
        {"optik formlar",
         [](const TaramaKoku& k) {
             // The readers' forms, as the installation brings them.
             const QString yol = k.yol(QStringLiteral("OpForm.Mdb"));
             if (!QFile::exists(yol)) {
                 QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/OPFORM.MDX"), yol);
                 QFile(yol).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
             }
             return yol;
         },
         {QStringLiteral("Alanlar"), QStringLiteral("AlanAdi")}, {2, 5}},
    };
    return l;
}

// What the boxes of one command told while a database was damaged: each is in the program's
// words (no engine text, never the general report), the failure of the file is told at most
// once, naming its whole path where its open saw it, and nothing after it says it succeeded.
void tekKezSoylendi(const QList<BoxRequest>& kutular, qsizetype bas, qsizetype son, const QString& dosya, bool yoluyla)
{
    QStringList metinler;
    int soylenen = 0;
    for (qsizetype i = bas; i < son; ++i) {
        const BoxRequest& k = kutular.at(i);
        metinler << k.text;
        QVERIFY2(!motorMetni().match(k.text).hasMatch(), qPrintable(k.text));
        QVERIFY2(k.title != QLatin1String("Genel HATA"), qPrintable(k.text));
        QVERIFY2(soylenen == 0 || !k.text.contains(QStringLiteral("başarıyla")), qPrintable(metinler.join(" / ")));
        if (k.text.contains(QStringLiteral("kaydedilmedi.")) || k.text.contains(QStringLiteral("bozuk"))) {
            ++soylenen;
            if (yoluyla)
                QVERIFY2(k.text.contains(QDir::toNativeSeparators(dosya)), qPrintable(k.text));
        }
    }
    QVERIFY2(soylenen <= 1, qPrintable(metinler.join(" / ")));
}

} // namespace

Q_DECLARE_METATYPE(Surucu)
Q_DECLARE_METATYPE(Kutular)

class tst_salt_okunur_tarama : public QObject {
    Q_OBJECT

    static void sutunlar()
    {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<Surucu>("surucu");
        // The boxes the press brings to a user without the write right, in order.
        QTest::addColumn<Kutular>("kutular");
    }

    using SatirEkle = std::function<void(const QString& ad, const QString& anahtar, const Surucu&, const Kutular&)>;

    // One row per store: the window's key, the control and what the user does to reach it.
    static void satirlar(const SatirEkle& ekle)
    {
        const Kutular ret{{.textContains = kYetkiYok}};
        auto satir = [&ekle](const QString& anahtar, const QString& kontrolAdi, const Surucu& s, const Kutular& k) {
            ekle(anahtar + QLatin1Char(' ') + kontrolAdi, anahtar, s, k);
        };

        // Exam settings: the save, the delete and the link to the course-management program.
        satir("S1", "cmdKaydet", basilan("cmdKaydet"), ret);
        satir("S1", "cmdSil", basilan("cmdSil"), ret);
        satir("S1", "frmProgramBaglantisi cmdKaydet", [](QWidget* p, TaramaKoku& kok) {
            kok.dosyalar.expect({.kind = FileDialogKind::Folder, .answer = kok.kurs()});
            QTimer::singleShot(0, [] {
                QWidget* baglanti = QApplication::activeModalWidget();
                QVERIFY(baglanti && baglanti->objectName() == QLatin1String("frmProgramBaglantisi"));
                tikla(baglanti, QStringLiteral("cmdAra"));
                hucreyeTikla(kontrol<GridView>(baglanti, QStringLiteral("sprkurum")), 1, 1);
                tikla(baglanti, QStringLiteral("cmdKaydet"));
                tikla(baglanti, QStringLiteral("cmdCikis"));
            });
            tikla(p, QStringLiteral("cmdDershaneBaglanti"));
        }, ret);

        // The users editor: a changed right saved, a user deleted.
        satir("S2", "KayitTus", [](QWidget* p, TaramaKoku&) {
            hucreyeTikla(kontrol<GridView>(p, QStringLiteral("vaSpread2")), 1, Frm_Kullanici_Sifre::ColOkuma);
            tikla(p, QStringLiteral("KayitTus"));
        }, ret);
        satir("S2", "Command6", basilan("Command6"), ret);

        // The linked programs: a row deleted with F3 is stored at once.
        satir("S4", "F3", [](QWidget* p, TaramaKoku&) {
            hucreyeGel(kontrol<GridView>(p, QStringLiteral("spr_prg")), 1, 1);
            tusaBas(p, Qt::Key_F3);
        }, Kutular{{.textContains = QStringLiteral("Kurum bilgisini silmek"), .answer = Answer::Yes}} + ret);
        satir("S4", "cmd_kaydet", basilan("cmd_kaydet"), ret);

        // The student import: the save and the delete of every student.
        satir("S5", "cmdkaydet", basilan("cmdkaydet"), ret);
        satir("S5", "cmd_sil", basilan("cmd_sil"), ret);

        // A new exam begun: its working copy of the template, which a user who may only look
        // makes outside the data root.
        satir("C2", "cmdYeni", basilan("cmdYeni"),
              Kutular{{.textContains = QStringLiteral("İstediğiniz sınavın bilgilerini seçerek yeni sınava aktarabilirsiniz.")}});

        // The optical reader's recalculation.
        satir("C4", "Command9", basilan("Command9"), ret);

        // The answer key and the layout editor.
        satir("C1", "cmd_kaydet", basilan("cmd_kaydet"), ret);
        satir("C1", "cmd_sil", basilan("cmd_sil"), ret);
        satir("C3", "cmdKaydet", basilan("cmdKaydet"), ret);
        satir("C3", "cmdKopyala", basilan("cmdKopyala"), ret);

        // The converted-data review: the transfer to the linked program and the student delete.
        satir("P2", "cmdDershaneyeAktar", basilan("cmdDershaneyeAktar"), ret);
        satir("P2", "MnuOgrSil", [](QWidget* p, TaramaKoku&) {
            hucreyeSagTikla(kontrol<GridView>(p, QStringLiteral("spread")), 1, 1);
            auto* menu = kontrol<QMenu>(p, QStringLiteral("MnuAnaOgrSil"));
            QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
            menudenSec(menu, menu->actions().first());
        }, ret);

        // One student's data: the save and the delete.
        satir("P3", "cmdKaydet", [](QWidget* p, TaramaKoku&) {
            kutuyaYaz(kontrol<QLineEdit>(p, QStringLiteral("txtNo")), QStringLiteral("4"));
            tusaBas(p, Qt::Key_Return);
            kutuyaYaz(kontrol<QLineEdit>(p, QStringLiteral("txtAdSoyad")), QStringLiteral("Ada Kara"));
            tikla(p, QStringLiteral("cmdKaydet"));
        }, ret);
        satir("P3", "cmdSil", [](QWidget* p, TaramaKoku&) {
            kutuyaYaz(kontrol<QLineEdit>(p, QStringLiteral("txtNo")), QStringLiteral("4"));
            tusaBas(p, Qt::Key_Return);
            tikla(p, QStringLiteral("cmdSil"));
        }, ret);

        // The update from other exams: its save.
        satir("P5", "cmdkaydet", basilan("cmdkaydet"), ret);

        // The class success list, which asks for bands as it opens: its success bands stored.
        satir("D7", "Command3", [](QWidget* p, TaramaKoku&) {
            tikla(p, QStringLiteral("Command4"));
            tikla(p, QStringLiteral("Command3"));
        }, Kutular{{.textContains = QStringLiteral("Başarı sınırlarını girmeniz gerekmektedir.")}} + ret);

        // The outcome catalogue: a level deleted.
        satir("P4", "CmdSeviyeSil", basilan("CmdSeviyeSil"), ret);
    }

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
    }

    void okumaYetkisiyle_data()
    {
        sutunlar();
        satirlar([](const QString& ad, const QString& anahtar, const Surucu& s, const Kutular& k) {
            QTest::newRow(qPrintable(ad)) << anahtar << s << k;
        });
    }
    void okumaYetkisiyle()
    {
        QFETCH(QString, anahtar);
        QFETCH(Surucu, surucu);
        QFETCH(Kutular, kutular);
        TaramaKoku kok;
        ShellTestRoot::haklariVer({{anahtar, QStringLiteral("1:0")}});
        ctx().OkumaYetkisi = true;
        ctx().YazmaYetkisi = false;
        for (const ExpectedBox& k : kutular)
            kok.kutular.expect(k);
        QMap<QString, QByteArray> once, sonra;
        pencereyiSur(kok, anahtar, surucu, once, sonra);
        kok.kutularBitti();
        QVERIFY2(kok.dosyalar.verifyDone(), qPrintable(kok.dosyalar.report()));
        const QStringList yazilan = farklar(once, sonra);
        QVERIFY2(yazilan.isEmpty(), qPrintable(yazilan.join(QStringLiteral(", "))));
    }

    void tutulanVeritabaniyla_data()
    {
        sutunlar();
        QTest::addColumn<int>("tutulan");
        satirlar([](const QString& ad, const QString& anahtar, const Surucu& s, const Kutular& k) {
            for (int i = 0; i < kTutulanlar.size(); ++i)
                QTest::newRow(qPrintable(ad + QStringLiteral(", ") + kTutulanlar[i].first + QStringLiteral(" tutuluyor")))
                    << anahtar << s << k << i;
        });
    }
    void tutulanVeritabaniyla()
    {
        QFETCH(QString, anahtar);
        QFETCH(Surucu, surucu);
        QFETCH(int, tutulan);
        const auto yetkili = [] {
            ShellTestRoot::haklariVer(ShellTestRoot::tumHaklar());
            ctx().OkumaYetkisi = true;
            ctx().YazmaYetkisi = true;
        };
        QMap<QString, QByteArray> once, sonra;
        // The store as it goes while nothing is held: the files it writes.
        QStringList tamami;
        {
            TaramaKoku kok;
            KayitliKutular kutular;
            yetkili();
            pencereyiSur(kok, anahtar, surucu, once, sonra);
            tamami = farklar(once, sonra);
        }
        TaramaKoku kok;
        KayitliKutular kutular;
        yetkili();
        const QString dosya = (kok.*kTutulanlar[tutulan].second)();
        TutulanVeritabani tutan(dosya);
        pencereyiSur(kok, anahtar, surucu, once, sonra);
        tutan.birak();
        for (const BoxRequest& k : kutular.kutular()) {
            QVERIFY2(!motorMetni().match(k.text).hasMatch(), qPrintable(k.text));
            QVERIFY2(k.title != QLatin1String("Genel HATA"), qPrintable(k.text));
        }
        const QStringList yazilan = farklar(once, sonra);
        QVERIFY2(!yazilan.contains(QDir(kok.dir.path()).relativeFilePath(dosya)), qPrintable(yazilan.join(", ")));
        QVERIFY2(yazilan.isEmpty() || yazilan == tamami,
                 qPrintable(yazilan.join(", ") + QStringLiteral(" of ") + tamami.join(", ")));
    }

    // Every window opened by a user with every right while one of the program's databases is
    // damaged in a shape: its opening tells the damage once, in words, naming the file's whole
    // path, never the general report, and writes no database (each compared by its rows, the
    // damaged one by its bytes).
    void bozukVeritabaniylaAcilis_data()
    {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<int>("veritabani");
        QTest::addColumn<int>("bozukluk");
        for (const MenuAnahtari& m : MenuAnahtarlari()) {
            if (!PencereAcicisi(m.anahtar))
                continue;
            for (int v = 0; v < bozulanVeritabanlari().size(); ++v)
                for (const int b : bozulanVeritabanlari().at(v).bozukluklar)
                    QTest::addRow("%s, %s veritabanı: %s", qPrintable(m.anahtar), bozulanVeritabanlari().at(v).ad,
                                  bozukluklar().at(b).ad)
                        << m.anahtar << v << b;
        }
    }
    void bozukVeritabaniylaAcilis()
    {
        QFETCH(QString, anahtar);
        QFETCH(int, veritabani);
        QFETCH(int, bozukluk);
        const BozulanVeritabani& bv = bozulanVeritabanlari().at(veritabani);
        TaramaKoku kok;
        KayitliKutular kutular;
        herHakkiOlanKullanici();
        const QString dosya = bv.yol(kok);
        bozulmusYap(dosya, bozukluk, bv.tablo);
        const QMap<QString, QByteArray> once = durum(kok.dir.path());
        QMap<QString, QByteArray> a, b;
        pencereyiSur(kok, anahtar, [](QWidget*, TaramaKoku&) {}, a, b, false);
        VeriDosyalariniKapat(TUM_DB);
        CloseKazanimMdb();
        tekKezSoylendi(kutular.kutular(), 0, kutular.kutular().size(), dosya,
                       bozukluklar().at(bozukluk).acilistaGorulur && veritabani < 2);
        // The databases, by their rows: an opening may keep its settings in its own files.
        QStringList yazilan;
        static const QRegularExpression veritabaniAdi(QStringLiteral("\\.md[bx]$"), QRegularExpression::CaseInsensitiveOption);
        for (const QString& f : farklar(once, durum(kok.dir.path())))
            if (veritabaniAdi.match(f).hasMatch())
                yazilan << f;
        QStringList metinler;
        for (const BoxRequest& k : kutular.kutular())
            metinler << k.text;
        QVERIFY2(yazilan.isEmpty(), qPrintable(yazilan.join(", ") + QStringLiteral("; boxes: ") + metinler.join(" / ")));
    }

    // The same stores by a user with every right, while the program's or the exam's database is
    // damaged or the whole data root is read-only: the press tells the failure once, in the
    // program's words; a box that says nothing was saved is true (no row of any database and no
    // other file changed) and no success box follows it.
    void bozukYaDaSaltOkunur_data()
    {
        sutunlar();
        QTest::addColumn<int>("veritabani"); // of bozulanVeritabanlari; -1: the data root read-only
        QTest::addColumn<int>("bozukluk");
        // The windows whose stores run on a read-only root or beside a damaged database; the
        // others cannot load their lists there, so their buttons stay off, and are not swept
        // yet (their opening is, in bozukVeritabaniylaAcilis). The exam settings' stores run
        // beside a damaged exam.
        const QStringList calisanlar{QStringLiteral("S2"), QStringLiteral("S4"), QStringLiteral("C1"), QStringLiteral("C4")};
        satirlar([&calisanlar](const QString& ad, const QString& anahtar, const Surucu& s, const Kutular& k) {
            for (int v = 0; v < 2; ++v) {
                if (!calisanlar.contains(anahtar) && !(anahtar == QLatin1String("S1") && v == 1))
                    continue;
                for (const int b : bozulanVeritabanlari().at(v).bozukluklar + QList<int>{4})
                    QTest::newRow(qPrintable(ad + QStringLiteral(", %1 veritabanı: %2")
                                                      .arg(QString::fromUtf8(bozulanVeritabanlari().at(v).ad),
                                                           QLatin1String(bozukluklar().at(b).ad))))
                        << anahtar << s << k << v << b;
            }
            if (calisanlar.contains(anahtar))
                QTest::newRow(qPrintable(ad + QStringLiteral(", veri klasörü salt okunur"))) << anahtar << s << k << -1 << 0;
        });
    }
    void bozukYaDaSaltOkunur()
    {
        QFETCH(QString, anahtar);
        QFETCH(Surucu, surucu);
        QFETCH(int, veritabani);
        QFETCH(int, bozukluk);
        TaramaKoku kok;
        KayitliKutular kutular;
        herHakkiOlanKullanici();
        std::unique_ptr<SaltOkunurKlasor> saltOkunur;
        QString dosya;
        if (veritabani < 0) {
            saltOkunur = std::make_unique<SaltOkunurKlasor>(kok.dir.path());
            if (!saltOkunur->hazir())
                QSKIP("no right to mount a read-only disk here");
        } else {
            const BozulanVeritabani& bv = bozulanVeritabanlari().at(veritabani);
            dosya = bv.yol(kok);
            bozulmusYap(dosya, bozukluk, bv.tablo);
        }
        QMap<QString, QByteArray> once, sonra;
        qsizetype basinda = -1;
        pencereyiSur(kok, anahtar, [&](QWidget* p, TaramaKoku& k) {
            basinda = kutular.kutular().size();
            surucu(p, k);
        }, once, sonra, false);
        if (basinda < 0) // the window did not open: what it told while trying counts as its opening
            basinda = kutular.kutular().size();
        // The window's opening, which reads every list it shows, tells the failure once too, and
        // so does the press, a command of its own.
        const bool yoluyla = veritabani >= 0 && bozukluklar().at(bozukluk).acilistaGorulur;
        tekKezSoylendi(kutular.kutular(), 0, basinda, dosya, yoluyla);
        tekKezSoylendi(kutular.kutular(), basinda, kutular.kutular().size(), dosya, yoluyla);
        QStringList metinler;
        int soylenen = 0;
        for (qsizetype i = basinda; i < kutular.kutular().size(); ++i) {
            metinler << kutular.kutular().at(i).text;
            if (kutular.kutular().at(i).text.contains(QStringLiteral("Hiçbir değişiklik kaydedilmedi.")))
                ++soylenen;
        }
        if (soylenen) {
            const QStringList yazilan = farklar(once, sonra);
            QVERIFY2(yazilan.isEmpty(), qPrintable(yazilan.join(", ") + QStringLiteral("; boxes: ") + metinler.join(" / ")));
        }
    }
};

QTEST_MAIN(tst_salt_okunur_tarama)
#include "tst_salt_okunur_tarama.moc"
