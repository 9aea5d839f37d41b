#include "core/ContextLoading.h"
#include "core/CoreTestRoot.h"
#include "core/StoredTextCoding.h"
#include "messaging/frmSmsSabitleri.h"
#include "platform/shell/RecordingShell.h"
#include "support/PencereTestleri.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

QString kutu(QWidget* w, const QString& ad)
{
    return kontrol<QLineEdit>(w, ad)->text();
}

} // namespace

class TstFrmSmsSabitleri : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    // A year never saved here shows the defaults, and a save at once stores exactly them.
    void defaultsAndSave()
    {
        CoreTestRoot kok;
        SahteDiyaloglar d;
        ctx().AktifYil = QStringLiteral("2026");
        ctx().AktifSinavNo = 4;
        frmSmsSabitleri w;
        QCOMPARE(kutu(&w, "txtGSMCountryCode"), QStringLiteral("90"));
        QCOMPARE(kutu(&w, "txtGSMNumberDigitCount"), QStringLiteral("7"));
        QCOMPARE(kutu(&w, "txtGSMCodeDigitCount"), QStringLiteral("3"));
        QVERIFY(kontrol<QRadioButton>(&w, "optMessageSendCount(4)")->isChecked());
        kontrol<QLineEdit>(&w, "txtSMSUserName")->setText(" okul ");
        kontrol<QLineEdit>(&w, "txtSMSPassword")->setText("g'izli");
        d.kutular.expect({.textContains = QStringLiteral("SMS Bilgilerini kayıt işlemi başarıyla tamamlandı."),
                          .title = QStringLiteral("Dikkat"), .icon = Icon::Information});
        tikla(&w, "cmdKaydet");
        d.dogrula();
        QVERIFY(!ctx().StartupDbAcik);
        QCOMPARE(CoreTestRoot::tekDeger(kok.startup(), "select SMS_user from SabitBilgiler where Sb_Yil = '2026'").toString(),
                 SifreyiKodla("okul"));
        // Read back as every reader reads the year.
        ctx().UlkeKodu.clear();
        ctx().SmsKullanici.clear();
        ctx().SmsSifre.clear();
        ctx().SmsPaketSayisi = 0;
        GetSabitBilgiler(0);
        QCOMPARE(ctx().UlkeKodu, QStringLiteral("90"));
        QCOMPARE(ctx().SmsKullanici, QStringLiteral("okul"));
        QCOMPARE(ctx().SmsSifre, QStringLiteral("g'izli"));
        QCOMPARE(ctx().GsmNumaraUzunlugu, qint16(7));
        QCOMPARE(ctx().GsmOnEkUzunlugu, qint16(3));
        QCOMPARE(ctx().SmsPaketSayisi, qint16(25));
        QCOMPARE(ctx().AktifSinavNo, 4);
    }

    void providerPage()
    {
        CoreTestRoot kok;
        RecordingShell kabuk;
        frmSmsSabitleri kapali;
        QVERIFY(!kontrol<QPushButton>(&kapali, "cmdMarunMessagingService")->isEnabled());
        QFile f(kok.yol("ayarlar.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[AYARLAR]\r\nSmsSaglayiciSayfasi=https://sms.example/giris\r\n");
        f.close();
        ctx().SmsKullanici = QStringLiteral("a&b");
        ctx().SmsSifre = QStringLiteral("c#d+");
        frmSmsSabitleri w;
        kontrol<QLineEdit>(&w, "txtSMSUserName")->setText("yazilan");
        tikla(&w, "cmdMarunMessagingService");
        const QString beklenen = "https://sms.example/giris?User=" + QUrl::toPercentEncoding(SifreyiKodla("a&b")) +
                                 "&Pass=" + QUrl::toPercentEncoding(SifreyiKodla("c#d+"));
        QCOMPARE(kabuk.calls(), QStringList{"openAddress " + beklenen});
    }
};

QTEST_MAIN(TstFrmSmsSabitleri)
#include "tst_frmSmsSabitleri.moc"
