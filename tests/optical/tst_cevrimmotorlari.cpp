#include "OptikTestKoku.h"

#include "optical/CevrimAlanlari.h"
#include "optical/KitapcikAnahtarlari.h"
#include "optical/KitapcikTahmini.h"
#include "optical/KontrolListesi.h"
#include "optical/OtomatikNumara.h"
#include "optical/SoruSayilariVeSira.h"
#include "platform/grid/GridTable.h"
#include "scoring/KagitKitapcigi.h"

#include <QFile>

namespace {

// A control list of numbers (column 1); "*" in front marks the number faulty.
void liste(GridTable& g, const QStringList& numaralar)
{
    g.applyDesign(kl::tasarim());
    g.setMaxRows(int(numaralar.size()));
    for (int r = 1; r <= numaralar.size(); ++r) {
        QString n = numaralar.at(r - 1);
        if (n.startsWith(QLatin1Char('*'))) {
            n.remove(0, 1);
            g.setBackColor(r, 1, kl::hatali());
        }
        g.setCellText(r, 1, n);
    }
}

QStringList numaralar(const GridTable& g)
{
    QStringList s;
    for (int r = 1; r <= g.maxRows(); ++r)
        s << g.cellText(r, 1) + (g.backColor(r, 1) == kl::dolduruldu() ? QStringLiteral("+") : QString());
    return s;
}

} // namespace

class TestCevrimMotorlari : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void fieldMapFromTheExam()
    {
        OptikTestKoku k;
        GridTable spread;
        alan::tasarla(spread);
        QVERIFY(!alan::ParamGetir(spread));
        QCOMPARE(spread.cellText(1, 1), QString());
        k.sql(QStringLiteral("insert into OptikSabit (op_sinavno, ogrno, ogrbas, ogrbit, ograd, ogradbas, ogradbit, kitapcinsi, "
                             "kitapbas, kitapbit, turkce, turbas, turbit) values (1, -1, 36, 40, 0, 1, 22, null, 0, 26, -1, 10, 5)"));
        QVERIFY(alan::ParamGetir(spread));
        QCOMPARE(QStringList({spread.cellText(1, 1), spread.cellText(1, 2), spread.cellText(1, 3), spread.cellText(1, 4)}),
                 QStringList({"1", "36", "40", "5"}));
        QCOMPARE(spread.cellText(2, 1), QStringLiteral("0"));
        QCOMPARE(QStringList({spread.cellText(4, 1), spread.cellText(4, 2), spread.cellText(4, 4)}), QStringList({"0", "", ""}));
        QCOMPARE(spread.cellText(alan::Turkce, 4), QStringLiteral("-4"));
        const CevrimAlanlari h = CevrimAlanlari::spreaddenAl(spread);
        QVERIFY(h[alan::Numara].aktif && h[alan::Numara].bas == 36 && !h[alan::AdSoyad].aktif);
        QVERIFY(ctx().SinavDbAcik);
    }

    // A fitting key is filled in by place, each booklet in its own row; a question without a
    // place in booklet B refuses the key, naming it, rather than shifting the later letters.
    void bookletKeys_data()
    {
        QTest::addColumn<bool>("yersiz");
        QTest::newRow("fitting key") << false;
        QTest::newRow("questions without a place") << true;
    }
    void bookletKeys()
    {
        QFETCH(bool, yersiz);
        OptikTestKoku k;
        if (yersiz) {
            k.sql(QStringLiteral("update Kitap set k_kitap_B = null where k_derskodu = 1 and k_kitap_A = 1"));
            k.sql(QStringLiteral("update Kitap set k_kitap_B = 0 where k_derskodu = 1 and k_kitap_A = 2"));
        }
        GridTable g;
        anahtar::tasarla(g);
        const QString red = anahtar::Cevapanahtarbul(g);
        QCOMPARE(red.contains(QStringLiteral("1. soru: sırası verilmemiş")), yersiz);
        QCOMPARE(g.cellText(1, 1) + g.cellText(1, 20) + g.cellText(1, 21), yersiz ? QString() : QStringLiteral("BA"));
        // Booklet B runs in reverse: question 1 at place 20, question 20 at place 1.
        QCOMPARE(g.cellText(11, 20) + g.cellText(11, 1), yersiz ? QString() : QStringLiteral("BA"));
        QCOMPARE(g.cellText(21, 1), QString());  // booklet C has no places
        QVERIFY(!ctx().SinavDbAcik);
        QFile ini(k.kok.yol(QStringLiteral("cvp.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(ini.readAll(), QByteArray(" 4 \r\n"));
    }

    void bookletGuess_data()
    {
        QTest::addColumn<QString>("cevaplar");
        QTest::addColumn<QString>("kitapcik");
        // Keys: A "ABC" + "D", B "CBA" + "X", C "ABC" (the same as A), D empty.
        QTest::newRow("A") << "ABCD" << "A";
        QTest::newRow("B beats A") << "CBAE" << "B";
        QTest::newRow("equal counts: the earlier") << "AB" << "A";
        QTest::newRow("short answers: X still right") << "" << "B";
        QTest::newRow("lower case never right") << "cba" << "B";
    }
    void bookletGuess()
    {
        QFETCH(QString, cevaplar);
        QFETCH(QString, kitapcik);
        GridTable g;
        anahtar::tasarla(g);
        auto anahtarYaz = [&](int satir, const QString& harfler) {
            for (int i = 0; i < harfler.size(); ++i)
                g.setCellText(satir, i + 1, harfler.mid(i, 1));
        };
        anahtarYaz(1, QStringLiteral("ABC"));
        anahtarYaz(2, QStringLiteral("D"));
        anahtarYaz(11, QStringLiteral("CBA"));
        anahtarYaz(13, QStringLiteral("X"));
        anahtarYaz(21, QStringLiteral("ABC"));
        QCOMPARE(CevaplardanKitapcikBul(g, cevaplar), kitapcik);
        GridTable bos;
        anahtar::tasarla(bos);
        QCOMPARE(CevaplardanKitapcikBul(bos, QStringLiteral("ABCD")), QString());
    }

    // A sheet with no booklet mark: each course's field is compared with its key question by
    // question, whatever the field's length (a reader's form may hold more questions than the
    // course asks).
    void bookletGuessByCourse_data()
    {
        QTest::addColumn<QString>("turkce");
        QTest::addColumn<QString>("matematik");
        QTest::addColumn<QString>("kitapcik");
        // Keys: A "ABC" + "DD", B "CBA" + "AB"; the Türkçe answers fit A, the Matematik ones B.
        QTest::newRow("fields as long as their courses") << "ABD" << "AB" << "B";
        QTest::newRow("fields longer than their courses") << "ABD  " << "AB     " << "B";
        QTest::newRow("marks past the questions") << "ABDCC" << "ABDD" << "B";
        QTest::newRow("a field shorter than its course") << "AB" << "AB" << "B";
        QTest::newRow("nothing right") << "   " << "  " << "A";
    }
    void bookletGuessByCourse()
    {
        QFETCH(QString, turkce);
        QFETCH(QString, matematik);
        QFETCH(QString, kitapcik);
        GridTable g;
        anahtar::tasarla(g);
        for (const auto& [satir, harfler] : {std::pair{1, "ABC"}, {2, "DD"}, {11, "CBA"}, {12, "AB"}})
            for (int i = 0; harfler[i]; ++i)
                g.setCellText(satir, i + 1, QString(QLatin1Char(harfler[i])));
        const KagitKitapcigi k = KagitKitapcigiBul(true, QStringLiteral(" "), AnahtarTablosu::gridden(g), [&](int kod) {
            return kod == 1 ? turkce : kod == 2 ? matematik : QString();
        });
        QCOMPARE(k.harf, kitapcik);
        QVERIFY(k.tahmin);
    }

    void questionCountByName_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<int>("sayi");
        QTest::newRow("mixed case stored") << QStringLiteral("MATEMATİK") << 20;
        QTest::newRow("dotted i") << QStringLiteral("DİN KÜLTÜRÜ VE AHLAK BİLGİSİ") << 10;
        QTest::newRow("blanks around") << QStringLiteral("  yabancı dil ") << 10;
        QTest::newRow("whole name only") << QStringLiteral("FEN BİLİMLERİ") << 0;
        QTest::newRow("first of two") << QStringLiteral("SOSYAL") << 10;
    }
    void questionCountByName()
    {
        QFETCH(QString, ad);
        QFETCH(int, sayi);
        OptikTestKoku k;
        k.sablonSoruSayilari();
        k.sql(QStringLiteral("insert into SoruSayilari (Sr_DersKodu, Sr_DersAdi, Sr_SoruSayisi) values (11, 'Sosyal', 99)"));
        GridTable g;
        QCOMPARE(SoruSayisiNe(g, ad), qint16(0));
        VeriDosyalariniAc(SINAV_DB);
        Sorusaybul(g);
        QCOMPARE(g.maxCols(), 11);
        QCOMPARE(SoruSayisiNe(g, ad), qint16(sayi));
    }

    void nameOrder_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("sonuc");
        QTest::newRow("none") << "" << " ";
        QTest::newRow("one") << "ALİ" << " ALİ";
        QTest::newRow("two, double blank") << "YILMAZ  ALİ" << "ALİ YILMAZ";
        QTest::newRow("three") << "KAYA AHMET CAN" << "CAN KAYA AHMET";
        QTest::newRow("five") << "A B C D E" << "C D A B";
    }
    void nameOrder()
    {
        QFETCH(QString, ad);
        QFETCH(QString, sonuc);
        QCOMPARE(AdCevir(ad), sonuc);
    }

    void ranksWrittenBack_data()
    {
        QTest::addColumn<bool>("ktt");
        QTest::addColumn<QVariantList>("beklenen"); // der_top sin_top sube_top der_fen sin_fen sube_fen of number 5
        QTest::newRow("ordinary") << false << QVariantList{1.0, 2.0, 3.0, 4.0, 5.0, 0.0};
        QTest::newRow("topic scan") << true << QVariantList{7.0, 8.0, 9.0, 66.0, 66.0, 66.0};
    }
    void ranksWrittenBack()
    {
        QFETCH(bool, ktt);
        QFETCH(QVariantList, beklenen);
        OptikTestKoku k;
        k.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_der_fen, cev_sin_fen, cev_sube_fen) values (1, 5, 66, 66, 66)"));
        k.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_der_top) values (2, 5, 77)"));
        GridTable g;
        liste(g, {QStringLiteral("0005"), QStringLiteral("ABC"), QStringLiteral("9")});
        const QStringList hucreler{"1", "2", "3", "", "4", "5", "", "", "7", "8", "9"};
        for (int i = 0; i < hucreler.size(); ++i)
            for (int r = 1; r <= 3; ++r)
                g.setCellText(r, 35 + i, hucreler.at(i));
        VeriDosyalariniAc(SINAV_DB);
        SiralamaKaydet(g, ktt);
        VeriDosyalariniKapat(SINAV_DB);
        QVariantList gorulen;
        auto vt = db::Database::open(k.sinav);
        auto rs = vt->openRecordset(QStringLiteral("select cev_der_top, cev_sin_top, cev_sube_top, cev_der_fen, cev_sin_fen, "
                                                   "cev_sube_fen from cevrim where cev_sinavno = 1 and cev_ogrno = 5"),
                                    db::RsType::Snapshot);
        for (int i = 0; i < 6; ++i)
            gorulen << rs->value(i).toDouble();
        QCOMPARE(gorulen, beklenen);
        QCOMPARE(k.deger(QStringLiteral("select count(*) from cevrim")).toInt(), 2);
        QCOMPARE(k.deger(QStringLiteral("select cev_der_top from cevrim where cev_sinavno = 2")).toDouble(), 77.0);
    }

    void automaticNumbers_data()
    {
        QTest::addColumn<QStringList>("once");
        QTest::addColumn<bool>("hataliMod");
        QTest::addColumn<qint64>("baslangic");
        QTest::addColumn<QStringList>("sonra");
        QTest::newRow("blank numbers, used one skipped")
            << QStringList{"100", "5", "", "7", "", "*"} << false << qint64(100) << QStringList{"100", "5", "101+", "7", "102+", "103+"};
        QTest::newRow("value compare: 0012 and 12")
            << QStringList{"0012", "12", ""} << false << qint64(12) << QStringList{"0012", "12", "13+"};
        QTest::newRow("faulty numbers, empty marked left")
            << QStringList{"*12", "*", "12", "*ABC"} << true << qint64(12) << QStringList{"13+", "", "12", "14+"};
        QTest::newRow("from 0") << QStringList{""} << false << qint64(0) << QStringList{"0+"};
        QTest::newRow("a grouped number in use is skipped")
            << QStringList{"1.000", ""} << false << qint64(1000) << QStringList{"1.000", "1001+"};
    }
    void automaticNumbers()
    {
        QFETCH(QStringList, once);
        QFETCH(bool, hataliMod);
        QFETCH(qint64, baslangic);
        QFETCH(QStringList, sonra);
        GridTable g;
        liste(g, once);
        OtomatikNumaraVer(g, 1, hataliMod, baslangic);
        QCOMPARE(numaralar(g), sonra);
    }

    void faultyRowSearches()
    {
        GridTable g;
        liste(g, {"1", "*2", "3", "4", "5"});
        g.setBackColor(4, kl::AdSoyad, kl::hatali());
        g.setBackColor(4, kl::Sube, kl::hatali());
        g.setBackColor(5, kl::Kitapcik, kl::kullanilmayanKitapcik());
        g.setActiveCell(1, 1);
        QVERIFY(kl::sonrakiHatali(g));
        QCOMPARE(g.activeRow(), 2);
        QVERIFY(kl::sonrakiHatali(g));
        QCOMPARE(QPair(g.activeRow(), g.activeCol()), QPair(4, 3));
        QVERIFY(!kl::sonrakiHatali(g));
        QCOMPARE(g.activeRow(), 4);
        QVERIFY(kl::oncekiHatali(g));
        QCOMPARE(g.activeRow(), 2);
        QVERIFY(!kl::oncekiHatali(g));
        QCOMPARE(kl::ilkIsaretli(g, kl::Numara, kl::hatali()), 2);
        QCOMPARE(kl::ilkIsaretli(g, kl::Kitapcik, kl::kullanilmayanKitapcik()), 5);
        QCOMPARE(QPair(g.activeRow(), g.activeCol()), QPair(5, 5));
        GridTable bos;
        liste(bos, {});
        QVERIFY(!kl::sonrakiHatali(bos) && !kl::oncekiHatali(bos));
        QCOMPARE(kl::ilkIsaretli(bos, kl::Numara, kl::hatali()), 0);
    }

    void keyRowCounts()
    {
        OptikTestKoku k;
        k.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira) values (7, 4)"));
        k.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira) values (2, 4)"));
        k.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira) values (2, 1)"));
        QCOMPARE(AnahtarSayisi(QString(), 1), qint16(21));
        QCOMPARE(AnahtarSayisi(QString(), 2), qint16(1));
        QVERIFY(!ctx().SinavDbAcik);
        k.kutular.expect({.textContains = QStringLiteral("Rutin Adi      : AnahtarSayisi"), .title = QStringLiteral("Genel HATA")});
        QCOMPARE(AnahtarSayisi(QString(), 3), qint16(0));
    }

    void resultsList()
    {
        GridTable ilk, sonuc;
        liste(ilk, {"5"});
        ilk.setCellText(1, kl::Sinif, QStringLiteral("9"));
        ilk.setCellText(1, kl::Sube, QStringLiteral("A"));
        ilk.setCellText(1, kl::AdSoyad, QStringLiteral("ALİ"));
        for (int c = 16; c <= 33; ++c)
            ilk.setCellText(1, c, QString::number(c));
        ilk.setCellText(1, 49, QStringLiteral("3"));
        ilk.setCellText(1, 50, QStringLiteral("4"));
        ilk.setFloat(1, kl::SbsPuan, 412.5);
        GridDesign d;
        for (int c = 0; c < 17; ++c)
            d.columns << GridColumn{QString(), 9, false, c < 3 ? CellType::text() : c < 15 ? CellType::integer(0, 99999) : CellType::floating(3)};
        sonuc.applyDesign(d);
        SonucListesiDoldur(ilk, sonuc);
        QStringList gorulen;
        for (int c = 1; c <= 15; ++c)
            gorulen << sonuc.cellValue(1, c);
        QCOMPARE(gorulen, QStringList({"5", "9A", QStringLiteral("ALİ"), "16", "17", "38", "40", "72", "75", "58", "60", "32",
                                       "33", "3", "4"}));
        QCOMPARE(sonuc.cellValue(1, 16).toDouble(), 412.5);
    }
};

QTEST_MAIN(TestCevrimMotorlari)
#include "tst_cevrimmotorlari.moc"
