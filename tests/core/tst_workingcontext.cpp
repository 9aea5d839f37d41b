#include "CoreTestRoot.h"

#include "core/ContextLoading.h"
#include "core/ExamCatalogue.h"
#include "core/ExamRecords.h"
#include "core/PrivateSchoolMultipliers.h"
#include "core/StoredTextCoding.h"

#include <QDate>

// A data root with one school year (2024) whose active exam is 3, linked to the course program.
struct DoluKok : CoreTestRoot {
    QString sinavDb;

    DoluKok()
    {
        QFile::copy(yol(QStringLiteral("Startup.mdx")), startup());
        sql(startup(), QStringLiteral("delete from SabitBilgiler"));
        sql(startup(), QStringLiteral("delete from Sinavlar"));
        sql(startup(),
            QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_SinavNo, ULKE_Kodu, SMS_user, SMS_password, "
                           "GSM_number, GSM_prefix, SMS_paket) values ('2024', 3, ' 90 ', ?, ?, 7, 3, 25)"),
            {SifreyiKodla(QStringLiteral("okul_sms")), SifreyiKodla(QStringLiteral("Sifre!9"))});
        sql(startup(), QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_SinavNo) values ('2024', 1)"));
        sql(startup(), QStringLiteral("insert into Sinavlar (SinavYil, SinavNo, SinavTarih, SinavAck, DBaglanti, "
                                      "DBaglantiYolu, DSinavNo) values (2024, 3, ?, 'Deneme 3', 1, ' /srv/dersane ', 12)"),
            {QDate(2025, 3, 1)});

        sinavDb = sinavOlustur(QStringLiteral("2024"), 3);
        sql(sinavDb, QStringLiteral("delete from SabitBilgiler"));
        sql(sinavDb, QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_OkulIsim, Sb_Sehir, Sb_Ilce, Sb_OkulMuduru, "
                                    "Sb_MudurYardimcisi, Sb_SinavNo, HesaplamaSekli, Sb_SinavTar, Sb_SinavAck, "
                                    "Sb_SinavNetDegeri, Sb_KitapA, Sb_KitapB, Sb_KitapC, Sb_KitapD, Sb_SinavSekil, "
                                    "Sb_KttTavan, Sb_PuanDonustur, Sb_BesDers, Sb_OzelOkulPuan) values ('2024', "
                                    "' Işık Koleji ', 'İzmir', 'Bornova', 'Ayşe Öz', 'Can Uç', 3, 2, '01.03.2025', "
                                    "'Deneme 3', 4, 1, 1, 0, 0, 1, 1, 0, 1, 1)"));
        sql(sinavDb, QStringLiteral("delete from SinavKodu"));
        sql(sinavDb, QStringLiteral("insert into SinavKodu (Ust_Grup, Alt_Grup) values (' AB', '007')"));
        sql(sinavDb, QStringLiteral("delete from OzelOkulSabitleri"));
        sql(sinavDb, QStringLiteral("insert into OzelOkulSabitleri (EK_PUAN, TRK_CARPAN, MAT_CARPAN, FEN_CARPAN, "
                                    "SOS_CARPAN, DIL_CARPAN) values (100.5, 1.25, 2, 0, 3, null)"));
        sql(sinavDb, QStringLiteral("delete from SoruSayilari where Sr_DersKodu > 4"));
        sql(sinavDb, QStringLiteral("delete from Konular"));
        sql(sinavDb, QStringLiteral("delete from Kitap"));
        const QString kitap = QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_konukod, "
                                             "k_konu) values (?, 4, ?, ?, ?)");
        sql(sinavDb, kitap, {2, 1, QStringLiteral("2"), QStringLiteral("Kesirler")});
        sql(sinavDb, kitap, {1, 2, QStringLiteral("1"), QStringLiteral("Fiiller")});
        sql(sinavDb, kitap, {1, 3, QStringLiteral("1"), QStringLiteral("Fiiller")});
        sql(sinavDb, kitap, {1, 4, QStringLiteral("0"), QStringLiteral(" ")});
        sql(sinavDb, kitap, {3, 1, QStringLiteral("a1"), QStringLiteral("Fiil")});
        sql(sinavDb, kitap, {3, 2, QStringLiteral("A1"), QStringLiteral("fiil")});

        ctx().AktifYil = QStringLiteral("2024");
    }
};

class TestWorkingContext : public QObject {
    Q_OBJECT

private slots:
    void firstStartOnEmptyDataRoot()
    {
        CoreTestRoot kok;  // only the templates
        ScriptedMessageBoxService kutular;
        const QString buYil = QString::number(QDate::currentDate().year());
        ctx().YazmaYetkileri.insert(QStringLiteral("S1"), QStringLiteral("1")); // a user who may write somewhere

        GetSabitBilgiler(0);
        QCOMPARE(ctx().AktifYil, buYil);
        QCOMPARE(ctx().AktifSinavNo, 0);
        QVERIFY(QFile::exists(kok.startup()));
        QCOMPARE(CoreTestRoot::tekDeger(kok.startup(), QStringLiteral("select count(*) from OptikFormlar")).toInt(), 3);
        SinavKatalogunuYukle();
        QCOMPARE(ctx().Yillar.size(), 1);

        // The first exam of the year: its folder and database appear when it is loaded.
        YilinAktifSinaviniKaydet(buYil, 1, {{QStringLiteral("Sb_OkulIsim"), QStringLiteral("Okul")}});
        VeriDosyalariniKapat(STARTUP_DB);
        GetSabitBilgiler(0);
        QCOMPARE(ctx().AktifSinavNo, 1);
        QVERIFY(QFile::exists(kok.sinav(buYil, 1)));
        QVERIFY(ctx().SinavDersleriYuklu());
        QCOMPARE(ctx().SinavDersleri.last().DersAdi.trimmed(), QStringLiteral("GENEL"));
        QCOMPARE(ctx().SinavDersleri.last().DersKodu, qint16(ctx().SinavDersleri.size()));
        SinavKatalogunuYukle();
        QCOMPARE(ctx().Yillar, (QStringList{QString(), buYil}));
        QVERIFY(!ctx().StartupDbAcik && !ctx().SinavDbAcik);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    void loadsTheYearsActiveExam()
    {
        DoluKok kok;
        ScriptedMessageBoxService kutular;
        GetSabitBilgiler(0);
        const auto& c = ctx();
        QCOMPARE(c.AktifSinavNo, 3);
        QCOMPARE(c.UlkeKodu, QStringLiteral("90"));
        QCOMPARE(c.SmsKullanici, QStringLiteral("okul_sms"));
        QCOMPARE(c.SmsSifre, QStringLiteral("Sifre!9"));
        QCOMPARE(c.GsmNumaraUzunlugu, 7);
        QCOMPARE(c.GsmOnEkUzunlugu, 3);
        QCOMPARE(c.SmsPaketSayisi, 25);
        QVERIFY(c.DersaneBaglantisi);
        QCOMPARE(c.DersaneYolu, QStringLiteral("/srv/dersane"));
        QCOMPARE(c.DersaneSinavNo, 12);

        QCOMPARE(c.OkulIsmi, QStringLiteral("Işık Koleji"));
        QCOMPARE(c.OkulIlcesi, QStringLiteral("Bornova"));
        QCOMPARE(c.OkulMuduru, QStringLiteral("Ayşe Öz"));
        QCOMPARE(c.MudurYardimcisi, QStringLiteral("Can Uç"));
        QCOMPARE(c.AktifSinavTarihi, QStringLiteral("01.03.2025"));
        QCOMPARE(c.AktifSinavAciklamasi, QStringLiteral("Deneme 3"));
        QCOMPARE(c.AktifHesaplamaSekli, 2);
        QCOMPARE(c.SinavNetDegeri, 4);
        QCOMPARE(c.SinavSekli, 1);
        QCOMPARE(c.KttTavan, 1);
        QCOMPARE(c.BesDers, 1);
        QCOMPARE(c.OzelOkulPuanSekli, 1);
        QCOMPARE(c.KitapcikVar, (std::array<quint8, 5>{0, 1, 1, 0, 0}));
        QCOMPARE(c.AktifSinavKodu, QStringLiteral("AB007"));

        QCOMPARE(c.OzelOkulEkPuan, 100.5);
        QCOMPARE(c.OzelOkulTrkCarpan, 1.25);
        QCOMPARE(c.OzelOkulSosCarpan, 3.0);
        QCOMPARE(c.OzelOkulDilCarpan, 0.0);

        QCOMPARE(c.SinavDersleri.size(), 5);  // four courses and GENEL
        for (int i = 0; i < 4; ++i)
            QCOMPARE(c.SinavDersleri.at(i).DersKodu, i + 1);
        QCOMPARE(c.SinavDersleri.at(4).DersKodu, 5);
        QCOMPARE(c.SinavDersleri.at(4).DersAdi.trimmed(), QStringLiteral("GENEL"));
        QCOMPARE(c.SinavDersleri.at(4).DersAdi.size(), 50);
        QCOMPARE(c.SinavDersleri.at(4).SoruSayisi, 0);

        // Topics from the answer key: one per course, code and name, blanks left out; two codes
        // that differ only in letter case are two topics.
        QCOMPARE(CoreTestRoot::tekDeger(kok.sinavDb, QStringLiteral("select count(*) from Konular")).toInt(), 4);
        QCOMPARE(CoreTestRoot::tekDeger(kok.sinavDb, QStringLiteral("select KonuAd from Konular where DersKod = 2"))
                     .toString(),
                 QStringLiteral("Kesirler"));
        QCOMPARE(CoreTestRoot::tekDeger(kok.sinavDb, QStringLiteral("select group_concat(t, ',') from (select KonuKod || "
                                                                   "KonuAd as t from Konular where DersKod = 3 order by "
                                                                   "KonuKod collate BINARY)"))
                     .toString(),
                 QStringLiteral("A1fiil,a1Fiil"));

        QVERIFY(!c.SinavDbAcik && !c.StartupDbAcik);
        QCOMPARE(db::Workspace::openCount(), 0);

        GetSabitBilgiler(0);  // a second reload adds no topics
        QCOMPARE(CoreTestRoot::tekDeger(kok.sinavDb, QStringLiteral("select count(*) from Konular")).toInt(), 4);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    // With the default key a "&" in seventh place or a "!" in second codes as a blank.
    void codedSecretsKeepTheirEdges_data()
    {
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("sifre");
        QTest::newRow("last character codes as a blank") << QStringLiteral("okul_s&") << QStringLiteral("gizli1&");
        QTest::newRow("second of two") << QStringLiteral("a!") << QStringLiteral("x!");
        QTest::newRow("typed blanks at the ends") << QStringLiteral(" okul") << QStringLiteral("sifre ");
    }

    void codedSecretsKeepTheirEdges()
    {
        QFETCH(QString, kullanici);
        QFETCH(QString, sifre);
        DoluKok kok;
        ScriptedMessageBoxService kutular;
        CoreTestRoot::sql(kok.startup(), QStringLiteral("update SabitBilgiler set SMS_user = ?, SMS_password = ? where Sb_SinavNo = 3"),
            {SifreyiKodla(kullanici), SifreyiKodla(sifre)});
        GetSabitBilgiler(0);
        QCOMPARE(ctx().SmsKullanici, kullanici);
        QCOMPARE(ctx().SmsSifre, sifre);
    }

    void noRowForTheYearOnlySetsTheYear()
    {
        DoluKok kok;
        ScriptedMessageBoxService kutular;
        ctx().AktifYil.clear();
        GetSabitBilgiler(0);
        QCOMPARE(ctx().AktifYil, QString::number(QDate::currentDate().year()));
        QCOMPARE(ctx().AktifSinavNo, 0);
        QVERIFY(ctx().OkulIsmi.isEmpty());
        QVERIFY(!ctx().SinavDersleriYuklu());
        QVERIFY(!ctx().StartupDbAcik && !ctx().SinavDbAcik);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    // A named exam is read from its own database, whichever exam the year's row names, with the
    // year's values from that row; one without a database is not loaded, and none is made.
    void givenExamNumberLoadsThatExamsDatabase_data()
    {
        QTest::addColumn<int>("sinavNo");
        QTest::addColumn<bool>("yuklenir");
        QTest::newRow("the year's working exam") << 3 << true;
        QTest::newRow("another exam of the year, with its database") << 2 << true;
        QTest::newRow("a start-up row but no database") << 1 << false;
        QTest::newRow("no such exam") << 5 << false;
    }
    void givenExamNumberLoadsThatExamsDatabase()
    {
        QFETCH(int, sinavNo);
        QFETCH(bool, yuklenir);
        DoluKok kok;
        ScriptedMessageBoxService kutular;
        if (sinavNo == 2) {
            QDir().mkpath(QFileInfo(kok.sinav(QStringLiteral("2024"), 2)).path());
            QVERIFY(QFile::copy(kok.sinavDb, kok.sinav(QStringLiteral("2024"), 2)));
            CoreTestRoot::sql(kok.sinav(QStringLiteral("2024"), 2),
                              QStringLiteral("update SabitBilgiler set Sb_SinavTar = '02.04.2025', Sb_SinavAck = 'Deneme 2'"));
        }
        ctx().AktifYil = QStringLiteral("2024");
        QCOMPARE(GetSabitBilgiler(sinavNo), yuklenir);
        const auto& c = ctx();
        QVERIFY(!c.StartupDbAcik && !c.SinavDbAcik);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        if (!yuklenir) {
            QCOMPARE(c.AktifSinavNo, 0);
            QVERIFY(c.AktifSinavTarihi.isEmpty());
            QVERIFY(!QFileInfo::exists(QFileInfo(kok.sinav(QStringLiteral("2024"), sinavNo)).path()));
            return;
        }
        QCOMPARE(c.AktifSinavNo, sinavNo);
        QCOMPARE(c.UlkeKodu, QStringLiteral("90"));
        QCOMPARE(c.GsmNumaraUzunlugu, 7);
        QCOMPARE(c.AktifSinavTarihi, sinavNo == 2 ? QStringLiteral("02.04.2025") : QStringLiteral("01.03.2025"));
        QCOMPARE(c.AktifSinavAciklamasi, QStringLiteral("Deneme %1").arg(sinavNo));
        QCOMPARE(c.SinavNetDegeri, 4);
        QCOMPARE(c.AktifSinavKodu, QStringLiteral("AB007"));
    }

    void wrongAnswerRule_data()
    {
        QTest::addColumn<QVariant>("deger");
        QTest::addColumn<int>("beklenen");
        QTest::newRow("null means three") << QVariant() << 3;
        QTest::newRow("zero means none") << QVariant(0) << 0;
        QTest::newRow("stored value") << QVariant(5) << 5;
    }
    void wrongAnswerRule()
    {
        QFETCH(QVariant, deger);
        QFETCH(int, beklenen);
        DoluKok kok;
        CoreTestRoot::sql(kok.sinavDb, QStringLiteral("update SabitBilgiler set Sb_SinavNetDegeri = ?"), {deger});
        GetSabitBilgiler(0);
        QCOMPARE(ctx().SinavNetDegeri, beklenen);
    }

    void emptySettingsTableKeepsPreviousValues()
    {
        DoluKok kok;
        CoreTestRoot::sql(kok.sinavDb, QStringLiteral("delete from SabitBilgiler"));
        ctx().OkulIsmi = QStringLiteral("önceki");
        ctx().SinavNetDegeri = 7;
        GetSabitBilgiler(0);
        QCOMPARE(ctx().OkulIsmi, QStringLiteral("önceki"));
        QCOMPARE(ctx().SinavNetDegeri, 7);
        QCOMPARE(ctx().AktifSinavKodu, QStringLiteral("AB007"));
    }

    void badLinkNumberIsReportedOnce()
    {
        DoluKok kok;
        CoreTestRoot::sql(kok.startup(), QStringLiteral("update Sinavlar set DSinavNo = null"));
        ScriptedMessageBoxService kutular;
        kutular.expect({.textContains = genelHataMetni(QStringLiteral("GetSabitBilgilerFromStartupDb"), 13),
                        .title = QStringLiteral("Genel HATA")});
        GetSabitBilgiler(0);
        QCOMPARE(ctx().AktifSinavNo, 3);      // set before the failure
        QVERIFY(ctx().OkulIsmi.isEmpty());    // the rest was skipped
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        VeriDosyalariniKapat(TUM_DB);
    }

    void coursesAreReadOncePerExam()
    {
        DoluKok kok;
        ctx().AktifSinavNo = 3;
        SoruSayilariniYukle();
        QCOMPARE(ctx().SinavDersleri.size(), 5);
        CoreTestRoot::sql(kok.sinavDb, QStringLiteral("delete from SoruSayilari"));
        SoruSayilariniYukle();
        QCOMPARE(ctx().SinavDersleri.size(), 5);
        QVERIFY(!ctx().SinavDbAcik);
        ctx().SinavDersleriniBosalt();
        SoruSayilariniYukle();  // an exam without courses: only GENEL, still counted as not loaded
        QCOMPARE(ctx().SinavDersleri.size(), 1);
        QCOMPARE(ctx().SinavDersleri.at(0).DersKodu, 1);
    }

    void loadersCloseTheExamDatabaseTheirCallerOpened()
    {
        DoluKok kok;
        ScriptedMessageBoxService kutular;
        ctx().AktifSinavNo = 3;
        VeriDosyalariniAc(SINAV_DB);
        GetOzelOkulPuanCarpan();
        QVERIFY(!ctx().SinavDbAcik);
        QCOMPARE(ctx().OzelOkulMatCarpan, 2.0);
        CoreTestRoot::sql(kok.sinavDb, QStringLiteral("delete from OzelOkulSabitleri"));
        GetOzelOkulPuanCarpan();
        QCOMPARE(ctx().OzelOkulMatCarpan, 0.0);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    void examCodeOfAnotherDatabase()
    {
        DoluKok kok;
        ScriptedMessageBoxService kutular;
        const QString diger = kok.sinavOlustur(QStringLiteral("2023"), 9);
        CoreTestRoot::sql(diger, QStringLiteral("delete from SinavKodu"));
        CoreTestRoot::sql(diger, QStringLiteral("insert into SinavKodu (Ust_Grup, Alt_Grup) values ('XY', null)"));
        GetSinavKodu(diger);
        QCOMPARE(ctx().UstGrup, QStringLiteral("XY"));
        QCOMPARE(ctx().AktifSinavKodu, QStringLiteral("XY"));
        ctx().AktifSinavNo = 3;
        GetSinavKodu(QString());
        QCOMPARE(ctx().AktifSinavKodu, QStringLiteral("AB007"));
        QVERIFY(!ctx().SinavDbAcik);
        QCOMPARE(db::Workspace::openCount(), 0);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }
};

QTEST_GUILESS_MAIN(TestWorkingContext)
#include "tst_workingcontext.moc"
