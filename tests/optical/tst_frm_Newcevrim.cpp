#include "OptikTestKoku.h"
#include "support/AyarYaz.h"

#include "core/GridHelpers.h"
#include "core/IniAccess.h"
#include "core/window/OlayAraligi.h"
#include "optical/KontrolListesi.h"
#include "optical/frm_Newcevrim.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "support/CalismaSirasinda.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/OkunamazDosya.h"
#include "support/TutulanVeritabani.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <optional>

namespace {

bool gorunur(QWidget* w, const QString& ad) { return kontrol(w, ad)->isVisible(); }

ExpectedBox kutu(const QString& metin, const QString& baslik, Answer cevap = Answer::Ok)
{
    return ExpectedBox{.textContains = metin, .answer = cevap, .title = baslik};
}

// The sample file in "optik", remembered as the data folder.
void veriKlasoru(OptikTestKoku& k)
{
    k.ornekDosya();
    ayarYaz(k.kok.yol(QStringLiteral("optikdata.ini")), QStringLiteral("OPTIK"), QStringLiteral("yol"),
              k.kok.yol(QStringLiteral("optik")));
    ayarYaz(k.kok.yol(QStringLiteral("optikdata.ini")), QStringLiteral("OPTIK"), QStringLiteral("data"),
              QStringLiteral("*.DAT"));
}

// The window through the data-file panel to the conversion panel, the delete option ticked.
void cevrimPaneli(frm_Newcevrim& w, bool sil = true)
{
    w.show();
    tikla(&w, QStringLiteral("cmdTamam"));
    isaretiAyarla(kontrol<QCheckBox>(&w, QStringLiteral("ChkSil")), sil);
}

// Türkçe cut from 20 to 15 questions as the course editor cuts it: the key keeps booklet-B places
// 20 to 16 for questions 1 to 5.
void turkceKisaldi(const OptikTestKoku& k)
{
    k.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 15 where Sr_DersKodu = 1"));
    k.sql(QStringLiteral("delete from Kitap where k_derskodu = 1 and k_kitap_A > 15"));
}

QString numaralar(const GridTable& g)
{
    QStringList s;
    for (int r = 1; r <= g.maxRows(); ++r)
        s << g.cellText(r, kl::Numara);
    return s.join(QLatin1Char(','));
}

} // namespace

class TestFrmNewcevrim : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void loadState_data()
    {
        QTest::addColumn<QString>("ktt");
        QTest::addColumn<bool>("bagli");
        QTest::addColumn<bool>("veriVar");
        QTest::newRow("plain exam, no data folder") << "" << false << false;
        QTest::newRow("topic scan, marks, linked") << "1" << true << true;
    }
    void loadState()
    {
        QFETCH(QString, ktt);
        QFETCH(bool, bagli);
        QFETCH(bool, veriVar);
        OptikTestKoku k;
        if (!ktt.isEmpty())
            for (const QString& bolum : {QStringLiteral("ACIKLAMA"), QStringLiteral("ISARET")})
                ayarYaz(k.kok.yol(QStringLiteral("KTT.ini")), bolum, QStringLiteral("1"), ktt);
        ctx().DersaneBaglantisi = bagli;
        if (veriVar) {
            veriKlasoru(k);
            k.ornekDosya(QStringLiteral("optik"), QStringLiteral("eski.dat"));
            QFile eski(k.kok.yol(QStringLiteral("optik/eski.dat")));
            QVERIFY(eski.open(QIODevice::ReadWrite));
            QVERIFY(eski.setFileTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4)), QFileDevice::FileModificationTime));
        }
        frm_Newcevrim w;
        QCOMPARE(w.KttSinavi, !ktt.isEmpty());
        QCOMPARE(w.IsaretKontrolu, !ktt.isEmpty());
        auto* cevrimPaneli = kontrol(&w, QStringLiteral("Frame10"));
        QCOMPARE(kontrol(&w, QStringLiteral("chk_Aktarma"))->isEnabledTo(cevrimPaneli), bagli);
        QVERIFY(!kontrol(&w, QStringLiteral("param_hesap"))->isEnabledTo(cevrimPaneli));
        QVERIFY(!cevrimPaneli->isEnabled());
        QCOMPARE(kontrol<QComboBox>(&w, QStringLiteral("Combo1"))->currentText(), QStringLiteral("*.DAT"));
        QCOMPARE(kontrol<QLineEdit>(&w, QStringLiteral("txtSinavAciklama"))->text(), QStringLiteral("Deneme 1"));
        const QString klasor = veriVar ? k.kok.yol(QStringLiteral("optik")) : k.kok.dir.path();
        QCOMPARE(kontrol<QLabel>(&w, QStringLiteral("lblyol"))->text(), klasor);
        QCOMPARE(kontrol<QLineEdit>(&w, QStringLiteral("yol"))->text(), veriVar ? QDir::toNativeSeparators(klasor + QStringLiteral("/ornek.dat")) : klasor);
        GridTable& dosyalar = *kontrol<GridView>(&w, QStringLiteral("sprdat"))->table();
        QCOMPARE(dosyalar.maxRows(), veriVar ? 2 : 0);
        if (veriVar)
            QCOMPARE(dosyalar.cellText(2, 2), QStringLiteral("02.01.2020"));
        QCOMPARE(w.sorusay().maxCols(), 10);
        QVERIFY(ctx().SinavDbAcik);
        w.done(QDialog::Rejected);
        QVERIFY(!ctx().SinavDbAcik);
    }

    // The folder choice stores an existing folder; the type confirmation lists its files.
    void folderAndTypeChoice_data()
    {
        QTest::addColumn<QString>("secilen");
        QTest::addColumn<QString>("desen");
        QTest::addColumn<QString>("saklananYol");
        QTest::addColumn<QString>("saklananDesen");
        QTest::addColumn<int>("dosyaSayisi");
        QTest::newRow("existing folder, *.TXT") << "yeni" << "*.TXT" << "yeni" << "*.TXT" << 1;
        QTest::newRow("cancelled, empty type kept") << "" << "" << "optik" << "*.DAT" << 2;
        QTest::newRow("missing folder not stored") << "yok" << "*.*" << "optik" << "*.*" << 0;
    }
    void folderAndTypeChoice()
    {
        QFETCH(QString, secilen);
        QFETCH(QString, desen);
        QFETCH(QString, saklananYol);
        QFETCH(QString, saklananDesen);
        QFETCH(int, dosyaSayisi);
        OptikTestKoku k;
        veriKlasoru(k);
        k.ornekDosya(QStringLiteral("optik"), QStringLiteral("ikinci.DAT"));
        k.ornekDosya(QStringLiteral("yeni"), QStringLiteral("a.txt"));
        k.ornekDosya(QStringLiteral("yeni"), QStringLiteral("b.dat"));
        frm_Newcevrim w;
        k.dosyalar.expect({.kind = FileDialogKind::Folder, .answer = secilen.isEmpty() ? QString() : k.kok.yol(secilen),
                           .title = QStringLiteral("Optik Datanın içinde bulunduğu klasörü yazınız.")});
        tikla(&w, QStringLiteral("Command5"));
        QVERIFY(!kontrol(&w, QStringLiteral("soruframe"))->isHidden());
        QVERIFY(!kontrol(&w, QStringLiteral("Frame9"))->isEnabled());
        auto* tur = kontrol<QComboBox>(&w, QStringLiteral("Combo1"));
        secenekSec(tur, desen);
        tikla(&w, QStringLiteral("Command3"));
        QVERIFY(kontrol(&w, QStringLiteral("soruframe"))->isHidden());
        const QString ini = k.kok.yol(QStringLiteral("optikdata.ini"));
        QCOMPARE(IniOkuYaz(QStringLiteral("GET"), ini, QStringLiteral("OPTIK"), QStringLiteral("yol")), k.kok.yol(saklananYol));
        QCOMPARE(IniOkuYaz(QStringLiteral("GET"), ini, QStringLiteral("OPTIK"), QStringLiteral("data")), saklananDesen);
        QCOMPARE(kontrol<GridView>(&w, QStringLiteral("sprdat"))->table()->maxRows(), dosyaSayisi);
    }

    void notExportedListTicksAndClose()
    {
        // The list of students not exported appears after an evaluation that leaves some out.
        OptikTestKoku k;
        const QString dosya = bagliProgramliSinav(k);
        frm_Newcevrim w;
        w.show();
        cevirVeDegerlendir(k, w);
        QCOMPARE(w.sprhatalar().maxRows(), 2);
        auto* dugme = kontrol<QPushButton>(&w, QStringLiteral("Command17"));
        tikla(&w, QStringLiteral("Command17"));
        QCOMPARE(w.sprhatalar().cellText(1, 1) + w.sprhatalar().cellText(2, 1), QStringLiteral("00"));
        QCOMPARE(dugme->text(), QStringLiteral("Tü&mü İşaretli"));
        tikla(&w, QStringLiteral("Command17"));
        QCOMPARE(w.sprhatalar().cellText(1, 1) + w.sprhatalar().cellText(2, 1), QStringLiteral("11"));
        QCOMPARE(dugme->text(), QStringLiteral("Tü&mü İşaretsiz"));
        tikla(&w, QStringLiteral("Command16"));
        QVERIFY(gorunur(&w, QStringLiteral("frmsonuc")));
        QVERIFY(!gorunur(&w, QStringLiteral("frmhatalar")));
        QCOMPARE(kontrol<QLineEdit>(&w, QStringLiteral("txtokunan"))->text(), QStringLiteral("3"));
        // The cancelled list exports nobody more.
        QCOMPARE(yazilanlar(dosya), QStringList{"301 ALI"});
    }

    void startRefused_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<int>("kalanCevrim");
        QTest::newRow("no data file") << "dosya" << "Data dosyası bulunamadı.Optik datanın yolunu" << "Dikkat" << 1;
        // A data file that is there and cannot be read is named with why, never as a missing one.
        QTest::newRow("data file without the read right")
            << "okunamaz" << "ornek.dat' dosyası okunamadı: okuma izni yok ya da dosya kullanımda" << "Data Okunamadı" << 1;
        // A folder there is the data folder with no file chosen in it.
        QTest::newRow("a folder in the data file's place") << "klasor" << "Data dosyası bulunamadı." << "Dikkat" << 1;
        QTest::newRow("incomplete key") << "anahtar" << "eksik cevap girişi bulunmaktadır.\r\nSabit bilgilerdeki" << "Dikkat" << 1;
        QTest::newRow("no answered No") << "hayir" << "seçeneğini İŞARETLEMEDİNİZ." << "Dikkat!!!" << 1;
        // A ticked delete option deletes nothing at the start: only the store replaces the rows.
        QTest::newRow("no field map, nothing deleted") << "harita" << "Parametreleri girmeniz gerekmektedir"
                                                       << "Dikkat ! Parametreler girilmemiş." << 1;
        QTest::newRow("key places beyond the count")
            << "sira" << "Türkçe, B kitapçığı, 1. soru: sırası 20, 1 ile 15 arasında olmalıdır." << "Dikkat" << 1;
    }
    void startRefused()
    {
        QFETCH(QString, durum);
        QFETCH(QString, mesaj);
        QFETCH(QString, baslik);
        QFETCH(int, kalanCevrim);
        OptikTestKoku k;
        veriKlasoru(k);
        if (durum != QLatin1String("harita"))
            k.standartHarita();
        if (durum == QLatin1String("anahtar"))
            k.sql(QStringLiteral("update Kitap set k_cevap_D = null where k_orjsoruno = 5"));
        if (durum == QLatin1String("sira"))
            turkceKisaldi(k);
        k.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno) values (1, 44)"));
        frm_Newcevrim w;
        cevrimPaneli(w, durum == QLatin1String("harita"));
        const QString data = k.kok.yol(QStringLiteral("optik/ornek.dat"));
        if (durum == QLatin1String("dosya"))
            QFile::remove(data);
        if ((durum == QLatin1String("okunamaz") || durum == QLatin1String("klasor"))
            && !okunamazYerYap(data, durum == QLatin1String("klasor")))
            QSKIP("a file without the read right cannot be arranged here");
        bool editorAcildi = false;
        auto kutusu = kutu(mesaj, baslik, durum == QLatin1String("hayir") ? Answer::No : Answer::Ok);
        if (durum == QLatin1String("harita")) {
            // After the box the layout editor opens over the window; the user closes it.
            kutusu.whileShown = [&](const BoxRequest&) {
                QTimer::singleShot(0, [&] {
                    if (auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                        editorAcildi = editor->objectName() == QLatin1String("Frm_OptikForm");
                        editor->reject();
                    }
                });
            };
        }
        k.kutular.expect(kutusu);
        tikla(&w, QStringLiteral("Cevir"));
        QCOMPARE(editorAcildi, durum == QLatin1String("harita"));
        QVERIFY(!gorunur(&w, QStringLiteral("frmdevam")));
        QCOMPARE(w.spr_ilk().maxRows(), 0);
        QCOMPARE(k.deger(QStringLiteral("select count(*) from cevrim")).toInt(), kalanCevrim);
    }

    // A user without the write right cannot start a conversion: the converted rows and answer
    // sheets stay.
    void conversionNeedsWriteRight()
    {
        OptikTestKoku k;
        veriKlasoru(k);
        k.standartHarita();
        k.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno) values (1, 44)"));
        k.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap) values (44, 'ABC')"));
        frm_Newcevrim w;
        cevrimPaneli(w);
        ctx().YazmaYetkisi = false;
        k.kutular.expect(kutu(QStringLiteral("Programa kaydetme yetkiniz yok."), QStringLiteral("Dikkat!")));
        tikla(&w, QStringLiteral("Cevir"));
        QVERIFY(!gorunur(&w, QStringLiteral("frmdevam")));
        QCOMPARE(k.deger(QStringLiteral("select count(*) from cevrim")).toInt(), 1);
        QCOMPARE(k.deger(QStringLiteral("select count(*) from OgrenciCevaplari")).toInt(), 1);
    }

    // The sample file converted, corrected and evaluated as a user would.
    void pressesDuringTheReadingWait_data()
    {
        QTest::addColumn<QString>("basilan");
        QTest::addColumn<bool>("sonraKapanir");
        QTest::newRow("convert again") << "Cevir" << false;
        QTest::newRow("exit") << "cmd_cikis" << false;
        QTest::newRow("Esc") << "Esc" << false;
        QTest::newRow("close box") << "close box" << true;
        QTest::newRow("F10, the linked students") << "F10" << false;
        QTest::newRow("Ctrl+F, the search") << "Ctrl+F" << false;
    }

    // The data file is read with events let through at the pace of a run, here once the first
    // row has taken longer than that, as on a slow machine. Nothing pressed meanwhile starts
    // another reading or closes the window under it; a close asked for by the close box is
    // carried out once the list is complete.
    void pressesDuringTheReadingWait()
    {
        QFETCH(QString, basilan);
        QFETCH(bool, sonraKapanir);
        OptikTestKoku k;
        veriKlasoru(k);
        k.standartHarita();
        frm_Newcevrim w;
        cevrimPaneli(w);
        {
            bool yavas = false;
            const QMetaObject::Connection ilkSatir = connect(&w.spr_ilk(), &GridTable::rowsAboutToChange, &w, [&] {
                if (w.spr_ilk().maxRows() == 1 && !std::exchange(yavas, true))
                    QThread::msleep(OlayAraligi::Aralik + 10);
            });
            const CalisirkenBasan basan(&w, basilan);
            tikla(&w, QStringLiteral("Cevir"));
            disconnect(ilkSatir);
            QVERIFY(yavas);
            QVERIFY(basan.pencereAcikKaldi());
        }
        QCOMPARE(w.spr_ilk().maxRows(), 30);
        QCOMPARE(w.isVisible(), !sonraKapanir);
        QVERIFY(kontrol(&w, QStringLiteral("Frame10"))->isEnabled());
        QVERIFY(!gorunur(&w, QStringLiteral("frm_arama")));
        QVERIFY(kontrol(&w, QStringLiteral("spr_ilk"))->isEnabled());
    }

    void conversionCorrectionsAndEvaluation()
    {
        OptikTestKoku k;
        veriKlasoru(k);
        k.standartHarita();
        QFile zkl(k.kok.yol(QStringLiteral("ZKLPar.txt")));
        QVERIFY(zkl.open(QIODevice::WriteOnly));
        zkl.close();
        frm_Newcevrim w;
        cevrimPaneli(w);
        tikla(&w, QStringLiteral("Cevir"));
        QVERIFY(gorunur(&w, QStringLiteral("frmdevam")));
        QVERIFY(!zkl.exists());
        GridTable& liste = w.spr_ilk();
        auto* gorunum = kontrol<GridView>(&w, QStringLiteral("spr_ilk"));
        QCOMPARE(liste.maxRows(), 30);

        k.kutular.expect(kutu(QStringLiteral("Düzeltilmemiş öğrenci numarası bulundu."), QStringLiteral("Dikkat")));
        tikla(&w, QStringLiteral("Command10"));
        QCOMPARE(liste.activeRow(), 2);
        QTest::keyClick(gorunum, Qt::Key_F3);
        QCOMPARE(liste.activeRow(), 3);
        QTest::keyClick(gorunum, Qt::Key_F4);
        QCOMPARE(liste.activeRow(), 2);

        // A number typed twice is refused with the first other row; a new one passes.
        k.kutular.expect(kutu(QStringLiteral("1. satırda bu numara zaten var."), QStringLiteral("Dikkat!")));
        hucreyeYaz(gorunum, 3, kl::Numara, QStringLiteral("012"));
        QCOMPARE(liste.backColor(3, kl::Numara), kl::hatali());
        hucreyeYaz(gorunum, 3, kl::Numara, QStringLiteral("500"));
        QCOMPARE(liste.backColor(3, kl::Numara), kl::normal());

        // The empty line is deleted.
        k.kutular.expect(kutu(QStringLiteral("12. satırdaki öğrenci bilgisi silinecek"), QStringLiteral("Dikkat!"), Answer::Yes));
        hucreyeSagTikla(gorunum, 12, kl::AdSoyad);
        QCOMPARE(liste.maxRows(), 29);

        // Faulty numbers from 900, then the blank one from the box's next value.
        tikla(&w, QStringLiteral("Command18"));
        auto* basla = kontrol<QLineEdit>(&w, QStringLiteral("TxtBasla"));
        QVERIFY(basla->isVisible());
        QTest::keyClicks(basla, QStringLiteral("9a00"));
        QTest::keyClick(basla, Qt::Key_Return);
        QVERIFY(!basla->isVisible());
        tikla(&w, QStringLiteral("Command12"));
        QTest::keyClicks(basla, QStringLiteral("950"));
        QTest::keyClick(basla, Qt::Key_Return);
        QCOMPARE(numaralar(liste).section(QLatin1Char(','), 0, 12),
                 QStringLiteral("00012,900,500,901,00077,00078,00079,00080,00081,00082,950,00090,00100"));
        QCOMPARE(liste.backColor(2, kl::Numara), kl::dolduruldu());

        // Unused booklets stop the run until corrected.
        k.kutular.expect(kutu(QStringLiteral("Sınav kullanılmayan kitapçığa sahip öğrenci bilgisi bulundu."), QStringLiteral("Dikkat")));
        tikla(&w, QStringLiteral("Command10"));
        QCOMPARE(liste.activeRow(), 8);
        hucreyeYaz(gorunum, 8, kl::Kitapcik, QStringLiteral("A"));
        hucreyeYaz(gorunum, 10, kl::Kitapcik, QStringLiteral("B"));

        k.sql(QStringLiteral("update SabitBilgiler set Sb_SinavTar = '02.02.2020'"));
        k.kutular.expect(kutu(QStringLiteral("İşleme devam ederseniz eski çevrim silinecektir."), QStringLiteral("Dikkat !"), Answer::Yes));
        tikla(&w, QStringLiteral("Command10"));
        QVERIFY(gorunur(&w, QStringLiteral("frmsonuc")));
        QVERIFY(!kontrol(&w, QStringLiteral("Command10"))->isEnabled());
        QCOMPARE(kontrol<QLineEdit>(&w, QStringLiteral("txtokunan"))->text(), QStringLiteral("29"));
        QCOMPARE(k.deger(QStringLiteral("select count(*) from cevrim where cev_sinavno = 1")).toInt(), 29);
        QCOMPARE(k.deger(QStringLiteral("select cev_ogradsoyad from cevrim where cev_ogrno = 78")).toString(),
                 QStringLiteral("AYŞE İNCE"));
        QVERIFY(SprDegerBul(w.spr_kontrol(), QStringLiteral("950"), 1, 0) > 0);
        QCOMPARE(k.deger(QStringLiteral("select count(*) from OgrenciCevaplari")).toInt(), 29);
        // Every scored student is stored with the rank its score earns over the whole run:
        // one more than the number of students who scored higher.
        QVERIFY(k.deger(QStringLiteral("select count(*) from cevrim where cev_sinavno = 1 and Toplampuan > 0")).toInt() > 0);
        QCOMPARE(k.deger(QStringLiteral(
                             "select count(*) from cevrim c where c.cev_sinavno = 1 and c.Toplampuan > 0 and "
                             "c.cev_der_top <> 1 + (select count(*) from cevrim d where d.cev_sinavno = 1 "
                             "and d.Toplampuan > c.Toplampuan)"))
                     .toInt(),
                 0);
        // Booklets typed in lower case are stored as the keys name them.
        QCOMPARE(k.deger(QStringLiteral("select count(*) from cevrim where unicode(kitapcinsi) between 97 and 100")).toInt(), 0);
        QCOMPARE(k.deger(QStringLiteral("select Sb_SinavTar from SabitBilgiler")).toString(), QStringLiteral("01.10.2026"));
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!gorunur(&w, QStringLiteral("frmsonuc")));
        QVERIFY(gorunur(&w, QStringLiteral("frmdevam")));
    }

    // A student number corrected in the control list is read as every typed whole number is: a
    // dot that groups three digits is a thousands separator, any other mark a fraction. The paper
    // is stored under the number typed, or the run is refused with the row and the number named
    // and nothing stored; never rounded onto another student, never dropped without a word.
    void correctedNumberStoredAsTypedOrRefused_data()
    {
        QTest::addColumn<QString>("numara");
        QTest::addColumn<QString>("red");      // empty: stored as `kayitli`
        QTest::addColumn<int>("kayitli");
        // The number is marked when typed; the run names it with the mark.
        const QString kesir = QStringLiteral("Düzeltilmemiş öğrenci numarası bulundu.\r\n5. satır: Öğrenci numarası \"%1\" "
                                             "bir tam sayı değil.");
        QTest::newRow("decimal comma") << "77,5" << kesir.arg(QStringLiteral("77,5")) << 0;
        QTest::newRow("whole with a comma") << "78,0" << kesir.arg(QStringLiteral("78,0")) << 0;
        QTest::newRow("decimal dot") << "2.5" << kesir.arg(QStringLiteral("2.5")) << 0;
        QTest::newRow("past the range")
            << "9999999999"
            << QStringLiteral("Düzeltilmemiş öğrenci numarası bulundu.\r\n5. satır: Öğrenci numarası \"9999999999\" 0 ile "
                              "2147483647 arasında olmalıdır.")
            << 0;
        QTest::newRow("thousands") << "1.234" << QString() << 1234;
        QTest::newRow("grouped thousands") << "78.000" << QString() << 78000;
    }
    void correctedNumberStoredAsTypedOrRefused()
    {
        QFETCH(QString, numara);
        QFETCH(QString, red);
        QFETCH(int, kayitli);
        OptikTestKoku k;
        veriKlasoru(k);
        k.standartHarita();
        frm_Newcevrim w;
        cevrimPaneli(w);
        tikla(&w, QStringLiteral("Cevir"));
        GridTable& liste = w.spr_ilk();
        auto* gorunum = kontrol<GridView>(&w, QStringLiteral("spr_ilk"));
        // The list put right as the conversion test does: the empty line deleted, the faulty
        // numbers given, the unused booklets corrected.
        k.kutular.expect(kutu(QStringLiteral("12. satırdaki öğrenci bilgisi silinecek"), QStringLiteral("Dikkat!"), Answer::Yes));
        hucreyeSagTikla(gorunum, 12, kl::AdSoyad);
        tikla(&w, QStringLiteral("Command18"));
        auto* basla = kontrol<QLineEdit>(&w, QStringLiteral("TxtBasla"));
        QTest::keyClicks(basla, QStringLiteral("900"));
        QTest::keyClick(basla, Qt::Key_Return);
        tikla(&w, QStringLiteral("Command12"));
        QTest::keyClicks(basla, QStringLiteral("950"));
        QTest::keyClick(basla, Qt::Key_Return);
        hucreyeYaz(gorunum, 8, kl::Kitapcik, QStringLiteral("A"));
        hucreyeYaz(gorunum, 10, kl::Kitapcik, QStringLiteral("B"));
        QCOMPARE(liste.cellText(5, kl::Numara), QStringLiteral("00077"));
        const QString ad = liste.cellText(5, kl::AdSoyad).trimmed();
        k.dogrula();

        hucreyeYaz(gorunum, 5, kl::Numara, numara);
        const QString cevrim = QStringLiteral("select count(*) from cevrim where cev_sinavno = 1");
        const int once = k.deger(cevrim).toInt();
        if (red.isEmpty())
            k.kutular.expect(kutu(QStringLiteral("İşleme devam ederseniz eski çevrim silinecektir."), QStringLiteral("Dikkat !"),
                                  Answer::Yes));
        else
            k.kutular.expect(kutu(red, QStringLiteral("Dikkat")));
        tikla(&w, QStringLiteral("Command10"));
        k.dogrula();
        if (!red.isEmpty()) {
            QCOMPARE(k.deger(cevrim).toInt(), once);
            QVERIFY(kontrol(&w, QStringLiteral("Command10"))->isEnabled());
            QCOMPARE(liste.cellText(5, kl::Numara), numara);
            return;
        }
        // Every paper of the list is stored, the corrected one under the number typed.
        QCOMPARE(liste.maxRows(), 29);
        QCOMPARE(k.deger(cevrim).toInt(), 29);
        QCOMPARE(k.deger(QStringLiteral("select count(*) from OgrenciCevaplari")).toInt(), 29);
        QCOMPARE(k.deger(QStringLiteral("select cev_ogradsoyad from cevrim where cev_ogrno = ?"), {kayitli}).toString().trimmed(), ad);
        QCOMPARE(k.deger(QStringLiteral("select count(*) from cevrim where cev_ogrno = 77")).toInt(), 0);
    }

    // A Windows-1254 file with one line saved as UTF-8: each line is read in its own encoding.
    void mixedEncodingFileConverted()
    {
        OptikTestKoku k;
        veriKlasoru(k);
        k.standartHarita();
        // Name in columns 1-22, class 9, branch A, booklet A, number in columns 36-40.
        const auto satir = [](const QString& ad, const QString& no) {
            return ad.leftJustified(22, u' ') + QStringLiteral("9A1A") + QString(9, u' ') + no;
        };
        QFile dosya(k.ornekDosya());
        QVERIFY(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dosya.write(QByteArray("\xde" "EN \xd6Z") + satir(QString(), QStringLiteral("00001")).mid(6).toLatin1() + "\r\n");
        dosya.write(satir(QStringLiteral("İSMAİL ÖZGÜR"), QStringLiteral("00002")).toUtf8() + "\r\n");
        dosya.write(QByteArray("\xc7" "A\xd0" "RI") + satir(QString(), QStringLiteral("00003")).mid(5).toLatin1() + "\r\n");
        dosya.close();
        frm_Newcevrim w;
        cevrimPaneli(w);
        tikla(&w, QStringLiteral("Cevir"));
        GridTable& liste = w.spr_ilk();
        QCOMPARE(liste.maxRows(), 3);
        QCOMPARE(sutunMetinleri(liste, kl::AdSoyad),
                 (QStringList{QStringLiteral("ŞEN ÖZ"), QStringLiteral("İSMAİL ÖZGÜR"), QStringLiteral("ÇAĞRI")}));
        QCOMPARE(numaralar(liste), QStringLiteral("00001,00002,00003"));
    }

    // A line's student number is read one way on every path, as every typed whole number is:
    // "1.000" is student 1000 in the list, in the course-program lookup and in what is stored; a
    // number that is not a whole number ("1e3", "12,5") is no student's, and its line is marked
    // faulty and refused when the list is stored.
    void dataFileNumbersReadOneWay()
    {
        OptikTestKoku k;
        veriKlasoru(k);
        k.standartHarita();
        const QString cinsi = QStringLiteral("ANADOLU ve FEN LİSESİ");
        k.dersane({{1, QStringLiteral("Bir"), QStringLiteral("Birinci"), "10F", cinsi, "", "", ""},
                   {12, QStringLiteral("On"), QStringLiteral("İki"), "10F", cinsi, "", "", ""},
                   {1000, QStringLiteral("Bin"), QStringLiteral("Bininci"), "11A", cinsi, "", "", ""}});
        const auto satir = [](const QString& no) {
            return QString(22, u' ') + QStringLiteral("9A1A") + QString(9, u' ') + no.rightJustified(5, u' ');
        };
        QFile dosya(k.ornekDosya());
        QVERIFY(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const char* no : {"1.000", "1e3", "12,5", "00012"})
            dosya.write(satir(QString::fromLatin1(no)).toLatin1() + "\r\n");
        dosya.close();
        frm_Newcevrim w;
        cevrimPaneli(w);
        isaretiAyarla(kontrol<QCheckBox>(&w, QStringLiteral("chk_DersanedenGetir")), true);
        tikla(&w, QStringLiteral("Cevir"));
        GridTable& liste = w.spr_ilk();
        QCOMPARE(liste.maxRows(), 4);
        QCOMPARE(numaralar(liste), QStringLiteral("1.000,1e3,12,5,00012"));
        QCOMPARE(sutunMetinleri(liste, kl::AdSoyad),
                 (QStringList{QStringLiteral("Bin Bininci"), QString(), QString(), QStringLiteral("On İki")}));
        QCOMPARE(liste.backColor(1, kl::Numara), kl::beyaz());
        QCOMPARE(liste.backColor(2, kl::Numara), kl::hatali());
        QCOMPARE(liste.backColor(3, kl::Numara), kl::hatali());
        QCOMPARE(liste.backColor(4, kl::Numara), kl::beyaz());

        // Stored, the list is refused at its first number that is no student's; nothing is stored.
        const QString cevrim = QStringLiteral("select count(*) from cevrim where cev_sinavno = 1");
        const int once = k.deger(cevrim).toInt();
        k.kutular.expect(kutu(QStringLiteral("Öğrenci numarası \"1e3\" bir tam sayı değil."), QStringLiteral("Dikkat")));
        tikla(&w, QStringLiteral("Command10"));
        k.dogrula();
        QCOMPARE(k.deger(cevrim).toInt(), once);
    }

    // The course program's students found for a row sort by number as numbers (the first click
    // sorts from the highest).
    void courseProgramNumbersSortAsNumbers()
    {
        OptikTestKoku k;
        veriKlasoru(k);
        k.standartHarita();
        const QString cinsi = QStringLiteral("ANADOLU ve FEN LİSESİ");
        k.dersane({{5, QStringLiteral("Ayşe"), "Zor", "10F", cinsi, "", "", ""},
                   {120, QStringLiteral("Ayşe"), "Kar", "10F", cinsi, "", "", ""},
                   {40, QStringLiteral("Ayşe"), QStringLiteral("Arı"), "11A", cinsi, "", "", ""}});
        frm_Newcevrim w;
        cevrimPaneli(w);
        tikla(&w, QStringLiteral("Cevir"));
        hucreyeGel(kontrol<GridView>(&w, QStringLiteral("spr_ilk")), 6, 1);
        QTest::keyClick(kontrol<GridView>(&w, QStringLiteral("spr_ilk")), Qt::Key_F10, Qt::AltModifier);
        QVERIFY(gorunur(&w, QStringLiteral("Frame6")));
        auto* gorunum = kontrol<GridView>(&w, QStringLiteral("sprogr"));
        QCOMPARE(gorunum->table()->maxRows(), 3);
        basligaTikla(gorunum, 1);
        QCOMPARE(sutunMetinleri(*gorunum->table(), 1), (QStringList{"120", "40", "5"}));
    }

    void searchSortAndCourseProgramCopy()
    {
        OptikTestKoku k;
        veriKlasoru(k);
        k.standartHarita();
        const QString cinsi = QStringLiteral("ANADOLU ve FEN LİSESİ");
        k.dersane({{301, QStringLiteral("Ayşe"), "Zor", "10F", cinsi, "", "", ""},
                   {302, QStringLiteral("Ayşegül"), QStringLiteral("Arı"), "11A", cinsi, "", "", ""}});
        frm_Newcevrim w;
        cevrimPaneli(w);
        tikla(&w, QStringLiteral("Cevir"));
        GridTable& liste = w.spr_ilk();
        auto* gorunum = kontrol<GridView>(&w, QStringLiteral("spr_ilk"));

        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!gorunur(&w, QStringLiteral("frm_arama")));
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(gorunur(&w, QStringLiteral("frm_arama")));
        QVERIFY(!gorunum->isEnabled());
        auto* ad = kontrol<QLineEdit>(&w, QStringLiteral("txt_arama_ad"));
        kutuyaYaz(ad, QStringLiteral("ş"));
        QCOMPARE(liste.activeRow(), 13);
        kutuyaYaz(ad, QStringLiteral("a"));
        QCOMPARE(liste.activeRow(), 1);
        tikla(&w, QStringLiteral("Command8"));
        QCOMPARE(liste.activeRow(), 3);
        k.kutular.expect(kutu(QStringLiteral("Kayıt bulunamadı.."), QStringLiteral("Dikkat!")));
        kutuyaYaz(ad, QStringLiteral("zz"));
        tikla(&w, QStringLiteral("Command9"));
        QVERIFY(gorunum->isEnabled());

        // F10 opens the course-program search on the active row's first name.
        hucreyeGel(gorunum, 6, 1);
        QTest::keyClick(gorunum, Qt::Key_F10, Qt::AltModifier);
        QVERIFY(gorunur(&w, QStringLiteral("Frame6")));
        QVERIFY(!kontrol(&w, QStringLiteral("Command10"))->isEnabled());
        auto* ogrenciGorunumu = kontrol<GridView>(&w, QStringLiteral("sprogr"));
        GridTable& ogrenciler = *ogrenciGorunumu->table();
        QCOMPARE(ogrenciler.maxRows(), 2);
        QCOMPARE(ogrenciler.cellText(1, 3), QStringLiteral("Arı"));
        basligaTikla(ogrenciGorunumu, 3);
        QCOMPARE(ogrenciler.cellText(1, 3), QStringLiteral("Zor"));
        k.kutular.expect(kutu(QStringLiteral("Ayşe Zor'un bilgilerini 6.satıra kopyalamak"), QStringLiteral("Dikkat!"), Answer::Yes));
        hucreyeCiftTikla(ogrenciGorunumu, 1, 1);
        QCOMPARE(liste.cellText(6, kl::Numara) + liste.cellText(6, kl::Sinif) + liste.cellText(6, kl::AdSoyad),
                 QStringLiteral("30110FAyşe Zor"));
        QCOMPARE(liste.backColor(6, kl::Sube), kl::dolduruldu());
        tikla(&w, QStringLiteral("Command14"));
        QVERIFY(kontrol(&w, QStringLiteral("Command10"))->isEnabled());

        // A header click sorts the rows by that column, each row keeping its cells.
        basligaTikla(gorunum, kl::AdSoyad);
        QCOMPARE(liste.cellText(1, kl::AdSoyad), QString());
        QCOMPARE(liste.cellText(4, kl::AdSoyad), QStringLiteral("AHMET YILMAZ"));
        QCOMPARE(liste.cellText(4, kl::Numara), QStringLiteral("00012"));
    }

    // A data file of three students in booklet A, 301 to 303, remembered as the data folder;
    // their Türkçe answers as given (20 characters each, all right by default).
    static void ucOgrenci(OptikTestKoku& k, const QStringList& cevaplar = QStringList(3, QStringLiteral("BCDEABCDEABCDEABCDEA")))
    {
        k.standartHarita();
        QDir().mkpath(k.kok.yol(QStringLiteral("optik")));
        QFile veri(k.kok.yol(QStringLiteral("optik/ornek.dat")));
        if (!veri.open(QIODevice::WriteOnly))
            qFatal("cannot write the data file");
        const char* adlar[] = {"ALI KAYA", "VELI CAN", "EFE TAN"};
        for (int i = 0; i < 3; ++i)
            veri.write(QByteArray(adlar[i]).leftJustified(22, ' ') + "9A1A" + QByteArray(9, ' ')
                       + QByteArray::number(301 + i).rightJustified(5, '0') + QByteArray(22, ' ')
                       + cevaplar.at(i).toLatin1() + "\r\n");
        veri.close();
        ayarYaz(k.kok.yol(QStringLiteral("optikdata.ini")), QStringLiteral("OPTIK"), QStringLiteral("yol"),
                  k.kok.yol(QStringLiteral("optik")));
        ayarYaz(k.kok.yol(QStringLiteral("optikdata.ini")), QStringLiteral("OPTIK"), QStringLiteral("data"),
                  QStringLiteral("*.DAT"));
    }

    // Three students read; the linked course-management program knows 301 and 302 by number,
    // 304 but not 303. Gives the program's database.
    static QString bagliProgramliSinav(OptikTestKoku& k)
    {
        ucOgrenci(k);
        const QString cinsi = QStringLiteral("ANADOLU ve FEN LİSESİ");
        k.dersane({{301, "ALI", "KAYA", "9A", cinsi}, {302, QStringLiteral("VELİ"), "CAN", "9A", cinsi},
                   {304, "EFE", "TAN", "9A", cinsi}});
        const QString dosya = ctx().DersaneYolu + QStringLiteral("/dersane.mdb");
        bagli::BagliVeritabaniKurucu::ekle(dosya).notlar();
        ctx().DersaneSinavNo = 8;
        return dosya;
    }

    static QStringList yazilanlar(const QString& dosya)
    {
        QStringList s;
        for (const QVariantMap& n : bagli::BagliVeritabaniKurucu::oku(dosya, QStringLiteral("Notlar"), QStringLiteral("N_Ogr_Numarasi")))
            s << n.value(QStringLiteral("N_Ogr_Numarasi")).toString() + QLatin1Char(' ') + n.value(QStringLiteral("N_Ogr_Ad")).toString();
        return s;
    }

    // Converts and evaluates as the user does, the old conversion deleted.
    static void cevirVeDegerlendir(OptikTestKoku& k, frm_Newcevrim& w)
    {
        cevrimPaneli(w);
        tikla(&w, QStringLiteral("Cevir"));
        k.kutular.expect(kutu(QStringLiteral("İşleme devam ederseniz eski çevrim silinecektir."), QStringLiteral("Dikkat !"), Answer::Yes));
        tikla(&w, QStringLiteral("Command10"));
    }

    // The key stopped fitting after the conversion: the evaluation names the places and stores
    // nothing, the earlier results included.
    void evaluationRefusesPlacesThatDoNotFit()
    {
        OptikTestKoku k;
        bagliProgramliSinav(k);
        k.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno) values (1, 44)"));
        k.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap) values (44, 'ABC')"));
        frm_Newcevrim w;
        cevrimPaneli(w, false);
        k.kutular.expect(kutu(QStringLiteral("seçeneğini İŞARETLEMEDİNİZ."), QStringLiteral("Dikkat!!!"), Answer::Yes));
        tikla(&w, QStringLiteral("Cevir"));
        QCOMPARE(w.spr_ilk().maxRows(), 3);
        turkceKisaldi(k);
        QString uymayanlar;
        for (int q = 1; q <= 5; ++q)
            uymayanlar += QStringLiteral("Türkçe, B kitapçığı, %1. soru: sırası %2, 1 ile 15 arasında olmalıdır.\r\n")
                              .arg(q)
                              .arg(21 - q);
        k.kutular.expect(kutu(uymayanlar + QStringLiteral("Cevap anahtarı düzeltilmeden değerlendirme yapılamaz."),
                              QStringLiteral("Dikkat")));
        tikla(&w, QStringLiteral("Command10"));
        QVERIFY(!gorunur(&w, QStringLiteral("frmsonuc")));
        QCOMPARE(k.deger(QStringLiteral("select group_concat(cev_ogrno) from cevrim")).toString(), QStringLiteral("44"));
        QCOMPARE(k.deger(QStringLiteral("select group_concat(ogr_numara) from OgrenciCevaplari")).toString(),
                 QStringLiteral("44"));
    }

    // An evaluation whose store fails leaves the window usable with the list as the user left it,
    // corrections included, and the earlier conversion stored; pressed again once the cause is
    // gone, the same list is evaluated and stored.
    void failedEvaluationKeepsTheList_data()
    {
        QTest::addColumn<bool>("tutulan");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("another program holds the exam's database")
            << true
            << "Sınavın veritabanı başka bir program tarafından kullanılıyor. Sınavın sonuçları kaydedilmedi."
            << "Dikkat";
        // The list has been ranked and reordered by then.
        QTest::newRow("the ranks cannot be written") << false << "Rutin Adi      : CevaplariDegerlendir" << "Genel HATA";
    }
    void failedEvaluationKeepsTheList()
    {
        QFETCH(bool, tutulan);
        QFETCH(QString, mesaj);
        QFETCH(QString, baslik);
        OptikTestKoku k;
        ucOgrenci(k, {QString(20, u' '), QStringLiteral("BCDEABCDEA") + QString(10, u' '), QStringLiteral("BCDEABCDEABCDEABCDEA")});
        frm_Newcevrim w;
        cevrimPaneli(w);
        tikla(&w, QStringLiteral("Cevir"));
        // A student stored since the conversion began.
        k.ogrenciEkle(1, 44, QStringLiteral("ESKİ ÇEVRİM"), QStringLiteral("9A"));
        GridTable& liste = w.spr_ilk();
        auto* gorunum = kontrol<GridView>(&w, QStringLiteral("spr_ilk"));
        hucreyeYaz(gorunum, 2, kl::AdSoyad, QStringLiteral("VELİ CANER"));
        QStringList satirlar;
        for (int c = 1; c <= kl::SutunSayisi; ++c)
            satirlar << sutunMetinleri(liste, c).join(u'|');
        const QString yazilan = satirlar.join(u'\n');

        std::optional<TutulanVeritabani> tutan;
        if (tutulan)
            tutan.emplace(k.sinav);
        else
            k.sql(QStringLiteral("create trigger siraYazilamaz before update of cev_der_top on cevrim "
                                 "begin select raise(abort, 'sira yazilamadi'); end"));
        k.kutular.expect(kutu(QStringLiteral("İşleme devam ederseniz eski çevrim silinecektir."), QStringLiteral("Dikkat !"), Answer::Yes));
        k.kutular.expect(kutu(mesaj, baslik));
        tikla(&w, QStringLiteral("Command10"));
        k.dogrula();
        tutan.reset();

        satirlar.clear();
        for (int c = 1; c <= kl::SutunSayisi; ++c)
            satirlar << sutunMetinleri(liste, c).join(u'|');
        QCOMPARE(satirlar.join(u'\n'), yazilan);
        QVERIFY(gorunur(&w, QStringLiteral("frmdevam")));
        QVERIFY(!gorunur(&w, QStringLiteral("frmsonuc")));
        QVERIFY(kontrol(&w, QStringLiteral("Command11"))->isEnabled());
        QVERIFY(kontrol(&w, QStringLiteral("spr_ilk"))->isEnabled());
        QCOMPARE(k.deger(QStringLiteral("select group_concat(cev_ogrno) from cevrim")).toString(), QStringLiteral("44"));
        QCOMPARE(k.deger(QStringLiteral("select group_concat(ogr_numara) from OgrenciCevaplari")).toString(), QStringLiteral("44"));

        k.sql(QStringLiteral("drop trigger if exists siraYazilamaz"));
        k.kutular.expect(kutu(QStringLiteral("İşleme devam ederseniz eski çevrim silinecektir."), QStringLiteral("Dikkat !"), Answer::Yes));
        tikla(&w, QStringLiteral("Command10"));
        QVERIFY(gorunur(&w, QStringLiteral("frmsonuc")));
        QCOMPARE(k.deger(QStringLiteral("select group_concat(cev_ogrno || ' ' || cev_ogradsoyad, ', ') from "
                                        "(select * from cevrim order by cev_ogrno)")).toString(),
                 QStringLiteral("301 ALI KAYA, 302 VELİ CANER, 303 EFE TAN"));
    }

    // With the delete option ticked, the old conversion goes only with the store that replaces
    // it: another program holding the exam's database at the start or at the store leaves every
    // stored result and answer sheet in place, and the start says nothing.
    void heldDatabaseKeepsTheOldConversion_data()
    {
        QTest::addColumn<bool>("basindanTutulan");
        QTest::newRow("held from the start") << true;
        QTest::newRow("held at the store") << false;
    }
    void heldDatabaseKeepsTheOldConversion()
    {
        QFETCH(bool, basindanTutulan);
        OptikTestKoku k;
        ucOgrenci(k);
        for (int no = 41; no <= 52; ++no) {
            k.ogrenciEkle(1, no, QStringLiteral("ESKİ %1").arg(no), QStringLiteral("9A"));
            k.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap) values (%1, 'ABC')").arg(no));
        }
        const auto satirlar = [&k] {
            return k.deger(QStringLiteral("select group_concat(cev_ogrno) from (select cev_ogrno from cevrim order by 1)")).toString()
                + u'/'
                + k.deger(QStringLiteral("select group_concat(ogr_numara) from (select ogr_numara from OgrenciCevaplari order by 1)"))
                      .toString();
        };
        const QString once = satirlar();
        frm_Newcevrim w;
        cevrimPaneli(w);
        std::optional<TutulanVeritabani> tutan;
        if (basindanTutulan)
            tutan.emplace(k.sinav);
        tikla(&w, QStringLiteral("Cevir"));
        k.dogrula();
        QCOMPARE(w.spr_ilk().maxRows(), 3);
        QCOMPARE(satirlar(), once);
        if (!tutan)
            tutan.emplace(k.sinav);
        k.kutular.expect(kutu(QStringLiteral("İşleme devam ederseniz eski çevrim silinecektir."), QStringLiteral("Dikkat !"), Answer::Yes));
        k.kutular.expect(kutu(QStringLiteral("Sınavın veritabanı başka bir program tarafından kullanılıyor. Sınavın sonuçları kaydedilmedi."),
                              QStringLiteral("Dikkat")));
        tikla(&w, QStringLiteral("Command10"));
        k.dogrula();
        QCOMPARE(satirlar(), once);
        tutan.reset();
        tikla(&w, QStringLiteral("Command11"));
        QCOMPARE(satirlar(), once);
    }

    // The evaluation exports its students to the linked course-management program as it ends;
    // those it cannot match wait in the error list, from which a corrected row is exported.
    void evaluationExportsToTheCourseProgram()
    {
        OptikTestKoku k;
        const QString dosya = bagliProgramliSinav(k);
        frm_Newcevrim w;
        cevirVeDegerlendir(k, w);
        QCOMPARE(yazilanlar(dosya), QStringList{"301 ALI"});
        QVERIFY(gorunur(&w, QStringLiteral("frmhatalar")));
        QCOMPARE(w.sprhatalar().maxRows(), 2);
        QCOMPARE(w.sprhatalar().cellText(1, 31), QStringLiteral("VELİ CAN"));
        QCOMPARE(w.sprhatalar().cellText(2, 31), QStringLiteral("Bu numara kayıtlı değil."));

        hucreyeYaz(kontrol<GridView>(&w, QStringLiteral("sprhatalar")), 2, 2, QStringLiteral("304"));
        hucreyeYaz(kontrol<GridView>(&w, QStringLiteral("sprhatalar")), 2, 31, QStringLiteral("EFE TAN"));
        tikla(&w, QStringLiteral("Command15"));
        QCOMPARE(yazilanlar(dosya), (QStringList{"301 ALI", "302 VELİ", "304 EFE"}));
        QVERIFY(!gorunur(&w, QStringLiteral("frmhatalar")));
        QVERIFY(gorunur(&w, QStringLiteral("frmsonuc")));
    }

    // The error list's export while another program holds the course-management program's
    // database: told in Turkish, nothing written, and the list stays to send its students again.
    void errorListExportWhileTheCourseProgramIsHeld()
    {
        OptikTestKoku k;
        const QString dosya = bagliProgramliSinav(k);
        frm_Newcevrim w;
        cevirVeDegerlendir(k, w);
        QVERIFY(gorunur(&w, QStringLiteral("frmhatalar")));
        hucreyeYaz(kontrol<GridView>(&w, QStringLiteral("sprhatalar")), 2, 2, QStringLiteral("304"));
        hucreyeYaz(kontrol<GridView>(&w, QStringLiteral("sprhatalar")), 2, 31, QStringLiteral("EFE TAN"));
        std::optional<TutulanVeritabani> tutan(std::in_place, dosya);
        k.kutular.expect(kutu(QStringLiteral("Dezizudo programının veritabanı başka bir program tarafından kullanılıyor. "
                                             "Sınav sonuçları kaydedilmedi."),
                              QStringLiteral("Dikkat")));
        tikla(&w, QStringLiteral("Command15"));
        k.dogrula();
        tutan.reset();
        QCOMPARE(yazilanlar(dosya), QStringList{"301 ALI"});
        QVERIFY(gorunur(&w, QStringLiteral("frmhatalar")));
        QCOMPARE(w.sprhatalar().maxRows(), 2);

        tikla(&w, QStringLiteral("Command15"));
        QCOMPARE(yazilanlar(dosya), (QStringList{"301 ALI", "302 VELİ", "304 EFE"}));
        QVERIFY(!gorunur(&w, QStringLiteral("frmhatalar")));
    }
};

QTEST_MAIN(TestFrmNewcevrim)
#include "tst_frm_Newcevrim.moc"
