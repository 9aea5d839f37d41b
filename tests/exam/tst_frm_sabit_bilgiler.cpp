#include "ExamTestRoot.h"

#include "core/ExamCatalogue.h"
#include "core/ExamRecords.h"
#include "core/IkiVeritabaniIslemi.h"
#include "exam/YarimKalanSinavIslemleri.h"
#include "exam/frm_sabit_bilgiler.h"
#include "platform/fs/DiskSteps.h"
#include "platform/db/PairJournal.h"
#include "support/DoluDisk.h"
#include "support/TutulanVeritabani.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <optional>

class tst_frm_sabit_bilgiler : public QObject {
    Q_OBJECT

    // Exams 1, 2 and 3 of 2026 (active 3) and exam 1 of 2027 (active 1).
    static void sinavlar(ExamTestRoot& kok)
    {
        for (int no : {1, 2, 3})
            kok.sinavEkle(QStringLiteral("2026"), no);
        kok.sinavEkle(QStringLiteral("2027"), 1);
        kok.yilSatiri(QStringLiteral("2026"), 3);
        kok.yilSatiri(QStringLiteral("2027"), 1);
        SinavKatalogunuYukle();
    }

    static void sinavSec(QWidget* p, const QString& no)
    {
        secenekSec(kontrol<QComboBox>(p, QStringLiteral("cmbSinavNo")), no);
    }

private slots:
    void acilistaYilinAktifSinaviGosterilir()
    {
        ExamTestRoot kok;
        sinavlar(kok);
        frm_sabit_bilgiler p;
        QCOMPARE(ogeler(&p, QStringLiteral("cmbYil")), (QStringList{"2026-2027", "2027-2028"}));
        QCOMPARE(ogeler(&p, QStringLiteral("cmbSinavNo")), (QStringList{"1", "2", "3"}));
        QCOMPARE(kontrol<QLineEdit>(&p, QStringLiteral("txtSinavNo"))->text(), QStringLiteral("3"));
        QCOMPARE(kontrol<QLineEdit>(&p, QStringLiteral("Text1(0)"))->text(), QStringLiteral("Deneme Koleji"));
        QCOMPARE(kontrol<QLineEdit>(&p, QStringLiteral("mskSinavTarihi"))->displayText(), QStringLiteral("01.10.2026"));
        // The list shows the form the exam holds (a topic-scan exam here).
        QCOMPARE(kontrol<QComboBox>(&p, QStringLiteral("cmbSinavSekli"))->currentIndex(), 1);
        QVERIFY(!kontrol<QCheckBox>(&p, QStringLiteral("Chk_Kitapcik(2)"))->isChecked());
        QCOMPARE(ctx().AktifSinavNo, 3);
        QVERIFY(!p.DegisiklikVar);
        kok.dogrula();
    }

    void kayitHerKaydiGunceller()
    {
        ExamTestRoot kok;
        sinavlar(kok);
        const QString sinav2 = kok.sinav(QStringLiteral("2026"), 2);
        for (int eski : {2, 7})
            kok.sql(sinav2, QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno) values (?, ?)"), {eski, eski * 10});
        kok.sql(kok.startup(), QStringLiteral("delete from Sinavlar where SinavNo = 2 and SinavYil = 2026"));
        KttIniYaz(QStringLiteral("TAVANAYAKLAS"), QStringLiteral("2_TURKCE"), QStringLiteral("45"));
        frm_sabit_bilgiler p;
        p.show();
        sinavSec(&p, QStringLiteral("2"));
        yaz(&p, QStringLiteral("Text1(0)"), QStringLiteral(" Yeni Kurum "));
        yaz(&p, QStringLiteral("Text1(7)"), QStringLiteral("Güz Denemesi"));
        yaz(&p, QStringLiteral("Text1(8)"), QString());  // empty: none; a text that is no whole number is refused
        yaz(&p, QStringLiteral("mskSinavTarihi"), QStringLiteral("05.11.2026"));
        isaretiAyarla(kontrol<QCheckBox>(&p, QStringLiteral("chEskiKonu")), true);
        kok.kutular.expect(dikkat(QStringLiteral("Kayıt işlemi başarıyla gerçekleşti.")));
        tikla(&p, QStringLiteral("cmdKaydet"));
        kok.dogrula();

        QCOMPARE(kok.startupDegeri(QStringLiteral("select Sb_SinavNo from SabitBilgiler where Sb_Yil='2026'")).toInt(), 2);
        QCOMPARE(kok.startupDegeri(QStringLiteral("select Sb_OkulIsim from SabitBilgiler where Sb_Yil='2026'")),
                 QVariant(QStringLiteral("Yeni Kurum")));
        QVERIFY(kok.startupDegeri(QStringLiteral("select EskiKonulariCagar from SabitBilgiler where Sb_Yil='2026'")).toInt() != 0);
        QCOMPARE(kok.startupDegeri(QStringLiteral("select SinavAck from Sinavlar where SinavYil=2026 and SinavNo=2")),
                 QVariant(QStringLiteral("Güz Denemesi")));
        QCOMPARE(kok.tekDeger(sinav2, QStringLiteral("select Sb_SinavNetDegeri from SabitBilgiler")).toInt(), 0);
        QCOMPARE(kok.tekDeger(sinav2, QStringLiteral("select Sb_SinavTar from SabitBilgiler")), QVariant("05.11.2026"));
        QCOMPARE(kok.tekDeger(sinav2, QStringLiteral("select count(*) from cevrim where cev_sinavno = 2")).toInt(), 2);
        QCOMPARE(KttIniOku(QStringLiteral("TAVANAYAKLAS"), QStringLiteral("2_TURKCE")), QStringLiteral("45"));
        QCOMPARE(KttIniOku(QStringLiteral("TAVANAYAKLAS"), QStringLiteral("2_SOSYAL")), QStringLiteral("25"));
        QVERIFY(KttIniOku(QStringLiteral("TAVANAYAKLAS"), QStringLiteral("2_YABANCIDIL")).isEmpty());
        QCOMPARE(SinavTarihiOku(2, false, QStringLiteral("2026")), QStringLiteral("05.11.2026"));
        QVERIFY(!p.DegisiklikVar);
        QVERIFY(!ctx().StartupDbAcik && !ctx().SinavDbAcik);
    }

    // Stored results were scored by the settings of their evaluation: a save that changes the rule
    // of wrongs of an exam holding evaluated students asks for the recalculation, on the way out too;
    // a save that leaves the scoring settings, or of an exam without results, does not.
    void puanlamaDegisinceHesaplamaIstenir_data()
    {
        QTest::addColumn<QString>("yanlis");
        QTest::addColumn<bool>("degerlendirilmis");
        QTest::addColumn<bool>("cikarken");
        QTest::addColumn<bool>("istenir");
        QTest::newRow("kural değişti") << "3" << true << false << true;
        QTest::newRow("kural değişti, çıkarken") << "3" << true << true << true;
        QTest::newRow("kural aynı") << "4" << true << false << false;
        QTest::newRow("sonuç yok") << "3" << false << false << false;
    }
    void puanlamaDegisinceHesaplamaIstenir()
    {
        QFETCH(QString, yanlis);
        QFETCH(bool, degerlendirilmis);
        QFETCH(bool, cikarken);
        QFETCH(bool, istenir);
        ExamTestRoot kok;
        sinavlar(kok);
        const QString sinav3 = kok.sinav(QStringLiteral("2026"), 3);
        kok.sql(sinav3, QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, KTTPuan) values (3, 1, ?)"),
                {degerlendirilmis ? QVariant(62.5) : QVariant()});
        frm_sabit_bilgiler p;
        p.show();
        yaz(&p, QStringLiteral("Text1(0)"), QStringLiteral("Başka Kurum"));
        yaz(&p, QStringLiteral("Text1(8)"), yanlis);
        const QString istek = QStringLiteral("Hesaplama işlemini tekrar yapınız.");
        const auto tam = [](const QString& metin) {
            return ExpectedBox{.textContains = metin, .title = QStringLiteral("Dikkat"),
                               .whileShown = [metin](const BoxRequest& r) { QCOMPARE(r.text, metin); }};
        };
        if (cikarken) {
            kok.kutular.expect(dikkat(QStringLiteral("kaydetmeden çıkmak üzeresiniz"), Answer::Yes)).expect(tam(istek));
            tikla(&p, QStringLiteral("cmdCikis"));
        } else {
            const QString basari = QStringLiteral("Kayıt işlemi başarıyla gerçekleşti.");
            kok.kutular.expect(tam(istenir ? basari + QStringLiteral("\r\n") + istek : basari));
            tikla(&p, QStringLiteral("cmdKaydet"));
        }
        kok.dogrula();
        QCOMPARE(kok.tekDeger(sinav3, QStringLiteral("select Sb_SinavNetDegeri from SabitBilgiler")).toInt(), yanlis.toInt());
    }

    // The settings saved while a settings file cannot be written, or while the journal of the two
    // databases cannot be removed: the box tells what was saved and names the file, no success
    // box follows, and the next start leaves the catalogue, the exam and every settings entry as
    // a save that met no failure.
    void yazilamayanDosyaBasariDedirtmez_data()
    {
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("mesaj");
        const QString ayar = QStringLiteral("Sınavın sabit bilgileri veritabanlarına kaydedildi, ancak");
        QTest::newRow("KTT.ini") << QStringLiteral("write") << QStringLiteral("KTT.ini") << ayar;
        QTest::newRow("SINAVACIKLAMASI.ini") << QStringLiteral("write") << QStringLiteral("SINAVACIKLAMASI.ini") << ayar;
        QTest::newRow("snvtar.ini") << QStringLiteral("write") << QStringLiteral("snvtar.ini") << ayar;
        QTest::newRow("journal") << QStringLiteral("remove") << QStringLiteral("Startup.mdb-pair")
                                 << QStringLiteral("Sınavın sabit bilgileri kaydedildi, ancak değişikliğin günlüğü");
    }
    void yazilamayanDosyaBasariDedirtmez()
    {
        QFETCH(QString, islem);
        QFETCH(QString, dosya);
        QFETCH(QString, mesaj);
        ExamTestRoot kok;
        sinavlar(kok);
        {
            frm_sabit_bilgiler p;
            p.show();
            yaz(&p, QStringLiteral("Text1(7)"), QStringLiteral("Güz Denemesi"));
            yaz(&p, QStringLiteral("mskSinavTarihi"), QStringLiteral("05.11.2026"));
            DiskSteps::setFailure([&](const QString& adim, const QString& yol) {
                return adim == islem && yol.endsWith(QLatin1Char('/') + dosya);
            });
            kok.kutular.expect({.textContains = mesaj, .title = QStringLiteral("Dikkat")});
            tikla(&p, QStringLiteral("cmdKaydet"));
            DiskSteps::setFailure({});
            kok.dogrula();
            QVERIFY(kok.kutular.boxes().last().text.contains(dosya));
            // A settings file not written keeps the mark; a journal left does not stop the save.
            QCOMPARE(QFile::exists(kok.yol(QStringLiteral("Data/2026/3/Ayarlar.yarim"))), islem == QLatin1String("write"));
            QVERIFY(p.DegisiklikVar);
        }

        // The next start.
        YarimKalanIkiVeritabaniIslemleriniTamamla(kok.dir.path());
        YarimKalanSinavIslemleriniTamamla();
        kok.dogrula();
        QVERIFY(!QFile::exists(kok.yol(QStringLiteral("Data/2026/3/Ayarlar.yarim"))));
        QVERIFY(!db::PairJournal::pending(kok.startup()));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select SinavAck from Sinavlar where SinavYil=2026 and SinavNo=3")),
                 QVariant(QStringLiteral("Güz Denemesi")));
        QCOMPARE(kok.tekDeger(kok.sinav(QStringLiteral("2026"), 3), QStringLiteral("select Sb_SinavTar from SabitBilgiler")),
                 QVariant("05.11.2026"));
        QVERIFY(KttSinaviMi(3));
        QCOMPARE(SinavAciklamasiOku(3, QStringLiteral("2026")), QStringLiteral("Güz Denemesi"));
        QCOMPARE(SinavTarihiOku(3, false, QStringLiteral("2026")), QStringLiteral("05.11.2026"));
    }

    // Another program holds one of the two databases (the exam's for writing, or the program's,
    // in rollback-journal mode, for reading): the settings land on neither, the message names the
    // held database in Turkish, and the window stays with its changes.
    void tutulanVeritabaniHicbirineYazilmaz_data()
    {
        QTest::addColumn<bool>("sinavda");
        QTest::newRow("the exam's database") << true;
        QTest::newRow("the program's database") << false;
    }
    void tutulanVeritabaniHicbirineYazilmaz()
    {
        QFETCH(bool, sinavda);
        ExamTestRoot kok;
        sinavlar(kok);
        const QString sinav2 = kok.sinav(QStringLiteral("2026"), 2);
        const auto satirlar = [&] {
            return QStringList{kok.startupDegeri(QStringLiteral("select Sb_SinavNo || Sb_OkulIsim from SabitBilgiler "
                                                                "where Sb_Yil='2026'")).toString(),
                               kok.startupDegeri(QStringLiteral("select SinavAck from Sinavlar where SinavYil=2026 "
                                                                "and SinavNo=2")).toString(),
                               kok.tekDeger(sinav2, QStringLiteral("select Sb_SinavAck || Sb_OkulIsim from SabitBilgiler"))
                                   .toString()};
        };
        frm_sabit_bilgiler p;
        p.show();
        sinavSec(&p, QStringLiteral("2"));
        VeriDosyalariniKapat(TUM_DB);
        const QStringList once = satirlar();
        yaz(&p, QStringLiteral("Text1(0)"), QStringLiteral("Yeni Kurum"));
        yaz(&p, QStringLiteral("Text1(7)"), QStringLiteral("Güz Denemesi"));
        std::optional<TutulanVeritabani> yazan;
        std::optional<OkuyanProgram> okuyan;
        if (sinavda) {
            yazan.emplace(sinav2);
        } else {
            okuyan.emplace(kok.startup());
            QVERIFY(okuyan->geriAlmaGunlugunde());
        }
        kok.kutular.expect(dikkat((sinavda ? QStringLiteral("Sınavın") : QStringLiteral("Programın ana"))
                                  + QStringLiteral(" veritabanı başka bir program tarafından kullanılıyor. Sınavın sabit "
                                                   "bilgileri kaydedilmedi.")));
        tikla(&p, QStringLiteral("cmdKaydet"));
        kok.dogrula();
        yazan.reset();
        okuyan.reset();
        QCOMPARE(satirlar(), once);
        QVERIFY(p.DegisiklikVar);
        QVERIFY(!ctx().StartupDbAcik && !ctx().SinavDbAcik);
    }

    void kayitReddi_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("simge");
        QTest::newRow("yetki yok") << QString() << QString()
                                   << "Programa kaydetme yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz."
                                   << int(Icon::Critical);
        QTest::newRow("kurum boşluk") << "Text1(0)" << "   "
                                      << "Kurum ismini doldurmadan sınav bilgilerinizi kaydedemezsiniz."
                                      << int(Icon::Exclamation);
        QTest::newRow("açıklama boş") << "Text1(7)" << ""
                                      << "Sınav açıklamasını doldurmadan sınav bilgilerinizi kaydedemezsiniz."
                                      << int(Icon::Exclamation);
        QTest::newRow("tarih alt çizgili") << "mskSinavTarihi" << "05.11.20"
                                           << "Lütfen sınav tarih bilgisini eksiksiz ve doğru olarak doldurmanız gerekmektedir."
                                           << int(Icon::Exclamation);
    }
    void kayitReddi()
    {
        QFETCH(QString, alan);
        QFETCH(QString, deger);
        QFETCH(QString, mesaj);
        QFETCH(int, simge);
        ExamTestRoot kok;
        sinavlar(kok);
        frm_sabit_bilgiler p;
        if (alan.isEmpty())
            ctx().YazmaYetkisi = false;
        else
            yaz(&p, alan, deger);
        kok.kutular.expect({.textContains = mesaj, .title = QStringLiteral("Dikkat"), .icon = Icon(simge)});
        tikla(&p, QStringLiteral("cmdKaydet"));
        kok.dogrula();
        QCOMPARE(kok.tekDeger(kok.sinav(QStringLiteral("2026"), 3), QStringLiteral("select Sb_OkulIsim from SabitBilgiler")),
                 QVariant(QStringLiteral("Deneme Koleji")));
    }

    // A save keeps the exam's form and calculation method, also ones the lists do not offer.
    void kayitSinavSekliniKorur_data()
    {
        QTest::addColumn<int>("sekil");
        QTest::addColumn<int>("hesap");
        QTest::addColumn<int>("tavan");
        QTest::newRow("konu tarama, tavanlı") << 1 << 1 << 1;
        QTest::newRow("standart") << 0 << 0 << 0;
        QTest::newRow("DKS") << 2 << 2 << 0;
        QTest::newRow("listede olmayanlar") << 7 << 9 << 1;
    }
    void kayitSinavSekliniKorur()
    {
        QFETCH(int, sekil);
        QFETCH(int, hesap);
        QFETCH(int, tavan);
        ExamTestRoot kok;
        sinavlar(kok);
        const QString sinav3 = kok.sinav(QStringLiteral("2026"), 3);
        kok.sql(sinav3, QStringLiteral("update SabitBilgiler set Sb_SinavSekil = ?, HesaplamaSekli = ?, Sb_KttTavan = ?"),
                {sekil, hesap, tavan});
        frm_sabit_bilgiler p;
        QCOMPARE(kontrol<QComboBox>(&p, QStringLiteral("cmbSinavSekli"))->currentIndex(), sekil <= 3 ? sekil : -1);
        kok.kutular.expect(dikkat(QStringLiteral("Kayıt işlemi başarıyla gerçekleşti.")));
        tikla(&p, QStringLiteral("cmdKaydet"));
        kok.dogrula();
        QCOMPARE(kok.tekDeger(sinav3, QStringLiteral("select Sb_SinavSekil from SabitBilgiler")).toInt(), sekil);
        QCOMPARE(kok.tekDeger(sinav3, QStringLiteral("select HesaplamaSekli from SabitBilgiler")).toInt(), hesap);
        QCOMPARE(kok.tekDeger(sinav3, QStringLiteral("select Sb_KttTavan from SabitBilgiler")).toInt(), tavan);
        QCOMPARE(KttIniOku(QStringLiteral("ACIKLAMA"), QStringLiteral("3")), sekil == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(int(ctx().SinavSekli), sekil);
        QCOMPARE(int(ctx().AktifHesaplamaSekli), hesap);
    }

    // The rule is stored as a 16-bit number: a larger one is refused, not stored as another.
    void kacYanlisSiniriAsilinca()
    {
        ExamTestRoot kok;
        sinavlar(kok);
        frm_sabit_bilgiler p;
        p.show();
        yaz(&p, QStringLiteral("Text1(8)"), QStringLiteral("70000"));
        kok.kutular.expect({.textContains = QStringLiteral("Kaç yanlışın bir doğruyu sildiği bilgisi -32768 ile 32767 "
                                                           "arasında bir sayı olmalıdır."),
                            .title = QStringLiteral("Dikkat"), .icon = Icon::Exclamation});
        tikla(&p, QStringLiteral("cmdKaydet"));
        kok.dogrula();
        QCOMPARE(p.focusWidget(), kontrol<QWidget>(&p, QStringLiteral("Text1(8)")));
        QCOMPARE(kok.tekDeger(kok.sinav(QStringLiteral("2026"), 3), QStringLiteral("select Sb_SinavNetDegeri from SabitBilgiler"))
                     .toInt(),
                 4);
    }

    void cikistaKaydetmeSorusu()
    {
        ExamTestRoot kok;
        sinavlar(kok);
        frm_sabit_bilgiler p;
        p.show();
        isaretiAyarla(kontrol<QCheckBox>(&p, QStringLiteral("Chk_Kitapcik(1)")), false);   // a tick is no change
        QSignalSpy kapandi(&p, &QDialog::finished);
        tikla(&p, QStringLiteral("cmdCikis"));
        QCOMPARE(kapandi.count(), 1);

        frm_sabit_bilgiler q;
        q.show();
        sinavSec(&q, QStringLiteral("1"));
        yaz(&q, QStringLiteral("Text1(0)"), QString());
        kok.kutular.expect(dikkat(QStringLiteral("Şimdi kaydetmek ister misiniz ?"), Answer::Yes));
        kok.kutular.expect(dikkat(QStringLiteral("Kurum ismini doldurmadan")));
        QSignalSpy qKapandi(&q, &QDialog::finished);
        tikla(&q, QStringLiteral("cmdCikis"));
        kok.dogrula();
        QCOMPARE(qKapandi.count(), 0);
    }

    // Saved from the keyboard (Alt+A while still in the box typed in), the window leaves without
    // asking: the focus that leaves the box after the save finds the saved text.
    void klavyeyleKaydedilenCikistaSormaz()
    {
        ExamTestRoot kok;
        sinavlar(kok);
        frm_sabit_bilgiler p;
        p.show();
        yaz(&p, QStringLiteral("Text1(0)"), QStringLiteral("Yeni Kurum"));
        kok.kutular.expect(dikkat(QStringLiteral("Kayıt işlemi başarıyla gerçekleşti.")));
        tusaBas(&p, Qt::Key_A, Qt::AltModifier);
        // A button's shortcut presses it as a click shown on the screen, a moment later.
        QTRY_COMPARE(kok.tekDeger(kok.sinav(QStringLiteral("2026"), 3), QStringLiteral("select Sb_OkulIsim from SabitBilgiler")),
                     QVariant(QStringLiteral("Yeni Kurum")));
        kok.dogrula();
        QSignalSpy kapandi(&p, &QDialog::finished);
        tikla(&p, QStringLiteral("cmdCikis"));
        kok.dogrula();
        QCOMPARE(kapandi.count(), 1);
    }

    void silme_data()
    {
        QTest::addColumn<QString>("yil");
        QTest::addColumn<QString>("no");
        QTest::addColumn<int>("halef");   // 0: the year's rows go
        QTest::addColumn<QStringList>("kalanYillar");
        QTest::addColumn<QString>("gosterilen");   // the exam shown after, and the working exam
        QTest::newRow("ilk sınav") << "2026" << "1" << 2 << QStringList{"2026-2027", "2027-2028"} << "2";
        QTest::newRow("sonraki sınav") << "2026" << "3" << 2 << QStringList{"2026-2027", "2027-2028"} << "2";
        QTest::newRow("ortadaki sınav") << "2026" << "2" << 1 << QStringList{"2026-2027", "2027-2028"} << "1";
        QTest::newRow("yılın tek sınavı") << "2027" << "1" << 0 << QStringList{"2026-2027"} << "3";
    }
    void silme()
    {
        QFETCH(QString, yil);
        QFETCH(QString, no);
        QFETCH(int, halef);
        QFETCH(QStringList, kalanYillar);
        ExamTestRoot kok;
        sinavlar(kok);
        ctx().AktifYil = yil;
        frm_sabit_bilgiler p;
        p.show();
        sinavSec(&p, no);
        kok.kutular.expect(dikkat(no + QStringLiteral(" nolu sınav programdan ve bilgisayarınızdan silinecektir."), Answer::Yes));
        tikla(&p, QStringLiteral("cmdSil"));
        kok.dogrula();
        QVERIFY(!QDir(kok.yol(QStringLiteral("Data/%1/%2").arg(yil, no))).exists());
        QCOMPARE(kok.startupDegeri(QStringLiteral("select count(*) from Sinavlar where SinavYil=? and SinavNo=?"),
                                   {yil.toInt(), no.toInt()}).toInt(), 0);
        QCOMPARE(ogeler(&p, QStringLiteral("cmbYil")), kalanYillar);
        if (halef)
            QCOMPARE(kok.startupDegeri(QStringLiteral("select Sb_SinavNo from SabitBilgiler where Sb_Yil=?"), {yil}).toInt(), halef);
        else
            QCOMPARE(kok.startupDegeri(QStringLiteral("select count(*) from SabitBilgiler where Sb_Yil=?"), {yil}).toInt(), 0);
        // Only the deleted exam's year changes.
        const QString diger = yil == QLatin1String("2026") ? QStringLiteral("2027") : QStringLiteral("2026");
        QCOMPARE(kok.startupDegeri(QStringLiteral("select Sb_SinavNo from SabitBilgiler where Sb_Yil=?"), {diger}).toInt(),
                 diger == QLatin1String("2026") ? 3 : 1);
        QVERIFY(QFile::exists(kok.sinav(diger, 1)));
        // The window shows the exam the deletion made the working one, as it is stored.
        QFETCH(QString, gosterilen);
        QCOMPARE(kontrol<QComboBox>(&p, QStringLiteral("cmbSinavNo"))->currentText(), gosterilen);
        QCOMPARE(kontrol<QLineEdit>(&p, QStringLiteral("txtSinavNo"))->text(), gosterilen);
        QCOMPARE(QString::number(ctx().AktifSinavNo), gosterilen);
    }

    // A description typed for exam 2, then exam 3 chosen: the question comes first; Evet stores
    // exam 2's description and shows exam 3, Hayır shows exam 3 and leaves exam 2 as stored; a
    // save refused keeps exam 2 and what was typed.
    void baskaSinavSecilinceSorulur_data()
    {
        QTest::addColumn<int>("cevap");
        QTest::addColumn<bool>("reddedilir");
        QTest::newRow("Evet") << int(Answer::Yes) << false;
        QTest::newRow("Hayır") << int(Answer::No) << false;
        QTest::newRow("Evet, kayıt reddedilir") << int(Answer::Yes) << true;
    }
    void baskaSinavSecilinceSorulur()
    {
        QFETCH(int, cevap);
        QFETCH(bool, reddedilir);
        ExamTestRoot kok;
        sinavlar(kok);
        const QString sinav2 = kok.sinav(QStringLiteral("2026"), 2);
        const QVariant once = kok.tekDeger(sinav2, QStringLiteral("select Sb_SinavAck from SabitBilgiler"));
        frm_sabit_bilgiler p;
        p.show();
        sinavSec(&p, QStringLiteral("2"));
        yaz(&p, QStringLiteral("Text1(7)"), QStringLiteral("Güz Denemesi"));
        if (reddedilir)
            yaz(&p, QStringLiteral("Text1(0)"), QString());
        kok.kutular.expect(dikkat(QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz?"), Answer(cevap)));
        if (reddedilir)
            kok.kutular.expect(dikkat(QStringLiteral("Kurum")));
        secenegeGit(kontrol<QComboBox>(&p, QStringLiteral("cmbSinavNo")), 2);
        kok.dogrula();
        const bool kaydedildi = cevap == int(Answer::Yes) && !reddedilir;
        QCOMPARE(kok.tekDeger(sinav2, QStringLiteral("select Sb_SinavAck from SabitBilgiler")),
                 kaydedildi ? QVariant(QStringLiteral("Güz Denemesi")) : once);
        QCOMPARE(kontrol<QLineEdit>(&p, QStringLiteral("txtSinavNo"))->text(), reddedilir ? QStringLiteral("2") : QStringLiteral("3"));
        QCOMPARE(kontrol<QComboBox>(&p, QStringLiteral("cmbSinavNo"))->currentText(), reddedilir ? QStringLiteral("2") : QStringLiteral("3"));
        if (reddedilir)
            QCOMPARE(kontrol<QLineEdit>(&p, QStringLiteral("Text1(7)"))->text(), QStringLiteral("Güz Denemesi"));
    }

    void silmeOnaylanmazsaHicbirSeyDegismez()
    {
        ExamTestRoot kok;
        sinavlar(kok);
        frm_sabit_bilgiler p;
        kok.kutular.expect(dikkat(QStringLiteral("Silmek istediğinize emin misiniz?"), Answer::No));
        tikla(&p, QStringLiteral("cmdSil"));
        kok.dogrula();
        QVERIFY(QFile::exists(kok.sinav(QStringLiteral("2026"), 3)));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select count(*) from Sinavlar")).toInt(), 4);
    }

    // Without the write right nothing is deleted: the common refusal and no question.
    void silmeYazmaYetkisiIster()
    {
        ExamTestRoot kok;
        sinavlar(kok);
        frm_sabit_bilgiler p;
        ctx().YazmaYetkisi = false;
        kok.kutular.expect({.textContains = QStringLiteral("Programa kaydetme yetkiniz yok."),
                            .title = QStringLiteral("Dikkat!"), .icon = Icon::Critical});
        tikla(&p, QStringLiteral("cmdSil"));
        kok.dogrula();
        QVERIFY(QFile::exists(kok.sinav(QStringLiteral("2026"), 3)));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select count(*) from Sinavlar")).toInt(), 4);
    }

    // Without an exam the window has nothing to write into: on an empty data root, as after the
    // last exam is deleted, the buttons that work on an exam are disabled, "Ko&nu Tanımları" and
    // "&Değiştir" say that there is no exam and open nothing, and no exam folder is made.
    void sinavYokkenHicbirSeyYazilmaz_data()
    {
        QTest::addColumn<bool>("silinerek");
        QTest::newRow("boş veri klasörü") << false;
        QTest::newRow("son sınav silinince") << true;
    }
    void sinavYokkenHicbirSeyYazilmaz()
    {
        QFETCH(bool, silinerek);
        ExamTestRoot kok;
        if (silinerek) {
            kok.sinavEkle(QStringLiteral("2026"), 5);
            kok.yilSatiri(QStringLiteral("2026"), 5);
        }
        frm_sabit_bilgiler p;
        p.show();
        if (silinerek) {
            kok.kutular.expect(dikkat(QStringLiteral("Silmek istediğinize emin misiniz?"), Answer::Yes));
            tikla(&p, QStringLiteral("cmdSil"));
            kok.dogrula();
        }
        QVERIFY(ogeler(&p, QStringLiteral("cmbYil")).isEmpty());
        QVERIFY(ogeler(&p, QStringLiteral("cmbSinavNo")).isEmpty());
        QCOMPARE(ctx().AktifSinavNo, 0);
        for (const char* ad : {"cmdSil", "cmdKaydet", "cmdSMSSettings", "cmdDershaneBaglanti", "cmdNetAciklamalari",
                               "cmdSoruSayilari", "cmdHesaplamaSabitleri", "cmdKisayolSabitleri", "cmdBasariSinirlari",
                               "cmdOzelOkulSabitleri"})
            QVERIFY2(!kontrol<QWidget>(&p, QLatin1String(ad))->isEnabled(), ad);

        const std::pair<const char*, const char*> dugmeler[] = {
            {"cmdKonular", "Tanımlı sınav olmadan bu işlemi yapamazsınız."},
            {"cmdSinavKodDegistir", "Tanımlı sınav olmadan sınav kodu tanımlaması yapamazsınız."}};
        for (const auto& [dugme, mesaj] : dugmeler) {
            // A window opened all the same is closed at once, so that the test goes on to fail.
            QString acilan;
            QTimer::singleShot(0, [&acilan] {
                if (QWidget* w = QApplication::activeModalWidget()) {
                    acilan = w->objectName();
                    w->close();
                }
            });
            kok.kutular.expect({.textContains = QString::fromUtf8(mesaj), .title = QStringLiteral("Dikkat"),
                                .icon = Icon::Information});
            tikla(&p, QLatin1String(dugme));
            QCoreApplication::processEvents();
            kok.dogrula();
            QVERIFY2(acilan.isEmpty(), qPrintable(acilan));
        }
        QDirIterator klasorler(kok.yol(QStringLiteral("Data")), QDir::Dirs | QDir::NoDotAndDotDot,
                               QDirIterator::Subdirectories);
        while (klasorler.hasNext())
            QVERIFY2(klasorler.next().section(u'/', -1) != u"0", qPrintable(klasorler.filePath()));
    }

    // With the read right alone of "Sabit Bilgiler", the exam code editor opened here refuses to
    // store, as the window's own save does, and the exam keeps its code.
    void sinavKoduYazmaYetkisiIster()
    {
        ExamTestRoot kok;
        sinavlar(kok);
        const QString sinav3 = kok.sinav(QStringLiteral("2026"), 3);
        frm_sabit_bilgiler p;
        p.show();
        ctx().YazmaYetkisi = false;
        QString acilan;
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            QVERIFY(w);
            acilan = w->objectName();
            yaz(w, QStringLiteral("txt_sinav(0)"), QStringLiteral("ABC"));
            yaz(w, QStringLiteral("txt_sinav(1)"), QStringLiteral("7"));
            kok.kutular.expect({.textContains = QStringLiteral("Programa kaydetme yetkiniz yok."),
                                .title = QStringLiteral("Dikkat!"), .icon = Icon::Critical});
            tikla(w, QStringLiteral("cmd_kaydet"));
            tikla(w, QStringLiteral("cmd_cikis"));
        });
        tikla(&p, QStringLiteral("cmdSinavKodDegistir"));
        kok.dogrula();
        QCOMPARE(acilan, QStringLiteral("frk_sinavKodu"));
        QCOMPARE(kok.satirSayisi(sinav3, QStringLiteral("SinavKodu")), 0);
        QVERIFY(kontrol<QLabel>(&p, QStringLiteral("Label1(9)"))->text().isEmpty());
    }

    // A deletion while another program holds the exam's database or the program's is refused
    // before anything changes, in Turkish, naming the held database.
    void silmeTutulanVeritabaniylaHicbirSeyDegismez_data()
    {
        QTest::addColumn<bool>("sinavda");
        QTest::newRow("the exam's database") << true;
        QTest::newRow("the program's database") << false;
    }
    void silmeTutulanVeritabaniylaHicbirSeyDegismez()
    {
        QFETCH(bool, sinavda);
        ExamTestRoot kok;
        sinavlar(kok);
        const QString sinav2 = kok.sinav(QStringLiteral("2026"), 2);
        frm_sabit_bilgiler p;
        p.show();
        sinavSec(&p, QStringLiteral("2"));
        VeriDosyalariniKapat(TUM_DB);
        std::optional<TutulanVeritabani> yazan(std::in_place, sinavda ? sinav2 : kok.startup());
        kok.kutular.expect(dikkat(QStringLiteral("Silmek istediğinize emin misiniz?"), Answer::Yes));
        kok.kutular.expect(dikkat((sinavda ? QStringLiteral("Sınavın") : QStringLiteral("Programın ana"))
                                  + QStringLiteral(" veritabanı başka bir program tarafından kullanılıyor. Sınavın "
                                                   "silinmesi kaydedilmedi.")));
        tikla(&p, QStringLiteral("cmdSil"));
        kok.dogrula();
        yazan.reset();
        QVERIFY(QFile::exists(sinav2));
        QCOMPARE(QDir(kok.yol(QStringLiteral("Data/2026"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{"1", "2", "3"}));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select count(*) from Sinavlar")).toInt(), 4);
        QCOMPARE(kok.startupDegeri(QStringLiteral("select Sb_SinavNo from SabitBilgiler where Sb_Yil='2026'")).toInt(), 3);
        QCOMPARE(kontrol<QComboBox>(&p, QStringLiteral("cmbSinavNo"))->currentText(), QStringLiteral("2"));
        QVERIFY(!ctx().StartupDbAcik && !ctx().SinavDbAcik);
    }

    // A deletion whose exam folder cannot be moved aside changes nothing, and the box names the
    // folder by its whole path, though the root's name holds the quotes, apostrophes and brackets
    // a text quotes with.
    void silmeKlasoruTasinamazsaYoluTamAdlanir_data()
    {
        QTest::addColumn<QString>("kokAdi");
        QTest::newRow("apostrophe and brackets") << QStringLiteral("Ali'nin (2026) Okulu");
        QTest::newRow("quotes and a last apostrophe") << QStringLiteral("\"Çağrı\" Öğretmen'in Şubesi (9-A)'");
    }
    void silmeKlasoruTasinamazsaYoluTamAdlanir()
    {
        QFETCH(QString, kokAdi);
        ExamTestRoot kok(kokAdi);
        sinavlar(kok);
        const QString klasor = kok.yol(QStringLiteral("Data/2026/2"));
        frm_sabit_bilgiler p;
        p.show();
        sinavSec(&p, QStringLiteral("2"));
        DiskSteps::setFailure([&](const QString& adim, const QString& yol) {
            return adim == QLatin1String("rename") && QFileInfo(yol).absoluteFilePath() == QFileInfo(klasor).absoluteFilePath();
        });
        kok.kutular.expect(dikkat(QStringLiteral("Silmek istediğinize emin misiniz?"), Answer::Yes));
        kok.kutular.expect(dikkat(QLatin1Char('"') + QDir::toNativeSeparators(klasor)
                                  + QStringLiteral("\" okunamadı ya da yazılamadı")));
        tikla(&p, QStringLiteral("cmdSil"));
        DiskSteps::setFailure({});
        kok.dogrula();
        QVERIFY(kok.kutular.boxes().last().text.contains(QStringLiteral("Sınavın silinmesi kaydedilmedi.")));
        QVERIFY(QFile::exists(kok.sinav(QStringLiteral("2026"), 2)));
        QCOMPARE(QDir(kok.yol(QStringLiteral("Data/2026"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"1", "2", "3"}));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select count(*) from Sinavlar")).toInt(), 4);
        QCOMPARE(kontrol<QComboBox>(&p, QStringLiteral("cmbSinavNo"))->currentText(), QStringLiteral("2"));
    }

    // A deletion whose database step fails puts the exam's folder back: no exam is half deleted.
    void yarimKalanSilmeSinaviKaybetmez()
    {
        ExamTestRoot kok;
        sinavlar(kok);
        const QString sinav3 = kok.sinav(QStringLiteral("2026"), 3);
        kok.sql(sinav3, QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno) values (3, 99)"));
        frm_sabit_bilgiler p;
        db::OpenOptions ozel;
        ozel.exclusive = true;
        auto kilit = db::Database::open(kok.startup(), ozel);
        kilit->openRecordset(QStringLiteral("select * from Sinavlar"))->close();
        kok.kutular.expect(dikkat(QStringLiteral("Silmek istediğinize emin misiniz?"), Answer::Yes));
        // The check for the SMS tables and the open itself meet the same held database: told once.
        kok.kutular.expect({.textContains = QStringLiteral("Programın ana veritabanı başka bir program tarafından "
                                                           "kullanılıyor. Hiçbir değişiklik kaydedilmedi."),
                            .title = QStringLiteral("Dikkat")});
        tikla(&p, QStringLiteral("cmdSil"));
        kok.dogrula();
        kilit->close();
        QVERIFY(QFile::exists(sinav3));
        QCOMPARE(kok.tekDeger(sinav3, QStringLiteral("select cev_ogrno from cevrim")).toInt(), 99);
        QCOMPARE(kok.startupDegeri(QStringLiteral("select count(*) from Sinavlar")).toInt(), 4);
        QCOMPARE(kok.startupDegeri(QStringLiteral("select Sb_SinavNo from SabitBilgiler where Sb_Yil='2026'")).toInt(), 3);
        QCOMPARE(QDir(kok.yol(QStringLiteral("Data/2026"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{"1", "2", "3"}));
    }

    // "Özel Okul Sabitleri" opens the private-school constants of the exam chosen here, owned by
    // this window, and its save goes to that exam.
    void ozelOkulSabitleriSecilenSinavdaAcilir()
    {
        ExamTestRoot kok;
        sinavlar(kok);
        const QString sinav2 = kok.sinav(QStringLiteral("2026"), 2);
        kok.sql(sinav2, QStringLiteral("update SabitBilgiler set Sb_OzelOkulPuan = 1"));
        kok.sql(sinav2, QStringLiteral("update OzelOkulSabitleri set MAT_CARPAN = 2.5"));
        const QVariant digeri =
            kok.tekDeger(kok.sinav(QStringLiteral("2026"), 3), QStringLiteral("select MAT_CARPAN from OzelOkulSabitleri"));
        frm_sabit_bilgiler p;
        p.show();
        sinavSec(&p, QStringLiteral("2"));
        QString acilan, carpan;
        int yontem = -1;
        bool sahibi = false;
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            QVERIFY(w);
            acilan = w->objectName();
            sahibi = w->parentWidget() == &p;
            carpan = kontrol<QLineEdit>(w, QStringLiteral("TxtMatCarpan"))->text();
            yontem = kontrol<QComboBox>(w, QStringLiteral("cmbHesaplamaSekli"))->currentIndex();
            yaz(w, QStringLiteral("TxtMatCarpan"), QStringLiteral("4,5"));
            kok.kutular.expect(dikkat(QStringLiteral("Kayıt işlemi başarıyla tamamlandı.")));
            tikla(w, QStringLiteral("cmdKaydet"));
            tikla(w, QStringLiteral("cmdCikis"));
        });
        tikla(&p, QStringLiteral("cmdOzelOkulSabitleri"));
        kok.dogrula();
        QCOMPARE(acilan, QStringLiteral("frmOzelOkulPuani"));
        QVERIFY(sahibi);
        QCOMPARE(carpan, QStringLiteral("2,5"));
        QCOMPARE(yontem, 1);
        QCOMPARE(kontrol<QPushButton>(&p, QStringLiteral("cmdOzelOkulSabitleri"))->text(),
                 QStringLiteral("&Özel Okul Sabitleri"));
        QCOMPARE(kok.tekDeger(sinav2, QStringLiteral("select MAT_CARPAN from OzelOkulSabitleri")).toDouble(), 4.5);
        QCOMPARE(kok.tekDeger(kok.sinav(QStringLiteral("2026"), 3), QStringLiteral("select MAT_CARPAN from OzelOkulSabitleri")),
                 digeri);
    }

    // Each box that goes into a sized column takes no more than the column holds.
    void kutuSutunununAldigindanFazlasiniAlmaz_data()
    {
        QTest::addColumn<QString>("kutu");
        QTest::addColumn<QString>("sutun");
        QTest::addColumn<int>("boy");
        QTest::newRow("kurum") << "Text1(0)" << "Sb_OkulIsim" << 100;
        QTest::newRow("müdür") << "Text1(3)" << "Sb_OkulMuduru" << 50;
        QTest::newRow("müdür yardımcısı") << "Text1(4)" << "Sb_MudurYardimcisi" << 50;
    }
    void kutuSutunununAldigindanFazlasiniAlmaz()
    {
        QFETCH(QString, kutu);
        QFETCH(QString, sutun);
        QFETCH(int, boy);
        ExamTestRoot kok;
        sinavlar(kok);
        frm_sabit_bilgiler p;
        p.show();
        sutunKadariSaklanir(kok, &p, kutu, sutun, boy, QStringLiteral("Kayıt işlemi başarıyla gerçekleşti."), 3);
    }

    // A stored value longer than its column (a file written by another tool) is refused by the
    // name of its box, in Turkish, and nothing is written; shortened, it is saved.
    void kayitliUzunMetinAdiylaReddedilir()
    {
        ExamTestRoot kok;
        sinavlar(kok);
        const QString sinav3 = kok.sinav(QStringLiteral("2026"), 3);
        const QString uzun = uzunMetin(57);
        sinirsizYaz(sinav3, QStringLiteral("update SabitBilgiler set Sb_MudurYardimcisi = ?"), {uzun});
        frm_sabit_bilgiler p;
        p.show();
        QCOMPARE(kontrol<QLineEdit>(&p, QStringLiteral("Text1(4)"))->text(), uzun);
        yaz(&p, QStringLiteral("Text1(7)"), QStringLiteral("Bahar Denemesi"));
        kok.kutular.expect({.textContains = QStringLiteral("Kurum Müdür Yardımcısı en fazla 50 karakter olabilir."),
                            .title = QStringLiteral("Dikkat"),
                            .icon = Icon::Exclamation});
        tikla(&p, QStringLiteral("cmdKaydet"));
        kok.dogrula();
        QCOMPARE(p.focusWidget(), kontrol<QWidget>(&p, QStringLiteral("Text1(4)")));
        QCOMPARE(kok.tekDeger(sinav3, QStringLiteral("select Sb_SinavAck from SabitBilgiler")), QVariant(QStringLiteral("Sınav 3")));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select SinavAck from Sinavlar where SinavYil=2026 and SinavNo=3")),
                 QVariant(QStringLiteral("Sınav 3")));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select Sb_MudurYardimcisi from SabitBilgiler where Sb_Yil='2026'")),
                 QVariant());

        yaz(&p, QStringLiteral("Text1(4)"), uzun.left(50));
        kok.kutular.expect(dikkat(QStringLiteral("Kayıt işlemi başarıyla gerçekleşti.")));
        tikla(&p, QStringLiteral("cmdKaydet"));
        kok.dogrula();
        QCOMPARE(kok.tekDeger(sinav3, QStringLiteral("select Sb_MudurYardimcisi from SabitBilgiler")),
                 QVariant(uzun.left(50).trimmed()));
        QCOMPARE(kok.tekDeger(sinav3, QStringLiteral("select Sb_SinavAck from SabitBilgiler")),
                 QVariant(QStringLiteral("Bahar Denemesi")));
    }

    void kurumKodu_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("kod");
        QTest::newRow("boş") << "  " << "";
        QTest::newRow("data klasörü") << "C:\\Kurs\\Data\\12\\2026" << "12\\2026";
        QTest::newRow("data yok") << "C:\\Kurs\\x" << "rs\\x";
    }
    void kurumKodu()
    {
        QFETCH(QString, yol);
        QFETCH(QString, kod);
        QCOMPARE(frm_sabit_bilgiler::kurumKodu(yol), kod);
    }

    // The program's and the exam's databases on one disk with little room left, at every free
    // size in steps from where both open to where the save fits: the program's rows (the school,
    // the exam's description) and the exam's own are found alike at the next start, once room is
    // made. Where the program's rows went in and could not be taken back, the message says what
    // was and was not saved.
    void paylasilanDiskDolu_data()
    {
        bosBoyutSatirlari(64 * 1024, 112 * 1024);
    }
    void paylasilanDiskDolu()
    {
        QFETCH(qint64, bos);
        ExamTestRoot kok;
        sinavlar(kok);
        DoluDisk disk(16 * 1024 * 1024);
        if (!disk.bagli())
            QSKIP("no right to mount a small disk");
        QVERIFY(disk.kopyala(kok.dir.path()));
        ctx().VeriYolu = disk.klasor();
        const QString startup = disk.yol(QStringLiteral("Startup.mdb"));
        const QString sinav2 = disk.yol(QStringLiteral("Data/2026/2/SINAV.MDB"));
        const auto satirlar = [&] {
            return CoreTestRoot::tekDeger(startup, QStringLiteral("select Sb_OkulIsim from SabitBilgiler where Sb_Yil='2026'"))
                       .toString()
                + QStringLiteral(" / ")
                + CoreTestRoot::tekDeger(startup, QStringLiteral("select SinavAck from Sinavlar where SinavYil=2026 and SinavNo=2"))
                      .toString()
                + QStringLiteral(" | ")
                + CoreTestRoot::tekDeger(sinav2, QStringLiteral("select Sb_SinavAck || ' / ' || Sb_OkulIsim from SabitBilgiler"))
                      .toString();
        };
        frm_sabit_bilgiler p;
        p.show();
        sinavSec(&p, QStringLiteral("2"));
        VeriDosyalariniKapat(TUM_DB);
        const QString once = satirlar();
        yaz(&p, QStringLiteral("Text1(0)"), QStringLiteral("Yeni Kurum"));
        yaz(&p, QStringLiteral("Text1(7)"), QStringLiteral("Güz Denemesi"));
        QVERIFY(disk.doldur(bos));
        kok.kutular.expect({.title = QStringLiteral("Dikkat")});
        tikla(&p, QStringLiteral("cmdKaydet"));
        kok.dogrula();
        const QString mesaj = kok.kutular.boxes().constLast().text;
        // The program's rows that could not be taken back are told, and wait beside it to be.
        QCOMPARE(mesaj.contains(QStringLiteral("Sınavın sabit bilgileri Programın ana veritabanına yazıldı ve geri "
                                               "alınamadı; Programın ana veritabanı bir sonraki açılışında eski haline "
                                               "getirilecek")),
                 db::PairJournal::pending(startup));
        QVERIFY(QFile::remove(disk.yol(QStringLiteral(".dolgu"))));
        if (mesaj == QStringLiteral("Kayıt işlemi başarıyla gerçekleşti.")) {
            QCOMPARE(satirlar(), QStringLiteral("Yeni Kurum / Güz Denemesi | Güz Denemesi / Yeni Kurum"));
            return;
        }
        QVERIFY2(mesaj.contains(QStringLiteral("Sınavın sabit bilgileri kaydedilmedi.")), qPrintable(mesaj));
        QCOMPARE(satirlar(), once);
        QVERIFY(p.DegisiklikVar);
    }
};

QTEST_MAIN(tst_frm_sabit_bilgiler)
#include "tst_frm_sabit_bilgiler.moc"
