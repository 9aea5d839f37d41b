#include "ExamTestRoot.h"

#include "core/ExamRecords.h"
#include "exam/CourseProgramLink.h"
#include "exam/frmProgramBaglantisi.h"
#include "platform/grid/GridTable.h"
#include "support/BozukVeritabani.h"
#include "support/IzgaraFaresi.h"
#include "support/TutulanVeritabani.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>

class tst_frmProgramBaglantisi : public QObject {
    Q_OBJECT

    // A course-management program folder: its two marker files, its start-up database listing
    // institutions 12 (2026) and A12 (2026), and the database of institution 12 only.
    static QString dersaneKlasoru(ExamTestRoot& kok, bool exe = true, bool startup = true)
    {
        const QString klasor = kok.yol(QStringLiteral("Kurs"));
        QDir().mkpath(klasor);
        if (exe) {
            QFile f(klasor + QStringLiteral("/DERSANE.EXE"));
            f.open(QIODevice::WriteOnly);
        }
        if (startup) {
            const QString yol = klasor + QStringLiteral("/STARTUP.MDB");
            CoreTestRoot::eskiVeritabani(yol, {{QStringLiteral("SabitBilgiler"),
                                                {QStringLiteral("sb_kurum_kodu"), QStringLiteral("sb_dersane_ismi"),
                                                 QStringLiteral("sb_yil")}}});
            for (const char* kod : {"12", "A12"})
                CoreTestRoot::sql(yol, QStringLiteral("insert into SabitBilgiler values (?, 'Merkez', '2026')"),
                                  {QLatin1String(kod)});
        }
        CoreTestRoot::eskiVeritabani(klasor + QStringLiteral("/data/12/2026/DERSANE.MDB"),
                                     {{QStringLiteral("OgrenciGenel"), {QStringLiteral("ogr_numarasi")}}});
        return klasor;
    }

    static void calisanSinav(ExamTestRoot& kok)
    {
        kok.sinavEkle(QStringLiteral("2026"), 5);
        kok.sql(kok.startup(), QStringLiteral("delete from Sinavlar"));
        auto& c = ctx();
        c.AktifSinavNo = 5;
        c.AktifSinavTarihi = QStringLiteral("03.10.2026");
        c.AktifSinavAciklamasi = QStringLiteral("Ekim");
        c.YazmaYetkisi = true;
    }

private slots:
    void adSoyadIsaretDosyasi()
    {
        ExamTestRoot kok;
        calisanSinav(kok);
        {
            frmProgramBaglantisi p;
            QVERIFY(kontrol<QCheckBox>(&p, QStringLiteral("chkAdSoyad"))->isChecked());
            isaretiAyarla(kontrol<QCheckBox>(&p, QStringLiteral("chkAdSoyad")), false);
            tikla(&p, QStringLiteral("cmdCikis"));
        }
        QFile ns(NsIniYolu());
        QVERIFY(ns.open(QIODevice::ReadOnly));
        QCOMPARE(ns.readAll(), QByteArray("AKTARIMDA AD SOYAD ESLESTIR\r\n"));
        ns.close();
        {
            frmProgramBaglantisi p;
            QVERIFY(!kontrol<QCheckBox>(&p, QStringLiteral("chkAdSoyad"))->isChecked());
            isaretiAyarla(kontrol<QCheckBox>(&p, QStringLiteral("chkAdSoyad")), true);
            tikla(&p, QStringLiteral("cmdCikis"));
        }
        QVERIFY(!QFile::exists(NsIniYolu()));
        kok.dogrula();
    }

    void aktarilacakSinavNo_data()
    {
        QTest::addColumn<int>("dersaneSinavNo");
        QTest::addColumn<QString>("secili");
        QTest::newRow("bağlantı numarası yok") << 0 << "5";
        QTest::newRow("bağlantı numarası") << 12 << "12";
    }
    void aktarilacakSinavNo()
    {
        QFETCH(int, dersaneSinavNo);
        QFETCH(QString, secili);
        ExamTestRoot kok;
        calisanSinav(kok);
        ctx().DersaneSinavNo = dersaneSinavNo;
        frmProgramBaglantisi p;
        QCOMPARE(kontrol<QComboBox>(&p, QStringLiteral("cmbAktarilacakSinavNo"))->currentText(), secili);
        QCOMPARE(kontrol<QComboBox>(&p, QStringLiteral("cmbAktarilacakSinavNo"))->count(), 999);
    }

    void klasorReddi_data()
    {
        QTest::addColumn<QString>("altKlasor");
        QTest::addColumn<bool>("exe");
        QTest::addColumn<bool>("startup");
        QTest::newRow("data klasörü") << "/data" << true << true;
        QTest::newRow("program yok") << "" << false << true;
        QTest::newRow("başlangıç veritabanı yok") << "" << true << false;
    }
    void klasorReddi()
    {
        QFETCH(QString, altKlasor);
        QFETCH(bool, exe);
        QFETCH(bool, startup);
        ExamTestRoot kok;
        calisanSinav(kok);
        const QString klasor = dersaneKlasoru(kok, exe, startup) + altKlasor;
        frmProgramBaglantisi p;
        kok.dosyalar.expect({.kind = FileDialogKind::Folder, .answer = klasor});
        kok.kutular.expect(dikkat(QStringLiteral("Lütfen dershane programının bulunduğu klasörü seçiniz.")));
        tikla(&p, QStringLiteral("cmdAra"));
        kok.dogrula();
        QCOMPARE(p.findChild<GridTable*>()->maxRows(), 0);
        QVERIFY(!kontrol<QWidget>(&p, QStringLiteral("sprkurum"))->isVisibleTo(&p));
    }

    // The course program's start-up database damaged in every shape as the institution list
    // reads it: one box names the file whole as damaged (never the engine's words, never the
    // general report), the list stays empty and the other program's file keeps every byte.
    void bozukKursVeritabani_data()
    {
        QTest::addColumn<int>("bozukluk");
        for (int b = 0; b < bozukluklar().size(); ++b)
            QTest::newRow(bozukluklar().at(b).ad) << b;
    }
    void bozukKursVeritabani()
    {
        QFETCH(int, bozukluk);
        ExamTestRoot kok;
        calisanSinav(kok);
        const QString klasor = dersaneKlasoru(kok);
        const QString yol = klasor + QStringLiteral("/STARTUP.MDB");
        // Its two institutions listed again for many years, so that a page of them can be lost.
        for (int i = 0; i < 11; ++i)
            CoreTestRoot::sql(yol, QStringLiteral("insert into SabitBilgiler select * from SabitBilgiler"));
        bozulmusYap(yol, bozukluk, {QStringLiteral("SabitBilgiler"), QStringLiteral("sb_dersane_ismi")});
        QFile dosya(yol);
        QVERIFY(dosya.open(QIODevice::ReadOnly));
        const QByteArray once = dosya.readAll();
        dosya.close();
        frmProgramBaglantisi p;
        kok.dosyalar.expect({.kind = FileDialogKind::Folder, .answer = klasor});
        QString metin;
        kok.kutular.expect({.textContains = QStringLiteral(" bir veritabanı değil ya da bozuk."),
                            .whileShown = [&metin](const BoxRequest& k) { metin = k.title + QLatin1Char('|') + k.text; }});
        tikla(&p, QStringLiteral("cmdAra"));
        kok.dogrula();
        QVERIFY2(metin.contains(QDir::toNativeSeparators(yol)), qPrintable(metin));
        QVERIFY2(!metin.contains(QStringLiteral("SQLite")) && !metin.startsWith(QStringLiteral("Genel HATA")),
                 qPrintable(metin));
        QCOMPARE(p.findChild<GridTable*>()->maxRows(), 0);
        QVERIFY(dosya.open(QIODevice::ReadOnly));
        QVERIFY(dosya.readAll() == once);
        QVERIFY(!QFile::exists(yol + QStringLiteral("-wal")));
    }

    void kurumSecilipKaydedilir()
    {
        ExamTestRoot kok;
        calisanSinav(kok);
        const QString klasor = dersaneKlasoru(kok);
        frmProgramBaglantisi p;
        kok.kutular.expect(dikkat(QStringLiteral("Seçim işlemi yapmadan kayıt işlemi yapamazsınız.")));
        tikla(&p, QStringLiteral("cmdKaydet"));

        kok.dosyalar.expect({.kind = FileDialogKind::Folder, .answer = klasor});
        tikla(&p, QStringLiteral("cmdAra"));
        auto* tablo = p.findChild<GridTable*>();
        QCOMPARE(tablo->maxRows(), 2);
        QCOMPARE(tablo->cellText(2, 4), klasor + QStringLiteral("\\data\\0\\2026"));
        QCOMPARE(tablo->cellText(1, 3), QStringLiteral("Merkez\\2026"));

        // A row whose database is missing is refused; the other sets the path box.
        kok.kutular.expect(dikkat(QStringLiteral("Seçilen satıra ait dershane database'i bulunamadı.")));
        hucreyeGel(kontrol<GridView>(&p, QStringLiteral("sprkurum")), 2, 1);
        QVERIFY(kontrol<QLineEdit>(&p, QStringLiteral("txtBaglantiYolu"))->text().isEmpty());
        hucreyeGel(kontrol<GridView>(&p, QStringLiteral("sprkurum")), 1, 1);
        QCOMPARE(kontrol<QLineEdit>(&p, QStringLiteral("txtBaglantiYolu"))->text(), tablo->cellText(1, 4));

        isaretiAyarla(kontrol<QCheckBox>(&p, QStringLiteral("chkBaglanti")), true);
        isaretiAyarla(kontrol<QCheckBox>(&p, QStringLiteral("chkIsaret")), true);
        secenekSec(kontrol<QComboBox>(&p, QStringLiteral("cmbAktarilacakSinavNo")), QStringLiteral("17"));
        kok.kutular.expect(dikkat(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.")));
        tikla(&p, QStringLiteral("cmdKaydet"));
        kok.dogrula();

        const QVariantList anahtar{2026, 5};
        const QString satir = QStringLiteral(" from Sinavlar where SinavYil=? and SinavNo=?");
        QCOMPARE(kok.startupDegeri(QStringLiteral("select DBaglanti") + satir, anahtar).toInt(), 1);
        QCOMPARE(kok.startupDegeri(QStringLiteral("select DSinavNo") + satir, anahtar).toInt(), 17);
        QCOMPARE(kok.startupDegeri(QStringLiteral("select DKurumKod") + satir, anahtar), QVariant("12"));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select SinavAck") + satir, anahtar), QVariant("Ekim"));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select SinavTarih") + satir, anahtar).toDate(), QDate(2026, 10, 3));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select DBaglantiYolu") + satir, anahtar), QVariant(tablo->cellText(1, 4)));
        QVERIFY(ctx().DersaneBaglantisi);
        QCOMPARE(KttIniOku(QStringLiteral("ISARET"), QStringLiteral("5")), QStringLiteral("1"));
        QVERIFY(!ctx().StartupDbAcik);
    }

    // A save while another program holds the program's database is told in Turkish and changes
    // nothing: neither the working link (which the exam's dersane.ini mirrors) nor KTT.ini.
    void tutulanVeritabanindaHicbirSeyDegismez()
    {
        ExamTestRoot kok;
        calisanSinav(kok);
        const QString klasor = dersaneKlasoru(kok);
        ctx().DersaneBaglantisi = false;
        ctx().DersaneYolu.clear();
        frmProgramBaglantisi p;
        kok.dosyalar.expect({.kind = FileDialogKind::Folder, .answer = klasor});
        tikla(&p, QStringLiteral("cmdAra"));
        hucreyeGel(kontrol<GridView>(&p, QStringLiteral("sprkurum")), 1, 1);
        isaretiAyarla(kontrol<QCheckBox>(&p, QStringLiteral("chkBaglanti")), true);
        isaretiAyarla(kontrol<QCheckBox>(&p, QStringLiteral("chkIsaret")), true);
        TutulanVeritabani yazan(kok.startup());
        kok.kutular.expect(dikkat(QStringLiteral("Programın ana veritabanı başka bir program tarafından kullanılıyor. "
                                                 "Program bağlantısı bilgileri kaydedilmedi.")));
        tikla(&p, QStringLiteral("cmdKaydet"));
        kok.dogrula();
        yazan.birak();
        QVERIFY(!ctx().DersaneBaglantisi);
        QVERIFY(ctx().DersaneYolu.isEmpty());
        QVERIFY(KttIniOku(QStringLiteral("ISARET"), QStringLiteral("5")).isEmpty());
        QCOMPARE(kok.startupDegeri(QStringLiteral("select count(*) from Sinavlar")).toInt(), 0);
        QVERIFY(!ctx().StartupDbAcik);
    }

    // Without opening the institution list an existing row keeps its institution columns.
    void kurumSecilmedenKurumSutunlariKorunur()
    {
        ExamTestRoot kok;
        calisanSinav(kok);
        kok.sql(kok.startup(), QStringLiteral("insert into Sinavlar (SinavYil, SinavNo, DKurumKod, DBaglanti) values (2026, 5, '33', 1)"));
        ctx().DersaneYolu = QStringLiteral("C:\\Kurs\\data\\33\\2026");
        frmProgramBaglantisi p;
        kok.kutular.expect(dikkat(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.")));
        tikla(&p, QStringLiteral("cmdKaydet"));
        kok.dogrula();
        QCOMPARE(kok.startupDegeri(QStringLiteral("select DKurumKod from Sinavlar")), QVariant("33"));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select DBaglanti from Sinavlar")).toInt(), 0);
        QCOMPARE(kok.startupDegeri(QStringLiteral("select DBaglantiYolu from Sinavlar")), QVariant(ctx().DersaneYolu));
    }

    // A user who may only read gets the common refusal for the save: the exam's link row and
    // KTT.ini stay as they were, and Çıkış closes.
    void yazmaYetkisiOlmadan()
    {
        ExamTestRoot kok;
        calisanSinav(kok);
        ctx().YazmaYetkisi = false;
        const QString klasor = dersaneKlasoru(kok);
        frmProgramBaglantisi p;
        kok.dosyalar.expect({.kind = FileDialogKind::Folder, .answer = klasor});
        tikla(&p, QStringLiteral("cmdAra"));
        hucreyeGel(kontrol<GridView>(&p, QStringLiteral("sprkurum")), 1, 1);
        isaretiAyarla(kontrol<QCheckBox>(&p, QStringLiteral("chkIsaret")), true);
        const ExpectedBox ret{.textContains = QStringLiteral("Programa kaydetme yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz."),
                              .title = QStringLiteral("Dikkat!"), .icon = Icon::Critical};
        kok.kutular.expect(ret);
        tikla(&p, QStringLiteral("cmdKaydet"));
        // The name-matching marker is the user's choice of how a transfer matches, which asks for
        // the right itself: Çıkış stores it without a box.
        isaretiAyarla(kontrol<QCheckBox>(&p, QStringLiteral("chkAdSoyad")), false);
        tikla(&p, QStringLiteral("cmdCikis"));
        kok.dogrula();
        QVERIFY(!p.isVisible());
        QCOMPARE(kok.startupDegeri(QStringLiteral("select count(*) from Sinavlar")).toInt(), 0);
        QVERIFY(KttIniOku(QStringLiteral("ISARET"), QStringLiteral("5")).isEmpty());
        QVERIFY(QFile::exists(NsIniYolu()));
    }
};

QTEST_MAIN(tst_frmProgramBaglantisi)
#include "tst_frmProgramBaglantisi.moc"
