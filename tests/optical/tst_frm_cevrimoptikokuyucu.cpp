#include "OkuyucuKoku.h"
#include "OkuyucuTepsisi.h"
#include "support/AyarYaz.h"

#include "platform/grid/GridTable.h"
#include "scoring/KontrolListesi.h"
#include "scoring/VeriDosyasiDegerlendirme.h"
#include "support/BagliProgramKurucu.h"
#include "support/BozukVeritabani.h"
#include "support/CalismaSirasinda.h"
#include "support/OkunamazDosya.h"
#include "support/PencereTestleri.h"
#include "support/VeriDosyasiListesi.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

const QStringList mdbKurulumu = {"PortNo=1", "PortAyari=38400,N,8,1", "MdbDosyasi=%1\\OpForm.Mdb", "OkunacakForm=TEST1",
                                 "MdbYukle", "HataVar"};

QStringList kurulum(const QStringList& sablon)
{
    QStringList s;
    for (const QString& c : sablon)
        s << (c.contains(QLatin1String("%1")) ? c.arg(ctx().VeriYolu) : c);
    return s;
}

// The roads that store a read sheet.
enum class KagitYolu { VeriDosyasi, OkuyucuDenetimli, Okuyucu, TopluDegerlendirme };

} // namespace

Q_DECLARE_METATYPE(KagitYolu)

class tst_frm_cevrimoptikokuyucu : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    void mdb_kaynagi_cagri_sirasi()
    {
        OkuyucuKoku k;
        const QStringList satirlar = besOgrenci();
        k.surucu->kayit(satirlar[0], 1).kayit(satirlar[1]);
        k.kutular.expect(k.tepsiBos(Answer::No));
        frm_cevrimoptikokuyucu f;
        tikla(&f, QStringLiteral("CmdOkut"));
        QCOMPARE(k.cagrilar->mid(0, 6), kurulum(mdbKurulumu));
        QCOMPARE(k.cagrilar->mid(6, 8), (QStringList{"KagitOku", "KayitMetni", "HataVar", "KayitHazir", "KayitMetni",
                                                     "HataVar", "KayitHazir", "KagitOku"}));
        QCOMPARE(k.cagrilar->last(), QStringLiteral("HataKodu"));
        QCOMPARE(k.ogrenciSayisi(), 2);
        QVERIFY(!f.DorvakOkuyucuNesnesi);
    }

    void fmt_ve_txt_kaynaklari_data()
    {
        QTest::addColumn<QString>("secenek");
        QTest::addColumn<bool>("txt");
        QTest::newRow("fmt") << "optFmt" << false;
        QTest::newRow("txt") << "optTxt" << true;
    }
    void fmt_ve_txt_kaynaklari()
    {
        QFETCH(QString, secenek);
        QFETCH(bool, txt);
        OkuyucuKoku k;
        QDir().mkpath(k.yol(QStringLiteral("Fmt")));
        QFile fmt(k.yol(QStringLiteral("Fmt/TEST1.fmt")));
        QVERIFY(fmt.open(QIODevice::WriteOnly));
        fmt.close();
        const QString cikti = k.yol(QStringLiteral("okunan.txt"));
        if (txt)
            k.dosyalar.expect({.kind = FileDialogKind::Save, .answer = cikti,
                               .filter = QStringLiteral("Text (*.txt)|*.txt|Dat (*.dat)|*.dat")});
        k.surucu->kayit(besOgrenci()[0]);
        k.kutular.expect(k.tepsiBos(Answer::No));
        frm_cevrimoptikokuyucu f;
        fareyleBas(kontrol<QRadioButton>(&f, secenek));
        tikla(&f, QStringLiteral("CmdOkut"));
        QStringList beklenen{"PortNo=1", "PortAyari=38400,N,8,1", "FmtDosyasi=" + ctx().VeriYolu + "\\Fmt\\TEST1.fmt", "FmtYukle"};
        if (txt)
            beklenen << "TxtDosyasi=" + cikti;
        beklenen << "HataVar";
        QCOMPARE(k.cagrilar->mid(0, beklenen.size()), beklenen);
        // With the text-file source the driver keeps the records; nothing reaches the exam.
        QCOMPARE(k.ogrenciSayisi(), txt ? 0 : 1);
    }

    void eksik_fmt_dosyasi_okumaz()
    {
        OkuyucuKoku k;
        k.kutular.expect({.textContains = QStringLiteral("TEST1 isimli dosya ") + ctx().VeriYolu
                                           + QStringLiteral("\\Fmt\\ dizini altında bulunamadı.İşleme devam edilmeyecektir."),
                          .icon = Icon::None});
        frm_cevrimoptikokuyucu f;
        fareyleBas(kontrol<QRadioButton>(&f, QStringLiteral("optFmt")));
        tikla(&f, QStringLiteral("CmdOkut"));
        QCOMPARE(k.cagriSayisi(QStringLiteral("KagitOku")), 0);
        QCOMPARE(k.cagriSayisi(QStringLiteral("FmtYukle")), 0);
    }

    void txt_dosya_adi_verilmezse_okumaz()
    {
        OkuyucuKoku k;
        k.dosyalar.expect({.kind = FileDialogKind::Save, .answer = QString()});
        k.kutular.expect({.textContains = QStringLiteral("Dosya adı girmeden yapılan okumayı kaydedemezsiniz"),
                          .title = QStringLiteral("Dikkat"), .icon = Icon::Exclamation});
        frm_cevrimoptikokuyucu f;
        fareyleBas(kontrol<QRadioButton>(&f, QStringLiteral("optTxt")));
        tikla(&f, QStringLiteral("CmdOkut"));
        QCOMPARE(k.cagriSayisi(QStringLiteral("KagitOku")), 0);
    }

    void kurulum_hatasi_okumaz()
    {
        OkuyucuKoku k;
        k.surucu->kurulumHataKodu = 3;
        k.surucu->kurulumHataMesaji = QStringLiteral("Form yüklenemedi");
        k.kutular.expect({.textContains = QStringLiteral("Hata : Form yüklenemedi"), .title = QStringLiteral("Dikkat"),
                          .icon = Icon::Critical});
        frm_cevrimoptikokuyucu f;
        tikla(&f, QStringLiteral("CmdOkut"));
        QCOMPARE(k.cagriSayisi(QStringLiteral("KagitOku")), 0);
        QVERIFY(!f.DorvakOkuyucuNesnesi);
    }

    // A form catalogue that is missing, unreadable, not a database or damaged in any shape its
    // open can see (against the template's tables and columns, or the tables the reading uses
    // where no template lies beside it) stops the reading and its test before the reader is
    // touched, naming the file and what to do, and the exam keeps what it had.
    void okunamayan_form_katalogu_data()
    {
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QByteArray>("icerik"); // null: no catalogue at all, or the damaged one below
        QTest::addColumn<int>("bozukluk");      // -1: the file holds `icerik`; -2: it cannot be read
        QTest::addColumn<QString>("tablo");     // "Tablo.Alan" the damage takes
        QTest::addColumn<bool>("sablon");       // the template lies in the data root
        QTest::addColumn<QString>("neden");
        const QString bozuk = QStringLiteral("dosyası okunamadı: bir optik form veritabanı değil ya da bozuk");
        for (const char* dugme : {"Command2", "CmdOkut"}) {
            QTest::addRow("%s, missing", dugme) << dugme << QByteArray() << -1 << QString() << false
                                               << QStringLiteral("dosyası bulunamadı. Lütfen OpForm.Mdb");
            QTest::addRow("%s, not a database", dugme)
                << dugme << QByteArray("Standard Jet DB") << -1 << QString() << false << bozuk;
            QTest::addRow("%s, not to be read", dugme)
                << dugme << QByteArray() << -2 << QString() << false
                << QStringLiteral("dosyası okunamadı: dosya değil ya da okuma izniniz yok");
            for (int b = 0; b < bozukluklar().size(); ++b) {
                for (const char* tablo : {"Alanlar.AlanBaslama", "Formlar.FormAdi"})
                    QTest::addRow("%s, %s, %s", dugme, bozukluklar().at(b).ad, tablo)
                        << dugme << QByteArray() << b << QString::fromLatin1(tablo) << true << bozuk;
            }
            QTest::addRow("%s, no template, its forms' table missing", dugme)
                << dugme << QByteArray() << 2 << QStringLiteral("Formlar.FormAdi") << false << bozuk;
        }
    }
    void okunamayan_form_katalogu()
    {
        QFETCH(QString, dugme);
        QFETCH(QByteArray, icerik);
        QFETCH(int, bozukluk);
        QFETCH(QString, tablo);
        QFETCH(bool, sablon);
        QFETCH(QString, neden);
        OkuyucuKoku k;
        const QString katalog = k.yol(QStringLiteral("OPFORM.MDB"));
        if (sablon)
            QVERIFY(QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/OPFORM.MDX"), k.yol(QStringLiteral("OPFORM.MDX"))));
        if (bozukluk >= 0) {
            bozulmusYap(katalog, bozukluk, {tablo.section(QLatin1Char('.'), 0, 0), tablo.section(QLatin1Char('.'), 1)});
        } else if (bozukluk == -2) {
            if (!okunamazDosyaYap(katalog))
                QSKIP("no file can be made unreadable here");
        } else {
            QVERIFY(QFile::remove(katalog));
            if (!icerik.isNull()) {
                QFile f(katalog);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(icerik);
            }
        }
        k.surucu->kayit(besOgrenci()[0]);
        // A missing file is named as the program looks for it.
        const QString ad = bozukluk == -1 && icerik.isNull() ? QFileInfo(katalog).path() + QStringLiteral("/OpForm.Mdb") : katalog;
        k.kutular.expect({.textContains = QStringLiteral("Optik form tanımlarının bulunduğu '") + ad + "' " + neden,
                          .title = QStringLiteral("Dikkat"), .icon = Icon::Exclamation});
        frm_cevrimoptikokuyucu f;
        tikla(&f, dugme);
        QCOMPARE(k.cagrilar->size(), 0);
        QCOMPARE(k.ogrenciSayisi(), 0);
    }

    void test_okumasi_tek_kagit_verir()
    {
        OkuyucuKoku k;
        const QStringList satirlar = besOgrenci();
        k.surucu->kayit(satirlar[0]).kayit(satirlar[1]);
        frm_cevrimoptikokuyucu f;
        tikla(&f, QStringLiteral("Command2"));
        QCOMPARE(k.cagriSayisi(QStringLiteral("KagitOku")), 1);
        QCOMPARE(f.OkunanKagitSayisi, 1);
        QCOMPARE(f.sprTest().cellText(1, 1), QStringLiteral("Öğrenci No"));
        QCOMPARE(f.sprTest().cellText(1, 2), QStringLiteral("0001"));
        QCOMPARE(kontrol<QTabWidget>(&f, QStringLiteral("SSTab1"))->currentIndex(), 3);
        QCOMPARE(k.ogrenciSayisi(), 0);
    }

    void bekleyiste_durdurma_kagittan_sonra_gecer()
    {
        OkuyucuKoku k;
        const QStringList satirlar = besOgrenci();
        k.surucu->kayit(satirlar[0], 2).kayit(satirlar[1]);
        frm_cevrimoptikokuyucu f;
        k.surucu->beklerken = [&f](int) {
            // The start buttons are out of reach during the run; the stop button is not.
            QVERIFY(!kontrol<QPushButton>(&f, QStringLiteral("CmdOkut"))->isEnabled());
            tikla(&f, QStringLiteral("Command7"));
        };
        tikla(&f, QStringLiteral("CmdOkut"));
        QCOMPARE(k.cagriSayisi(QStringLiteral("KagitOku")), 1);
        QCOMPARE(k.ogrenciSayisi(), 1);
        QVERIFY(kontrol<QPushButton>(&f, QStringLiteral("CmdOkut"))->isEnabled());
    }

    void reddedilen_ucuncu_kagittan_sonra_okumaz()
    {
        OkuyucuKoku k;
        const QStringList satirlar = besOgrenci();
        k.surucu->kayit(satirlar[0]).kayit(satirlar[1]).kayit(satirlar[0]).kayit(satirlar[3]);
        frm_cevrimoptikokuyucu f;
        tikla(&f, QStringLiteral("CmdOkut"));
        QCOMPARE(k.cagriSayisi(QStringLiteral("KagitOku")), 3);
        QCOMPARE(k.ogrenciSayisi(), 2);
        QVERIFY(kontrol<QPlainTextEdit>(&f, QStringLiteral("txtHatalar"))
                    ->toPlainText()
                    .contains(QStringLiteral("<Bu numara daha önce 1. okutulan kağıtta değerlendirilmiştir.\r\nlütfen formları inceleyiniz.>")
                                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
        QCOMPARE(kontrol<QPushButton>(&f, QStringLiteral("CmdOkut"))->text(), QStringLiteral("Tekrar &Okut"));
        QCOMPARE(f.OkunanNumaralar(), QStringLiteral("1;2;"));
    }

    void bos_tepside_evet_ayni_surucuyle_devam_eder()
    {
        OkuyucuKoku k;
        const QStringList satirlar = besOgrenci();
        k.surucu->kayit(satirlar[0]).hata(10, QStringLiteral("Tepsi boş")).kayit(satirlar[1]);
        k.ayar("PARAMETRELER-1", "Check1(3)", "1");
        k.kutular.expect(k.tepsiBos(Answer::Yes)).expect(k.tepsiBos(Answer::No));
        frm_cevrimoptikokuyucu f;
        tikla(&f, QStringLiteral("CmdOkut"));
        QCOMPARE(k.cagriSayisi(QStringLiteral("OkumayaDevamEt")), 1);
        QCOMPARE(k.cagriSayisi(QStringLiteral("PortNo=1")), 1);
        QCOMPARE(k.ogrenciSayisi(), 2);
        // No ends the run and the sheets read are evaluated: ranked and listed.
        QCOMPARE(k.deger(QStringLiteral("select count(*) from cevrim where cev_der_top > 0")).toInt(), 2);
        QCOMPARE(f.spread().maxRows(), 2);
    }

    void hesaplanan_okuma_dersaneye_aktarilir_data()
    {
        QTest::addColumn<QString>("basilan");  // pressed whenever the run lets events through
        QTest::newRow("nothing pressed") << QString();
        // Nothing starts inside the run, nor closes the window under it.
        QTest::newRow("read again") << "CmdOkut";
        QTest::newRow("calculate") << "Command9";
        QTest::newRow("Esc") << "Esc";
    }

    // With "Zuvorid Programından Öğrenci Kontrolü Yap" ticked, the computed run goes on to the
    // linked course-management program; the recalculation and the transfer belong to the run.
    void hesaplanan_okuma_dersaneye_aktarilir()
    {
        QFETCH(QString, basilan);
        OkuyucuKoku k;
        const QStringList satirlar = besOgrenci();
        k.surucu->kayit(satirlar[0]).kayit(satirlar[1]).hata(10, QStringLiteral("Tepsi boş"));
        k.ayar("PARAMETRELER-1", "Check1(3)", "1");
        k.ayar("PARAMETRELER-1", "Check1(0)", "1");
        bagli::dersaneBagla(k.yol(QStringLiteral("dersane"))).notlar();
        k.kutular.expect(k.tepsiBos(Answer::No));
        k.kutular.expect({.textContains = QStringLiteral("Dershaneye sınav aktarım işlemi başarıyla tamamlanmıştır.")});
        frm_cevrimoptikokuyucu f;
        {
            const CalisirkenBasan basan(&f, basilan, 50);
            tikla(&f, QStringLiteral("CmdOkut"));
            QVERIFY(basan.pencereAcikKaldi());
        }
        QVERIFY(f.isVisible());
        QVERIFY(!f.okumaSuruyor());
        QVERIFY(kontrol(&f, QStringLiteral("CmdOkut"))->isEnabled());
        QCOMPARE(bagli::BagliVeritabaniKurucu::oku(ctx().DersaneYolu + QStringLiteral("/dersane.mdb"), QStringLiteral("Notlar"),
                                                   QStringLiteral("N_Ogr_Numarasi"))
                     .size(),
                 2);
    }

    // A sheet read in a booklet the exam does not use, with the coding check off, is stored; the
    // recalculation after the reading refuses it as the recalculation's button does: the students
    // are listed, nothing is ranked, shown or sent to the linked program.
    void kullanilmayan_kitapcikli_okuma_aktarilmaz()
    {
        OkuyucuKoku k;
        const QStringList satirlar = besOgrenci();
        k.surucu->kayit(satirlar[0]).kayit(ogrenci("13", "Can Oz", "8", "A", "C", {"ABCC"})).kayit(satirlar[1])
            .hata(10, QStringLiteral("Tepsi boş"));
        k.ayar("PARAMETRELER-1", "Check1(3)", "1");
        k.ayar("PARAMETRELER-1", "Check1(0)", "1");
        k.ayar("PARAMETRELER-1", "Check1(4)", "0");
        bagli::dersaneBagla(k.yol(QStringLiteral("dersane"))).notlar();
        k.kutular.expect(k.tepsiBos(Answer::No));
        frm_cevrimoptikokuyucu f;
        tikla(&f, QStringLiteral("CmdOkut"));
        QCOMPARE(k.ogrenciSayisi(), 3);
        QVERIFY(kontrol<QPlainTextEdit>(&f, QStringLiteral("txtTanimsizKitap"))->toPlainText().contains(QStringLiteral("13 Can Oz C")));
        QVERIFY(kontrol<QFrame>(&f, QStringLiteral("frmTanimsizKitap"))->isVisible());
        QCOMPARE(k.deger(QStringLiteral("select count(*) from cevrim where cev_der_top is not null")).toInt(), 0);
        QCOMPARE(f.spread().maxRows(), 0);
        QCOMPARE(bagli::BagliVeritabaniKurucu::oku(ctx().DersaneYolu + QStringLiteral("/dersane.mdb"), QStringLiteral("Notlar"),
                                                   QStringLiteral("N_Ogr_Numarasi"))
                     .size(),
                 0);
    }

    void surucu_hatasi_okumayi_bitirir()
    {
        OkuyucuKoku k;
        k.surucu->kayit(besOgrenci()[0]).hata(7, QStringLiteral("Kağıt sıkıştı")).kayit(besOgrenci()[1]);
        k.kutular.expect({.textContains = QStringLiteral("Hata : Kağıt sıkıştı"), .icon = Icon::Critical});
        frm_cevrimoptikokuyucu f;
        tikla(&f, QStringLiteral("CmdOkut"));
        QCOMPARE(k.ogrenciSayisi(), 1);
    }

    // A driver call that fails after sheets were read ends the reading, and the sheets already
    // stored are still computed and ranked.
    void okunanlar_surucu_cagrisi_basarisiz_olunca_da_hesaplanir()
    {
        OkuyucuKoku k;
        const QStringList satirlar = besOgrenci();
        k.surucu->kayit(satirlar[0]).kayit(satirlar[1]).hata(10, QStringLiteral("Tepsi boş")).kayit(satirlar[2]);
        k.surucu->firlatanlar.insert(QStringLiteral("OkumayaDevamEt"));
        k.ayar("PARAMETRELER-1", "Check1(3)", "1");
        k.kutular.expect(k.tepsiBos(Answer::Yes)).expect(genelHata(QStringLiteral("KagitOkumaDongusu")));
        frm_cevrimoptikokuyucu f;
        tikla(&f, QStringLiteral("CmdOkut"));
        QCOMPARE(k.ogrenciSayisi(), 2);
        QCOMPARE(k.deger(QStringLiteral("select count(*) from cevrim where cev_der_top > 0")).toInt(), 2);
        QCOMPARE(f.spread().maxRows(), 2);
        QVERIFY(!f.DorvakOkuyucuNesnesi);
    }

    void kayit_dosyasi_ayarsiz_surucu_yok()
    {
        OkuyucuKoku k;
        frm_cevrimoptikokuyucu::dorvakYap = k.eskiDorvak;
        k.kutular.expect(genelHata(QStringLiteral("KagitOkumaDongusu")));
        frm_cevrimoptikokuyucu f;
        tikla(&f, QStringLiteral("CmdOkut"));
        QVERIFY(!f.DorvakOkuyucuNesnesi);
        QVERIFY(kontrol<QPushButton>(&f, QStringLiteral("CmdOkut"))->isEnabled());
    }

    // The record file is the tray: a reading that stops (a refused repeat, "Okumayı Durdur", a
    // damaged line) goes on with the next sheet at the next press, across new drivers, and what
    // the runs stored equals the data-file evaluation of the file's sheets that were not refused.
    void tekrar_okuma_veri_dosyasi_degerlendirmesiyle_ayni_data()
    {
        QTest::addColumn<QStringList>("tepsi");
        QTest::addColumn<QString>("durduran");   // pressed while the first run goes on, after two sheets
        QTest::addColumn<QList<int>>("reddedilen");
        const QStringList s = besOgrenci();
        QTest::newRow("whole tray") << s << QString() << QList<int>{};
        QTest::newRow("refused repeat") << QStringList{s[0], s[1], s[0], s[2], s[3], s[4]} << QString() << QList<int>{2};
        QTest::newRow("stop pressed") << s << QStringLiteral("Command7") << QList<int>{};
        QTest::newRow("damaged line")
            << QStringList{s[0], ogrenci("x1", "Ali", "8", "A", "A", {"ABCC"}), s[1], s[2], s[3], s[4]} << QString()
            << QList<int>{1};
    }
    void tekrar_okuma_veri_dosyasi_degerlendirmesiyle_ayni()
    {
        QFETCH(QStringList, tepsi);
        QFETCH(QString, durduran);
        QFETCH(QList<int>, reddedilen);
        OkuyucuKoku k;
        tepsiyeKoy(k, tepsi);
        QStringList sayfalar = tepsi;
        for (qsizetype i = reddedilen.size() - 1; i >= 0; --i)
            sayfalar.removeAt(reddedilen[i]);
        const bool durur = !durduran.isEmpty() || !reddedilen.isEmpty();
        {
            frm_cevrimoptikokuyucu f;
            f.show();
            if (!durur)
                k.kutular.expect(k.tepsiBos(Answer::No));
            bool basildi = false;
            const QPointer<QTimer> kullanici = calisirkenYap(&f, 1000, [&] {
                if (!basildi && !durduran.isEmpty() && f.OkunanKagitSayisi >= 2) {
                    basildi = true;
                    tikla(&f, durduran);
                }
            });
            tikla(&f, QStringLiteral("CmdOkut"));
            delete kullanici.data();
            const int ilkOkunan = k.ogrenciSayisi();
            QVERIFY(ilkOkunan < sayfalar.size() || !durur);
            if (durur) {
                // The next press reads on from the sheet after the last one read.
                k.kutular
                    .expect({.textContains = QStringLiteral("Daha önce yapmış olduğunuz optik okuma ve hesaplama bilgileri silinsin mi ?"),
                             .answer = Answer::No})
                    .expect(k.tepsiBos(Answer::No));
                okumaSayfasinaGec(&f);
                tikla(&f, QStringLiteral("CmdOkut"));
            }
            QCOMPARE(k.ogrenciSayisi(), sayfalar.size());
            QCOMPARE(kontrol<QPlainTextEdit>(&f, QStringLiteral("txtHatalar"))->toPlainText().count(QStringLiteral(". kağıt: ")),
                     reddedilen.size());
            tikla(&f, QStringLiteral("Command9"));
            QCOMPARE(f.spread().maxRows(), sayfalar.size());
        }
        const QString okuyucu = saklananlar(k);
        k.sql(QStringLiteral("delete from cevrim"));
        k.sql(QStringLiteral("delete from OgrenciCevaplari"));
        BellekListesi liste;
        QCOMPARE(VeriDosyasiniDegerlendir(sayfalar, liste, false), DegerlendirmeRed::Yok);
        VeriDosyalariniKapat(TUM_DB);
        QCOMPARE(okuyucu, saklananlar(k));
    }

    // A reading that stops with a student of a booklet the exam does not use asked no
    // calculation: the student is named in the error list, and the reading goes on at once.
    void kullanilmayan_kitapcikli_duran_okuma_devam_eder_data()
    {
        QTest::addColumn<bool>("hesapla");   // "Puanları Hesapla ve Sıralamaları Yap"
        QTest::newRow("ranks refreshed") << false;
        QTest::newRow("calculation ticked") << true;
    }
    void kullanilmayan_kitapcikli_duran_okuma_devam_eder()
    {
        QFETCH(bool, hesapla);
        OkuyucuKoku k;
        const QStringList s = besOgrenci();
        tepsiyeKoy(k, {s[0], ogrenci("13", "Can Oz", "8", "A", "C", {"ABCC"}), s[0], s[1]});
        k.ayar("PARAMETRELER-1", "Check1(4)", "0");
        k.ayar("PARAMETRELER-1", "Check1(3)", hesapla ? "1" : "0");
        frm_cevrimoptikokuyucu f;
        tikla(&f, QStringLiteral("CmdOkut"));
        QCOMPARE(k.ogrenciSayisi(), 2);
        QVERIFY(kontrol<QFrame>(&f, QStringLiteral("frmTanimsizKitap"))->isHidden());
        QVERIFY(kontrol<QTabWidget>(&f, QStringLiteral("SSTab1"))->isEnabled());
        QVERIFY(kontrol<QPlainTextEdit>(&f, QStringLiteral("txtHatalar"))->toPlainText().contains(QStringLiteral("\n13 Can Oz C")));
        QCOMPARE(k.deger(QStringLiteral("select count(*) from cevrim where cev_der_top is not null")).toInt(), 0);
        k.kutular
            .expect({.textContains = QStringLiteral("Daha önce yapmış olduğunuz optik okuma ve hesaplama bilgileri silinsin mi ?"),
                     .answer = Answer::No})
            .expect(k.tepsiBos(Answer::No));
        okumaSayfasinaGec(&f);
        tikla(&f, QStringLiteral("CmdOkut"));
        QCOMPARE(k.metinler(QStringLiteral("select cev_ogrno from cevrim order by cev_ogrno")), QStringLiteral("1 2 13"));
        // The reading ran to its end: a calculation asked of it is refused in the frame.
        QCOMPARE(kontrol<QFrame>(&f, QStringLiteral("frmTanimsizKitap"))->isVisible(), hesapla);
    }

    void onceki_okuma_silinir_mi()
    {
        OkuyucuKoku k;
        k.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno) values (1, 77)"));
        k.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara) values (77)"));
        k.surucu->kayit(besOgrenci()[0]);
        k.kutular.expect({.textContains = QStringLiteral("Daha önce yapmış olduğunuz optik okuma ve hesaplama bilgileri silinsin mi ?"),
                          .answer = Answer::Yes, .title = QStringLiteral("DİKKAT !!!"), .defaultAnswer = Answer::No})
            .expect(k.tepsiBos(Answer::No));
        frm_cevrimoptikokuyucu f;
        tikla(&f, QStringLiteral("CmdOkut"));
        QCOMPARE(k.metinler(QStringLiteral("select cev_ogrno from cevrim")), QStringLiteral("1"));
        QCOMPARE(k.metinler(QStringLiteral("select ogr_numara from OgrenciCevaplari")), QStringLiteral("1"));
    }

    void on_kayitli_sinav_adlari_korur()
    {
        OkuyucuKoku k;
        k.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf, cev_KLASIK) "
                             "values (1, 1, 'Kayıtlı Ad', '5', '#'), (1, 2, '', '', '#')"));
        k.surucu->kayit(besOgrenci()[0]).kayit(besOgrenci()[1]);
        k.kutular.expect(k.tepsiBos(Answer::No));
        frm_cevrimoptikokuyucu f;
        QVERIFY(f.OnKayitliVar);
        QVERIFY(!f.OncekiOkumaVarMi());
        tikla(&f, QStringLiteral("CmdOkut"));
        // An empty pre-registered name leaves what the sheet holds.
        QCOMPARE(k.metinler(QStringLiteral("select cev_ogrno, cev_ogradsoyad, cev_ogrsnf, cev_KLASIK from cevrim order by cev_ogrno")),
                 QStringLiteral("1|Kayıtlı Ad|5|# 2|Ece Su|8|#"));
    }

    // A pre-registered student's class, branch and school are kept where they are stored: every
    // road that reads a sheet shows (and so stores) them, whatever the sheet holds there.
    void on_kayitli_sinif_sube_okul_data()
    {
        QTest::addColumn<bool>("okuyucu");
        QTest::addColumn<QString>("sube");
        for (const bool okuyucu : {false, true})
            for (const char* sube : {"", "A"})
                QTest::addRow("%s, şube '%s'", okuyucu ? "okuyucu" : "veri dosyası", sube) << okuyucu << QString::fromUtf8(sube);
    }
    void on_kayitli_sinif_sube_okul()
    {
        QFETCH(bool, okuyucu);
        QFETCH(QString, sube);
        OkuyucuKoku k;
        k.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf, cev_Sube, cev_OKUL, "
                             "cev_KLASIK) values (1, 5, 'Kayıtlı Ad', '7', 'C', '9999', '#')"));
        const QString satir = ogrenci("5", "Efe Tan", "8", sube, "A", {"AB"});
        QString gorulen;
        if (okuyucu) {
            k.surucu->kayit(satir);
            k.kutular.expect(k.tepsiBos(Answer::No));
            frm_cevrimoptikokuyucu f;
            tikla(&f, QStringLiteral("CmdOkut"));
            gorulen = k.cevrimSatiri(QStringLiteral("cev_ogrsnf, cev_Sube, cev_OKUL"), 5);
        } else {
            const auto liste = veriDosyasiListesi(satir.toLatin1());
            gorulen = QStringList{liste->cellText(1, kl::Sinif), liste->cellText(1, kl::Sube), liste->cellText(1, kl::OkulKodu)}
                          .join(QLatin1Char('|'));
        }
        QCOMPARE(gorulen, QStringLiteral("7|C|9999"));
    }

    // A sheet whose booklet field is blank takes, on every road, the booklet its answers fit best
    // (here B), and is never stored under it as if the letter had been read: the conversion list
    // marks it for the user, the reader checking the coding refuses the sheet naming the guess.
    void kitapciksiz_kagit_data()
    {
        QTest::addColumn<KagitYolu>("yol");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("veri dosyası okuması") << KagitYolu::VeriDosyasi << "listede B, işaretli";
        QTest::newRow("okuyucu, kodlama denetimi")
            << KagitYolu::OkuyucuDenetimli << "kaydedilmedi: <Kitapçık türü kodlanmamış (cevaplara göre \"B\" kitapçığı)>";
        QTest::newRow("okuyucu") << KagitYolu::Okuyucu << "kayıtlı B";
        QTest::newRow("toplu değerlendirme") << KagitYolu::TopluDegerlendirme << "kayıtlı B";
    }
    void kitapciksiz_kagit()
    {
        QFETCH(KagitYolu, yol);
        QFETCH(QString, beklenen);
        OkuyucuKoku k;
        QStringList cevaplar;
        for (const char* dogru : {"ABCC", "DAAB", "ABC", "DE", "AB"})
            cevaplar << DegerlendirmeSinavi::ters(QString::fromLatin1(dogru));
        const QString satir = ogrenci("6", "Ece Su", "8", "A", "", cevaplar);
        const auto kayitli = [&k] {
            return k.ogrenciSayisi() ? QStringLiteral("kayıtlı ") + k.cevrimSatiri(QStringLiteral("kitapcinsi"), 6)
                                     : QStringLiteral("kaydedilmedi");
        };
        QString gorulen;
        switch (yol) {
        case KagitYolu::VeriDosyasi: {
            const auto liste = veriDosyasiListesi(satir.toLatin1());
            gorulen = QStringLiteral("listede %1%2").arg(liste->cellText(1, kl::Kitapcik),
                                                         liste->backColor(1, kl::Kitapcik) == kl::dolduruldu()
                                                             ? QStringLiteral(", işaretli") : QString());
            break;
        }
        case KagitYolu::OkuyucuDenetimli:
        case KagitYolu::Okuyucu: {
            if (yol == KagitYolu::Okuyucu)
                k.ayar("PARAMETRELER-1", "Check1(4)", "0");
            k.surucu->kayit(satir);
            if (yol == KagitYolu::Okuyucu)
                k.kutular.expect(k.tepsiBos(Answer::No));
            frm_cevrimoptikokuyucu f;
            tikla(&f, QStringLiteral("CmdOkut"));
            gorulen = kayitli();
            if (yol == KagitYolu::OkuyucuDenetimli)
                gorulen += QStringLiteral(": ")
                           + kontrol<QPlainTextEdit>(&f, QStringLiteral("txtHatalar"))->toPlainText().trimmed().split(u'\n').last();
            break;
        }
        case KagitYolu::TopluDegerlendirme: {
            BellekListesi liste;
            QCOMPARE(VeriDosyasiniDegerlendir({satir}, liste, false), DegerlendirmeRed::Yok);
            VeriDosyalariniKapat(TUM_DB);
            gorulen = kayitli();
            break;
        }
        }
        QCOMPARE(gorulen, beklenen);
    }

    void kodlama_hatalari_reddedilir_data()
    {
        QTest::addColumn<QString>("satir");
        QTest::addColumn<QString>("hata");
        QTest::newRow("numara") << ogrenci("x1", "Ali", "8", "A", "A", {"ABCC"}) << "Öğrenci numarası";
        QTest::newRow("kitapçık") << ogrenci("9", "Ali", "8", "A", "C", {"ABCC"}) << "Kitapçık türü";
        QTest::newRow("cevap") << ogrenci("9", "Ali", "8", "A", "A", {"AB?C"}) << "Türkçe alanında";
    }
    void kodlama_hatalari_reddedilir()
    {
        QFETCH(QString, satir);
        QFETCH(QString, hata);
        OkuyucuKoku k;
        k.surucu->kayit(satir).kayit(besOgrenci()[1]);
        frm_cevrimoptikokuyucu f;
        tikla(&f, QStringLiteral("CmdOkut"));
        QCOMPARE(k.ogrenciSayisi(), 0);
        QVERIFY(kontrol<QPlainTextEdit>(&f, QStringLiteral("txtHatalar"))->toPlainText().contains(hata));
    }

    void bos_numara_sirayla_verilir()
    {
        OkuyucuKoku k;
        k.ayar("PARAMETRELER-1", "chk_BosNumara", "1");
        k.ayar("PARAMETRELER-1", "txtbaslangicNo", "500");
        k.surucu->kayit(ogrenci("", "Ali", "8", "A", "A", {"ABCC"})).kayit(ogrenci("", "Can", "8", "A", "A", {"ABCC"}));
        k.kutular.expect(k.tepsiBos(Answer::No));
        frm_cevrimoptikokuyucu f;
        tikla(&f, QStringLiteral("CmdOkut"));
        QCOMPARE(k.metinler(QStringLiteral("select cev_ogrno from cevrim order by cev_ogrno")), QStringLiteral("500 501"));
        QCOMPARE(kontrol<QLineEdit>(&f, QStringLiteral("txtbaslangicNo"))->text(), QStringLiteral("502"));
    }

    // The start number is a student's number or none: a sheet without a number is then refused,
    // the start named, and nothing is stored under a number of junk.
    void baslangic_numarasi_ogrenci_numarasidir_data()
    {
        QTest::addColumn<QString>("baslangic");
        QTest::addColumn<QString>("kayitlar");
        QTest::newRow("sayı") << "500" << "500";
        QTest::newRow("binlik nokta") << "1.000" << "1000";
        QTest::newRow("sayı değil") << "x5" << "";
        QTest::newRow("sıfır") << "0" << "";
        QTest::newRow("32 biti aşan") << "99999999999" << "";
        QTest::newRow("boş") << "" << "";
    }
    void baslangic_numarasi_ogrenci_numarasidir()
    {
        QFETCH(QString, baslangic);
        QFETCH(QString, kayitlar);
        OkuyucuKoku k;
        k.ayar("PARAMETRELER-1", "chk_BosNumara", "1");
        k.ayar("PARAMETRELER-1", "txtbaslangicNo", baslangic.toUtf8().constData());
        k.surucu->kayit(ogrenci("", "Ali", "8", "A", "A", {"ABCC"}));
        if (!kayitlar.isEmpty())
            k.kutular.expect(k.tepsiBos(Answer::No));
        frm_cevrimoptikokuyucu f;
        tikla(&f, QStringLiteral("CmdOkut"));
        QCOMPARE(k.metinler(QStringLiteral("select cev_ogrno from cevrim")), kayitlar);
        if (kayitlar.isEmpty())
            QVERIFY(kontrol<QPlainTextEdit>(&f, QStringLiteral("txtHatalar"))->toPlainText().contains(
                QStringLiteral("Başlangıç numarası 1 ile 2147483647 arasında bir tam sayı olmalıdır")));
    }

    void kullanilmayan_kitapcik_hesaplamaz()
    {
        OkuyucuKoku k;
        k.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, kitapcinsi, Toplampuan) "
                             "values (1, 8, 'Ada', 'C', 5)"));
        frm_cevrimoptikokuyucu f;
        tikla(&f, QStringLiteral("Command9"));
        QVERIFY(kontrol<QPlainTextEdit>(&f, QStringLiteral("txtTanimsizKitap"))->toPlainText().contains(QStringLiteral("Ada")));
        QVERIFY(!kontrol<QTabWidget>(&f, QStringLiteral("SSTab1"))->isEnabled());
        QCOMPARE(k.deger(QStringLiteral("select Toplampuan from cevrim")).toInt(), 5);
        tikla(&f, QStringLiteral("cmdTanimsizKitap"));
        QVERIFY(kontrol<QTabWidget>(&f, QStringLiteral("SSTab1"))->isEnabled());
        QVERIFY(kontrol<QFrame>(&f, QStringLiteral("frmTanimsizKitap"))->isHidden());
    }

    void puan_sinirlari_yoksa_reddeder_data()
    {
        QTest::addColumn<QString>("dugme");
        QTest::newRow("okut") << "CmdOkut";
        QTest::newRow("hesapla") << "Command9";
    }
    void puan_sinirlari_yoksa_reddeder()
    {
        QFETCH(QString, dugme);
        OkuyucuKoku k;
        k.sql(QStringLiteral("delete from PuanSabitleri"));
        k.kutular.expect({.textContains = QStringLiteral("En Büyük ve En Küçük puanlar bulunamadı."), .title = QStringLiteral("Dikkat!")});
        frm_cevrimoptikokuyucu f;
        tikla(&f, dugme);
        QCOMPARE(k.cagriSayisi(QStringLiteral("PortNo=1")), 0);
    }

    // A key whose booklet places no longer fit the question counts is refused before anything is
    // read, deleted or recalculated.
    void sigmayan_kitapcik_sirasi_reddedilir_data() { puan_sinirlari_yoksa_reddeder_data(); }
    void sigmayan_kitapcik_sirasi_reddedilir()
    {
        QFETCH(QString, dugme);
        OkuyucuKoku k;
        k.sql(QStringLiteral("update Kitap set k_kitap_A = 999 where k_derskodu = 1 and k_orjsoruno = 1"));
        k.kutular.expect({.textContains = QStringLiteral("sırası 999"), .title = QStringLiteral("Dikkat")});
        frm_cevrimoptikokuyucu f;
        tikla(&f, dugme);
        QVERIFY(k.cagrilar->isEmpty());
    }

    void yazma_yetkisi_yoksa_reddeder()
    {
        OkuyucuKoku k;
        ctx().YazmaYetkisi = false;
        k.kutular.expect({.textContains = QStringLiteral("Bu programda yazma yetkiniz yok."), .title = QStringLiteral("Uyarı")})
            .expect({.textContains = QStringLiteral("Bu programda yazma yetkiniz yok."), .title = QStringLiteral("Uyarı")});
        frm_cevrimoptikokuyucu f;
        tikla(&f, QStringLiteral("CmdOkut"));
        tikla(&f, QStringLiteral("Command9"));
        QVERIFY(k.cagrilar->isEmpty());
    }

    void sira_bul()
    {
        OkunanNumaraListesi l;
        l.ekle(1234);
        l.ekle(1235);
        QCOMPARE(l.metin(), QStringLiteral("1234;1235;"));
        QCOMPARE(l.SiraBul(1235), 2);
        QCOMPARE(l.SiraBul(1234), 1);
        QCOMPARE(l.SiraBul(1236), 0);
        QCOMPARE(l.SiraBul(0), 0);
    }

    void onceki_okuma_ve_klasik_kontrol()
    {
        OkuyucuKoku k;
        {
            frm_cevrimoptikokuyucu f;
            QVERIFY(!f.OnKayitliVar);
            QVERIFY(!f.OncekiOkumaVarMi());
            QCOMPARE(f.KlasikKontrol(3), QString());
            QCOMPARE(f.OnKayitliSinif, QString());
        }
        k.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf) values (1, 3, ' Ada ', ' 7 ')"));
        frm_cevrimoptikokuyucu f;
        QVERIFY(f.OncekiOkumaVarMi());
        QCOMPARE(f.KlasikKontrol(3), QStringLiteral("Ada"));
        QCOMPARE(f.OnKayitliSinif, QStringLiteral("7"));
    }

    void sinav_tarihi_data()
    {
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<bool>("gecerli");
        QTest::newRow("artık yıl") << "29022008" << true;
        QTest::newRow("29 şubat 2007") << "29022007" << false;
        QTest::newRow("31 nisan") << "31042009" << false;
        QTest::newRow("boş") << "" << true;
    }
    void sinav_tarihi()
    {
        QFETCH(QString, tarih);
        QFETCH(bool, gecerli);
        OkuyucuKoku k;
        if (!gecerli)
            k.kutular.expect({.textContains = QStringLiteral("Geçerli bir sınav tarihi giriniz."), .title = QStringLiteral("Dikkat!"),
                              .icon = Icon::Critical});
        frm_cevrimoptikokuyucu f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        auto* kutu = kontrol<QLineEdit>(&f, QStringLiteral("sinavtarihi"));
        QCOMPARE(kutu->displayText(), QStringLiteral("01.10.2026"));
        kutu->setFocus();
        kutu->clear();
        QTest::keyClicks(kutu, tarih);
        QTest::keyClick(kutu, Qt::Key_Return);
        QCOMPARE(kutu->hasFocus(), !gecerli);
    }

    void secim_dosyasi_varsayilanlari()
    {
        OkuyucuKoku k;
        QFile::remove(k.yol(QStringLiteral("optsecim.ini")));
        frm_cevrimoptikokuyucu f;
        QFile dosya(k.yol(QStringLiteral("optsecim.ini")));
        QVERIFY(dosya.open(QIODevice::ReadOnly));
        const QStringList satirlar = QString::fromLatin1(dosya.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(satirlar.filter(QRegularExpression(QStringLiteral("^\\["))).size(), 5);
        QCOMPARE(satirlar.filter(QStringLiteral("=")).size(), 23);
        QVERIFY(kontrol<QRadioButton>(&f, QStringLiteral("optDorvak"))->isChecked());
        QVERIFY(kontrol<QRadioButton>(&f, QStringLiteral("optMdb"))->isChecked());
        QCOMPARE(f.AktifFormKodu, QStringLiteral("SBS119"));
        for (const char* ad : {"Check1(0)", "Check1(1)", "Check1(2)", "Check1(3)", "Check1(4)", "chk_BosNumara"})
            QVERIFY(kontrol<QCheckBox>(&f, QString::fromLatin1(ad))->isChecked());
        QCOMPARE(IniOkuYaz(QStringLiteral("GET"), ctx().VeriYolu + QStringLiteral("\\optsecim.ini"), QStringLiteral("SBS119"),
                           QStringLiteral("Kitapçık")),
                 QStringLiteral("KİTAPÇIK TÜRÜ"));
    }

    void eksik_secim_dosyasi_tamamlanmaz()
    {
        OkuyucuKoku k;
        QFile dosya(k.yol(QStringLiteral("optsecim.ini")));
        QVERIFY(dosya.open(QIODevice::WriteOnly));
        dosya.write("[OPTIK]\r\nAKTIF=TEST1\r\n");
        dosya.close();
        frm_cevrimoptikokuyucu f;
        QVERIFY(kontrol<QRadioButton>(&f, QStringLiteral("optDorvak"))->isChecked());
        QVERIFY(dosya.open(QIODevice::ReadOnly));
        // Only the reader choice and the form source the window fell back on are written.
        const QString metin = QString::fromLatin1(dosya.readAll());
        QVERIFY(!metin.contains(QStringLiteral("PARAMETRELER-1")));
        QVERIFY(!metin.contains(QStringLiteral("SBS119")));
    }

    // A choice file that is there and cannot be read is told as the window opens, naming it and
    // why; the window takes the defaults, and a choice it cannot keep is told, never written over
    // the file.
    void okunamayan_secim_dosyasi_soylenir_data()
    {
        QTest::addColumn<bool>("klasor");
        QTest::addColumn<QString>("neden");
        QTest::newRow("no read right") << false << "okuma izni yok ya da dosya kullanımda";
        QTest::newRow("a folder in its place") << true << "dosya yerine bu adda bir klasör var";
    }
    void okunamayan_secim_dosyasi_soylenir()
    {
        QFETCH(bool, klasor);
        QFETCH(QString, neden);
        OkuyucuKoku k;
        const QString yol = k.yol(QStringLiteral("optsecim.ini"));
        if (!okunamazYerYap(yol, klasor, "[OPTIK]\r\nAKTIF=TEST1\r\n"))
            QSKIP("a file without the read right cannot be arranged here");
        k.kutular.expect({.textContains = QStringLiteral("optsecim.ini\" dosyası okunamadı (") + neden,
                          .title = QStringLiteral("Dikkat")});
        {
            frm_cevrimoptikokuyucu f;
            f.show();
            QVERIFY(QTest::qWaitForWindowActive(&f));
            QCOMPARE(f.AktifFormKodu, QStringLiteral("SBS119"));
            k.kutular.expect({.textContains = QStringLiteral("optsecim.ini\" dosyası yazılamadı: dosya okunamıyor (") + neden,
                              .title = QStringLiteral("Dikkat")});
            auto* form = kontrol<QComboBox>(&f, QStringLiteral("cmbOptikForm"));
            form->setFocus();
            QTest::keyClick(form, Qt::Key_Down);
            QCOMPARE(f.AktifFormKodu, form->currentData().toString());
        }
        QVERIFY2(k.kutular.verifyDone(), qPrintable(k.kutular.report()));
        QCOMPARE(QFileInfo(yol).isDir(), klasor);
        yeriTemizle(yol);
    }
};

QTEST_MAIN(tst_frm_cevrimoptikokuyucu)
#include "tst_frm_cevrimoptikokuyucu.moc"
