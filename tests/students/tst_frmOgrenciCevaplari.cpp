#include "support/IzgaraFaresi.h"
#include "core/ContextLoading.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "scoring/DegerlendirmeSinavi.h"
#include "students/frmOgrenciBilgileri.h"
#include "students/frmOgrenciCevaplari.h"
#include "scoring/KatsayiYukleme.h"
#include "scoring/YenidenHesaplama.h"
#include "support/Klavye.h"
#include "support/SinavKurucu.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Türkçe ABXC, Matematik DIAB, Fen ABC, Sosyal DE, Yabancı Dil AB, Din Kültürü CD: 17 letters.
struct CevapSinavi : DegerlendirmeSinavi {
    CevapSinavi()
    {
        besDersSinavi(*this);
        ctx().YazmaYetkisi = true;
        SoruSayilariniYukle();
        VeriDosyalariniKapat(TUM_DB);
    }
    // His answers row as the program stores one, with the layout of today's counts: a short
    // string then reads as blank beyond its end.
    void ogrenci(int no, const QString& cevap, const QString& kitap = QStringLiteral("A")) const
    {
        satirEkle(sinav, QStringLiteral("cevrim"), {{"cev_sinavno", 1}, {"cev_ogrno", no}});
        sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap, ogr_sorusayilari) values (?, ?, ?, ?)"),
            {no, cevap, kitap, duzen()});
    }
    // The layout of today's counts.
    QString duzen() const
    {
        return metinler(QStringLiteral("select Sr_SoruSayisi from SoruSayilari order by Sr_DersKodu")).replace(u' ', u',');
    }
};

QString sayilar(QWidget* p)
{
    return kontrol<QLineEdit>(p, QStringLiteral("txtDogru"))->text() + QLatin1Char('/')
           + kontrol<QLineEdit>(p, QStringLiteral("txtYanlis"))->text() + QLatin1Char('/')
           + kontrol<QLineEdit>(p, QStringLiteral("txtBos"))->text();
}

const QString basari = QStringLiteral("Kayıt işlemi başarıyla tamamlandı.");

} // namespace

class tst_frmOgrenciCevaplari : public QObject {
    Q_OBJECT

    static void dersSec(frmOgrenciCevaplari& p, int kod)
    {
        for (int r = 1; r <= p.sprDersler().maxRows(); ++r)
            if (p.sprDersler().cellText(r, 3) == QString::number(kod))
                hucreyeTikla(kontrol<GridView>(&p, QStringLiteral("sprDersler")), r, 1);
    }
    // Replaces the letter of an answer cell as the user does (F2, Backspace, the new text, Enter)
    // and, unless told to stay, leaves the cell downwards.
    static void yaz(frmOgrenciCevaplari& p, int r, const QString& metin, bool kal = false)
    {
        auto* gorunum = kontrol<GridView>(&p, QStringLiteral("sprCevaplar"));
        hucreyeTikla(gorunum, r, 1);
        QTest::keyClick(gorunum, Qt::Key_F2);
        QWidget* kutu = QApplication::focusWidget();
        QVERIFY(kutu != gorunum);
        QTest::keyClick(kutu, Qt::Key_End);
        QTest::keyClick(kutu, Qt::Key_Backspace);
        QTest::keyClicks(kutu, metin);
        QTest::keyClick(kutu, Qt::Key_Return);
        if (!kal)
            QTest::keyClick(gorunum, Qt::Key_Down);
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    void yukleme_renkler_ve_sayilar()
    {
        CevapSinavi s;
        s.ogrenci(7, QStringLiteral("ACDBD*  ABC"));
        frmOgrenciCevaplari p;
        p.OgrenciNo = QStringLiteral("7");
        p.DersListesiniDoldur();
        QCOMPARE(p.sprDersler().maxRows(), 6);
        QCOMPARE(p.sprDersler().cellText(1, 1), QStringLiteral("Türkçe"));
        // The key as marking reads it, in upper case.
        QCOMPARE(p.sprCevaplar().cellText(2, 2), QStringLiteral("B"));
        QCOMPARE(sayilar(&p), QStringLiteral("2/2/0"));
        QCOMPARE(p.sprCevaplar().backColor(2, 1), QColor(255, 0, 0));
        QCOMPARE(p.sprCevaplar().foreColor(2, 1), QColor(255, 255, 0));
        dersSec(p, 2);
        // A key "I" counts nothing; "*" is wrong; blanks are blue.
        QCOMPARE(sayilar(&p), QStringLiteral("1/0/2"));
        QCOMPARE(p.sprCevaplar().cellText(2, 1), QStringLiteral("*"));
        QVERIFY(!p.sprCevaplar().backColor(2, 1).isValid());
        QCOMPARE(p.sprCevaplar().backColor(3, 1), QColor(0, 0, 255));
        dersSec(p, 7);
        // The answer string ends before Sosyal: every question blank.
        QCOMPARE(sayilar(&p), QStringLiteral("0/0/2"));
    }

    void ders_listesinde_asagi_ok_dersi_yukler()
    {
        CevapSinavi s;
        s.ogrenci(7, QStringLiteral("ACDBDIAB"), QStringLiteral("B"));
        frmOgrenciCevaplari p;
        p.OgrenciNo = QStringLiteral("7");
        p.DersListesiniDoldur();
        p.show();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        auto* dersler = kontrol<GridView>(&p, QStringLiteral("sprDersler"));
        dersler->setFocus();
        QTest::keyClick(dersler, Qt::Key_Down);
        QCOMPARE(p.sprDersler().activeRow(), 2);
        // Booklet B holds Matematik in reverse order: B A I D.
        QCOMPARE(p.sprCevaplar().cellText(1, 2), QStringLiteral("B"));
        QCOMPARE(kontrol<QLineEdit>(&p, QStringLiteral("txtKitapcik"))->text(), QStringLiteral("B"));
    }

    void duzeltme_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("hucre");
        QTest::addColumn<QString>("sayilar");
        QTest::newRow("doğru harf") << "b" << "b" << "3/1/0";
        QTest::newRow("F geri alınır") << "F" << "C" << "2/2/0";
        QTest::newRow("* yazılamaz") << "*" << "C" << "2/2/0";
        QTest::newRow("silmek boş bırakır") << "" << "" << "2/1/1";
        QTest::newRow("X anahtar değilse yanlış") << "X" << "X" << "2/2/0";
    }
    void duzeltme()
    {
        QFETCH(QString, metin);
        QFETCH(QString, hucre);
        QFETCH(QString, sayilar);
        CevapSinavi s;
        s.ogrenci(7, QStringLiteral("ACDB"));
        frmOgrenciCevaplari p;
        p.OgrenciNo = QStringLiteral("7");
        p.DersListesiniDoldur();
        p.show();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        yaz(p, 2, metin);
        QCOMPARE(p.sprCevaplar().cellText(2, 1), hucre);
        QCOMPARE(::sayilar(&p), sayilar);
    }

    void kaydet_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("cevap");
        QTest::addColumn<QString>("sutunlar");
        QTest::addColumn<QString>("sonuc");
        QTest::addColumn<QString>("dizi");
        // A short answer string keeps its length where nothing beyond it is given, and grows
        // with blanks only as far as a letter given.
        QTest::newRow("Türkçe") << 1 << "ACDB" << "tur_d, tur_y" << "3|1" << "ABDB";
        // A Null Geometri counts 0 in the group; a key "I" counts nothing.
        QTest::newRow("Matematik grubu") << 2 << "ACDBDAAC" << "mtm_d, mtm_y, mat_d, mat_y" << "2|1|2|1"
                                         << "ACDBDBAC";
        QTest::newRow("kısa dizinin ötesi") << 2 << "AC" << "mtm_d, mtm_y, mat_d, mat_y" << "0|0|0|0" << "AC   B";
        QTest::newRow("Din Kültürü") << 10 << "ABXC           CD" << "DinKulturu_d, DinKulturu_Y" << "1|1"
                                     << "ABXC           BD";
    }
    void kaydet()
    {
        QFETCH(int, kod);
        QFETCH(QString, cevap);
        QFETCH(QString, sutunlar);
        QFETCH(QString, sonuc);
        QFETCH(QString, dizi);
        CevapSinavi s;
        s.ogrenci(7, cevap);
        s.kutular.expect({.textContains = basari, .title = QStringLiteral("Dikkat"), .icon = Icon::Information});
        frmOgrenciCevaplari p;
        p.OgrenciNo = QStringLiteral("7");
        p.DersListesiniDoldur();
        p.show();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        dersSec(p, kod);
        yaz(p, kod == 10 ? 1 : 2, QStringLiteral("B"));
        tikla(&p, QStringLiteral("cmdKaydet"));
        QVERIFY(p.CevapKaydedildi);
        QCOMPARE(s.cevrimSatiri(sutunlar, 7), sonuc);
        QCOMPARE(s.metinler(QStringLiteral("select ogr_cevap from OgrenciCevaplari")), dizi);
    }

    // Corrections in Türkçe, then Matematik clicked and one letter corrected there: going back
    // to Türkçe shows its corrections, and they are stored with Matematik's by "K&aydet", or,
    // when the window is left with them, after the question is answered Evet; Hayır leaves all
    // as stored.
    void duzeltmeler_ders_degisince_kalir_data()
    {
        QTest::addColumn<QString>("son");
        QTest::addColumn<QString>("sayilar");
        QTest::addColumn<QString>("dizi");
        const QString yazilan = QStringLiteral("3|1|2|1|2|1");
        QTest::newRow("Kaydet") << "cmdKaydet" << yazilan << "ABDBCAAB";
        QTest::newRow("Çıkış, Evet") << "cmdCikis:Evet" << yazilan << "ABDBCAAB";
        QTest::newRow("Esc, Evet") << "Esc:Evet" << yazilan << "ABDBCAAB";
        QTest::newRow("Çıkış, Hayır") << "cmdCikis:Hayır" << "null|null|null|null|null|null" << "ACDBDAAB";
    }
    void duzeltmeler_ders_degisince_kalir()
    {
        QFETCH(QString, son);
        CevapSinavi s;
        s.ogrenci(7, QStringLiteral("ACDBDAAB"));
        frmOgrenciCevaplari p;
        p.OgrenciNo = QStringLiteral("7");
        p.DersListesiniDoldur();
        p.show();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        yaz(p, 2, QStringLiteral("B"));
        dersSec(p, 2);
        QCOMPARE(p.sprCevaplar().cellText(1, 1), QStringLiteral("D"));
        yaz(p, 1, QStringLiteral("C"));
        dersSec(p, 1);
        QCOMPARE(p.sprCevaplar().cellText(2, 1), QStringLiteral("B"));
        QCOMPARE(sayilar(&p), QStringLiteral("3/1/0"));
        dersSec(p, 2);
        QCOMPARE(p.sprCevaplar().cellText(1, 1), QStringLiteral("C"));
        const QString dugme = son.section(u':', 0, 0);
        const QString cevap = son.section(u':', 1);
        if (!cevap.isEmpty())
            s.kutular.expect({.textContains = QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz?"),
                              .answer = cevap == QStringLiteral("Evet") ? Answer::Yes : Answer::No,
                              .icon = Icon::Question});
        if (cevap != QStringLiteral("Hayır"))
            s.kutular.expect({.textContains = basari});
        if (dugme == QLatin1String("Esc"))
            QTest::keyClick(&p, Qt::Key_Escape);
        else
            tikla(&p, dugme);
        QCOMPARE(p.isVisible(), dugme == QLatin1String("cmdKaydet"));
        QTEST(s.cevrimSatiri(QStringLiteral("tur_d, tur_y, mtm_d, mtm_y, mat_d, mat_y"), 7), "sayilar");
        QTEST(s.metinler(QStringLiteral("select ogr_cevap from OgrenciCevaplari")), "dizi");
        QCOMPARE(p.CevapKaydedildi, cevap != QStringLiteral("Hayır"));
    }

    // "Kaydet" clicked on every course without a change: the stored string stays as it was, a
    // short, empty or Null one included.
    void degismeden_kaydet_data()
    {
        QTest::addColumn<QVariant>("cevap");
        QTest::addColumn<QString>("saklanan");
        QTest::newRow("kısa") << QVariant(QStringLiteral("ACDB D")) << "text:ACDB D";
        QTest::newRow("boş") << QVariant(QStringLiteral("")) << "text:";
        QTest::newRow("Null") << QVariant() << "null:";
    }
    void degismeden_kaydet()
    {
        QFETCH(QVariant, cevap);
        QFETCH(QString, saklanan);
        CevapSinavi s;
        s.ogrenci(7, QString());
        s.sql(QStringLiteral("update OgrenciCevaplari set ogr_cevap = ?"), {cevap});
        frmOgrenciCevaplari p;
        p.OgrenciNo = QStringLiteral("7");
        p.DersListesiniDoldur();
        p.show();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        for (int kod : {1, 2, 4, 7, 9, 10}) {
            dersSec(p, kod);
            s.kutular.expect({.textContains = basari});
            tikla(&p, QStringLiteral("cmdKaydet"));
        }
        QCOMPARE(s.metinler(QStringLiteral("select typeof(ogr_cevap) || ':' || ifnull(ogr_cevap, '') from OgrenciCevaplari")),
                 saklanan);
    }

    void yeniden_yukleme_kaydedileni_gosterir()
    {
        CevapSinavi s;
        s.ogrenci(7, QStringLiteral("ACDB"));
        s.kutular.expect({.textContains = basari});
        {
            frmOgrenciCevaplari p;
            p.OgrenciNo = QStringLiteral("7");
            p.DersListesiniDoldur();
            p.show();
            QVERIFY(QTest::qWaitForWindowActive(&p));
            yaz(p, 2, QStringLiteral("b"));
            QCOMPARE(sayilar(&p), QStringLiteral("3/1/0"));
            tikla(&p, QStringLiteral("cmdKaydet"));
        }
        frmOgrenciCevaplari p;
        p.OgrenciNo = QStringLiteral("7");
        p.DersListesiniDoldur();
        QCOMPARE(sayilar(&p), QStringLiteral("3/1/0"));
    }

    // A student registered in the student window has a row of blanks, never read. After
    // Türkçe is raised from 4 to 5 questions his answers open under today's counts without a
    // word, a letter typed at the new question is saved, and the row then keeps today's layout:
    // it opens again with the letter and the recalculation marks it.
    void kaydedilen_ogrencinin_bos_cevaplari()
    {
        CevapSinavi s;
        {
            frmOgrenciBilgileri f;
            f.show();
            tikla(&f, QStringLiteral("cmdYeni"));
            kutuyaYaz(kontrol<QLineEdit>(&f, QStringLiteral("txtNo")), QStringLiteral("9100"));
            tusaBas(&f, Qt::Key_Return);
            klavyeyleYaz(&f, QStringLiteral("Yeni Kisi"));
            tusaBas(&f, Qt::Key_Return);
            klavyeyleYaz(&f, QStringLiteral("8C"));
            tusaBas(&f, Qt::Key_Return);
            secenekSec(kontrol<QComboBox>(&f, QStringLiteral("cmbKitapcik")), QStringLiteral("A"));
            s.kutular.expect({.textContains = basari, .icon = Icon::Information});
            tikla(&f, QStringLiteral("cmdKaydet"));
        }
        VeriDosyalariniKapat(TUM_DB);
        s.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 5 where Sr_DersKodu = 1"));
        s.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_kitap_B, k_cevap_A, "
                             "k_cevap_B) values (1, 4, 5, 5, 5, 'E', 'E')"));
        ctx().SinavDersleriniBosalt();
        SoruSayilariniYukle();
        VeriDosyalariniKapat(TUM_DB);
        {
            frmOgrenciCevaplari p;
            p.OgrenciNo = QStringLiteral("9100");
            p.DersListesiniDoldur();
            p.show();
            QVERIFY(QTest::qWaitForWindowActive(&p));
            QCOMPARE(p.sprCevaplar().maxRows(), 5);
            QCOMPARE(p.sprCevaplar().cellText(5, 2), QStringLiteral("E"));
            yaz(p, 5, QStringLiteral("E"));
            s.kutular.expect({.textContains = basari, .icon = Icon::Information});
            tikla(&p, QStringLiteral("cmdKaydet"));
        }
        QCOMPARE(s.metinler(QStringLiteral("select trim(ogr_cevap), ogr_sorusayilari from OgrenciCevaplari where ogr_numara = 9100")),
                 QStringLiteral("E|5,4,0,3,0,0,2,0,2,2"));
        frmOgrenciCevaplari p;
        p.OgrenciNo = QStringLiteral("9100");
        p.DersListesiniDoldur();
        QCOMPARE(p.sprCevaplar().cellText(5, 1), QStringLiteral("E"));
        const QString gosterilen = sayilar(&p);
        GetHesaplamaKatSayilariFromSinavDb();
        QVERIFY(PuanSabitleriniOku());
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        QString red;
        QVERIFY2(SonuclariYenidenHesapla(sinavDb(), CalismaAyarlari(false), 1, &red), qPrintable(red));
        VeriDosyalariniKapat(TUM_DB);
        // Question 3 is keyed "X": every answer to it counts right.
        QCOMPARE(gosterilen, QStringLiteral("2/0/3"));
        QCOMPARE(s.cevrimSatiri(QStringLiteral("tur_d, tur_y"), 9100), QStringLiteral("2|0"));
    }

    void kaydedilmeyen_durumlar()
    {
        CevapSinavi s;
        s.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap, ogr_sorusayilari) "
                             "values (8, 'ACDB', 'A', ?)"),
              {s.duzen()});
        frmOgrenciCevaplari p;
        p.OgrenciNo = QStringLiteral("8");
        p.DersListesiniDoldur();
        p.show();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        // Without a cevrim row nothing is written, nothing confirmed, and the user is told.
        s.kutular.expect({.textContains = QStringLiteral("sınav kaydı bulunamadığı için cevaplar kaydedilmedi."),
                          .title = QStringLiteral("Dikkat"), .icon = Icon::Exclamation});
        QTest::mouseClick(kontrol<QPushButton>(&p, QStringLiteral("cmdKaydet")), Qt::LeftButton);
        QVERIFY(!p.CevapKaydedildi);
        ctx().YazmaYetkisi = false;
        s.kutular.expect({.textContains = QStringLiteral("Bu programda yazma yetkiniz yok."), .title = QStringLiteral("Uyarı")});
        tikla(&p, QStringLiteral("cmdKaydet"));
        QCOMPARE(s.metinler(QStringLiteral("select ogr_cevap from OgrenciCevaplari")), QStringLiteral("ACDB"));
    }

    // A letter changed and confirmed with Enter, the cell pointer still on it, and "K&aydet"
    // clicked: the counts stored are those of the letters stored.
    void enter_ve_kaydet_yeni_sayilari_yazar()
    {
        CevapSinavi s;
        s.ogrenci(7, QStringLiteral("ACDB"));
        frmOgrenciCevaplari p;
        p.OgrenciNo = QStringLiteral("7");
        p.DersListesiniDoldur();
        p.show();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        QCOMPARE(sayilar(&p), QStringLiteral("2/2/0"));
        yaz(p, 2, QStringLiteral("B"), true);
        QCOMPARE(p.sprCevaplar().activeRow(), 2);
        s.kutular.expect({.textContains = basari});
        QTest::mouseClick(kontrol<QPushButton>(&p, QStringLiteral("cmdKaydet")), Qt::LeftButton);
        QCOMPARE(s.cevrimSatiri(QStringLiteral("tur_d, tur_y"), 7), QStringLiteral("3|1"));
        QCOMPARE(s.metinler(QStringLiteral("select substr(ogr_cevap, 1, 4) from OgrenciCevaplari")), QStringLiteral("ABDB"));
        QCOMPARE(sayilar(&p), QStringLiteral("3/1/0"));
    }

    // The window's font, its labels' background and its frames' caption colour.
    void gorunum()
    {
        CevapSinavi s;
        frmOgrenciCevaplari p;
        QCOMPARE(p.font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(p.font().pointSizeF(), 8.25);
        QVERIFY(p.font().bold());
        for (const char* ad : {"lblKitapcik", "lblDogru", "lblYanlis", "lblBos"}) {
            auto* etiket = kontrol<QLabel>(&p, QLatin1String(ad));
            QVERIFY(etiket->autoFillBackground());
            QCOMPARE(etiket->palette().color(QPalette::Window), QColor(255, 224, 192));
        }
        QCOMPARE(kontrol<QLabel>(&p, QStringLiteral("lblKitapcik"))->text(), QStringLiteral(" Kitapçık Türü"));
        // The caption "Cevaplar" is drawn in dark blue.
        auto* cerceve = kontrol<QGroupBox>(&p, QStringLiteral("frmCevaplar"));
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        const QImage resim = cerceve->grab(QRect(0, 0, cerceve->width(), cerceve->fontMetrics().height() + 4)).toImage();
        bool mavi = false;
        for (int y = 0; y < resim.height() && !mavi; ++y)
            for (int x = 0; x < resim.width() && !mavi; ++x)
                // Smoothed letter edges blend into the background; their cores are the colour.
                mavi = resim.pixelColor(x, y).blue() >= 150 && resim.pixelColor(x, y).red() <= 60
                       && resim.pixelColor(x, y).green() <= 60;
        QVERIFY(mavi);
    }
};

QTEST_MAIN(tst_frmOgrenciCevaplari)
#include "tst_frmOgrenciCevaplari.moc"
