#pragma once

// What the sweeps over every store of every menu function share: the window of a key opened as
// the dispatch opens it and driven, the stores with what the user does to reach each, and the
// databases of the program a window may find damaged.

#include "TaramaKoku.h"

#include "core/Databases.h"
#include "curriculum/KazanimVeritabani.h"
#include "shell/Frm_Kullanici_Sifre.h"
#include "shell/PencereTablosu.h"
#include "support/BozukVeritabani.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/PencereTestleri.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <functional>


// What the user does in the window opened: the inputs the store needs and the press itself. A
// failed check inside returns early; the window is closed all the same.
using Surucu = std::function<void(QWidget* pencere, TaramaKoku& kok)>;
using Kutular = QList<ExpectedBox>;

inline const QString kYetkiYok = QStringLiteral("yetkiniz yok");

// The window of the key opened as the dispatch opens it, `surucu` run in it once it is up, and
// the window closed after. Whether the dispatch opened it (a box says it is not in this build
// otherwise); `acildi` tells whether a window came up. `sahip` owns the window, as the main window
// owns those the menu opens over it.
inline bool acikPenceredeSur(const QString& anahtar, const std::function<void(QWidget*)>& surucu, bool& acildi,
                             QWidget* sahip = nullptr)
{
    acildi = false;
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
        surucu(pencere);
        if (auto* d = qobject_cast<QDialog*>(pencere))
            d->done(QDialog::Rejected);
        else
            pencere->close();
    });
    zamanlayici.start();
    const bool acilabildi = PencereAc(anahtar, sahip);
    zamanlayici.stop();
    return acilabildi;
}

// The window of the key opened as the dispatch opens it, `surucu` run in it once it is up, and
// the window closed after. What the data root holds just before and just after `surucu` ran is
// returned through the two maps, where given. A window whose database fails may not open at
// all, where `acilmali` is false. `sahip` owns the window, as in acikPenceredeSur.
inline void pencereyiSur(TaramaKoku& kok, const QString& anahtar, const Surucu& surucu, QMap<QString, QByteArray>* once,
                         QMap<QString, QByteArray>* sonra, bool acilmali, QWidget* sahip = nullptr)
{
    bool acildi = false;
    QVERIFY(acikPenceredeSur(anahtar, [&](QWidget* pencere) {
        if (once)
            *once = durum(kok.dir.path());
        surucu(pencere, kok);
        VeriDosyalariniKapat(TUM_DB);
        CloseKazanimMdb();
        if (sonra)
            *sonra = durum(kok.dir.path());
    }, acildi, sahip));
    QVERIFY2(acildi || !acilmali, qPrintable(anahtar + QStringLiteral(" opened no window")));
}

inline void pencereyiSur(TaramaKoku& kok, const QString& anahtar, const Surucu& surucu, QMap<QString, QByteArray>& once,
                         QMap<QString, QByteArray>& sonra, bool acilmali = true)
{
    pencereyiSur(kok, anahtar, surucu, &once, &sonra, acilmali);
}

// A user with every right, before whose command every database is closed.
inline void herHakkiOlanKullanici()
{
    ShellTestRoot::haklariVer(ShellTestRoot::tumHaklar());
    ctx().OkumaYetkisi = true;
    ctx().YazmaYetkisi = true;
    VeriDosyalariniKapat(TUM_DB);
    CloseKazanimMdb();
}

// What a sweep does just before the store itself is pressed, after the inputs that reach it (a
// database damaged once the window has loaded): run once, by the driver of the row.
inline std::function<void()> basmadanOnce;

inline void basmadan()
{
    if (basmadanOnce)
        std::exchange(basmadanOnce, {})();
}

// A store pressed with nothing more to give.
inline Surucu basilan(const QString& dugme)
{
    return [dugme](QWidget* p, TaramaKoku&) {
        basmadan();
        tikla(p, dugme);
    };
}

// The databases the program opens that a window may find damaged: each by its path in the
// sweep's root, the template of the build it is made from (none for the linked programs' own
// files), a table and a column of it to lose, and its name among the openers' databases.
struct BozulanVeritabani {
    const char* ad;
    QString (*yol)(const TaramaKoku&);
    const char* sablon;
    BozulacakTablo tablo;
};

inline const QList<BozulanVeritabani>& bozulanVeritabanlari()
{
    static const QList<BozulanVeritabani> l{
        {"program", [](const TaramaKoku& k) { return k.startup(); }, "Startup.mdx",
         {QStringLiteral("Sinavlar"), QStringLiteral("SinavAck")}},
        {"sınav", [](const TaramaKoku& k) { return k.sinav(); }, "SINAV.mdx",
         {QStringLiteral("cevrim"), QStringLiteral("cev_ogradsoyad")}},
        {"katalog", [](const TaramaKoku& k) { return k.katalog(); }, "KAZANIM.MDX",
         {QStringLiteral("KV_Kazanimlar"), QStringLiteral("Kazanim")}},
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
         "OPFORM.MDX", {QStringLiteral("Alanlar"), QStringLiteral("AlanAdi")}},
        {"bağlı program", [](const TaramaKoku& k) { return k.dersaneDb(); }, nullptr,
         {QStringLiteral("Notlar"), QStringLiteral("N_Ogr_Toplam")}},
        {"kurs programı",
         [](const TaramaKoku& k) {
             // The course program's institutions, its one row written again for many of its
             // years, so that a page of the table can be lost.
             const QString yol = k.kurs() + QStringLiteral("/STARTUP.MDB");
             if (QFileInfo(yol).size() <= 8192) {
                 auto vt = db::Database::open(yol);
                 for (int i = 0; i < 11; ++i)
                     vt->execute(QStringLiteral("insert into SabitBilgiler select * from SabitBilgiler"));
                 vt->execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
                 vt->close();
             }
             return yol;
         },
         nullptr,
         {QStringLiteral("SabitBilgiler"), QStringLiteral("sb_dersane_ismi")}},
    };
    return l;
}

// The shapes each database is damaged in, which take distinct roads: the file's header, its
// tables and columns, its pages. A header alone takes the road of a file cut to nothing, a page
// cut short that of a page written over (the layer's tests run every shape); the stores take a
// file of another kind too.
inline const QList<int>& taramaBozukluklari()
{
    static const QList<int> l{0, 2, 3, 6};
    return l;
}

// What the boxes of one command told while a database was damaged: each is in the program's
// words (no engine text, never the general report), the failure of the file is told at most
// once, naming its whole path where its open saw it, and no box follows it: neither a success
// nor a second failure of another cause.
inline void tekKezSoylendi(const QList<BoxRequest>& kutular, qsizetype bas, qsizetype son, const QString& dosya, bool yoluyla)
{
    QStringList metinler;
    int soylenen = 0;
    for (qsizetype i = bas; i < son; ++i) {
        const BoxRequest& k = kutular.at(i);
        metinler << k.text;
        QVERIFY2(!motorMetni().match(k.text).hasMatch(), qPrintable(k.text));
        QVERIFY2(k.title != QLatin1String("Genel HATA"), qPrintable(k.text));
        QVERIFY2(soylenen == 0, qPrintable(metinler.join(" / ")));
        if (k.text.contains(QStringLiteral("kaydedilmedi.")) || k.text.contains(QStringLiteral("bozuk"))) {
            ++soylenen;
            if (yoluyla)
                QVERIFY2(k.text.contains(QDir::toNativeSeparators(dosya)), qPrintable(k.text));
        }
    }
}

// The damaged database as it was made: every byte, and nothing beside it (a connection that may
// write leaves a -wal and a -shm, a write a -journal).
inline void bozukKaldi(const QString& dosya, const QByteArray& bozuk)
{
    QVERIFY2(dosyaBaytlari(dosya) == bozuk, "the damaged database's bytes changed");
    for (const char* ek : {"-wal", "-shm", "-journal"})
        QVERIFY2(!QFile::exists(dosya + QLatin1String(ek)), ek);
}

Q_DECLARE_METATYPE(Surucu)
Q_DECLARE_METATYPE(Kutular)

inline void sutunlar()
{
    QTest::addColumn<QString>("anahtar");
    QTest::addColumn<Surucu>("surucu");
    // The boxes the press brings to a user without the write right, in order.
    QTest::addColumn<Kutular>("kutular");
}

using SatirEkle = std::function<void(const QString& ad, const QString& anahtar, const Surucu&, const Kutular&)>;

// One row per store: the window's key, the control and what the user does to reach it.
inline void satirlar(const SatirEkle& ekle)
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
            basmadan();
            tikla(baglanti, QStringLiteral("cmdKaydet"));
            tikla(baglanti, QStringLiteral("cmdCikis"));
        });
        tikla(p, QStringLiteral("cmdDershaneBaglanti"));
    }, ret);

    // The users editor: a changed right saved, a user deleted.
    satir("S2", "KayitTus", [](QWidget* p, TaramaKoku&) {
        hucreyeTikla(kontrol<GridView>(p, QStringLiteral("vaSpread2")), 1, Frm_Kullanici_Sifre::ColOkuma);
        basmadan();
        tikla(p, QStringLiteral("KayitTus"));
    }, ret);
    satir("S2", "Command6", basilan("Command6"), ret);

    // The linked programs: a row deleted with F3 is stored at once.
    satir("S4", "F3", [](QWidget* p, TaramaKoku&) {
        hucreyeGel(kontrol<GridView>(p, QStringLiteral("spr_prg")), 1, 1);
        basmadan();
        tusaBas(p, Qt::Key_F3);
    }, Kutular{{.textContains = QStringLiteral("Kurum bilgisini silmek"), .answer = Answer::Yes}} + ret);
    satir("S4", "cmd_kaydet", basilan("cmd_kaydet"), ret);

    // The student import: the save and the delete of every student.
    satir("S5", "cmdkaydet", basilan("cmdkaydet"), ret);
    satir("S5", "cmd_sil", basilan("cmd_sil"), ret);

    // A new exam begun: its working copy of the template, which a user who may only look
    // makes outside the data root.
    const ExpectedBox yeniSinav{.textContains = QStringLiteral("İstediğiniz sınavın bilgilerini seçerek yeni sınava aktarabilirsiniz.")};
    satir("C2", "cmdYeni", basilan("cmdYeni"), Kutular{yeniSinav});
    // An earlier exam's settings taken into that working copy: the earlier exam is only read.
    satir("C2", "cmdSinavdanGetir", [](QWidget* p, TaramaKoku&) {
        tikla(p, QStringLiteral("cmdYeni"));
        secenekSec(kontrol<QComboBox>(p, QStringLiteral("cmbTanimli")), QStringLiteral("1"));
        basmadan();
        tikla(p, QStringLiteral("cmdSinavdanGetir"));
    }, Kutular{yeniSinav,
               {.textContains = QStringLiteral("Öğrenci aktarımı için bağlantı var ise kopyalanmasını ister misiniz?"),
                .answer = Answer::No},
               {.textContains = QStringLiteral("1 numaralı sınava ait sabit bilgileri aktarma işlemi başarıyla tamamlandı.")}});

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
        basmadan();
        menudenSec(menu, menu->actions().first());
    }, ret);

    // One student's data: the save and the delete.
    satir("P3", "cmdKaydet", [](QWidget* p, TaramaKoku&) {
        kutuyaYaz(kontrol<QLineEdit>(p, QStringLiteral("txtNo")), QStringLiteral("4"));
        tusaBas(p, Qt::Key_Return);
        kutuyaYaz(kontrol<QLineEdit>(p, QStringLiteral("txtAdSoyad")), QStringLiteral("Ada Kara"));
        basmadan();
        tikla(p, QStringLiteral("cmdKaydet"));
    }, ret);
    satir("P3", "cmdSil", [](QWidget* p, TaramaKoku&) {
        kutuyaYaz(kontrol<QLineEdit>(p, QStringLiteral("txtNo")), QStringLiteral("4"));
        tusaBas(p, Qt::Key_Return);
        basmadan();
        tikla(p, QStringLiteral("cmdSil"));
    }, ret);

    // The update from other exams: its save.
    satir("P5", "cmdkaydet", basilan("cmdkaydet"), ret);

    // The class success list, which asks for bands as it opens: its success bands stored.
    satir("D7", "Command3", [](QWidget* p, TaramaKoku&) {
        tikla(p, QStringLiteral("Command4"));
        basmadan();
        tikla(p, QStringLiteral("Command3"));
    }, Kutular{{.textContains = QStringLiteral("Başarı sınırlarını girmeniz gerekmektedir.")}} + ret);

    // The outcome catalogue: a level deleted, and one added through its entry dialog.
    satir("P4", "CmdSeviyeSil", basilan("CmdSeviyeSil"), ret);
    satir("P4", "FrmSeviyeEkleDuzenle CmdKaydet", [](QWidget* p, TaramaKoku&) {
        QTimer::singleShot(0, [] {
            QWidget* giris = QApplication::activeModalWidget();
            QVERIFY(giris && giris->objectName() == QLatin1String("FrmSeviyeEkleDuzenle"));
            kutuyaYaz(kontrol<QLineEdit>(giris, QStringLiteral("TxtSeviye")), QStringLiteral("9. Sınıf"));
            basmadan();
            tikla(giris, QStringLiteral("CmdKaydet"));
            if (QApplication::activeModalWidget() == giris)
                tikla(giris, QStringLiteral("CmdCikis"));
        });
        tikla(p, QStringLiteral("CmdSeviyeEkle"));
    }, ret);
}
