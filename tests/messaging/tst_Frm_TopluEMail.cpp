#include "messaging/Frm_TopluEMail.h"
#include "messaging/TopluEPostaAdresleri.h"

#include "core/CoreTestRoot.h"
#include "core/Databases.h"
#include "platform/codepage/CodePage.h"
#include "platform/grid/GridTable.h"
#include "support/CalismaSirasinda.h"
#include "support/OkunamazDosya.h"
#include "support/PencereTestleri.h"
#include "support/SifreliKayitlar.h"
#include "support/SinavKurucu.h"
#include "support/SmtpTestSunucusu.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>

namespace {

QString durumlar(QWidget* w)
{
    QStringList l;
    auto* liste = kontrol<QListWidget>(w, QStringLiteral("Lst_Status"));
    for (int i = 0; i < liste->count(); ++i)
        l << liste->item(i)->text();
    return l.join(QLatin1Char('\n'));
}

} // namespace

class TstFrmTopluEMail : public QObject {
    Q_OBJECT
    std::unique_ptr<TestSinavi> sinav;
    std::unique_ptr<GridTable> liste;

    QString pdfYaz(const QString& ad)
    {
        QByteArray veri("%PDF-1.4\n");
        for (int i = 0; i < 5000; ++i)
            veri.append(char(i % 251));
        QFile f(ctx().VeriYolu + QLatin1Char('/') + ad);
        f.open(QIODevice::WriteOnly);
        f.write(veri);
        return f.fileName();
    }
    void satir(const QString& no, const QString& ad, const QString& pdf, const QString& adres)
    {
        const int r = liste->maxRows() + 1;
        liste->setMaxRows(r);
        liste->setCellText(r, 1, no);
        liste->setCellText(r, 3, ad);
        liste->setCellText(r, 35, pdf);
        liste->setCellText(r, 36, adres);
    }
    void hesapYaz(int port)
    {
        QFile f(ctx().VeriYolu + QStringLiteral("/emailsmtp.ini"));
        f.open(QIODevice::WriteOnly);
        f.write(codepage::encode1254(
            QStringLiteral("[E-Mail Properties]\r\nSMTP=127.0.0.1\r\nPort=%1\r\nAdSoyad=Okul Müdürlüğü\r\nE-Mail=okul@okul.test\r\n")
                .arg(port)));
    }

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
        sinav = std::make_unique<TestSinavi>(1);
        liste = std::make_unique<GridTable>();
        liste->setMaxCols(36);
        Frm_TopluEMail::bekle = [](int) {};
    }
    void cleanup()
    {
        sinav->dogrula();
        VeriDosyalariniKapat(TUM_DB);
        liste.reset();
        sinav.reset();
    }

    void runSendsMarkedRowsAndReportsEachOutcome()
    {
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz, QString(), {QStringLiteral("yok@ev.test")});
        hesapYaz(sunucu.port());
        const QString pdf7 = pdfYaz(QStringLiteral("7.pdf"));
        satir(QStringLiteral("7"), QStringLiteral("Ayşe Kaya"), pdf7, QStringLiteral("veli7@ev.test"));
        satir(QStringLiteral("8"), QStringLiteral("Ali Can"), pdfYaz(QStringLiteral("8.pdf")), QStringLiteral("yok@ev.test"));
        satir(QStringLiteral("9"), QStringLiteral("Efe Su"), QString(), QStringLiteral("veli9@ev.test"));
        satir(QStringLiteral("10"), QStringLiteral("Can Er"), pdfYaz(QStringLiteral("10.pdf")), QStringLiteral("veli10@ev.test"));
        Frm_TopluEMail w(*liste, QStringLiteral("05.03.2026"));
        GridTable& g = w.vaSpread1();
        QCOMPARE(g.maxRows(), 4);
        QCOMPARE(g.cellText(1, 3), QStringLiteral("7 - Ayşe Kaya"));
        QCOMPARE(g.cellText(1, 6), QStringLiteral("Ayşe Kaya'nın 05.03.2026 tarihli LGS Sınav Sonucu"));
        QCOMPARE(g.cellText(2, 6), QStringLiteral("Ali Can'ın 05.03.2026 tarihli LGS Sınav Sonucu"));
        QCOMPARE(g.cellText(2, 2), QStringLiteral("1"));
        g.setCellText(4, 2, QStringLiteral("0"));

        QString gonderilen, toplam;
        Frm_TopluEMail::bekle = [&](int ms) {
            QCOMPARE(ms, 2000);
            gonderilen = kontrol<QLabel>(&w, QStringLiteral("Label2"))->text();
            toplam = kontrol<QLabel>(&w, QStringLiteral("Label3"))->text();
        };
        w.show();
        tikla(&w, QStringLiteral("Command2"));
        QCOMPARE(gonderilen, QStringLiteral("1"));
        QCOMPARE(toplam, QStringLiteral("3"));
        QVERIFY(!w.isVisible());
        QCOMPARE(g.cellText(1, 1), Frm_TopluEMail::gonderildiResmi());
        QCOMPARE(g.cellText(2, 1), Frm_TopluEMail::basarisizResmi());
        QVERIFY(g.cellText(3, 1).isEmpty());
        QVERIFY(g.cellText(4, 1).isEmpty());
        const QString d = durumlar(&w);
        for (const char* metin : {"Sunucuya Bağlanılıyor...", "Gönderen Bilgisi Gönderiliyor...", "Alıcı Bilgisi Gönderiliyor...",
                                  "Dosya Gönderiliyor...", "Gönderme Tamamlandı...",
                                  "E-mail Aşağıdaki Sebeplerden Dolayı Gönderilememiştir:\r\nEksik veya Geçersiz E-mail Adresi"})
            QVERIFY2(d.contains(QString::fromUtf8(metin)), metin);

        const auto iletiler = sunucu.iletiler();
        QCOMPARE(iletiler.size(), 1);
        QCOMPARE(iletiler[0].alicilar, QStringList{QStringLiteral("veli7@ev.test")});
        QCOMPARE(iletiler[0].konu, QStringLiteral("Ayşe Kaya'nın 05.03.2026 tarihli LGS Sınav Sonucu"));
        QVERIFY(iletiler[0].kimden.startsWith(QStringLiteral("Okul Müdürlüğü")));
        QFile f(pdf7);
        f.open(QIODevice::ReadOnly);
        QCOMPARE(iletiler[0].ekler.value(QStringLiteral("7.pdf")), f.readAll());
    }

    void emptyListSendsNothingAndCloses()
    {
        hesapYaz(1);
        Frm_TopluEMail w(*liste, QStringLiteral("05.03.2026"));
        QString toplam;
        Frm_TopluEMail::bekle = [&](int) { toplam = kontrol<QLabel>(&w, QStringLiteral("Label3"))->text(); };
        w.show();
        tikla(&w, QStringLiteral("Command2"));
        QCOMPARE(toplam, QStringLiteral("0"));
        QVERIFY(!w.isVisible());
    }

    // The student program's database with four students, chosen as the linked program; returns
    // its path.
    QString ogrenciProgramiKur()
    {
        const QString yol = ctx().VeriYolu + QStringLiteral("/Ogrenci/OGRENCI.MDB");
        QDir().mkpath(ctx().VeriYolu + QStringLiteral("/Ogrenci"));
        {
            auto v = db::Database::create(yol);
            OgrenciMainOlustur(*v);
            const SifreYazici y(6, 1);
            const auto ekle = [&](int no, const QVariant& tur, const QString& veli, const QString& anne) {
                v->execute(QStringLiteral("INSERT INTO OgrenciMain (Ogr_Numarasi, Ogr_Fld_Crypt, Ogr_VeliTuru, Ogr_Veli_Email, "
                                          "Ogr_Anne_EMail) VALUES (?,?,?,?,?)"),
                           // The parent type is one of the enciphered student columns too.
                           {no, y.baslik(), tur.isNull() ? tur : QVariant(y.metin(tur.toString())), y.metin(veli), y.metin(anne)});
            };
            ekle(7, QVariant(), QStringLiteral("veli7@ev.test"), QStringLiteral("anne7@ev.test"));
            ekle(8, 1, QStringLiteral("veli8@ev.test"), QString());
            ekle(9, 1, QStringLiteral("veli9@ev.test"), QStringLiteral("anne9@ev.test"));
            // A parent type the bulk mail gives no address for: the row keeps its own.
            ekle(10, 3, QStringLiteral("veli10@ev.test"), QStringLiteral("anne10@ev.test"));
        }
        sinav->sql(QStringLiteral("INSERT INTO programlar (Secim, Program, ProgramYol) VALUES ('1', 'Öğrenci', ?)"), {yol.toLower()});
        return yol;
    }

    void addressesFromTheLinkedStudentProgram()
    {
        hesapYaz(1);
        const QString yol = ogrenciProgramiKur();
        QFile kaynak(yol);
        kaynak.open(QIODevice::ReadOnly);
        const QByteArray once = kaynak.readAll();
        kaynak.close();
        satir(QStringLiteral("007"), QStringLiteral("Ayşe Kaya"), QString(), QStringLiteral("eski7@ev.test"));
        satir(QStringLiteral("8"), QStringLiteral("Ali Can"), QString(), QStringLiteral("eski8@ev.test"));
        satir(QStringLiteral("9"), QStringLiteral("Efe Su"), QString(), QString());
        satir(QStringLiteral("12"), QStringLiteral("Yok Yok"), QString(), QStringLiteral("eski12@ev.test"));
        satir(QStringLiteral("10"), QStringLiteral("Ece Ak"), QString(), QStringLiteral("eski10@ev.test"));
        Frm_TopluEMail w(*liste, QStringLiteral("05.03.2026"));
        sinav->kutular.expect({.textContains = QStringLiteral("Bağlantılı Programdan E-Mail Adresi Alma İşlemi Tamamlandı."),
                               .title = QStringLiteral("Açıklama"), .icon = Icon::Information});
        tikla(&w, QStringLiteral("CmdEMailAl"));
        GridTable& g = w.vaSpread1();
        QCOMPARE(g.cellText(1, 4), QStringLiteral("veli7@ev.test"));
        QCOMPARE(g.cellText(2, 4), QStringLiteral("eski8@ev.test"));
        QCOMPARE(g.cellText(3, 4), QStringLiteral("anne9@ev.test"));
        QCOMPARE(g.cellText(4, 4), QStringLiteral("eski12@ev.test"));
        QCOMPARE(g.cellText(5, 4), QStringLiteral("eski10@ev.test"));
        kaynak.open(QIODevice::ReadOnly);
        QCOMPARE(kaynak.readAll(), once);
    }

    // The lookup lets events through after every row; the send and exit buttons wait for it.
    void pressesDuringTheLookupWait_data()
    {
        QTest::addColumn<QString>("basilan");  // a button's name, or "Esc"
        QTest::newRow("send") << "Command2";
        QTest::newRow("exit") << "Command1";
        QTest::newRow("lookup again") << "CmdEMailAl";
        QTest::newRow("Esc") << "Esc";
    }
    void pressesDuringTheLookupWait()
    {
        QFETCH(QString, basilan);
        hesapYaz(1);
        ogrenciProgramiKur();
        satir(QStringLiteral("007"), QStringLiteral("Ayşe Kaya"), QString(), QStringLiteral("eski7@ev.test"));
        satir(QStringLiteral("9"), QStringLiteral("Efe Su"), QString(), QString());
        Frm_TopluEMail w(*liste, QStringLiteral("05.03.2026"));
        w.show();
        sinav->kutular.expect({.textContains = QStringLiteral("Bağlantılı Programdan E-Mail Adresi Alma İşlemi Tamamlandı."),
                               .title = QStringLiteral("Açıklama"), .icon = Icon::Information});
        {
            const CalisirkenBasan basan(&w, basilan);
            tikla(&w, QStringLiteral("CmdEMailAl"));
            QVERIFY(basan.pencereAcikKaldi());
        }
        QVERIFY(w.isVisible());
        QVERIFY(kontrol<QListWidget>(&w, QStringLiteral("Lst_Status"))->count() == 0);
        QCOMPARE(w.vaSpread1().cellText(1, 4), QStringLiteral("veli7@ev.test"));
        QCOMPARE(w.vaSpread1().cellText(2, 4), QStringLiteral("anne9@ev.test"));
        QVERIFY(kontrol(&w, QStringLiteral("Command2"))->isEnabled());
    }

    void linkedProgramStops_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("none") << QString() << "Bağlantılı ve Seçili Program Bulunamadı!";
        QTest::newRow("missing file") << "/yok/OGRENCI.MDB" << "Bağlantılı Programın Dosyası Bulunamadı!";
        QTest::newRow("other program") << "*" << "Sadece Marun Dezizudo veya Marun Klasik";
    }
    void linkedProgramStops()
    {
        QFETCH(QString, yol);
        QFETCH(QString, mesaj);
        hesapYaz(1);
        if (yol == QLatin1String("*")) {
            yol = ctx().VeriYolu + QStringLiteral("/BASKA.MDB");
            QFile f(yol);
            f.open(QIODevice::WriteOnly);
        }
        if (!yol.isEmpty())
            sinav->sql(QStringLiteral("INSERT INTO programlar (Secim, Program, ProgramYol) VALUES ('1', 'X', ?)"), {yol});
        Frm_TopluEMail w(*liste, QString());
        sinav->kutular.expect({.textContains = mesaj, .title = QStringLiteral("Açıklama"), .icon = Icon::Critical});
        tikla(&w, QStringLiteral("CmdEMailAl"));
    }

    void addressesFromACsvFile()
    {
        hesapYaz(1);
        const QString csv = ctx().VeriYolu + QStringLiteral("/adresler.csv");
        QFile f(csv);
        f.open(QIODevice::WriteOnly);
        f.write("Numarası;AdıSoyadı;EPosta\r\n007;Ayşe;ilk7@ev.test\r\n007;Ayşe; son7@ev.test\r\n8;Ali;adres yok\r\n\r\n9\r\n");
        f.close();
        satir(QStringLiteral("7"), QStringLiteral("Ayşe Kaya"), QString(), QStringLiteral("eski7@ev.test"));
        satir(QStringLiteral("8"), QStringLiteral("Ali Can"), QString(), QStringLiteral("eski8@ev.test"));
        Frm_TopluEMail w(*liste, QString());
        tikla(&w, QStringLiteral("Command4"));
        QVERIFY(!kontrol<QWidget>(&w, QStringLiteral("Fra_Buttons"))->isEnabled());
        isaretiAyarla(kontrol<QCheckBox>(&w, QStringLiteral("chkexcelIlkSatir")), false);
        sinav->dosyalar.expect({.answer = csv});
        tikla(&w, QStringLiteral("Command5"));
        tikla(&w, QStringLiteral("cmdexcelAktar"));
        QVERIFY(kontrol<QWidget>(&w, QStringLiteral("Fra_Buttons"))->isEnabled());
        QCOMPARE(w.vaSpread1().cellText(1, 4), QStringLiteral(" son7@ev.test"));
        QCOMPARE(w.vaSpread1().cellText(2, 4), QStringLiteral("eski8@ev.test"));
    }

    // A line's number is read as every typed student number is: "1.000" is student 1000 (not
    // student 1), " 7 " is 7, and a text that is no student number gives its address to nobody
    // and is named in one box.
    void addressesMatchedByTheStudentNumber_data()
    {
        QTest::addColumn<QString>("numara");
        QTest::addColumn<QString>("adresler");
        QTest::addColumn<QString>("ret");
        const QString eski = QStringLiteral("eski1 eski7 eski12 eski1000");
        QTest::newRow("1.000") << "1.000" << "eski1 eski7 eski12 yeni@veli.test" << QString();
        QTest::newRow(" 7 ") << " 7 " << "eski1 yeni@veli.test eski12 eski1000" << QString();
        for (const char* ret : {"12,5", "1e3", "1,000.5", "-1", "0"})
            QTest::newRow(ret) << ret << eski << QStringLiteral("\"%1\"").arg(QLatin1String(ret));
    }
    void addressesMatchedByTheStudentNumber()
    {
        QFETCH(QString, numara);
        QFETCH(QString, adresler);
        QFETCH(QString, ret);
        hesapYaz(1);
        const QString csv = ctx().VeriYolu + QStringLiteral("/adresler.csv");
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write((numara + QStringLiteral(";Bin Kişi;yeni@veli.test\r\n")).toUtf8());
        f.close();
        for (const char* no : {"1", "7", "12", "1000"})
            satir(QLatin1String(no), QStringLiteral("Öğrenci ") + QLatin1String(no), QString(),
                  QStringLiteral("eski") + QLatin1String(no));
        Frm_TopluEMail w(*liste, QString());
        tikla(&w, QStringLiteral("Command4"));
        isaretiAyarla(kontrol<QCheckBox>(&w, QStringLiteral("chkexcelIlkSatir")), false);
        sinav->dosyalar.expect({.answer = csv});
        tikla(&w, QStringLiteral("Command5"));
        if (!ret.isEmpty())
            sinav->kutular.expect({.textContains = QStringLiteral("Şu numaraların satırları aktarılmadı: ") + ret,
                                   .title = QStringLiteral("Dikkat")});
        tikla(&w, QStringLiteral("cmdexcelAktar"));
        QStringList okunan;
        for (int r = 1; r <= 4; ++r)
            okunan << w.vaSpread1().cellText(r, 4);
        QCOMPARE(okunan.join(u' '), adresler);
    }

    // A file of addresses that is too large, or in a coding the program does not read, is told in
    // one box naming the file and the cause; the list keeps its addresses.
    void aRefusedCsvFileIsToldAndChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bayt");
        QTest::addColumn<QString>("neden");
        const QByteArray satir = "7;Ay\xC5\x9F" "e;yeni@ev.test\r\n";
        QTest::newRow("too large") << satir + QByteArray(kEnBuyukAliciDosyasi, ';') << "en fazla 16777216 bayt okunur";
        QTest::newRow("UTF-32") << QByteArray(QStringEncoder("UTF-32LE").encode(QChar(QChar::ByteOrderMark) + QString::fromUtf8(satir)))
                                << "\"UTF-32\"";
        QTest::newRow("a NUL") << QByteArray("7;A\0;yeni@ev.test\r\n", 19) << "U+0000";
    }
    void aRefusedCsvFileIsToldAndChangesNothing()
    {
        QFETCH(QByteArray, bayt);
        QFETCH(QString, neden);
        hesapYaz(1);
        const QString csv = ctx().VeriYolu + QStringLiteral("/adresler.csv");
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bayt), bayt.size());
        f.close();
        satir(QStringLiteral("7"), QStringLiteral("Ayşe Kaya"), QString(), QStringLiteral("eski7@ev.test"));
        Frm_TopluEMail w(*liste, QString());
        tikla(&w, QStringLiteral("Command4"));
        isaretiAyarla(kontrol<QCheckBox>(&w, QStringLiteral("chkexcelIlkSatir")), false);
        sinav->dosyalar.expect({.answer = csv});
        tikla(&w, QStringLiteral("Command5"));
        QString metin;
        sinav->kutular.expect({.textContains = QStringLiteral("adresler.csv"),
                               .title = QStringLiteral("Dikkat"),
                               .whileShown = [&](const BoxRequest& r) { metin = r.text; }});
        tikla(&w, QStringLiteral("cmdexcelAktar"));
        QVERIFY2(metin.contains(neden) && metin.contains(QStringLiteral("Hiçbir adres aktarılmadı.")), qPrintable(metin));
        QCOMPARE(w.vaSpread1().cellText(1, 4), QStringLiteral("eski7@ev.test"));
        QVERIFY(kontrol<QWidget>(&w, QStringLiteral("Fra_Buttons"))->isEnabled());
    }

    // A picked file that is there and cannot be opened is told as it is picked, naming it and why,
    // never as a missing one; the transfer stays off and the list keeps its addresses.
    void anUnreadablePickedCsvIsToldAsPicked_data()
    {
        QTest::addColumn<bool>("klasor");
        QTest::addColumn<QString>("neden");
        QTest::newRow("no read right") << false << "okuma izni yok ya da dosya kullanımda";
        QTest::newRow("a folder in its place") << true << "dosya yerine bu adda bir klasör var";
    }
    void anUnreadablePickedCsvIsToldAsPicked()
    {
        QFETCH(bool, klasor);
        QFETCH(QString, neden);
        hesapYaz(1);
        const QString csv = ctx().VeriYolu + QStringLiteral("/adresler.csv");
        if (!okunamazYerYap(csv, klasor, "7;Ayşe;yeni@ev.test\r\n"))
            QSKIP("a file without the read right cannot be arranged here");
        satir(QStringLiteral("7"), QStringLiteral("Ayşe Kaya"), QString(), QStringLiteral("eski7@ev.test"));
        Frm_TopluEMail w(*liste, QString());
        tikla(&w, QStringLiteral("Command4"));
        sinav->dosyalar.expect({.answer = csv});
        QString metin;
        sinav->kutular.expect({.textContains = QStringLiteral("adresler.csv"),
                               .title = QStringLiteral("Dikkat"),
                               .whileShown = [&](const BoxRequest& r) { metin = r.text; }});
        tikla(&w, QStringLiteral("Command5"));
        yeriTemizle(csv);
        QVERIFY2(metin.contains(neden) && metin.contains(QStringLiteral("Hiçbir adres aktarılmadı."))
                     && !metin.contains(QStringLiteral("bulunamadı")),
                 qPrintable(metin));
        QVERIFY(!kontrol<QWidget>(&w, QStringLiteral("cmdexcelAktar"))->isEnabled());
        QCOMPARE(w.vaSpread1().cellText(1, 4), QStringLiteral("eski7@ev.test"));
    }
};

QTEST_MAIN(TstFrmTopluEMail)
#include "tst_Frm_TopluEMail.moc"
