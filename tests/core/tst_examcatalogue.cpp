#include "CoreTestRoot.h"

#include "core/ExamCatalogue.h"
#include "core/ExamRecords.h"

#include <QDate>

namespace {

QList<qint32> numaralar(int index)
{
    QList<qint32> n;
    const auto& sinavlar = ctx().SinavKatalogu.at(index).Sinavlar;
    for (int i = 1; i < sinavlar.size(); ++i)
        n.append(sinavlar.at(i).SinavNo);
    return n;
}

QString bugun()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

void iniYaz(const QString& yol, const QByteArray& icerik)
{
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

} // namespace

class TestExamCatalogue : public QObject {
    Q_OBJECT

    static void startupHazirla(const CoreTestRoot& kok)
    {
        QFile::copy(kok.yol(QStringLiteral("Startup.mdx")), kok.startup());
        CoreTestRoot::sql(kok.startup(), QStringLiteral("delete from SabitBilgiler"));
        CoreTestRoot::sql(kok.startup(), QStringLiteral("delete from Sinavlar"));
    }

    static void sinavEkle(const CoreTestRoot& kok, int yil, int no, const QString& tarih, const QString& ack)
    {
        CoreTestRoot::sql(kok.startup(),
                          QStringLiteral("insert into Sinavlar (SinavYil, SinavNo, SinavTarih, SinavAck) values (?,?,?,?)"),
                          {yil, no, tarih.isEmpty() ? QVariant() : QVariant(QDate::fromString(tarih, QStringLiteral("dd.MM.yyyy"))),
                           ack});
    }

private slots:
    void emptyStartupGivesEmptyCatalogue()
    {
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        startupHazirla(kok);
        SinavKatalogunuYukle();
        QCOMPARE(ctx().Yillar.size(), 1);
        QCOMPARE(ctx().SinavKatalogu.size(), 1);
        SinavlariYenidenOlustur();
        QCOMPARE(ctx().Yillar.size(), 1);
        QVERIFY(!ctx().StartupDbAcik);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    void fullLoadOrdersByDateYearReloadByNumber()
    {
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        startupHazirla(kok);
        const QString yil = QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_SinavNo) values (?, ?)");
        CoreTestRoot::sql(kok.startup(), yil, {QStringLiteral("2012"), 2});
        CoreTestRoot::sql(kok.startup(), yil, {QStringLiteral("2011"), 0});
        CoreTestRoot::sql(kok.startup(), yil, {QVariant(), 5});  // belongs to no year
        sinavEkle(kok, 2012, 1, QStringLiteral("15.03.2013"), QStringLiteral("Bahar"));
        sinavEkle(kok, 2012, 2, QStringLiteral("02.11.2012"), QStringLiteral("Güz"));

        SinavKatalogunuYukle();
        QCOMPARE(ctx().Yillar, (QStringList{QString(), QStringLiteral("2011"), QStringLiteral("2012")}));
        QCOMPARE(numaralar(1), QList<qint32>{});
        QVERIFY(ctx().SinavKatalogu.at(1).Yil.isEmpty());
        QCOMPARE(ctx().SinavKatalogu.at(2).Yil, QStringLiteral("2012"));
        QCOMPARE(numaralar(2), (QList<qint32>{2, 1}));
        const SinavKaydi& guz = ctx().SinavKatalogu.at(2).Sinavlar.at(1);
        QCOMPARE(guz.Tarih, QStringLiteral("02.11.2012"));
        QCOMPARE(guz.Aciklama, QStringLiteral("Güz"));
        QCOMPARE(guz.VeriDosyasi.toLower(), kok.sinav(QStringLiteral("2012"), 2).toLower());

        YilSinavlariniGetir(2, QStringLiteral("2012"));
        QCOMPARE(numaralar(2), (QList<qint32>{1, 2}));
        QVERIFY(!ctx().StartupDbAcik);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    void nullDescriptionReadsAsEmpty()
    {
        CoreTestRoot kok;
        startupHazirla(kok);
        CoreTestRoot::sql(kok.startup(), QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_SinavNo) values ('2012', 1)"));
        sinavEkle(kok, 2012, 1, QString(), QString());
        CoreTestRoot::sql(kok.startup(), QStringLiteral("update Sinavlar set SinavTarih = null, SinavAck = null"));
        SinavKatalogunuYukle();
        QCOMPARE(numaralar(1), QList<qint32>{1});
        QVERIFY(ctx().SinavKatalogu.at(1).Sinavlar.at(1).Aciklama.isEmpty());
    }

    void rebuildFromExamFolders()
    {
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        startupHazirla(kok);
        const QString yil = QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_SinavNo) values (?, ?)");
        CoreTestRoot::sql(kok.startup(), yil, {QStringLiteral("2012"), 3});
        CoreTestRoot::sql(kok.startup(), yil, {QStringLiteral("2012"), 1});  // two rows of one year
        CoreTestRoot::sql(kok.startup(), yil, {QStringLiteral("2013"), 1});  // no folder for it
        for (const char* klasor : {"3", "1", "x", "5a"}) {
            QDir().mkpath(kok.yol(QStringLiteral("Data/2012/") + QLatin1String(klasor)));
            QFile::copy(kok.yol(QStringLiteral("SINAV.mdx")),
                        kok.yol(QStringLiteral("Data/2012/%1/SINAV.MDB").arg(QLatin1String(klasor))));
        }
        QDir().mkpath(kok.yol(QStringLiteral("Data/2012/7")));
        iniYaz(kok.yol(QStringLiteral("snvtar.ini")), "[2012]\r\n3=01/02/2013\r\n");
        iniYaz(kok.yol(QStringLiteral("SINAVACIKLAMASI.ini")), "[2012]\r\n1=Birinci deneme\r\n");

        SinavlariYenidenOlustur();
        QCOMPARE(ctx().Yillar, (QStringList{QString(), QStringLiteral("2012"), QStringLiteral("2013")}));
        QCOMPARE(numaralar(1), (QList<qint32>{1, 3}));
        QCOMPARE(numaralar(2), QList<qint32>{});
        QCOMPARE(ctx().SinavKatalogu.at(2).Yil, QStringLiteral("2013"));
        const auto& s = ctx().SinavKatalogu.at(1).Sinavlar;
        QCOMPARE(s.at(1).Tarih, bugun());
        QCOMPARE(s.at(1).Aciklama, QStringLiteral("Birinci deneme"));
        QCOMPARE(s.at(2).Tarih, QStringLiteral("01.02.2013"));
        QCOMPARE(s.at(2).Aciklama, QStringLiteral("Sınav açıklaması sabit bilgilerden girilebilir."));
        QVERIFY(!ctx().StartupDbAcik);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    void folderScanListsNestedAndNonNumericNames()
    {
        CoreTestRoot kok;
        for (const char* klasor : {"2", "2/9", "5a", "bos"}) {
            QDir().mkpath(kok.yol(QStringLiteral("Data/2012/") + QLatin1String(klasor)));
            if (QLatin1String(klasor) != QLatin1String("bos"))
                QFile::copy(kok.yol(QStringLiteral("SINAV.mdx")),
                            kok.yol(QStringLiteral("Data/2012/%1/sinav.mdb").arg(QLatin1String(klasor))));
        }
        QStringList liste;
        SinavYilinaAitSinavlariGuncelle(kok.dir.path() + QStringLiteral("\\Data\\2012"), QStringLiteral("2012"), 1, liste);
        liste.sort();
        QCOMPARE(liste, (QStringList{QStringLiteral("2"), QStringLiteral("5a"), QStringLiteral("9")}));
        liste.clear();
        SinavYilinaAitSinavlariGuncelle(kok.dir.path() + QStringLiteral("\\Data\\1999"), QStringLiteral("1999"), 1, liste);
        QVERIFY(liste.isEmpty());
    }

    void iniDatesAndDescriptions_data()
    {
        QTest::addColumn<QByteArray>("deger");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("slashes") << QByteArray("01/02/2013") << QStringLiteral("01.02.2013");
        QTest::newRow("dashes") << QByteArray("15-06-2020") << QStringLiteral("15.06.2020");
        QTest::newRow("invalid day") << QByteArray("31.04.2020") << bugun();
        QTest::newRow("missing") << QByteArray() << bugun();
    }
    void iniDatesAndDescriptions()
    {
        QFETCH(QByteArray, deger);
        QFETCH(QString, beklenen);
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        if (!deger.isEmpty())
            iniYaz(kok.yol(QStringLiteral("snvtar.ini")), "[2012]\r\n4=" + deger + "\r\n");
        QCOMPARE(SinavTarihiOku(4, false, QStringLiteral("2012")), beklenen);
        if (beklenen == bugun())
            kutular.expect({.textContains = QStringLiteral("Bulunduğunuz sınavın tarih bilgisine ulaşılamadı.İçinde "
                                                           "bulunduğunuz günün tarih bilgisi kullanılacaktır."),
                            .title = QStringLiteral("Dikkat"),
                            .icon = Icon::Exclamation});
        QCOMPARE(SinavTarihiOku(4, true, QStringLiteral("2012")), beklenen);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    void writersKeepOldValuesForEmptyText()
    {
        CoreTestRoot kok;
        SinavAciklamasiYaz(4, QStringLiteral("Deneme 4"), QStringLiteral("2012"));
        SinavAciklamasiYaz(4, QString(), QStringLiteral("2012"));
        QCOMPARE(SinavAciklamasiOku(4, QStringLiteral("2012")), QStringLiteral("Deneme 4"));
        QCOMPARE(SinavAciklamasiOku(4, QStringLiteral("2013")),
                 QStringLiteral("Sınav açıklaması sabit bilgilerden girilebilir."));
        SinavTarihiYaz(4, QStringLiteral("09.09.2012"), QStringLiteral("2012"));
        QCOMPARE(SinavTarihiOku(4, false, QStringLiteral("2012")), QStringLiteral("09.09.2012"));
        GoturmeSayisiYaz(4);
        QFile f(kok.yol(QStringLiteral("goturme.ini")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray icerik = f.readAll();
        QVERIFY(icerik.contains("[YANLIS]"));
        QVERIFY(icerik.contains("SAYI=4"));
    }

    void examDateOfAnyExam()
    {
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        ctx().AktifYil = QStringLiteral("2012");
        ctx().AktifSinavNo = 1;
        ctx().AktifSinavTarihi = QStringLiteral("03/04/2013");
        QCOMPARE(SinavTarihiGetir(1, false, QStringLiteral("2012")), QStringLiteral("03.04.2013"));
        QCOMPARE(SinavTarihiGetir(2, true, QStringLiteral("2012")), QString());  // no database file

        const QString diger = kok.sinavOlustur(QStringLiteral("2012"), 2);
        CoreTestRoot::sql(diger, QStringLiteral("delete from SabitBilgiler"));
        CoreTestRoot::sql(diger, QStringLiteral("insert into SabitBilgiler (Sb_SinavTar) values ('05.06.2013')"));
        QCOMPARE(SinavTarihiGetir(2, false, QStringLiteral("2012")), QStringLiteral("05.06.2013"));

        CoreTestRoot::sql(diger, QStringLiteral("delete from SabitBilgiler"));  // no row: fails to the caller
        QVERIFY_THROWS_EXCEPTION(PlatformError, SinavTarihiGetir(2, false, QStringLiteral("2012")));
        QCOMPARE(db::Workspace::openCount(), 0);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    void activeExamOfAYear()
    {
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        startupHazirla(kok);
        const QString yil = QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_SinavNo) values (?, ?)");
        CoreTestRoot::sql(kok.startup(), yil, {QStringLiteral("2012"), 2});
        CoreTestRoot::sql(kok.startup(), yil, {QStringLiteral("2012"), 5});

        // The higher row is edited in place; given a lower number, the other row becomes active.
        YilinAktifSinaviniKaydet(QStringLiteral("2012"), 1, {{QStringLiteral("Sb_OkulIsim"), QStringLiteral("O'Kul")}});
        VeriDosyalariniKapat(STARTUP_DB);
        QCOMPARE(CoreTestRoot::tekDeger(kok.startup(), QStringLiteral("select count(*) from SabitBilgiler")).toInt(), 2);
        QCOMPARE(CoreTestRoot::tekDeger(kok.startup(),
                                        QStringLiteral("select Sb_OkulIsim from SabitBilgiler where Sb_SinavNo = 1"))
                     .toString(),
                 QStringLiteral("O'Kul"));
        auto vt = db::Database::open(kok.startup());
        QCOMPARE(YilinAktifSatiri(*vt, QStringLiteral("2012"), false)->value(QStringLiteral("Sb_SinavNo")).toInt(), 2);
        vt.reset();

        YilinAktifSinaviniKaydet(QStringLiteral("2014"), 3);  // a year without a row gets one
        VeriDosyalariniKapat(STARTUP_DB);
        QCOMPARE(CoreTestRoot::tekDeger(kok.startup(),
                                        QStringLiteral("select Sb_SinavNo from SabitBilgiler where Sb_Yil = '2014'"))
                     .toInt(),
                 3);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    void kttSettingsShareTheExamNumberAcrossYears()
    {
        CoreTestRoot kok;
        KttIniYaz(QStringLiteral("ACIKLAMA"), QStringLiteral("7"), QStringLiteral("1"));
        KttIniYaz(QStringLiteral("TAVANAYAKLAS"), QStringLiteral("7"), QStringLiteral("0"));
        QVERIFY(KttSinaviMi(7));
        QVERIFY(!KttTavanaYaklasir(7));
        QVERIFY(!KttSinaviMi(8));
        // The entry counts by its numeric value.
        KttIniYaz(QStringLiteral("ACIKLAMA"), QStringLiteral("9"), QStringLiteral("01"));
        QVERIFY(KttSinaviMi(9));
        KttIniBossaYaz(QStringLiteral("TAVANAYAKLAS"), QStringLiteral("7_TURKCE"), QStringLiteral("45"));
        KttIniBossaYaz(QStringLiteral("TAVANAYAKLAS"), QStringLiteral("7_TURKCE"), QStringLiteral("25"));
        QCOMPARE(KttIniOku(QStringLiteral("TAVANAYAKLAS"), QStringLiteral("7_TURKCE")), QStringLiteral("45"));
        KttIniYaz(QStringLiteral("TAVANAYAKLAS"), QStringLiteral("7"), QStringLiteral("1"));
        QVERIFY(KttTavanaYaklasir(7));
    }
};

QTEST_GUILESS_MAIN(TestExamCatalogue)
#include "tst_examcatalogue.moc"
