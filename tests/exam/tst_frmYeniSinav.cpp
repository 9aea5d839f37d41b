#include "ExamTestRoot.h"
#include "support/AyarYaz.h"

#include "core/ExamCatalogue.h"
#include "core/ExamRecords.h"
#include "core/IniAccess.h"
#include "core/IkiVeritabaniIslemi.h"
#include "exam/NewExamSave.h"
#include "exam/YarimKalanSinavIslemleri.h"
#include "platform/fs/DiskSteps.h"
#include "exam/frmYeniSinav.h"
#include "platform/db/PairJournal.h"
#include "support/BozukVeritabani.h"
#include "support/SicakGunluk.h"
#include "support/DoluDisk.h"
#include "support/CalismaSirasinda.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>

namespace {
const QString kBilgiAktar = QStringLiteral("İstediğiniz sınavın bilgilerini seçerek yeni sınava aktarabilirsiniz.");
} // namespace

class tst_frmYeniSinav : public QObject {
    Q_OBJECT

    // Exams 1, 2 and 4 of 2026, exam 4 the year's active one.
    static void ucSinav(ExamTestRoot& kok)
    {
        for (int no : {1, 2, 4})
            kok.sinavEkle(QStringLiteral("2026"), no);
        kok.yilSatiri(QStringLiteral("2026"), 4);
        SinavKatalogunuYukle();
        ctx().AktifSinavNo = 4;
    }

    // A window in the editing state with valid fields for a new exam.
    static std::unique_ptr<frmYeniSinav> duzenlemede(ExamTestRoot& kok)
    {
        auto p = std::make_unique<frmYeniSinav>();
        p->show();
        kok.kutular.expect(dikkat(kBilgiAktar));
        tikla(p.get(), QStringLiteral("cmdYeni"));
        yaz(p.get(), QStringLiteral("txtKurum"), QStringLiteral("  Atatürk Lisesi "));
        yaz(p.get(), QStringLiteral("txtSehir"), QStringLiteral("İzmir"));
        yaz(p.get(), QStringLiteral("txtSinavAciklama"), QStringLiteral(" Deneme 3 "));
        yaz(p.get(), QStringLiteral("mskSinavTarihi"), QStringLiteral("12.12.2026"));
        return p;
    }

private slots:
    void yuklemeVeBosNumaralar()
    {
        ExamTestRoot kok;
        ucSinav(kok);
        frmYeniSinav p;
        QCOMPARE(ogeler(&p, QStringLiteral("cmbTanimli")), (QStringList{"1", "2", "4"}));
        QCOMPARE(kontrol<QComboBox>(&p, QStringLiteral("cmbTanimli"))->currentText(), QStringLiteral("4"));
        QCOMPARE(kontrol<QComboBox>(&p, QStringLiteral("cmbYeni"))->currentText(), QStringLiteral("3"));
        const QStringList bos = ogeler(&p, QStringLiteral("cmbYeni"));
        QVERIFY(!bos.contains("1") && !bos.contains("2") && !bos.contains("4") && bos.contains("5"));
        QCOMPARE(bos.size(), 996);
        QVERIFY(!kontrol<QWidget>(&p, QStringLiteral("cmdKaydet"))->isEnabled());
        kok.dogrula();
    }

    // Opened on an exam that is not its year's stored working one (a command line names exam 1),
    // the window offers that exam to copy from, as it offers the working exam from the menu; another
    // year offers its stored working exam.
    void calisilanSinavSunulur()
    {
        ExamTestRoot kok;
        ucSinav(kok);
        kok.sinavEkle(QStringLiteral("2025"), 1);
        kok.sinavEkle(QStringLiteral("2025"), 2);
        kok.yilSatiri(QStringLiteral("2025"), 2);
        SinavKatalogunuYukle();
        ctx().AktifSinavNo = 1;
        {
            frmYeniSinav p;
            QCOMPARE(kontrol<QComboBox>(&p, QStringLiteral("cmbYil"))->currentText(), QStringLiteral("2026-2027"));
            QCOMPARE(kontrol<QComboBox>(&p, QStringLiteral("cmbTanimli"))->currentText(), QStringLiteral("1"));
        }
        auto p = duzenlemede(kok);
        auto* yil = kontrol<QComboBox>(p.get(), QStringLiteral("cmbYil"));
        auto* tanimli = kontrol<QComboBox>(p.get(), QStringLiteral("cmbTanimli"));
        QCOMPARE(tanimli->currentText(), QStringLiteral("1"));
        secenekSec(yil, QStringLiteral("2025-2026"));
        QCOMPARE(tanimli->currentText(), QStringLiteral("2"));
        secenekSec(yil, QStringLiteral("2026-2027"));
        QCOMPARE(tanimli->currentText(), QStringLiteral("1"));
        kok.dogrula();
    }

    void yilinSinaviYoksaSoyler()
    {
        ExamTestRoot kok;
        kok.kutular.expect(dikkat(QStringLiteral("Seçilen yıla ait sınav bulunamadı.")));
        frmYeniSinav p;
        QVERIFY(ogeler(&p, QStringLiteral("cmbTanimli")).isEmpty());
        kok.dogrula();
    }

    void kayitYeniSinaviCalisanSinavYapar()
    {
        ExamTestRoot kok;
        ucSinav(kok);
        ayarYaz(kok.yol(QStringLiteral("KTT.ini")), QStringLiteral("TAVANAYAKLAS"),
                  QStringLiteral("3_TURKCE"), QStringLiteral("25"));
        auto p = duzenlemede(kok);
        QVERIFY(QFile::exists(GeciciVeritabaniYolu()));
        QCOMPARE(kontrol<QLineEdit>(p.get(), QStringLiteral("txtYanlis"))->text(), QStringLiteral("3"));
        yaz(p.get(), QStringLiteral("txtYanlis"), QString());
        // Only A and C: clearing B and D; A cannot be cleared.
        for (const char* ad : {"Chk_Kitapcik(1)", "Chk_Kitapcik(3)"})
            tikla(p.get(), QLatin1String(ad));
        QVERIFY(!kontrol<QWidget>(p.get(), QStringLiteral("Chk_Kitapcik(0)"))->isEnabled());
        kok.kutular.expect(dikkat(QStringLiteral("Kayıt işlemi başarıyla tamamlandı.")));
        tikla(p.get(), QStringLiteral("cmdKaydet"));
        kok.dogrula();

        const QString yeni = kok.sinav(QStringLiteral("2026"), 3);
        QVERIFY(QFile::exists(yeni));
        QVERIFY(!QFile::exists(GeciciVeritabaniYolu()));
        QCOMPARE(kok.satirSayisi(yeni, QStringLiteral("SabitBilgiler")), 1);
        auto vt = db::Database::open(yeni);
        auto rs = vt->openRecordset(QStringLiteral("SabitBilgiler"), db::RsType::Snapshot);
        const QList<std::pair<const char*, QVariant>> beklenen{
            {"Sb_Yil", "2026"}, {"Sb_OkulIsim", "Atatürk Lisesi"}, {"Sb_SinavNo", 3}, {"HesaplamaSekli", 2},
            {"Sb_SinavTar", "12.12.2026"}, {"Sb_SinavAck", " Deneme 3 "}, {"Sb_SinavNetDegeri", 0},
            {"Sb_KitapA", 1}, {"Sb_KitapB", 0}, {"Sb_KitapC", 1}, {"Sb_KitapD", 0}, {"Sb_SinavSekil", 3},
            {"Sb_KttTavan", 0}, {"Sb_PuanDonustur", 0}, {"Sb_BesDers", 1}};
        for (const auto& [alan, deger] : beklenen)
            QVERIFY2(rs->value(QLatin1String(alan)).toString() == deger.toString(), alan);
        rs->close();
        vt->close();

        QCOMPARE(kok.startupDegeri(QStringLiteral("select count(*) from SabitBilgiler where Sb_Yil='2026'")).toInt(), 1);
        QCOMPARE(kok.startupDegeri(QStringLiteral("select Sb_SinavNo from SabitBilgiler where Sb_Yil='2026'")).toInt(), 3);
        QCOMPARE(kok.startupDegeri(QStringLiteral("select SinavAck from Sinavlar where SinavYil=2026 and SinavNo=3")),
                 QVariant(QStringLiteral("Deneme 3")));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select SinavTarih from Sinavlar where SinavNo=3")).toDate(),
                 QDate(2026, 12, 12));
        QCOMPARE(ctx().AktifSinavNo, 3);
        QCOMPARE(ctx().AktifYil, QStringLiteral("2026"));
        QCOMPARE(SinavAciklamasiOku(3, QStringLiteral("2026")).trimmed(), QStringLiteral("Deneme 3"));
        QCOMPARE(KttIniOku(QStringLiteral("TAVANAYAKLAS"), QStringLiteral("3_TURKCE")), QStringLiteral("25"));
        QCOMPARE(KttIniOku(QStringLiteral("TAVANAYAKLAS"), QStringLiteral("3_YABANCIDIL")), QStringLiteral("45"));
        QCOMPARE(KttIniOku(QStringLiteral("ACIKLAMA"), QStringLiteral("3")), QStringLiteral("0"));
        QCOMPARE(KttIniOku(QStringLiteral("ISARET"), QStringLiteral("3")), QStringLiteral("0"));
        QVERIFY(ctx().Yillar.contains(QStringLiteral("2026")));
        QVERIFY(!ctx().StartupDbAcik && !ctx().SinavDbAcik);
        // The catalogue entry of the year now lists the new exam.
        bool listede = false;
        for (const auto& s : ctx().SinavKatalogu[1].Sinavlar)
            listede |= s.SinavNo == 3;
        QVERIFY(listede);
        // Saved state: a further save needs a new Yeni.
        QVERIFY(!kontrol<QWidget>(p.get(), QStringLiteral("cmdKaydet"))->isEnabled());
        QVERIFY(kontrol<QWidget>(p.get(), QStringLiteral("cmdCikis"))->isEnabled());
    }

    void kayitReddi_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("simge");
        QTest::newRow("yetki yok") << QString() << QString()
                                   << "Programa kaydetme yetkiniz yok.Lütfen sistem yetkilisi ile görüşünüz."
                                   << int(Icon::Exclamation);
        QTest::newRow("kurum boşluk") << "txtKurum" << "   "
                                      << "Kurum ismini doldurmadan sınav bilgilerinizi kaydedemezsiniz."
                                      << int(Icon::Exclamation);
        QTest::newRow("açıklama boş") << "txtSinavAciklama" << ""
                                      << "Sınav açıklamasını doldurmadan sınav bilgilerinizi kaydedemezsiniz."
                                      << int(Icon::Exclamation);
        QTest::newRow("tarih eksik") << "mskSinavTarihi" << "12.12"
                                     << "Lütfen sınav tarih bilgisini eksiksiz ve doğru olarak doldurmanız gerekmektedir."
                                     << int(Icon::Exclamation);
        QTest::newRow("tarih yok") << "mskSinavTarihi" << "31.02.2026"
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
        ucSinav(kok);
        auto p = duzenlemede(kok);
        if (alan.isEmpty())
            ctx().YazmaYetkisi = false;
        else
            yaz(p.get(), alan, deger);
        kok.kutular.expect({.textContains = mesaj, .title = QStringLiteral("Dikkat"), .icon = Icon(simge)});
        tikla(p.get(), QStringLiteral("cmdKaydet"));
        kok.dogrula();
        QVERIFY(!QFile::exists(kok.sinav(QStringLiteral("2026"), 3)));
        QVERIFY(QFile::exists(GeciciVeritabaniYolu()));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select Sb_SinavNo from SabitBilgiler where Sb_Yil='2026'")).toInt(), 4);
        QVERIFY(kontrol<QWidget>(p.get(), QStringLiteral("cmdKaydet"))->isEnabled());
    }

    void temizlendiktenSonraHesaplamaSekliIster()
    {
        ExamTestRoot kok;
        ucSinav(kok);
        auto p = duzenlemede(kok);
        tikla(p.get(), QStringLiteral("cmdTemizle"));
        for (const auto& [ad, metin] : {std::pair{"txtKurum", "K"}, {"txtSinavAciklama", "A"}, {"mskSinavTarihi", "01.01.2027"}})
            yaz(p.get(), QLatin1String(ad), QLatin1String(metin));
        kok.kutular.expect(dikkat(QStringLiteral("Hesaplama şekli seçmeden sınav kaydı yapamazsınız.")));
        tikla(p.get(), QStringLiteral("cmdKaydet"));
        kok.dogrula();
        QVERIFY(!QFile::exists(kok.sinav(QStringLiteral("2026"), 3)));
    }

    // A save that fails half-way leaves every stored exam and record as it was.
    // A topic-scan exam saved while a settings file cannot be written, or while the journal of
    // the two databases cannot be removed: the box tells what was saved and names the file, no
    // success box follows, and the next start leaves the catalogue, the exam and every settings
    // entry as a save that met no failure.
    void yazilamayanDosyaBasariDedirtmez_data()
    {
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("mesaj");
        const QString ayar = QStringLiteral("Yeni sınavın bilgileri veritabanlarına kaydedildi, ancak");
        QTest::newRow("KTT.ini") << QStringLiteral("write") << QStringLiteral("KTT.ini") << ayar;
        QTest::newRow("SINAVACIKLAMASI.ini") << QStringLiteral("write") << QStringLiteral("SINAVACIKLAMASI.ini") << ayar;
        QTest::newRow("journal") << QStringLiteral("remove") << QStringLiteral("Startup.mdb-pair")
                                 << QStringLiteral("Yeni sınavın bilgileri kaydedildi, ancak değişikliğin günlüğü");
    }
    void yazilamayanDosyaBasariDedirtmez()
    {
        QFETCH(QString, islem);
        QFETCH(QString, dosya);
        QFETCH(QString, mesaj);
        ExamTestRoot kok;
        ucSinav(kok);
        auto p = duzenlemede(kok);
        DiskSteps::setFailure([&](const QString& adim, const QString& yol) {
            return adim == islem && yol.endsWith(QLatin1Char('/') + dosya);
        });
        kok.kutular.expect({.textContains = mesaj, .title = QStringLiteral("Dikkat")});
        tikla(p.get(), QStringLiteral("cmdKaydet"));
        DiskSteps::setFailure({});
        kok.dogrula();
        QVERIFY(kok.kutular.boxes().last().text.contains(dosya));
        // A settings file not written keeps the mark; a journal left does not stop the save.
        QCOMPARE(QFile::exists(kok.yol(QStringLiteral("Data/2026/3/YeniSinav.yarim"))), islem == QLatin1String("write"));
        p.reset();

        // The next start.
        YarimKalanIkiVeritabaniIslemleriniTamamla(kok.dir.path());
        YarimKalanSinavIslemleriniTamamla();
        kok.dogrula();
        QVERIFY(!QFile::exists(kok.yol(QStringLiteral("Data/2026/3/YeniSinav.yarim"))));
        QVERIFY(!db::PairJournal::pending(kok.startup()));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select SinavAck from Sinavlar where SinavYil=2026 and SinavNo=3")),
                 QVariant(QStringLiteral("Deneme 3")));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select Sb_SinavNo from SabitBilgiler where Sb_Yil='2026'")).toInt(), 3);
        QCOMPARE(kok.tekDeger(kok.sinav(QStringLiteral("2026"), 3), QStringLiteral("select Sb_SinavSekil from SabitBilgiler")).toInt(),
                 3);
        QCOMPARE(KttIniOku(QStringLiteral("ACIKLAMA"), QStringLiteral("3")), QStringLiteral("0"));
        QCOMPARE(SinavAciklamasiOku(3, QStringLiteral("2026")).trimmed(), QStringLiteral("Deneme 3"));
        QCOMPARE(SinavTarihiOku(3, false, QStringLiteral("2026")), QStringLiteral("12.12.2026"));
    }

    void yarimKalanKayitHicbirSeyKaybetmez_data()
    {
        QTest::addColumn<QString>("kokAdi");
        QTest::newRow("plain root") << QString();
        QTest::newRow("apostrophe and brackets") << QStringLiteral("Ali'nin (2026) Okulu");
        QTest::newRow("quotes and a last apostrophe") << QStringLiteral("\"Çağrı\" Öğretmen'in Şubesi (9-A)'");
    }
    void yarimKalanKayitHicbirSeyKaybetmez()
    {
        QFETCH(QString, kokAdi);
        ExamTestRoot kok(kokAdi);
        ucSinav(kok);
        auto p = duzenlemede(kok);
        QFile engel(kok.yol(QStringLiteral("Data/2026/3")));   // a file where the exam's folder must go
        QVERIFY(engel.open(QIODevice::WriteOnly));
        engel.close();
        const QByteArray eskiSinav = [&] {
            QFile f(kok.sinav(QStringLiteral("2026"), 4));
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // The box names the folder that could not be made, whole, not the working exam's database.
        kok.kutular.expect({.textContains = QLatin1Char('"') + QDir::toNativeSeparators(kok.yol(QStringLiteral("Data/2026/3")))
                                + QStringLiteral("\" okunamadı ya da yazılamadı: dosyaya ya da klasörüne erişilemiyor"),
                            .title = QStringLiteral("Dikkat")});
        tikla(p.get(), QStringLiteral("cmdKaydet"));
        kok.dogrula();
        QVERIFY(kok.kutular.boxes().last().text.contains(QStringLiteral("Yeni sınavın bilgileri kaydedilmedi.")));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select Sb_SinavNo from SabitBilgiler where Sb_Yil='2026'")).toInt(), 4);
        QCOMPARE(kok.startupDegeri(QStringLiteral("select count(*) from Sinavlar")).toInt(), 3);
        QCOMPARE(ctx().AktifSinavNo, 4);
        QVERIFY(QFile::exists(GeciciVeritabaniYolu()));
        QFile f(kok.sinav(QStringLiteral("2026"), 4));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), eskiSinav);
        QVERIFY(kontrol<QWidget>(p.get(), QStringLiteral("cmdKaydet"))->isEnabled());
    }

    // The year list refills the free numbers after letting pending events run: a click on Kayıt
    // queued then must not save with the numbers of the year chosen before. 2026 holds 1, 2, 4,
    // 2025 holds 1, 2, 3: going up to 2025 while 3 is offered would write over exam 2025/3.
    void yilDegisirkenBasilanKayitBeklemez()
    {
        ExamTestRoot kok;
        ucSinav(kok);
        for (int no : {1, 2, 3})
            kok.sinavEkle(QStringLiteral("2025"), no, QStringLiteral("Eski Okul"));
        kok.yilSatiri(QStringLiteral("2025"), 3);
        SinavKatalogunuYukle();
        const QString eski = kok.sinav(QStringLiteral("2025"), 3);
        const QByteArray eskiIcerik = dosyaIcerigi(eski);
        auto p = duzenlemede(kok);
        auto* yillar = kontrol<QComboBox>(p.get(), QStringLiteral("cmbOgretimYili"));
        QCOMPARE(yillar->currentText(), QStringLiteral("2026-2027"));
        QCOMPARE(kontrol<QComboBox>(p.get(), QStringLiteral("cmbYeni"))->currentText(), QStringLiteral("3"));
        odakla(p.get(), yillar);
        {
            CalisirkenBasan kullanici(p.get(), QStringLiteral("cmdKaydet"), 1);
            tusaBas(p.get(), Qt::Key_Up);
        }
        kok.dogrula();
        QCOMPARE(yillar->currentText(), QStringLiteral("2025-2026"));
        QCOMPARE(kontrol<QComboBox>(p.get(), QStringLiteral("cmbYeni"))->currentText(), QStringLiteral("4"));
        QCOMPARE(dosyaIcerigi(eski), eskiIcerik);
        QCOMPARE(kok.startupDegeri(QStringLiteral("select SinavAck from Sinavlar where SinavYil=2025 and SinavNo=3")),
                 QVariant(QStringLiteral("Sınav 3")));
        QCOMPARE(ctx().AktifSinavNo, 4);
        // The controls are back, and the save goes to the free number of the chosen year.
        for (const char* ad : {"cmdKaydet", "cmbOgretimYili", "cmbYeni", "cmdSil", "cmdSinavdanGetir"})
            QVERIFY2(kontrol<QWidget>(p.get(), QLatin1String(ad))->isEnabled(), ad);
        kok.kutular.expect(dikkat(QStringLiteral("Kayıt işlemi başarıyla tamamlandı.")));
        tikla(p.get(), QStringLiteral("cmdKaydet"));
        kok.dogrula();
        QCOMPARE(kok.tekDeger(kok.sinav(QStringLiteral("2025"), 4), QStringLiteral("select Sb_OkulIsim from SabitBilgiler")),
                 QVariant(QStringLiteral("Atatürk Lisesi")));
        QCOMPARE(kok.tekDeger(eski, QStringLiteral("select Sb_OkulIsim from SabitBilgiler")),
                 QVariant(QStringLiteral("Eski Okul")));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select SinavAck from Sinavlar where SinavYil=2025 and SinavNo=3")),
                 QVariant(QStringLiteral("Sınav 3")));
    }

    // A number that got its exam database after the list was filled (another copy of the program,
    // a folder put there by hand) is refused with nothing written; the list then offers the
    // year's free numbers again.
    void sinaviOlanNumarayaKayitYapilmaz()
    {
        ExamTestRoot kok;
        ucSinav(kok);
        auto p = duzenlemede(kok);
        QCOMPARE(kontrol<QComboBox>(p.get(), QStringLiteral("cmbYeni"))->currentText(), QStringLiteral("3"));
        const QString baska = kok.sinavEkle(QStringLiteral("2026"), 3, QStringLiteral("Başka Okul"));
        const QByteArray icerik = dosyaIcerigi(baska);
        kok.kutular.expect({.textContains = QStringLiteral("2026-2027 öğretim yılında 3 numaralı sınav zaten tanımlıdır."),
                            .title = QStringLiteral("Dikkat"),
                            .icon = Icon::Exclamation});
        tikla(p.get(), QStringLiteral("cmdKaydet"));
        kok.dogrula();
        QCOMPARE(dosyaIcerigi(baska), icerik);
        QCOMPARE(kok.startupDegeri(QStringLiteral("select Sb_SinavNo from SabitBilgiler where Sb_Yil='2026'")).toInt(), 4);
        QCOMPARE(kok.startupDegeri(QStringLiteral("select SinavAck from Sinavlar where SinavYil=2026 and SinavNo=3")),
                 QVariant(QStringLiteral("Sınav 3")));
        QCOMPARE(ctx().AktifSinavNo, 4);
        QVERIFY(QFile::exists(GeciciVeritabaniYolu()));
        QVERIFY(!ogeler(p.get(), QStringLiteral("cmbYeni")).contains(QStringLiteral("3")));
        QCOMPARE(kontrol<QComboBox>(p.get(), QStringLiteral("cmbYeni"))->currentText(), QStringLiteral("5"));
        QVERIFY(kontrol<QWidget>(p.get(), QStringLiteral("cmdKaydet"))->isEnabled());
    }

    // Each institution box takes no more than its columns hold, and what it holds is saved.
    void kutuSutunununAldigindanFazlasiniAlmaz_data()
    {
        QTest::addColumn<QString>("kutu");
        QTest::addColumn<QString>("sutun");
        QTest::addColumn<int>("boy");
        QTest::newRow("kurum") << "txtKurum" << "Sb_OkulIsim" << 100;
        QTest::newRow("şehir") << "txtSehir" << "Sb_Sehir" << 50;
        QTest::newRow("ilçe") << "txtIlce" << "Sb_Ilce" << 50;
        QTest::newRow("müdür") << "txtKurumMudur" << "Sb_OkulMuduru" << 50;
        QTest::newRow("müdür yardımcısı") << "txtKurumMudurYardimci" << "Sb_MudurYardimcisi" << 50;
    }
    void kutuSutunununAldigindanFazlasiniAlmaz()
    {
        QFETCH(QString, kutu);
        QFETCH(QString, sutun);
        QFETCH(int, boy);
        ExamTestRoot kok;
        ucSinav(kok);
        auto p = duzenlemede(kok);
        sutunKadariSaklanir(kok, p.get(), kutu, sutun, boy, QStringLiteral("Kayıt işlemi başarıyla tamamlandı."), 3);
    }

    // A value copied from an earlier exam that its columns cannot hold (a file written elsewhere)
    // is refused by name, in Turkish, before anything is written.
    void aktarilanUzunMetinAdiylaReddedilir()
    {
        ExamTestRoot kok;
        ucSinav(kok);
        const QString uzun = uzunMetin(57);
        sinirsizYaz(kok.sinav(QStringLiteral("2026"), 2), QStringLiteral("update SabitBilgiler set Sb_MudurYardimcisi = ?"),
                    {uzun});
        auto p = duzenlemede(kok);
        secenekSec(kontrol<QComboBox>(p.get(), QStringLiteral("cmbTanimli")), QStringLiteral("2"));
        kok.kutular.expect(dikkat(QStringLiteral("Öğrenci aktarımı için bağlantı var ise"), Answer::No));
        kok.kutular.expect(dikkat(QStringLiteral("2 numaralı sınava ait sabit bilgileri aktarma işlemi başarıyla tamamlandı.")));
        tikla(p.get(), QStringLiteral("cmdSinavdanGetir"));
        QCOMPARE(kontrol<QLineEdit>(p.get(), QStringLiteral("txtKurumMudurYardimci"))->text(), uzun);
        kok.kutular.expect({.textContains = QStringLiteral("Kurum Müdür Yardımcısı en fazla 50 karakter olabilir."),
                            .title = QStringLiteral("Dikkat"),
                            .icon = Icon::Exclamation});
        tikla(p.get(), QStringLiteral("cmdKaydet"));
        kok.dogrula();
        QCOMPARE(QApplication::focusWidget(), kontrol<QWidget>(p.get(), QStringLiteral("txtKurumMudurYardimci")));
        QVERIFY(!QFile::exists(kok.sinav(QStringLiteral("2026"), 3)));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select Sb_SinavNo from SabitBilgiler where Sb_Yil='2026'")).toInt(), 4);
        QCOMPARE(kok.startupDegeri(QStringLiteral("select count(*) from Sinavlar")).toInt(), 3);

        // Shortened, it is saved.
        yaz(p.get(), QStringLiteral("txtKurumMudurYardimci"), uzun.left(50));
        kok.kutular.expect(dikkat(QStringLiteral("Kayıt işlemi başarıyla tamamlandı.")));
        tikla(p.get(), QStringLiteral("cmdKaydet"));
        kok.dogrula();
        QCOMPARE(kok.tekDeger(kok.sinav(QStringLiteral("2026"), 3), QStringLiteral("select Sb_MudurYardimcisi from SabitBilgiler")),
                 QVariant(uzun.left(50).trimmed()));
    }

    void kopyalama_data()
    {
        QTest::addColumn<bool>("programlarEvet");
        QTest::newRow("programlar alınır") << true;
        QTest::newRow("programlar alınmaz") << false;
    }
    void kopyalama()
    {
        QFETCH(bool, programlarEvet);
        ExamTestRoot kok;
        ucSinav(kok);
        const QString kaynak = kok.sinav(QStringLiteral("2026"), 2);
        for (int i = 1; i <= 40; ++i)
            kok.sql(kaynak, QStringLiteral("insert into KonuYorum (derskodu, konukodu, konu, ID) values (1, ?, ?, ?)"),
                    {QStringLiteral("K%1").arg(i), QStringLiteral("Konu %1").arg(i), i});
        for (int i = 1; i <= 5; ++i)
            kok.sql(kaynak, QStringLiteral("insert into BasariSinirlari (AltSinir, UstSinir, Aciklama, sinir) values (?, ?, ?, ?)"),
                    {i * 10, i * 10 + 9, QStringLiteral("Bant %1").arg(i), i == 3});
        kok.sql(kaynak, QStringLiteral("insert into SoruSayilari (Sr_DersKodu, Sr_DersAdi, Sr_SoruSayisi, Sr_SiraNo) values (1, 'TÜRKÇE', 20, 7)"));
        kok.sql(kaynak, QStringLiteral("insert into SinavKodu (Ust_Grup, Alt_Grup) values ('ABC', '007')"));
        kok.sql(kaynak, QStringLiteral("insert into programlar (secim, programyol, program) values ('1', '/x/OGRENCI.MDB', 'Okul')"));
        kok.sql(kok.startup(), QStringLiteral("update Sinavlar set DBaglanti = 1, DBaglantiYolu = 'C:\\K\\data\\5\\2026', "
                                              "DKurumKod = '5', DKurumYil = '2026', DSinavNo = 9 where SinavNo = 2"));

        auto p = duzenlemede(kok);
        secenekSec(kontrol<QComboBox>(p.get(), QStringLiteral("cmbTanimli")), QStringLiteral("2"));
        kok.kutular.expect(dikkat(QStringLiteral("Öğrenci aktarımı için bağlantı var ise"),
                                  programlarEvet ? Answer::Yes : Answer::No));
        kok.kutular.expect(dikkat(QStringLiteral("2 numaralı sınava ait sabit bilgileri aktarma işlemi başarıyla tamamlandı.")));
        tikla(p.get(), QStringLiteral("cmdSinavdanGetir"));
        kok.dogrula();
        QVERIFY(p->SabitlerAktarildi);

        QCOMPARE(kontrol<QLineEdit>(p.get(), QStringLiteral("txtKurum"))->text(), QStringLiteral("Deneme Koleji"));
        QCOMPARE(kontrol<QLineEdit>(p.get(), QStringLiteral("txtYanlis"))->text(), QStringLiteral("4"));
        QCOMPARE(kontrol<QComboBox>(p.get(), QStringLiteral("cmbHesaplamaSekli"))->currentIndex(), 1);
        QVERIFY(!kontrol<QCheckBox>(p.get(), QStringLiteral("Chk_Kitapcik(2)"))->isChecked());
        QCOMPARE(kontrol<QComboBox>(p.get(), QStringLiteral("cmbSinavSekli"))->currentIndex(), 3);
        QCOMPARE(kontrol<QLabel>(p.get(), QStringLiteral("Label1(9)"))->text(), QStringLiteral("ABC007"));

        const QString gecici = GeciciVeritabaniYolu();
        QCOMPARE(kok.satirSayisi(gecici, QStringLiteral("KonuYorum")), 40);
        QCOMPARE(kok.satirSayisi(gecici, QStringLiteral("BasariSinirlari")), 5);
        QCOMPARE(kok.tekDeger(gecici, QStringLiteral("select Aciklama from BasariSinirlari where sinir <> 0")),
                 QVariant(QStringLiteral("Bant 3")));
        QCOMPARE(kok.satirSayisi(gecici, QStringLiteral("SoruSayilari")), kok.satirSayisi(kaynak, QStringLiteral("SoruSayilari")));
        QVERIFY(kok.tekDeger(gecici, QStringLiteral("select Sr_SiraNo from SoruSayilari where Sr_SoruSayisi = 20")).toInt() != 7);
        QCOMPARE(kok.satirSayisi(gecici, QStringLiteral("SabitBilgiler")), 0);
        QCOMPARE(kok.satirSayisi(gecici, QStringLiteral("programlar")), programlarEvet ? 1 : 0);

        // The save takes the earlier exam's link, under the new exam's own number.
        kok.kutular.expect(dikkat(QStringLiteral("Kayıt işlemi başarıyla tamamlandı.")));
        tikla(p.get(), QStringLiteral("cmdKaydet"));
        kok.dogrula();
        QCOMPARE(kok.startupDegeri(QStringLiteral("select DKurumKod from Sinavlar where SinavNo = 3")), QVariant("5"));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select DSinavNo from Sinavlar where SinavNo = 3")).toInt(), 3);
        QCOMPARE(kok.startupDegeri(QStringLiteral("select DBaglanti from Sinavlar where SinavNo = 3")).toInt(), 1);
        QCOMPARE(kok.satirSayisi(kok.sinav(QStringLiteral("2026"), 3), QStringLiteral("KonuYorum")), 40);
    }

    // An earlier exam that is damaged, chosen to copy from, with or without a journal of a write
    // cut short beside it: one box in words naming its file, no success after it; the earlier exam
    // keeps every byte and gets nothing beside it, and the new exam's working copy loses nothing.
    // A journal that would leave it damaged is never played: it is kept beside it under a name of
    // its own, every byte of it, and named in a box before.
    // A sound one with such a journal is copied from, the journal played back into it.
    void bozukSinavdanGetirilmez_data()
    {
        QTest::addColumn<int>("bozukluk"); // -1: sound
        QTest::addColumn<bool>("gunluk");
        for (const int b : {-1, 0, 2, 3, 4, 6})
            for (const bool g : {false, true})
                if (b >= 0 || g)
                    QTest::addRow("%s%s", b < 0 ? "sound" : bozukluklar().at(b).ad, g ? ", a journal beside it" : "") << b << g;
    }
    void bozukSinavdanGetirilmez()
    {
        QFETCH(int, bozukluk);
        QFETCH(bool, gunluk);
        ExamTestRoot kok;
        ucSinav(kok);
        const QString kaynak = kok.sinav(QStringLiteral("2026"), 2);
        if (bozukluk >= 0)
            bozulmusYap(kaynak, bozukluk, {QStringLiteral("SabitBilgiler"), QStringLiteral("Sb_MudurYardimcisi")});
        const QByteArray once = dosyaBaytlari(kaynak);
        if (gunluk) {
            QFile g(kaynak + QStringLiteral("-journal"));
            QVERIFY(g.open(QIODevice::WriteOnly));
            g.write(once.size() >= 4096 ? sicakGunluk(kaynak) : QByteArray(512, '\0'));
        }
        auto p = duzenlemede(kok);
        const QString gecici = GeciciVeritabaniYolu();
        const int sabitler = kok.satirSayisi(gecici, QStringLiteral("SabitBilgiler"));
        secenekSec(kontrol<QComboBox>(p.get(), QStringLiteral("cmbTanimli")), QStringLiteral("2"));
        if (bozukluk < 0) {
            kok.kutular.expect(dikkat(QStringLiteral("Öğrenci aktarımı için bağlantı var ise"), Answer::No));
            kok.kutular.expect(dikkat(QStringLiteral("2 numaralı sınava ait sabit bilgileri aktarma işlemi başarıyla tamamlandı.")));
            tikla(p.get(), QStringLiteral("cmdSinavdanGetir"));
            kok.dogrula();
            QVERIFY(p->SabitlerAktarildi);
            for (const char* ek : {"-wal", "-shm", "-journal"})
                QVERIFY(!QFile::exists(kaynak + QLatin1String(ek)));
            return;
        }
        const QByteArray gunlukOnce = dosyaBaytlari(kaynak + QStringLiteral("-journal"));
        const bool sicak = gunluk && gunlukOnce.at(0) != '\0';
        if (sicak)
            kok.kutular.expect({.textContains = QStringLiteral("-journal\") uygulanmadı: "), .title = QStringLiteral("Dikkat")});
        kok.kutular.expect({.textContains = QStringLiteral(" bir veritabanı değil ya da bozuk."), .title = QStringLiteral("Dikkat")});
        tikla(p.get(), QStringLiteral("cmdSinavdanGetir"));
        kok.dogrula();
        QVERIFY2(kok.kutular.boxes().last().text.contains(QFileInfo(kaynak).absoluteFilePath()),
                 qPrintable(kok.kutular.boxes().last().text));
        QCOMPARE(dosyaBaytlari(kaynak), once);
        const QStringList ayrilan =
            QDir(QFileInfo(kaynak).path()).entryList({QFileInfo(kaynak).fileName() + QStringLiteral("-journal-ayrilan-*")});
        QCOMPARE(ayrilan.size(), sicak ? 1 : 0);
        QCOMPARE(dosyaBaytlari(sicak ? QFileInfo(kaynak).dir().filePath(ayrilan.value(0)) : kaynak + QStringLiteral("-journal")),
                 gunlukOnce);
        for (const char* ek : {"-wal", "-shm", "-journal"})
            QVERIFY(QLatin1String(ek) == QLatin1String("-journal")
                        ? QFile::exists(kaynak + QLatin1String(ek)) == (gunluk && !sicak)
                        : !QFile::exists(kaynak + QLatin1String(ek)));
        QCOMPARE(kok.satirSayisi(gecici, QStringLiteral("SabitBilgiler")), sabitler);
    }

    void iptalCalismaKopyasiniSiler()
    {
        ExamTestRoot kok;
        ucSinav(kok);
        auto p = duzenlemede(kok);
        kok.kutular.expect(dikkat(QStringLiteral("iptal etmek istediğinizden emin misiniz?"), Answer::No));
        tikla(p.get(), QStringLiteral("cmdSil"));
        QVERIFY(QFile::exists(GeciciVeritabaniYolu()));
        kok.kutular.expect(dikkat(QStringLiteral("iptal etmek istediğinizden emin misiniz?"), Answer::Yes));
        kok.kutular.expect(dikkat(QStringLiteral("Yeni sınav iptal edildi.")));
        tikla(p.get(), QStringLiteral("cmdSil"));
        kok.dogrula();
        QVERIFY(!QFile::exists(GeciciVeritabaniYolu()));
        QVERIFY(ogeler(p.get(), QStringLiteral("cmbYeni")).isEmpty());
        QVERIFY(kontrol<QWidget>(p.get(), QStringLiteral("cmdYeni"))->isEnabled());
        QVERIFY(!kontrol<QCheckBox>(p.get(), QStringLiteral("Chk_Kitapcik(1)"))->isChecked());
    }

    void duzenleyicilerCalismaKopyasiniAcar_data()
    {
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QString>("pencere");
        QTest::newRow("soru sayıları") << "cmdSoruSayilari" << "frmSoruSayilari";
        QTest::newRow("hesap sabitleri") << "cmdHesapSabit" << "frmDersSabitleri";
        QTest::newRow("kısayol sabitleri") << "cmdKisayolHesapSabit" << "frmKisayolSabitleri";
        QTest::newRow("konular") << "cmdKonular" << "frmKonuTanimlama";
        QTest::newRow("sınav kodu") << "cmdSinavKodDegistir" << "frk_sinavKodu";
        QTest::newRow("net açıklamaları") << "cmdNetAck" << "frmYorumlar";
    }

    void duzenleyicilerCalismaKopyasiniAcar()
    {
        QFETCH(QString, dugme);
        QFETCH(QString, pencere);
        ExamTestRoot kok;
        ucSinav(kok);
        auto p = duzenlemede(kok);
        QString acilan;
        QTimer::singleShot(0, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                acilan = w->objectName();
                w->close();
            }
        });
        ctx().AktifSinavKodu = QStringLiteral("DNM004");
        tikla(p.get(), dugme);
        QCOMPARE(acilan, pencere);
        QCOMPARE(p->EditorYolu(), GeciciVeritabaniYolu());
        // The exam-code editor leaves the working code behind; the window shows it.
        if (pencere == QLatin1String("frk_sinavKodu"))
            QCOMPARE(kontrol<QLabel>(p.get(), QStringLiteral("Label1(9)"))->text(), ctx().AktifSinavKodu);
    }

    // The program's database, the working copy and the new exam on one disk with little room
    // left, at every free size in steps from where the exam's copy fits to where the save does:
    // the new exam's rows and the program's (the year's active exam, the catalogue row) are found
    // together at the next start, once room is made, or neither with no exam file left. Where the
    // program's rows went in and could not be taken back, the message says so.
    void paylasilanDiskDolu_data()
    {
        bosBoyutSatirlari(200 * 1024, 240 * 1024);
    }
    void paylasilanDiskDolu()
    {
        QFETCH(qint64, bos);
        ExamTestRoot kok;
        ucSinav(kok);
        DoluDisk disk(16 * 1024 * 1024);
        if (!disk.bagli())
            QSKIP("no right to mount a small disk");
        QVERIFY(disk.kopyala(kok.dir.path()));
        ctx().VeriYolu = disk.klasor();
        const QString startup = disk.yol(QStringLiteral("Startup.mdb"));
        const QString yeni = disk.yol(QStringLiteral("Data/2026/3/SINAV.MDB"));
        const auto programda = [&] {
            return CoreTestRoot::tekDeger(startup, QStringLiteral("select Sb_SinavNo from SabitBilgiler where Sb_Yil='2026'"))
                       .toString()
                + QStringLiteral(" / ")
                + CoreTestRoot::tekDeger(startup, QStringLiteral("select count(*) from Sinavlar where SinavYil=2026 and SinavNo=3"))
                      .toString();
        };
        auto p = duzenlemede(kok);
        QVERIFY(disk.doldur(bos));
        kok.kutular.expect({.title = QStringLiteral("Dikkat")});
        tikla(p.get(), QStringLiteral("cmdKaydet"));
        kok.dogrula();
        const QString mesaj = kok.kutular.boxes().constLast().text;
        QCOMPARE(mesaj.contains(QStringLiteral("Yeni sınavın bilgileri Programın ana veritabanına yazıldı ve geri "
                                               "alınamadı; Programın ana veritabanı bir sonraki açılışında eski haline "
                                               "getirilecek")),
                 db::PairJournal::pending(startup));
        QVERIFY(QFile::remove(disk.yol(QStringLiteral(".dolgu"))));
        if (mesaj == QStringLiteral("Kayıt işlemi başarıyla tamamlandı.")) {
            QCOMPARE(programda(), QStringLiteral("3 / 1"));
            QCOMPARE(CoreTestRoot::tekDeger(yeni, QStringLiteral("select Sb_SinavNo from SabitBilgiler")).toInt(), 3);
            return;
        }
        QVERIFY2(mesaj.contains(QStringLiteral("Yeni sınavın bilgileri kaydedilmedi.")), qPrintable(mesaj));
        QCOMPARE(programda(), QStringLiteral("4 / 0"));
        QVERIFY(!QFile::exists(yeni));
        QCOMPARE(ctx().AktifSinavNo, 4);
    }
};

QTEST_MAIN(tst_frmYeniSinav)
#include "tst_frmYeniSinav.moc"
