#include "messaging/Frm_MailGonderimi.h"

#include "core/Databases.h"
#include "messaging/AdresDefteri.h"
#include "messaging/clsSendMAilTLS.h"
#include "platform/codepage/CodePage.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "support/SinavKurucu.h"
#include "support/SmtpTestSunucusu.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kBaslik = QStringLiteral("Ders Adı            Doğru Yanlış\r\n------------------- ----- ------\r\n");

QString not_(const QString& no, const QString& ad, const QString& puan, const QString& dersler)
{
    return no + QLatin1Char('-') + ad + QStringLiteral(" adlı öğrencinin sınav sonuçları aşağıda verilmiştir.\r\n")
           + QStringLiteral("Toplam Puan : ") + puan + QStringLiteral("\r\n") + kBaslik + dersler;
}

void hucreTikla(QWidget& w, int satir, int sutun)
{
    auto* v = kontrol<GridView>(&w, QStringLiteral("vaSpread1"));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(satir - 1, sutun - 1)).center());
}

} // namespace

class TstFrmMailGonderimi : public QObject {
    Q_OBJECT
    std::unique_ptr<TestSinavi> sinav;

    void hesapYaz(int port)
    {
        QFile f(ctx().VeriYolu + QStringLiteral("/emailsmtp.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(codepage::encode1254(QStringLiteral("[E-Mail Properties]\r\nSMTP=127.0.0.1\r\nPort=%1\r\n"
                                                    "AdSoyad=Okul Müdürlüğü\r\nE-Mail=okul@okul.com\r\n")
                                         .arg(port)));
    }
    // Ticks the mark-all box with the space bar.
    static void isaretle(Frm_MailGonderimi& w)
    {
        auto* hepsi = kontrol<QCheckBox>(&w, QStringLiteral("Check1"));
        hepsi->setFocus();
        QTest::keyClick(hepsi, Qt::Key_Space);
    }
    static void ac(Frm_MailGonderimi& w)
    {
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTRY_COMPARE(kontrol<QLineEdit>(&w, QStringLiteral("Txt_Kime"))->text(), QStringLiteral("okul@okul.com"));
    }

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
        sinav = std::make_unique<TestSinavi>(1);
    }
    void cleanup()
    {
        sinav->dogrula();
        VeriDosyalariniKapat(TUM_DB);
        sinav.reset();
    }

    void noteOfARow_data()
    {
        QTest::addColumn<QVariantMap>("alanlar");
        QTest::addColumn<QString>("puan");
        QTest::addColumn<QString>("dersler");
        QTest::newRow("two digits at least") << QVariantMap{{"Toplampuan", 412}, {"Mat_d", 7}, {"Mat_y", 3}} << "412"
                                             << "Matematik            07    03\r\n";
        QTest::newRow("zero right, three digits, empty pairs left out")
            << QVariantMap{{"Toplampuan", 88}, {"tur_d", 0}, {"tur_y", 2}, {"fen_d", 105}, {"fen_y", 0}, {"sos_d", 0}, {"sos_y", 0}}
            << "88" << "Türkçe                  00    02\r\nFen Bilimleri          105    00\r\n";
        QTest::newRow("single courses; the single mathematics course never")
            << QVariantMap{{"Mtm_d", 5}, {"Mtm_y", 1}, {"Geo_d", 4}, {"Bio_y", 1}, {"DinKulturu_d", 9}} << ""
            << "Geometri                04    00\r\nBiyoloji                  00    01\r\nDin Kültürü            09    00\r\n";
    }
    void noteOfARow()
    {
        QFETCH(QVariantMap, alanlar);
        QFETCH(QString, puan);
        QFETCH(QString, dersler);
        sinav->ogrenciEkle(1, 15, QStringLiteral("Ayşe Kaya"), QStringLiteral("8A"), alanlar);
        Frm_MailGonderimi w;
        QVERIFY(!ctx().SinavDbAcik);
        QCOMPARE(Frm_MailGonderimi::NotMetni(w.vaSpread1(), 1), not_(QStringLiteral("15"), QStringLiteral("Ayşe Kaya"), puan, dersler));
        // A click on the row previews it; under "Genel" a click leaves the text alone.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        hucreTikla(w, 1, 3);
        auto* mesaj = kontrol<QPlainTextEdit>(&w, QStringLiteral("Txt_Mesaj"));
        QCOMPARE(mesaj->toPlainText(), not_(QStringLiteral("15"), QStringLiteral("Ayşe Kaya"), puan, dersler).replace("\r\n", "\n"));
        mesaj->clear();
        tikla(&w, QStringLiteral("Option2"));
        hucreTikla(w, 1, 3);
        QVERIFY(mesaj->toPlainText().isEmpty());
    }

    // Every marked row with an address gets its own note; a row without one is skipped. A close
    // asked for during the batch waits for its end.
    void batchSendsEachMarkedStudentsNote()
    {
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz);
        hesapYaz(sunucu.port());
        sinav->ogrenciEkle(1, 3, QStringLiteral("Ali Can"), QStringLiteral("8A"), {{"VeliEMail", "veli3@ev.com"}, {"Mat_d", 7}, {"Mat_y", 3}});
        sinav->ogrenciEkle(1, 5, QStringLiteral("Efe Su"), QStringLiteral("8A"), {{"VeliEMail", "  "}, {"Mat_d", 1}});
        sinav->ogrenciEkle(1, 9, QStringLiteral("Can Er"), QStringLiteral("8B"),
                           {{"VeliEMail", "anne9@ev.com;baba9@ev.com"}, {"Toplampuan", 300}, {"tur_d", 12}});
        Frm_MailGonderimi w;
        ac(w);
        isaretle(w);
        QCOMPARE(w.vaSpread1().cellText(2, 1), QStringLiteral("1"));

        bool kapatildi = false, acikKaldi = true, kilitli = true;
        connect(w.findChild<clsSendMAilTLS*>(), &clsSendMAilTLS::Status, &w, [&] {
            if (!kapatildi) {
                kapatildi = true;
                w.close();
            }
            acikKaldi = acikKaldi && w.isVisible();
            for (const char* ad : {"Cmd_Send", "Cmd_Exit", "Check1"})
                kilitli = kilitli && !kontrol<QWidget>(&w, QString::fromLatin1(ad))->isEnabled();
        });
        for (int i = 0; i < 2; ++i)
            sinav->kutular.expect({.textContains = QStringLiteral(" BİLGİLERİNİZ GÖNDERİLMİŞTİR. \r\n"), .icon = Icon::Exclamation});
        tikla(&w, QStringLiteral("Cmd_Send"));
        QVERIFY(kapatildi && acikKaldi && kilitli);
        QVERIFY(!w.isVisible());

        const auto iletiler = sunucu.iletiler();
        QCOMPARE(iletiler.size(), 3);
        const QString not3 = not_(QStringLiteral("3"), QStringLiteral("Ali Can"), QString(), QStringLiteral("Matematik            07    03\r\n"));
        const QString not9 = not_(QStringLiteral("9"), QStringLiteral("Can Er"), QStringLiteral("300"),
                                  QStringLiteral("Türkçe                  12    00\r\n"));
        QCOMPARE(iletiler[0].alicilar, QStringList{QStringLiteral("veli3@ev.com")});
        QCOMPARE(iletiler[0].metin, not3);
        QCOMPARE(iletiler[0].konu, QStringLiteral("Sınav Sonuç Bildirimi"));
        QCOMPARE(iletiler[1].alicilar, QStringList{QStringLiteral("anne9@ev.com")});
        QCOMPARE(iletiler[2].alicilar, QStringList{QStringLiteral("baba9@ev.com")});
        QCOMPARE(iletiler[2].metin, not9);
        // Every message rewrote the entry named by the sender's address.
        QCOMPARE(AdresDefteriAdresi(QStringLiteral("okul@okul.com")), QStringLiteral("anne9@ev.com;baba9@ev.com"));
    }

    // Only the students who sat are listed, so "all ticked" mails no parent of a student registered
    // in advance or typed in before his sheet a note without a score.
    void onlyTheStudentsWhoSatAreListedAndMailed()
    {
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz);
        hesapYaz(sunucu.port());
        sinav->ogrenciEkle(1, 3, QStringLiteral("Ali Can"), QStringLiteral("8A"),
                           {{"VeliEMail", "veli3@ev.com"}, {"Toplampuan", 250}, {"Mat_d", 7}});
        sinav->ogrenciEkle(1, 1040, QStringLiteral("NAZLI TUNÇ"), QStringLiteral("8A"), {{"VeliEMail", "veli1040@ev.com"}},
                           QString());
        // Typed into the students' window before his sheet: an answers row without answers.
        sinav->ogrenciEkle(1, 1041, QStringLiteral("Efe Su"), QStringLiteral("8A"), {{"VeliEMail", "veli1041@ev.com"}},
                           QString());
        sinav->sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_kitap) values (1041, 'A')"));
        Frm_MailGonderimi w;
        QCOMPARE(w.vaSpread1().maxRows(), 1);
        QCOMPARE(w.vaSpread1().cellText(1, 2), QStringLiteral("3"));
        ac(w);
        isaretle(w);
        sinav->kutular.expect({.textContains = QStringLiteral(" BİLGİLERİNİZ GÖNDERİLMİŞTİR. ")});
        tikla(&w, QStringLiteral("Cmd_Send"));
        const auto iletiler = sunucu.iletiler();
        QCOMPARE(iletiler.size(), 1);
        QCOMPARE(iletiler[0].alicilar, QStringList{QStringLiteral("veli3@ev.com")});
        QCOMPARE(iletiler[0].metin, not_(QStringLiteral("3"), QStringLiteral("Ali Can"), QStringLiteral("250"),
                                         QStringLiteral("Matematik            07    00\r\n")));
    }

    void aFailureIsShownAndTheBatchGoesOn()
    {
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz, QString(), {QStringLiteral("yok@ev.com")});
        hesapYaz(sunucu.port());
        sinav->ogrenciEkle(1, 3, QStringLiteral("Ali Can"), QStringLiteral("8A"), {{"VeliEMail", "yok@ev.com"}});
        sinav->ogrenciEkle(1, 4, QStringLiteral("Efe Su"), QStringLiteral("8A"), {{"VeliEMail", "veli4@ev.com"}});
        Frm_MailGonderimi w;
        ac(w);
        isaretle(w);
        sinav->kutular.expect({.textContains = QString(), .icon = Icon::None});
        sinav->kutular.expect({.textContains = QStringLiteral(" MAİL GÖNDERİLEMEDİ. \r\n\r\n"), .icon = Icon::None});
        sinav->kutular.expect({.textContains = QStringLiteral(" BİLGİLERİNİZ GÖNDERİLMİŞTİR. ")});
        tikla(&w, QStringLiteral("Cmd_Send"));
        QVERIFY(w.isVisible());
        QCOMPARE(sunucu.iletiler().size(), 1);
        QCOMPARE(sunucu.iletiler()[0].alicilar, QStringList{QStringLiteral("veli4@ev.com")});
    }
};

QTEST_MAIN(TstFrmMailGonderimi)
#include "tst_Frm_MailGonderimi.moc"
