#include "core/GridHelpers.h"
#include "messaging/SmsOgrenciListeleri.h"
#include "platform/grid/GridTable.h"
#include "support/IzgaraFaresi.h"
#include "support/SinavKurucu.h"

namespace {

// Columns 7 to 22 of a row, "-" for an empty cell.
QString parcalar(GridTable& g, int r)
{
    QStringList l;
    for (int c = 7; c <= 22; ++c)
        l << (g.cellText(r, c).isEmpty() ? QStringLiteral("-") : g.cellText(r, c));
    return l.join(QLatin1Char('|'));
}

} // namespace

class TstSmsOgrenciListeleri : public QObject {
    Q_OBJECT
    std::unique_ptr<TestSinavi> s;

private slots:
    void init()
    {
        s = std::make_unique<TestSinavi>(1);
        // 8B before 8A in the table; a name with a quote; a blank name; no answer row; no phones.
        s->ogrenciEkle(1, 12, QStringLiteral("Zeki Er"), QStringLiteral("8B"), {{"VeliTelefon", " 0532 111 22 33 "}});
        s->ogrenciEkle(1, 30, QStringLiteral("Ali Veli"), QStringLiteral("8A"), {{"Telefon", "05321112233"}});
        s->ogrenciEkle(1, 7, QStringLiteral("Oya O'Neil"), QStringLiteral("8A"));
        s->ogrenciEkle(1, 9, QStringLiteral("  "), QStringLiteral("8A"), {{"Telefon", "1"}});
        s->ogrenciEkle(1, 5, QStringLiteral("Cevapsız"), QStringLiteral("8A"), {{"Telefon", "1"}}, QString());
        s->ogrenciEkle(1, 40, QStringLiteral("Tırnak"), QStringLiteral("8'C"), {{"Telefon", "1"}});
    }
    void cleanup()
    {
        QVERIFY(!ctx().SinavDbAcik);
        s.reset();
    }

    void classesOnceInNameOrder() { QCOMPARE(SmsSiniflariniGetir(), (QStringList{"8'C", "8A", "8B"})); }

    // The free-text list goes class by class in the order given, by number within a class.
    void freeTextListFollowsTheClassOrder()
    {
        GridTable g;
        g.setMaxCols(6);
        SmsSinifOgrencileriniGetir(g, {QStringLiteral("8B"), QStringLiteral("8A")});
        QCOMPARE(sutunMetinleri(g, 2), (QStringList{"12", "7", "9", "30"}));
        QCOMPARE(sutunMetinleri(g, 5), (QStringList{"", "", "1", "05321112233"}));
        QCOMPARE(sutunMetinleri(g, 6), (QStringList{"0532 111 22 33", "", "", ""}));
        QCOMPARE(sutunMetinleri(g, 1), (QStringList{"1", "", "1", "1"}));
        SmsSinifOgrencileriniGetir(g, {QStringLiteral("8'C")});
        QCOMPARE(sutunMetinleri(g, 4), QStringList{"Tırnak"});
    }

    // Class by class in name order whatever order they are ticked in; blank names and students
    // without an answer row are left out; ticks follow the phones; two runs give the same list.
    void resultListByClassAndNumber()
    {
        GridTable g;
        SinavSonucListesiniHazirla(g);
        QCOMPARE(g.maxCols(), 30);
        for (int i = 0; i < 2; ++i)
            SinavSonucOgrencileriniGetir(g, {QStringLiteral("8B"), QStringLiteral("8A"), QStringLiteral("8'C")},
                                         SmsMesajStili::TumPuanlar);
        QCOMPARE(sutunMetinleri(g, 2), (QStringList{"40", "7", "30", "12"}));
        QCOMPARE(sutunMetinleri(g, 5), (QStringList{"", "", "", "0532 111 22 33"}));
        QCOMPARE(sutunMetinleri(g, 6), (QStringList{"1", "", "05321112233", ""}));
        QCOMPARE(sutunMetinleri(g, 1), (QStringList{"1", "0", "1", "1"}));
        SinavSonucOgrencileriniGetir(g, {}, SmsMesajStili::TumPuanlar);
        QCOMPARE(g.maxRows(), 0);
    }

    void resultPiecesByStyle_data()
    {
        QTest::addColumn<int>("stil");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("Tüm Puanlarını Göster") << 6 << "TEOGSPUAN:412,5|SNFSR:3|DERSR:12|-|-|-|-|-|-|-|-|-|-|-|-|-";
        QTest::newRow("Dersin D-Y' larını Göster") << 7 << "TürD:15|TürY:3|-|-|FenD:7|-|-|-|-|-|-|-|-|-|-|-";
        QTest::newRow("Puan ve Ders D-Y") << 8 << "PUAN:412,5|GENELSIRA:12|-|-|TD:15|TY:3|-|-|FD:7|-|-|-|-|-|-|-";
        QTest::newRow("Detaylı-1") << 10 << "412,5|12|-|-|15|3|-|-|7|-|-|-|-|-|-|-";
    }
    void resultPiecesByStyle()
    {
        QFETCH(int, stil);
        s->sql(QStringLiteral("update cevrim set Toplampuan=412.5, cev_der_top=12, cev_sin_top=3, tur_d=15, tur_y=3, "
                              "mat_d=0, fen_d=7 where cev_ogrno=30"));
        GridTable g;
        SinavSonucListesiniHazirla(g);
        SinavSonucOgrencileriniGetir(g, {QStringLiteral("8A")}, SmsMesajStili(stil));
        QCOMPARE(g.cellText(2, 2), QStringLiteral("30"));
        QTEST(parcalar(g, 2), "beklenen");
    }

    // A missing score and rank are written as 0.
    void missingScoreIsZero()
    {
        GridTable g;
        SinavSonucListesiniHazirla(g);
        SinavSonucOgrencileriniGetir(g, {QStringLiteral("8B")}, SmsMesajStili::PuanVeDersDY);
        QCOMPARE(parcalar(g, 1), QStringLiteral("PUAN:0|GENELSIRA:0|-|-|-|-|-|-|-|-|-|-|-|-|-|-"));
    }

    void correctedPhoneIsStored_data()
    {
        QTest::addColumn<bool>("veli");
        QTest::addColumn<QString>("alan");
        QTest::newRow("parent") << true << "VeliTelefon";
        QTest::newRow("student") << false << "Telefon";
    }
    void correctedPhoneIsStored()
    {
        QFETCH(bool, veli);
        QFETCH(QString, alan);
        SmsTelefonKaydet(12, veli, QStringLiteral(" 0555 000 11 22 "));
        QCOMPARE(s->deger(QStringLiteral("select %1 from cevrim where cev_ogrno=12").arg(alan)).toString(),
                 QStringLiteral("0555 000 11 22"));
        QCOMPARE(s->deger(QStringLiteral("select count(*) from cevrim where %1 = '0555 000 11 22'").arg(alan)).toInt(), 1);
    }
};

QTEST_MAIN(TstSmsOgrenciListeleri)
#include "tst_smsogrencilisteleri.moc"
