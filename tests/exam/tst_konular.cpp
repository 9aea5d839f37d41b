#include "ExamFixture.h"

#include "exam/KonuTablosu.h"
#include "exam/frmKonuGiris.h"
#include "exam/frmKonuTanimlama.h"
#include "platform/db/Database.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "support/IzgaraFaresi.h"

#include <QComboBox>

class TestKonular : public QObject {
    Q_OBJECT

    // Courses 1 (10 questions), 2 (none) and 3 (5); topic T1 in courses 1 and 3, with comments
    // and key questions; a key question of course 1 names a topic the pool lacks.
    static void hazirla(const ExamFixture& f)
    {
        f.dersler({{1, 10}, {3, 5}});
        f.sql(QStringLiteral("insert into Konular values (1, 'T1', 'Sözcük'), (1, 'T2', 'Cümle'), (3, 'T1', 'Hücre')"));
        f.sql(QStringLiteral("insert into KonuYorum (derskodu, konukodu, konu) values (1, 'T1', 'Sözcük'), (3, 'T1', 'Hücre')"));
        f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_konukod, k_konu) values "
                             "(1, 4, 1, 'T1', 'Sözcük'), (1, 4, 2, 'ZZ', 'Yok'), (3, 4, 1, 'T1', 'Hücre')"));
    }
    static GridTable& konular(QWidget* w) { return *bul<GridView>(w, QStringLiteral("sprKonular"))->table(); }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    void theListShowsCoursesWithQuestionsAndDeletesByCourse()
    {
        ExamFixture f;
        hazirla(f);
        frmKonuTanimlama w;
        w.yukle(QString());
        auto* dersler = bul<QComboBox>(&w, QStringLiteral("cmbDersler"));
        QCOMPARE(dersler->count(), 2);
        QCOMPARE(dersler->itemData(1).toInt(), 3);
        QCOMPARE(konular(&w).maxRows(), 2);

        hucreyeGel(bul<GridView>(&w, QStringLiteral("sprKonular")), 1, 1);
        f.kutular.expect(f.kutu(QStringLiteral("cevap anahtarındaki konu bilgileri silinecektir.Sözcük konusunu silmek "
                                               "istediğinize emin misiniz?"),
                                Answer::Yes));
        tikla(&w, QStringLiteral("cmdSil"));
        QCOMPARE(f.sutun(QStringLiteral("select DersKod from Konular where KonuKod = 'T1'")), (QVariantList{3}));
        QCOMPARE(f.sutun(QStringLiteral("select derskodu from KonuYorum")), (QVariantList{3}));
        QCOMPARE(f.sutun(QStringLiteral("select k_konukod from Kitap order by k_derskodu, k_orjsoruno")),
                 (QVariantList{"0", "ZZ", "T1"}));
        QCOMPARE(konular(&w).maxRows(), 1);

        f.kutular.expect(f.kutu(QStringLiteral("Ders1 dersine ait bütün konu tanımlarını silmek üzeresiniz.Bu işlem aynı "
                                               "zamanda  konu yorumlarını"),
                                Answer::Yes));
        tikla(&w, QStringLiteral("cmdHepsiniSil"));
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Konular where DersKod = 1")).toInt(), 0);
        QCOMPARE(f.sutun(QStringLiteral("select k_konukod from Kitap order by k_derskodu, k_orjsoruno")),
                 (QVariantList{"0", "0", "T1"}));
        QCOMPARE(konular(&w).maxRows(), 0);

        secenekSec(dersler, 1);
        QCOMPARE(konular(&w).cellText(1, 2), QStringLiteral("Hücre"));
    }

    void addingThroughTheListOpensTheEntryDialog()
    {
        ExamFixture f;
        hazirla(f);
        const QString yol = f.kok.yol(QStringLiteral("tempDB.mdb"));
        QVERIFY(QFile::copy(f.sinav, yol));
        frmKonuTanimlama w;
        w.yukle(yol);
        modalda([](QWidget* giris) {
            QCOMPARE(giris->windowTitle(), QStringLiteral("Yeni Konu Girişi"));
            yaz(giris, QStringLiteral("txtKod"), QStringLiteral("T3"));
            yaz(giris, QStringLiteral("txtAd"), QStringLiteral("  Anlam'da  "));
            tikla(giris, QStringLiteral("cmdKaydet"));
        });
        tikla(&w, QStringLiteral("cmdYeni"));
        QCOMPARE(konular(&w).maxRows(), 3);
        QCOMPARE(CoreTestRoot::tekDeger(yol, QStringLiteral("select KonuAd from Konular where KonuKod = 'T3'")).toString(),
                 QStringLiteral("Anlam`da"));
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Konular")).toInt(), 3);
    }

    void theEntryDialogChecksAndCarriesChanges_data()
    {
        QTest::addColumn<bool>("yeni");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("onay");
        QTest::addColumn<QVariantList>("konular");   // course 1's codes and names after
        QTest::addColumn<QVariantList>("kitap");     // course 1's question topics after
        QTest::newRow("blank name") << true << "T5" << "   " << "Lütfen Konu adını giriniz." << false
                                    << QVariantList{"T1 Sözcük", "T2 Cümle"} << QVariantList{"T1 Sözcük", "ZZ Yok"};
        QTest::newRow("duplicate new code") << true << "t2" << "Başka" << "konu havuzu içerisinde tanımlı" << true
                                            << QVariantList{"T1 Sözcük", "T2 Cümle"} << QVariantList{"T1 Sözcük", "ZZ Yok"};
        QTest::newRow("code of another course") << true << "T9" << "Yeni" << "" << true
                                                << QVariantList{"T1 Sözcük", "T2 Cümle", "T9 Yeni"}
                                                << QVariantList{"T1 Sözcük", "ZZ Yok"};
        QTest::newRow("rename keeps code") << false << "T1" << "Kelime'ler" << "" << true
                                           << QVariantList{"T1 Kelime`ler", "T2 Cümle"}
                                           << QVariantList{"T1 Kelime`ler", "ZZ Yok"};
        QTest::newRow("code change carried") << false << "T7" << "Sözcük" << "" << true
                                             << QVariantList{"T2 Cümle", "T7 Sözcük"} << QVariantList{"T7 Sözcük", "ZZ Yok"};
        QTest::newRow("code change typed with blanks") << false << " T7 " << "Sözcük" << "" << true
                                                       << QVariantList{"T2 Cümle", "T7 Sözcük"}
                                                       << QVariantList{"T7 Sözcük", "ZZ Yok"};
        QTest::newRow("blanks added to the same code") << false << "T1  " << "Kelime" << "" << true
                                                       << QVariantList{"T1 Kelime", "T2 Cümle"}
                                                       << QVariantList{"T1 Kelime", "ZZ Yok"};
        QTest::newRow("another topic's code with blanks") << false << "T2 " << "Sözcük" << "konu havuzu içerisinde tanımlı"
                                                          << true << QVariantList{"T1 Sözcük", "T2 Cümle"}
                                                          << QVariantList{"T1 Sözcük", "ZZ Yok"};
        QTest::newRow("letter case only") << false << "t1" << "Sözcük" << "konu havuzu içerisinde tanımlı" << true
                                          << QVariantList{"T1 Sözcük", "T2 Cümle"} << QVariantList{"T1 Sözcük", "ZZ Yok"};
        // The key's topic that the pool lacks comes back into the pool at the next key save: a new
        // topic under its code would give that question the new name.
        QTest::newRow("a code the key holds") << true << "zz" << "Yeni" << "konu havuzu içerisinde tanımlı" << true
                                              << QVariantList{"T1 Sözcük", "T2 Cümle"} << QVariantList{"T1 Sözcük", "ZZ Yok"};
    }
    void theEntryDialogChecksAndCarriesChanges()
    {
        QFETCH(bool, yeni);
        QFETCH(QString, kod);
        QFETCH(QString, ad);
        QFETCH(QString, mesaj);
        QFETCH(bool, onay);
        QFETCH(QVariantList, konular);
        QFETCH(QVariantList, kitap);
        ExamFixture f;
        hazirla(f);
        frmKonuGiris w;
        w.hazirla(yeni, QString(), QStringLiteral("Sözcük"), QStringLiteral("T1"), 1);
        QCOMPARE(w.windowTitle(), yeni ? QStringLiteral("Yeni Konu Girişi") : QStringLiteral("Konu Düzenle"));
        yaz(&w, QStringLiteral("txtKod"), kod);
        yaz(&w, QStringLiteral("txtAd"), ad);
        if (!mesaj.isEmpty())
            f.kutular.expect(f.kutu(mesaj));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(w.onaylandi(), onay);
        QCOMPARE(f.sutun(QStringLiteral("select KonuKod & ' ' & KonuAd from Konular where DersKod = 1 order by KonuKod")),
                 konular);
        QCOMPARE(f.sutun(QStringLiteral("select k_konukod & ' ' & k_konu from Kitap where k_derskodu = 1 order by k_orjsoruno")),
                 kitap);
        // Course 3's topic with the same code is never touched.
        QCOMPARE(f.sutun(QStringLiteral("select konukodu & konu from KonuYorum where derskodu = 3")), (QVariantList{"T1Hücre"}));
        QCOMPARE(f.sutun(QStringLiteral("select konukodu & ' ' & konu from KonuYorum where derskodu = 1")),
                 (QVariantList{kitap.first()}));
    }

    // Every writer that makes a topic code takes a code that no topic of the course holds, in
    // the pool, the key or the comments, letter case aside.
    void newCodesAreFree_data()
    {
        QTest::addColumn<QString>("hazirlik");
        QTest::addColumn<QString>("onek");
        QTest::addColumn<QString>("istenen");
        QTest::addColumn<QString>("kod");
        const QString havuz = QStringLiteral("insert into Konular values (1, 'T1', 'A'), (1, '%1', 'B')");
        QTest::newRow("count plus one is free") << havuz.arg("T2") << "T" << "" << "T3";
        QTest::newRow("count plus one is taken") << havuz.arg("T3") << "T" << "" << "T4";
        QTest::newRow("taken in another letter case") << havuz.arg("t3") << "T" << "" << "T4";
        QTest::newRow("taken with blanks around") << havuz.arg(" T3 ") << "T" << "" << "T4";
        QTest::newRow("held by the key alone")
            << "insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_konukod, k_konu) values (1, 4, 1, 'T1', 'A')"
            << "T" << "" << "T2";
        QTest::newRow("held by the comments alone")
            << "insert into KonuYorum (derskodu, konukodu, konu) values (1, 'T1', 'A')" << "T" << "" << "T2";
        QTest::newRow("another course's code") << "insert into Konular values (2, 'T1', 'A')" << "T" << "" << "T1";
        QTest::newRow("wish free") << havuz.arg("T2") << "T" << "TAlm" << "TAlm";
        QTest::newRow("wish taken") << havuz.arg("TAlm") << "T" << "talm" << "T3";
        QTest::newRow("0 is no topic") << QString() << "" << "0" << "1";
        QTest::newRow("cut to ten characters") << QString() << "ABCDEFGHIJK" << "" << "ABCDEFGHI1";
    }
    void newCodesAreFree()
    {
        QFETCH(QString, hazirlik);
        QFETCH(QString, onek);
        QFETCH(QString, istenen);
        QFETCH(QString, kod);
        ExamFixture f;
        if (!hazirlik.isEmpty())
            f.sql(hazirlik);
        auto vt = db::Database::open(f.sinav);
        QCOMPARE(YeniKonuKodu(*vt, 1, onek, istenen), kod);
    }

    // Codes stored with blanks around them (an earlier rename kept "T2 ") are found again: a
    // rename or a delete through the list reaches the topic, its comments and its questions.
    void storedCodesWithBlanksAreFound_data()
    {
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QVariantList>("konular");
        QTest::addColumn<QVariantList>("yorumlar");
        QTest::addColumn<QVariantList>("kitap");
        QTest::newRow("rename") << "cmdDuzenle" << QVariantList{"T1|Sözcük", "T2|Cümle Bilgisi"}
                                << QVariantList{"T2|Cümle Bilgisi"} << QVariantList{"T1|Sözcük", "T2|Cümle Bilgisi"};
        QTest::newRow("delete") << "cmdSil" << QVariantList{"T1|Sözcük"} << QVariantList{}
                                << QVariantList{"T1|Sözcük", "0|"};
    }
    void storedCodesWithBlanksAreFound()
    {
        QFETCH(QString, islem);
        QFETCH(QVariantList, konular);
        QFETCH(QVariantList, yorumlar);
        QFETCH(QVariantList, kitap);
        ExamFixture f;
        f.dersler({{1, 10}});
        f.sql(QStringLiteral("insert into Konular values (1, 'T1', 'Sözcük'), (1, 'T2 ', 'Cümle')"));
        f.sql(QStringLiteral("insert into KonuYorum (derskodu, konukodu, konu) values (1, 'T2 ', 'Cümle')"));
        f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_konukod, k_konu) values "
                             "(1, 4, 1, 'T1', 'Sözcük'), (1, 4, 2, 'T2 ', 'Cümle')"));
        frmKonuTanimlama w;
        w.yukle(QString());
        auto* v = bul<GridView>(&w, QStringLiteral("sprKonular"));
        const int satir = sutunMetinleri(*v->table(), 2).indexOf(QStringLiteral("Cümle")) + 1;
        QVERIFY(satir > 0);
        hucreyeGel(v, satir, 2);
        if (islem == u"cmdDuzenle") {
            QString gosterilen;
            modalda([&gosterilen](QWidget* giris) {
                gosterilen = bul<QLineEdit>(giris, QStringLiteral("txtKod"))->text();
                yaz(giris, QStringLiteral("txtAd"), QStringLiteral("Cümle Bilgisi"));
                tikla(giris, QStringLiteral("cmdKaydet"));
            });
            tikla(&w, islem);
            QCOMPARE(gosterilen, QStringLiteral("T2"));
        } else {
            f.kutular.expect(f.kutu(QStringLiteral("Cümle konusunu silmek istediğinize emin misiniz?"), Answer::Yes));
            tikla(&w, islem);
        }
        QCOMPARE(f.sutun(QStringLiteral("select KonuKod & '|' & KonuAd from Konular order by KonuKod")), konular);
        QCOMPARE(f.sutun(QStringLiteral("select konukodu & '|' & konu from KonuYorum")), yorumlar);
        QCOMPARE(f.sutun(QStringLiteral("select k_konukod & '|' & k_konu from Kitap order by k_orjsoruno")), kitap);
        QCOMPARE(v->table()->maxRows(), int(konular.size()));
    }

    // Codes that differ only in letter case are two topics: deleting one leaves the other with its
    // comment and its questions.
    void deletingOneOfTwoCodesThatDifferInCaseKeepsTheOther()
    {
        ExamFixture f;
        f.dersler({{1, 10}});
        f.sql(QStringLiteral("insert into Konular values (1, 'a1', 'Sözcük'), (1, 'A1', 'Cümle')"));
        f.sql(QStringLiteral("insert into KonuYorum (derskodu, konukodu, konu) values (1, 'a1', 'Sözcük'), (1, 'A1', 'Cümle')"));
        f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_konukod, k_konu) values "
                             "(1, 4, 1, 'a1', 'Sözcük'), (1, 4, 2, 'A1', 'Cümle')"));
        frmKonuTanimlama w;
        w.yukle(QString());
        auto* v = bul<GridView>(&w, QStringLiteral("sprKonular"));
        const int satir = int(sutunMetinleri(*v->table(), 1).indexOf(QStringLiteral("a1"))) + 1;
        QVERIFY(satir > 0);
        hucreyeGel(v, satir, 1);
        f.kutular.expect(f.kutu(QStringLiteral("Sözcük konusunu silmek istediğinize emin misiniz?"), Answer::Yes));
        tikla(&w, QStringLiteral("cmdSil"));
        QCOMPARE(f.sutun(QStringLiteral("select KonuKod & '|' & KonuAd from Konular")), (QVariantList{"A1|Cümle"}));
        QCOMPARE(f.sutun(QStringLiteral("select konukodu & '|' & konu from KonuYorum")), (QVariantList{"A1|Cümle"}));
        QCOMPARE(f.sutun(QStringLiteral("select k_konukod & '|' & k_konu from Kitap order by k_orjsoruno")),
                 (QVariantList{"0|", "A1|Cümle"}));
    }

    // The questions cannot be written: the topic, its comments and its questions stay as they
    // were, and a rename keeps its dialog open with what was typed.
    void aFailedWriteChangesNothing_data()
    {
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QString>("rutin");
        QTest::newRow("delete") << "cmdSil" << "CmdSil_Click";
        QTest::newRow("delete all") << "cmdHepsiniSil" << "cmdHepsiniSil_Click";
        QTest::newRow("rename") << "cmdDuzenle" << "konuGuncelle";
    }
    void aFailedWriteChangesNothing()
    {
        QFETCH(QString, dugme);
        QFETCH(QString, rutin);
        ExamFixture f;
        hazirla(f);
        f.sql(QStringLiteral("create trigger kitapKilitli before update on Kitap begin select raise(abort, 'kilitli'); end"));
        const auto tablolar = [&f] {
            return f.sutun(QStringLiteral("select DersKod & KonuKod & KonuAd from Konular union all "
                                          "select derskodu & konukodu & konu from KonuYorum union all "
                                          "select k_derskodu & k_konukod & k_konu from Kitap"));
        };
        const QVariantList once = tablolar();
        frmKonuTanimlama w;
        w.yukle(QString());
        hucreyeGel(bul<GridView>(&w, QStringLiteral("sprKonular")), 1, 1);
        if (dugme == u"cmdDuzenle") {
            bool acikKaldi = false;
            modalda([&](QWidget* giris) {
                yaz(giris, QStringLiteral("txtKod"), QStringLiteral("T7"));
                f.kutular.expect(genelHata(rutin));
                tikla(giris, QStringLiteral("cmdKaydet"));
                acikKaldi = giris->isVisible() && bul<QLineEdit>(giris, QStringLiteral("txtKod"))->text() == u"T7";
                QTest::keyClick(giris, Qt::Key_Escape);
            });
            tikla(&w, dugme);
            QVERIFY(acikKaldi);
        } else {
            f.kutular.expect(f.kutu(QStringLiteral("silmek"), Answer::Yes)).expect(genelHata(rutin));
            tikla(&w, dugme);
        }
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QCOMPARE(tablolar(), once);
        QCOMPARE(konular(&w).maxRows(), 2);
    }

    void escapeWritesNothing()
    {
        ExamFixture f;
        hazirla(f);
        modalda([](QWidget* w) {
            yaz(w, QStringLiteral("txtAd"), QStringLiteral("Başka"));
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QVERIFY(!frmKonuGiris::FormOpen(false, QString(), QStringLiteral("Sözcük"), QStringLiteral("T1"), 1));
        QCOMPARE(f.deger(QStringLiteral("select KonuAd from Konular where DersKod = 1 and KonuKod = 'T1'")).toString(),
                 QStringLiteral("Sözcük"));
    }
};

QTEST_MAIN(TestKonular)
#include "tst_konular.moc"
