#include "ExamTestRoot.h"

#include "exam/LinkedPrograms.h"
#include "exam/frm_Program_Tanimlama.h"
#include "platform/grid/GridTable.h"
#include "support/IzgaraFaresi.h"

#include <QDir>

class tst_frm_Program_Tanimlama : public QObject {
    Q_OBJECT

    static void calisanSinav(ExamTestRoot& kok)
    {
        kok.sinavEkle(QStringLiteral("2026"), 5);
        ctx().AktifSinavNo = 5;
    }

    // A linked database with `ogrenci` students in its student table.
    static QString bagliVeritabani(ExamTestRoot& kok, const QString& ad, const QString& tablo, int ogrenci)
    {
        const QString yol = kok.yol(QStringLiteral("Bagli/") + ad);
        CoreTestRoot::eskiVeritabani(yol, {{tablo, {QStringLiteral("ogr_numarasi")}}});
        for (int i = 1; i <= ogrenci; ++i)
            CoreTestRoot::sql(yol, QStringLiteral("insert into ") + tablo + QStringLiteral(" values (?)"), {i});
        return yol;
    }

    // Empty rows added as the user adds them to the empty table: a click into it, then F2.
    static void satirlarEkle(GridView* v, int kac)
    {
        bosAlanaTikla(v);
        for (int i = 0; i < kac; ++i)
            tusaBas(v->window(), Qt::Key_F2);
        QCOMPARE(v->table()->maxRows(), kac);
    }

private slots:
    void ogrenciKontrolu_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("tablo");
        QTest::addColumn<int>("ogrenci");
        QTest::addColumn<bool>("sonuc");
        QTest::newRow("dersane öğrencili") << "DERSANE.MDB" << "OgrenciGenel" << 2 << true;
        QTest::newRow("dersane boş") << "DERSANE.MDB" << "OgrenciGenel" << 0 << false;
        QTest::newRow("küçük harfli okul") << "ogrenci.mdb" << "OgrenciMain" << 1 << true;
        QTest::newRow("başka ad") << "dersane_yedek.mdb" << "OgrenciGenel" << 3 << false;
    }
    void ogrenciKontrolu()
    {
        QFETCH(QString, ad);
        QFETCH(QString, tablo);
        QFETCH(int, ogrenci);
        QFETCH(bool, sonuc);
        ExamTestRoot kok;
        QCOMPARE(DataKontrolEt(bagliVeritabani(kok, ad, tablo, ogrenci)), sonuc);
        QVERIFY(!DataKontrolEt(kok.yol(QStringLiteral("Bagli/yok/DERSANE.MDB"))));
    }

    void kayitYolsuzSatirlariBirakir()
    {
        ExamTestRoot kok;
        calisanSinav(kok);
        {
            frm_Program_Tanimlama p;
            auto* t = p.findChild<GridTable*>();
            auto* v = kontrol<GridView>(&p, QStringLiteral("spr_prg"));
            QCOMPARE(t->maxRows(), 0);
            satirlarEkle(v, 3);
            hucreyeYazarakGir(v, 1, 1, QStringLiteral("Zeta Okulu"));
            hucreyeYazarakGir(v, 1, 2, QStringLiteral(" /x/OGRENCI.MDB "));
            kutucugaTikla(v, 1, 4);
            hucreyeYazarakGir(v, 2, 1, QStringLiteral("Yolsuz"));
            hucreyeYazarakGir(v, 3, 1, QStringLiteral("Alfa Dersane"));
            hucreyeYazarakGir(v, 3, 2, QStringLiteral("/y/DERSANE.MDB"));
            QCOMPARE(t->cellText(1, 4), QStringLiteral("1"));
            tikla(&p, QStringLiteral("cmd_kaydet"));
        }
        frm_Program_Tanimlama p;
        auto* t = p.findChild<GridTable*>();
        QCOMPARE(t->maxRows(), 2);
        QCOMPARE(t->cellText(1, 1), QStringLiteral("Alfa Dersane"));
        QCOMPARE(t->cellText(2, 2), QStringLiteral("/x/OGRENCI.MDB"));
        QCOMPARE(kok.tekDeger(kok.sinav(QStringLiteral("2026"), 5), QStringLiteral("select secim from programlar where program='Zeta Okulu'")),
                 QVariant("1"));
        QVERIFY(!ctx().SinavDbAcik);
        kok.dogrula();
    }

    void yetkisizSilmeTabloyaDokunmaz()
    {
        ExamTestRoot kok;
        calisanSinav(kok);
        const QString sinav = kok.sinav(QStringLiteral("2026"), 5);
        kok.sql(sinav, QStringLiteral("insert into programlar values ('1', '/x/OGRENCI.MDB', 'Okul')"));
        ctx().YazmaYetkisi = false;
        frm_Program_Tanimlama p;
        hucreyeGel(kontrol<GridView>(&p, QStringLiteral("spr_prg")), 1, 1);
        kok.kutular.expect(dikkat(QStringLiteral("1. satırdaki Kurum bilgisini silmek"), Answer::Yes));
        kok.kutular.expect(dikkat(QStringLiteral("Programa kaydetme yetkiniz yok.\r\nSistem yetkilisiyle görüşünüz.")));
        tusaBas(&p, Qt::Key_F3);
        kok.dogrula();
        QCOMPARE(p.findChild<GridTable*>()->maxRows(), 0);
        QCOMPARE(kok.satirSayisi(sinav, QStringLiteral("programlar")), 1);
    }

    // A save that fails midway keeps the stored list as it was: the old rows go only with the
    // new ones in place.
    void yarimKalanKayitEskiListeyiKorur()
    {
        ExamTestRoot kok;
        calisanSinav(kok);
        const QString sinav = kok.sinav(QStringLiteral("2026"), 5);
        kok.sql(sinav, QStringLiteral("insert into programlar values ('1', '/a/DERSANE.MDB', 'Alfa Dersane')"));
        frm_Program_Tanimlama p;
        // A name longer than its column fails as the row is added.
        hucreyeYazarakGir(kontrol<GridView>(&p, QStringLiteral("spr_prg")), 1, 1, QString(101, QLatin1Char('A')));
        kok.kutular.expect(genelHata(QStringLiteral("ProgramKaydet")));
        tikla(&p, QStringLiteral("cmd_kaydet"));
        kok.dogrula();
        QCOMPARE(kok.tekDeger(sinav, QStringLiteral("select group_concat(program) from programlar")).toString(),
                 QStringLiteral("Alfa Dersane"));
        QVERIFY(!ctx().SinavDbAcik);
    }

    // A name typed over a row stays in that row when F2 inserts a row above it or F3 deletes it:
    // the new row is empty, and a deleted row takes the typed name with it.
    void yazilanAdSatirDegisincekendiSatirindaKalir_data()
    {
        QTest::addColumn<Qt::Key>("tus");
        QTest::addColumn<QStringList>("adlar");
        QTest::addColumn<QStringList>("yollar");
        QTest::addColumn<QString>("kayitli");
        QTest::newRow("F2 araya satır ekler") << Qt::Key_F2 << QStringList{"Alfa Dersane", "", "Gama Lisesi", "Delta Okulu"}
                                              << QStringList{"/a/DERSANE.MDB", "", "/b/OGRENCI.MDB", "/d/OGRENCI.MDB"}
                                              << "Alfa Dersane|Beta Okulu|Delta Okulu";
        QTest::newRow("F3 satırı siler") << Qt::Key_F3 << QStringList{"Alfa Dersane", "Delta Okulu"}
                                         << QStringList{"/a/DERSANE.MDB", "/d/OGRENCI.MDB"}
                                         << "Alfa Dersane|Delta Okulu";
    }
    void yazilanAdSatirDegisincekendiSatirindaKalir()
    {
        QFETCH(Qt::Key, tus);
        QFETCH(QStringList, adlar);
        QFETCH(QStringList, yollar);
        QFETCH(QString, kayitli);
        ExamTestRoot kok;
        calisanSinav(kok);
        const QString sinav = kok.sinav(QStringLiteral("2026"), 5);
        kok.sql(sinav, QStringLiteral("insert into programlar values ('1', '/a/DERSANE.MDB', 'Alfa Dersane')"));
        kok.sql(sinav, QStringLiteral("insert into programlar values ('0', '/b/OGRENCI.MDB', 'Beta Okulu')"));
        kok.sql(sinav, QStringLiteral("insert into programlar values ('1', '/d/OGRENCI.MDB', 'Delta Okulu')"));
        frm_Program_Tanimlama p;
        auto* t = p.findChild<GridTable*>();
        hucreyeGel(kontrol<GridView>(&p, QStringLiteral("spr_prg")), 2, 1);
        klavyeyleYaz(&p, QStringLiteral("Gama Lisesi"));
        if (tus == Qt::Key_F3)
            kok.kutular.expect(dikkat(QStringLiteral("2. satırdaki Kurum bilgisini silmek"), Answer::Yes));
        tusaBas(&p, tus);
        kok.dogrula();
        QCOMPARE(sutunMetinleri(*t, 1), adlar);
        QCOMPARE(sutunMetinleri(*t, 2), yollar);
        // F3 saves at once; the stored rows are those that were there before F2.
        QCOMPARE(kok.tekDeger(sinav, QStringLiteral("select group_concat(program, '|') from "
                                                    "(select program from programlar order by program)")).toString(),
                 kayitli);
    }

    void dosyaSecimi_data()
    {
        QTest::addColumn<bool>("dugmeyle");
        QTest::addColumn<QString>("secim");
        QTest::newRow("düğme öğrenciyi denetler") << true << "0";
        QTest::newRow("çift tıklama denetlemez") << false << "1";
    }
    void dosyaSecimi()
    {
        QFETCH(bool, dugmeyle);
        QFETCH(QString, secim);
        ExamTestRoot kok;
        calisanSinav(kok);
        const QString dosya = bagliVeritabani(kok, QStringLiteral("DERSANE.MDB"), QStringLiteral("OgrenciGenel"), 0);
        frm_Program_Tanimlama p;
        auto* t = p.findChild<GridTable*>();
        auto* v = kontrol<GridView>(&p, QStringLiteral("spr_prg"));
        satirlarEkle(v, 1);
        hucreyeYazarakGir(v, 1, 1, QStringLiteral("Merkez Dersane"));
        kutucugaTikla(v, 1, 4);
        QCOMPARE(t->cellText(1, 4), QStringLiteral("1"));
        kok.dosyalar.expect({.kind = FileDialogKind::Open, .answer = dosya,
                             .filter = QStringLiteral("mdb Dosyaları (Zuvorid.mdb)|Zuvorid.Mdb")});
        if (dugmeyle)
            hucreyeGel(v, 1, 3);
        else
            hucreyeCiftTikla(v, 1, 2);
        kok.dogrula();
        QCOMPARE(t->cellText(1, 2), dosya);
        QCOMPARE(t->cellText(1, 4), secim);
        QCOMPARE(t->maxRows(), dugmeyle ? 2 : 1);
    }

    void iptalEdilenSecimVarsayilanAdiYazar()
    {
        ExamTestRoot kok;
        calisanSinav(kok);
        frm_Program_Tanimlama p;
        auto* t = p.findChild<GridTable*>();
        auto* v = kontrol<GridView>(&p, QStringLiteral("spr_prg"));
        satirlarEkle(v, 1);
        kok.dosyalar.expect({.kind = FileDialogKind::Open, .answer = QString()});
        hucreyeCiftTikla(v, 1, 2);
        kok.dogrula();
        QCOMPARE(t->cellText(1, 2), QDir::toNativeSeparators(ctx().VeriYolu + QStringLiteral("/*.mdb")));
    }
};

QTEST_MAIN(tst_frm_Program_Tanimlama)
#include "tst_frm_Program_Tanimlama.moc"
