#include "messaging/Frm_DuzovorBilgiGonder.h"

#include "platform/codepage/CodePage.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/zip/ZipReader.h"
#include "support/Klavye.h"
#include "support/SinavKurucu.h"
#include "support/SmtpTestSunucusu.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace {

void hucreTikla(QWidget& w, int satir, int sutun)
{
    auto* v = kontrol<GridView>(&w, QStringLiteral("vaSpread1"));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(satir - 1, sutun - 1)).center());
}

QStringList secimler(GridTable& g)
{
    QStringList l;
    for (int r = 1; r <= g.maxRows(); ++r)
        l << g.cellText(r, 3);
    return l;
}

} // namespace

class TstFrmDuzovorBilgiGonder : public QObject {
    Q_OBJECT
    std::unique_ptr<TestSinavi> sinav;

    void dosyaYaz(const QString& ad, const QString& metin)
    {
        QFile f(ctx().VeriYolu + QLatin1Char('/') + ad);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(codepage::encode1254(metin));
    }
    void ofisler(const QString& ek = {})
    {
        dosyaYaz(QStringLiteral("ayarlar.ini"), QStringLiteral("[DESTEK]\r\nOfis1=Merkez;merkez@destek.test\r\n"
                                                               "Ofis2=Ankara Bürosu;ankara@destek.test\r\n")
                                                    + ek);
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
        sinav.reset();
    }

    void withoutOfficesNothingCanBeChosen()
    {
        Frm_DuzovorBilgiGonder w;
        QCOMPARE(w.vaSpread1().maxRows(), 0);
        sinav->kutular.expect({.textContains = QStringLiteral("Lütfen Bilgilerin Gönderileceği Adresi Seçiniz !!"),
                               .title = QString(), .icon = Icon::Exclamation});
        tikla(&w, QStringLiteral("Command1"));
        QVERIFY(!QFile::exists(ctx().VeriYolu + QStringLiteral("/Data/2026/SNV2026.ZIP")));
    }

    void clicksAndSpaceChooseOneOffice()
    {
        ofisler();
        Frm_DuzovorBilgiGonder w;
        GridTable& g = w.vaSpread1();
        QCOMPARE(g.cellText(2, 1), QStringLiteral("Ankara Bürosu"));
        QCOMPARE(secimler(g), (QStringList{"0", "0"}));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        hucreTikla(w, 2, 1);
        QCOMPARE(secimler(g), (QStringList{"0", "1"}));
        hucreTikla(w, 1, 2);
        QCOMPARE(secimler(g), (QStringList{"1", "0"}));
        // From row 1's second box down and left to row 2's first, then Space.
        auto* gorunum = kontrol<GridView>(&w, QStringLiteral("vaSpread1"));
        QTest::keyClick(gorunum, Qt::Key_Down);
        QTest::keyClick(gorunum, Qt::Key_Left);
        QCOMPARE(g.activeRow(), 2);
        QCOMPARE(g.activeCol(), 1);
        QTest::keyClick(gorunum, Qt::Key_Space);
        QCOMPARE(secimler(g), (QStringList{"0", "1"}));
    }

    void sendMailsTheYearsDatabases()
    {
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz);
        dosyaYaz(QStringLiteral("emailsmtp.ini"),
                 QStringLiteral("[E-Mail Properties]\r\nSMTP=127.0.0.1\r\nPort=%1\r\nAdSoyad=Okul\r\nE-Mail=okul@okul.test\r\n")
                     .arg(sunucu.port()));
        ofisler(QStringLiteral("[AYARLAR]\r\nDestekGonderenAdresi=gonderen@destek.test\r\n"));
        sinav->kok.sinavOlustur(QStringLiteral("2026"), 2);
        // The program has run: its start-up database exists.
        VeriDosyalariniAc(STARTUP_DB);
        VeriDosyalariniKapat(STARTUP_DB);
        Frm_DuzovorBilgiGonder w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        hucreTikla(w, 2, 3);
        QTest::keyClicks(kontrol<QLineEdit>(&w, QStringLiteral("Text1(0)")), QStringLiteral("  Ayse Kaya "));
        QTest::keyClicks(kontrol<QLineEdit>(&w, QStringLiteral("Text1(1)")), QStringLiteral(" Destek "));
        sinav->kutular.expect({.textContains = QStringLiteral(" BİLGİLERİNİZ GÖNDERİLMİŞTİR. "), .icon = Icon::Exclamation});
        tikla(&w, QStringLiteral("Command1"));
        QVERIFY(!w.isVisible());

        const auto iletiler = sunucu.iletiler();
        QCOMPARE(iletiler.size(), 1);
        QCOMPARE(iletiler[0].gonderen, QStringLiteral("gonderen@destek.test"));
        QCOMPARE(iletiler[0].alicilar, QStringList{QStringLiteral("ankara@destek.test")});
        QCOMPARE(iletiler[0].konu, QStringLiteral("Ayse Kaya"));
        QCOMPARE(iletiler[0].metin.trimmed(), QStringLiteral("Destek icin gonderilen bilgiler"));
        const QByteArray zip = iletiler[0].ekler.value(QStringLiteral("SNV2026.ZIP"));
        QVERIFY(!zip.isEmpty());
        const QString kopya = ctx().VeriYolu + QStringLiteral("/gelen.zip");
        QFile f(kopya);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(zip);
        f.close();
        QStringList girdiler = ZipReader::entries(kopya);
        for (QString& g : girdiler)
            g = g.toUpper();
        for (const char* ad : {"STARTUP.MDB", "1/SINAV.MDB", "2/SINAV.MDB"})
            QVERIFY2(girdiler.contains(QLatin1String(ad)), qPrintable(girdiler.join(u',')));
    }

    void aMissingYearFolderStopsTheSend()
    {
        ofisler();
        ctx().AktifYil = QStringLiteral("2030");
        Frm_DuzovorBilgiGonder w;
        w.AdresSec(1);
        sinav->kutular.expect({.textContains = QStringLiteral("Yedek alınacak verilerin ön izlemesinde hata oluşmuştur.")});
        tikla(&w, QStringLiteral("Command1"));
        QVERIFY(!QFile::exists(ctx().VeriYolu + QStringLiteral("/emailsmtp.ini")));
    }
};

QTEST_MAIN(TstFrmDuzovorBilgiGonder)
#include "tst_Frm_DuzovorBilgiGonder.moc"
