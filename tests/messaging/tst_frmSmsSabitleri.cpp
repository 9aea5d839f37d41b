#include "core/ContextLoading.h"
#include "core/CoreTestRoot.h"
#include "core/StoredTextCoding.h"
#include "messaging/frmSmsSabitleri.h"
#include "platform/shell/RecordingShell.h"
#include "support/Klavye.h"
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
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
        m_kok = std::make_unique<CoreTestRoot>();
        ctx().YazmaYetkisi = true;
    }
    void cleanup() { m_kok.reset(); }

    // A year never saved here shows the defaults, and a save at once stores exactly them.
    void defaultsAndSave()
    {
        CoreTestRoot& kok = *m_kok;
        SahteDiyaloglar d;
        ctx().AktifYil = QStringLiteral("2026");
        ctx().AktifSinavNo = 4;
        frmSmsSabitleri w;
        QCOMPARE(kutu(&w, "txtGSMCountryCode"), QStringLiteral("90"));
        QCOMPARE(kutu(&w, "txtGSMNumberDigitCount"), QStringLiteral("7"));
        QCOMPARE(kutu(&w, "txtGSMCodeDigitCount"), QStringLiteral("3"));
        QVERIFY(kontrol<QRadioButton>(&w, "optMessageSendCount(4)")->isChecked());
        kutuyaYaz(kontrol<QLineEdit>(&w, "txtSMSUserName"), " okul ");
        kutuyaYaz(kontrol<QLineEdit>(&w, "txtSMSPassword"), "g'izli");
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
        CoreTestRoot& kok = *m_kok;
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
        kutuyaYaz(kontrol<QLineEdit>(&w, "txtSMSUserName"), "yazilan");
        tikla(&w, "cmdMarunMessagingService");
        const QString beklenen = "https://sms.example/giris?User=" + QUrl::toPercentEncoding(SifreyiKodla("a&b")) +
                                 "&Pass=" + QUrl::toPercentEncoding(SifreyiKodla("c#d+"));
        QCOMPARE(kabuk.calls(), QStringList{"openAddress " + beklenen});
    }

    // A digit count that is no count (below 0, past 16 bits) typed with an empty account: "Mesaj &Hizmetleri" and
    // "K&aydet" say so, open nothing, store nothing and leave memory as it was.
    void digitCountOutside16Bits_data()
    {
        QTest::addColumn<QString>("kutuAdi");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("etiket");
        QTest::newRow("number, above") << "txtGSMNumberDigitCount" << "40000" << "GSM No Hane Sayısı";
        QTest::newRow("number, far above") << "txtGSMNumberDigitCount" << "99999999999" << "GSM No Hane Sayısı";
        QTest::newRow("prefix, far below") << "txtGSMCodeDigitCount" << "-32769" << "GSM Kodu Hane Sayısı";
        QTest::newRow("prefix, negative") << "txtGSMCodeDigitCount" << "-5" << "GSM Kodu Hane Sayısı";
        QTest::newRow("number, negative") << "txtGSMNumberDigitCount" << "-1" << "GSM No Hane Sayısı";
    }
    void digitCountOutside16Bits()
    {
        QFETCH(QString, kutuAdi);
        QFETCH(QString, yazilan);
        QFETCH(QString, etiket);
        CoreTestRoot& kok = *m_kok;
        SahteDiyaloglar d;
        RecordingShell kabuk;
        QFile f(kok.yol("ayarlar.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[AYARLAR]\r\nSmsSaglayiciSayfasi=https://sms.example/giris\r\n");
        f.close();
        ctx().AktifYil = QStringLiteral("2026");
        ctx().SmsKullanici.clear();
        ctx().SmsSifre.clear();
        // Nothing is stored: the start-up database stays as it was (here: not made at all).
        const auto saklanan = [&] {
            if (!QFile::exists(kok.startup()))
                return QStringLiteral("yok");
            return CoreTestRoot::tekDeger(kok.startup(), "select count(*) || '/' || ifnull(sum(GSM_number), 0) || '/' || "
                                                         "ifnull(sum(GSM_prefix), 0) from SabitBilgiler").toString();
        };
        const QString once = saklanan();
        frmSmsSabitleri w;
        auto* k = kontrol<QLineEdit>(&w, kutuAdi);
        odakla(&w, k);
        tusaBas(&w, Qt::Key_A, Qt::ControlModifier);
        klavyeyleYaz(&w, yazilan);
        QCOMPARE(k->text(), yazilan);
        const ExpectedBox kutu{.textContains = etiket + QStringLiteral(" 0 ile 32767 arasında bir sayı olmalıdır."),
                               .title = QStringLiteral("Dikkat"), .icon = Icon::Exclamation};
        d.kutular.expect(kutu).expect(kutu);
        tikla(&w, "cmdMarunMessagingService");
        tikla(&w, "cmdKaydet");
        d.dogrula();
        QVERIFY(kabuk.calls().isEmpty());
        QCOMPARE(ctx().GsmNumaraUzunlugu, qint16(7));
        QCOMPARE(ctx().GsmOnEkUzunlugu, qint16(3));
        QCOMPARE(saklanan(), once);
        QVERIFY(w.isVisible());
    }

    // Opened from a window whose write right the user lacks, "K&aydet" refuses as every window
    // does: the stored account and memory stay as they were.
    void saveNeedsTheWriteRight()
    {
        SahteDiyaloglar d;
        ctx().AktifYil = QStringLiteral("2026");
        {
            frmSmsSabitleri w;
            kutuyaYaz(kontrol<QLineEdit>(&w, "txtSMSUserName"), "okul");
            d.kutular.expect({.textContains = QStringLiteral("SMS Bilgilerini kayıt işlemi başarıyla tamamlandı.")});
            tikla(&w, "cmdKaydet");
        }
        ctx().YazmaYetkisi = false;
        frmSmsSabitleri w;
        kutuyaYaz(kontrol<QLineEdit>(&w, "txtSMSUserName"), "baska");
        kutuyaYaz(kontrol<QLineEdit>(&w, "txtSMSPassword"), "yeni");
        tikla(&w, "optMessageSendCount(0)");
        d.kutular.expect({.textContains = QStringLiteral("Programa kaydetme yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz."),
                          .title = QStringLiteral("Dikkat!"), .icon = Icon::Critical});
        tikla(&w, "cmdKaydet");
        d.dogrula();
        QCOMPARE(CoreTestRoot::tekDeger(m_kok->startup(), "select SMS_user || '/' || SMS_paket from SabitBilgiler "
                                                          "where Sb_Yil = '2026'").toString(),
                 SifreyiKodla("okul") + QStringLiteral("/25"));
        QCOMPARE(ctx().SmsKullanici, QStringLiteral("okul"));
        QCOMPARE(ctx().SmsPaketSayisi, qint16(25));
        QVERIFY(w.isVisible());
    }

private:
    std::unique_ptr<CoreTestRoot> m_kok;
};

QTEST_MAIN(TstFrmSmsSabitleri)
#include "tst_frmSmsSabitleri.moc"
