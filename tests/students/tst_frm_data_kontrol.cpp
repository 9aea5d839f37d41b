#include "OgrenciKoku.h"
#include "PencereAcilisi.h"

#include "platform/grid/GridTable.h"
#include "support/BagliProgramKurucu.h"
#include "support/CalismaSirasinda.h"
#include "platform/grid/GridView.h"
#include "students/frm_data_kontrol.h"
#include "support/IzgaraFaresi.h"

#include <QMenu>

class tst_frm_data_kontrol : public QObject {
    Q_OBJECT

    static void ogrenciler(const OgrenciKoku& k)
    {
        k.ogrenci(4, QStringLiteral("Ada Ak"), QStringLiteral("8"),
                  {{"tur_d", 3}, {"tur_y", 0}, {"mtm_d", 9}, {"mat_d", 5}, {"fen_d", 2}, {"sos_y", 1}, {"Toplampuan", 5.5}});
        k.ogrenci(9, QStringLiteral("Can Öz"), QStringLiteral("7"), {{"Toplampuan", 312.25}});
        k.ogrenci(2, QStringLiteral("Efe Tan"), QStringLiteral("8"), {{"Toplampuan", 120}});
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    void liste_ve_siralama()
    {
        OgrenciKoku k;
        ogrenciler(k);
        frm_data_kontrol f;
        QVERIFY(f.CevrilenDatalariGetir());
        QCOMPARE(f.spread().maxRows(), 3);
        // In the order the database gives (by number). Five/six-course family: the group columns;
        // counts of 0 stay empty.
        QCOMPARE(f.spread().cellText(2, 3), QStringLiteral("Ada Ak"));
        QCOMPARE(f.spread().cellText(2, 4), QStringLiteral("3"));
        QCOMPARE(f.spread().cellText(2, 5), QString());
        QCOMPARE(f.spread().cellText(2, 6), QStringLiteral("5"));
        QCOMPARE(f.spread().cellText(2, 10), QStringLiteral("2"));
        QCOMPARE(f.spread().cellText(2, 17), QStringLiteral("1"));
        QCOMPARE(f.spread().cellText(2, 24), QStringLiteral("5,500"));
        QVERIFY(!kontrol<QPushButton>(&f, QStringLiteral("cmdDershaneyeAktar"))->isEnabled());
        QVERIFY(!ctx().SinavDbAcik);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* v = kontrol<GridView>(&f, QStringLiteral("spread"));
        v->scrollTo(v->model()->index(0, 23));
        QTest::mouseClick(v->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(v->horizontalHeader()->sectionViewportPosition(23) + 5, 5));
        QCOMPARE(f.spread().cellText(1, 1), QStringLiteral("9"));
        QCOMPARE(f.spread().cellText(3, 1), QStringLiteral("4"));
    }

    void ogrenci_silme()
    {
        OgrenciKoku k;
        ogrenciler(k);
        k.kutular.expect({.textContains = QStringLiteral("9 Can Öz\r\n\r\nisimli öğrenci silinecek!"), .answer = Answer::Yes,
                          .title = QStringLiteral("Uyarı"), .defaultAnswer = Answer::No});
        frm_data_kontrol f;
        f.CevrilenDatalariGetir();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* v = kontrol<GridView>(&f, QStringLiteral("spread"));
        QTest::mouseClick(v->viewport(), Qt::RightButton, {}, hucreNoktasi(v, 3, 2));
        QMenu* menu = f.MnuAnaOgrSil();
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("9 Can Öz öğrenciyi SİL"));
        menudenSec(menu, menu->actions().first());
        QCOMPARE(f.spread().maxRows(), 2);
        QCOMPARE(f.spread().activeRow(), 2);
        QCOMPARE(k.deger(QStringLiteral("select count(*) from cevrim where cev_ogrno = 9")).toInt(), 0);
        QCOMPARE(k.deger(QStringLiteral("select count(*) from OgrenciCevaplari where ogr_numara = 9")).toInt(), 0);
        QCOMPARE(k.deger(QStringLiteral("select count(*) from OgrenciCevaplari")).toInt(), 2);
    }

    // Students who share a number: the box names the others, only the chosen student's row goes,
    // and the answer rows, which hold only the number, stay until the number is no longer shared.
    void ayni_numarali_ogrenciden_biri_silinir()
    {
        OgrenciKoku k;
        k.ogrenci(12, QStringLiteral("Ali Bir"), QStringLiteral("8A"), {{"Toplampuan", 400}});
        k.ogrenci(12, QStringLiteral("Veli İki"), QStringLiteral("8B"), {{"Toplampuan", 200}});
        k.ogrenci(5, QStringLiteral("Ece Su"), QStringLiteral("8A"));
        frm_data_kontrol f;
        f.CevrilenDatalariGetir();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* v = kontrol<GridView>(&f, QStringLiteral("spread"));
        const auto satiri = [&](const QString& ad) { return int(sutunMetinleri(f.spread(), 3).indexOf(ad)) + 1; };
        k.kutular.expect({.textContains = QStringLiteral("12 Ali Bir\r\n\r\nisimli öğrenci silinecek!\r\n\r\n"
                                                         "Bu numara başka öğrencilerde de var:\r\n12 Veli İki (8B)\r\n"),
                          .answer = Answer::Yes});
        hucreyeSagTikla(v, satiri(QStringLiteral("Ali Bir")), 1);
        menudenSec(f.MnuAnaOgrSil(), f.MnuAnaOgrSil()->actions().first());
        QCOMPARE(sutunMetinleri(f.spread(), 3), (QStringList{QStringLiteral("Ece Su"), QStringLiteral("Veli İki")}));
        QCOMPARE(k.deger(QStringLiteral("select cev_ogradsoyad from cevrim where cev_ogrno = 12")).toString(),
                 QStringLiteral("Veli İki"));
        QCOMPARE(k.deger(QStringLiteral("select count(*) from cevrim")).toInt(), 2);
        QCOMPARE(k.deger(QStringLiteral("select count(*) from OgrenciCevaplari where ogr_numara = 12")).toInt(), 2);

        // The number is now Veli's alone: his row and the number's answers go.
        k.kutular.expect({.textContains = QStringLiteral("12 Veli İki\r\n\r\nisimli öğrenci silinecek!\r\n\r\n"
                                                         "Öğrenciyi silmek istiyor musunuz?"),
                          .answer = Answer::Yes});
        hucreyeSagTikla(v, satiri(QStringLiteral("Veli İki")), 1);
        menudenSec(f.MnuAnaOgrSil(), f.MnuAnaOgrSil()->actions().first());
        QCOMPARE(k.deger(QStringLiteral("select count(*) from cevrim where cev_ogrno = 12")).toInt(), 0);
        QCOMPARE(k.deger(QStringLiteral("select count(*) from OgrenciCevaplari where ogr_numara = 12")).toInt(), 0);
        QCOMPARE(k.deger(QStringLiteral("select count(*) from OgrenciCevaplari")).toInt(), 1);
    }

    void bos_sinavda_menu_yok()
    {
        OgrenciKoku k;
        frm_data_kontrol f;
        f.CevrilenDatalariGetir();
        f.show();
        auto* v = kontrol<GridView>(&f, QStringLiteral("spread"));
        QTest::mouseClick(v->viewport(), Qt::RightButton, {}, QPoint(10, 10));
        QVERIFY(!f.MnuAnaOgrSil()->isVisible());
    }

    void hayir_silmez_yetkisiz_sormaz()
    {
        OgrenciKoku k;
        ogrenciler(k);
        k.kutular.expect({.textContains = QStringLiteral("isimli öğrenci silinecek!"), .answer = Answer::No});
        frm_data_kontrol f;
        f.CevrilenDatalariGetir();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* v = kontrol<GridView>(&f, QStringLiteral("spread"));
        hucreyeSagTikla(v, 1, 1);
        menudenSec(f.MnuAnaOgrSil(), f.MnuAnaOgrSil()->actions().first());
        ctx().YazmaYetkisi = false;
        k.kutular.expect({.textContains = QStringLiteral("Bu programda yazma yetkiniz yok."), .title = QStringLiteral("Uyarı")});
        hucreyeSagTikla(v, 1, 1);
        menudenSec(f.MnuAnaOgrSil(), f.MnuAnaOgrSil()->actions().first());
        QCOMPARE(k.deger(QStringLiteral("select count(*) from cevrim")).toInt(), 3);
        QCOMPARE(f.spread().maxRows(), 3);
    }

    void dershaneye_aktar_data()
    {
        QTest::addColumn<QString>("basilan");  // pressed whenever the transfer lets events through
        QTest::newRow("nothing pressed") << QString();
        // No second transfer (one message at its end), and the window stays open.
        QTest::newRow("transfer again") << "cmdDershaneyeAktar";
        QTest::newRow("exit") << "cmd_cikis";
        QTest::newRow("Esc") << "Esc";
    }

    // The linked exam's students go to the course-management program's database.
    void dershaneye_aktar()
    {
        QFETCH(QString, basilan);
        OgrenciKoku k;
        ogrenciler(k);
        ctx().DersaneSinavNo = 3;
        bagli::dersaneBagla(k.kok.yol(QStringLiteral("dersane"))).notlar();
        frm_data_kontrol f;
        pencereyiAc(&f);
        QVERIFY(f.CevrilenDatalariGetir());
        k.kutular.expect({.textContains = QStringLiteral("Dershaneye sınav aktarım işlemi başarıyla tamamlanmıştır."),
                          .title = QStringLiteral("Dikkat")});
        {
            const CalisirkenBasan basan(&f, basilan);
            tikla(&f, QStringLiteral("cmdDershaneyeAktar"));
            QVERIFY(basan.pencereAcikKaldi());
        }
        QVERIFY(f.isVisible());
        QVERIFY(kontrol(&f, QStringLiteral("spread"))->isEnabled());
        const auto notlar = bagli::BagliVeritabaniKurucu::oku(ctx().DersaneYolu + QStringLiteral("/dersane.mdb"),
                                                              QStringLiteral("Notlar"), QStringLiteral("N_Ogr_Numarasi"));
        QCOMPARE(notlar.size(), 3);
        QCOMPARE(notlar[2].value(QStringLiteral("N_Ogr_Toplam")).toDouble(), 312.25);
    }

    // A user who may only read gets the common refusal: nothing reaches the linked program.
    void dershaneye_aktar_yetkisiz()
    {
        OgrenciKoku k;
        ogrenciler(k);
        ctx().DersaneSinavNo = 3;
        bagli::dersaneBagla(k.kok.yol(QStringLiteral("dersane"))).notlar();
        ctx().YazmaYetkisi = false;
        frm_data_kontrol f;
        pencereyiAc(&f);
        k.kutular.expect({.textContains = QStringLiteral("Programa kaydetme yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz."),
                          .title = QStringLiteral("Dikkat!")});
        tikla(&f, QStringLiteral("cmdDershaneyeAktar"));
        QVERIFY(f.isVisible());
        QVERIFY(bagli::BagliVeritabaniKurucu::oku(ctx().DersaneYolu + QStringLiteral("/dersane.mdb"), QStringLiteral("Notlar"),
                                                  QStringLiteral("N_Ogr_Numarasi"))
                    .isEmpty());
        QCOMPARE(QDir(ctx().DersaneYolu).entryList(QDir::Files), QStringList{QStringLiteral("dersane.mdb")});
    }

    // Every column that holds numbers sorts by value: a header click puts the highest first
    // whatever the count of digits.
    void sayilar_degerle_siralanir_data()
    {
        QTest::addColumn<int>("sutun");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("numara") << 1 << "120 40 10 5";
        QTest::newRow("türkçe doğru") << 4 << "120 40 10 5";
        QTest::newRow("toplam puan") << 24 << "312,250 99,500 40,000 5,000";
        QTest::newRow("özel puan") << 26 << "312,250 99,500 40,000 5,000";
    }
    void sayilar_degerle_siralanir()
    {
        QFETCH(int, sutun);
        QFETCH(QString, beklenen);
        OgrenciKoku k;
        const int numara[] = {5, 40, 120, 10};
        const double puan[] = {99.5, 5, 312.25, 40};
        for (int i = 0; i < 4; ++i)
            k.ogrenci(numara[i], QStringLiteral("Öğrenci %1").arg(i), QStringLiteral("8"),
                      {{"tur_d", numara[i]}, {"Toplampuan", puan[i]}, {"OZLPuan", puan[i]}});
        frm_data_kontrol f;
        pencereyiAc(&f);
        auto* v = kontrol<GridView>(&f, QStringLiteral("spread"));
        QCOMPARE(f.spread().maxRows(), 4);
        basligaTikla(v, sutun);
        QCOMPARE(sutunMetinleri(f.spread(), sutun).join(QLatin1Char(' ')), beklenen);
    }

    void sutun_basliklari_data()
    {
        QTest::addColumn<int>("besDers");
        QTest::addColumn<QStringList>("basliklar");   // columns 1 to 6, 10, 16 and 24 to 26
        QTest::newRow("dokuz ders") << 0
                                    << QStringList{"Öğrenci No", "Sınıfı", "Adı Soyadı", "Türkçe D", "Türkçe Y", "Matematik D",
                                                   "Fizik D", "Tarih D", "Toplam Puan", "Fen Puanı", "Özel Puan"};
        QTest::newRow("beş/altı ders") << 1
                                       << QStringList{"Öğrenci No", "Sınıfı", "Adı Soyadı", "Türkçe D", "Türkçe Y", "Matematik D",
                                                      "Fen D", "Sosyal D", "Toplam Puan", "Fen Puanı", "Özel Puan"};
    }
    void sutun_basliklari()
    {
        QFETCH(int, besDers);
        QFETCH(QStringList, basliklar);
        OgrenciKoku k;
        ctx().BesDers = quint8(besDers);
        frm_data_kontrol f;
        QStringList goruntu;
        for (int c : {1, 2, 3, 4, 5, 6, 10, 16, 24, 25, 26})
            goruntu << f.spread().cellText(0, c);
        QCOMPARE(goruntu, basliklar);
        for (int c = 1; c <= 26; ++c)
            QVERIFY2(!f.spread().cellText(0, c).isEmpty(), qPrintable(QString::number(c)));
        QCOMPARE(f.spread().cellText(0, 23), QStringLiteral("Din Kültürü Y"));
    }

    // The list is loaded when the window opens; coming back to the window (after a message box or
    // from another program) keeps the user's sort and reads nothing again.
    void geri_donuste_yeniden_yuklemez()
    {
        OgrenciKoku k;
        ogrenciler(k);
        frm_data_kontrol f;
        pencereyiAc(&f);
        auto* v = kontrol<GridView>(&f, QStringLiteral("spread"));
        QCOMPARE(f.spread().maxRows(), 3);
        basligaTikla(v, 24);
        QCOMPARE(sutunMetinleri(f.spread(), 1).join(QLatin1Char(' ')), QStringLiteral("9 2 4"));
        k.ogrenci(1, QStringLiteral("Yeni Gelen"));
        baskaPenceredenDon(&f);
        QCOMPARE(f.spread().maxRows(), 3);
        QCOMPARE(sutunMetinleri(f.spread(), 1).join(QLatin1Char(' ')), QStringLiteral("9 2 4"));
    }
};

QTEST_MAIN(tst_frm_data_kontrol)
#include "tst_frm_data_kontrol.moc"
