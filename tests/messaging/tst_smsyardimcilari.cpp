#include "core/CoreTestRoot.h"
#include "core/GridHelpers.h"
#include "messaging/SmsYardimcilari.h"
#include "platform/grid/GridTable.h"
#include "support/PencereTestleri.h"

#include <QTimer>

namespace {

void ayarlar(int onEk, int numara)
{
    ctx().UlkeKodu = QStringLiteral("90");
    ctx().GsmOnEkUzunlugu = qint16(onEk);
    ctx().GsmNumaraUzunlugu = qint16(numara);
}

// Opens the sending window over the rows added and closes it at once: the next list starts empty.
bool acVeKapat(const QString& kayitId = QString())
{
    QTimer::singleShot(0, [] {
        if (auto* w = QApplication::activeModalWidget())
            tikla(w, QStringLiteral("Cmd_Exit"));
    });
    return SmsGonderFormuAc(5, QStringLiteral("DO"), kayitId);
}

} // namespace

class TstSmsYardimcilari : public QObject {
    Q_OBJECT
private slots:
    // The number as sent, or why there is none, in words naming it.
    void phoneNumbers_data()
    {
        QTest::addColumn<QString>("girilen");
        QTest::addColumn<int>("onEk");
        QTest::addColumn<int>("numara");
        QTest::addColumn<QString>("sonuc");
        QTest::addColumn<QString>("neden");
        QTest::newRow("leading zero, blanks, brackets") << "0 (532) 111 22 33" << 3 << 7 << "00905321112233" << "";
        QTest::newRow("plus and country code") << "+90 532 111 2233" << 3 << 7 << "00905321112233" << "";
        QTest::newRow("twelve bare digits") << "905321112233" << 3 << 7 << "00905321112233" << "";
        QTest::newRow("asterisk") << "*05321112233" << 3 << 7 << "" << "\"*05321112233\" \"*\" ile başlıyor";
        QTest::newRow("nine digits") << "532111223" << 3 << 7 << ""
                                     << "\"532111223\" numarasında 9 rakam var, en az 10 gerekir";
        QTest::newRow("cut short") << "0555 12" << 3 << 7 << "" << "\"0555 12\" numarasında 6 rakam var, en az 10 gerekir";
        QTest::newRow("letters") << "abc" << 3 << 7 << "" << "\"abc\" numarasında 0 rakam var, en az 10 gerekir";
        QTest::newRow("no number length") << "05321112233" << 3 << 0 << ""
                                          << "SMS ayarlarında GSM numara uzunluğu girilmemiş";
        QTest::newRow("no prefix length") << "05321112233" << 0 << 7 << ""
                                          << "SMS ayarlarında GSM numara uzunluğu girilmemiş";
        QTest::newRow("empty") << "" << 3 << 7 << "" << "numara yok";
    }
    void phoneNumbers()
    {
        QFETCH(QString, girilen);
        QFETCH(int, onEk);
        QFETCH(int, numara);
        QFETCH(QString, sonuc);
        QFETCH(QString, neden);
        CoreTestRoot kok(false);
        ayarlar(onEk, numara);
        QCOMPARE(TelefonNoDuzenle(girilen), sonuc);
        QCOMPARE(TelefonKullanilamamaNedeni(girilen), neden);
    }

    void transliteration_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("sonuc");
        QTest::newRow("letters and apostrophe") << "Öğrenci Şükrü'nün notu: İyi" << "Ogrenci Sukru nun notu: Iyi";
        QTest::newRow("all letters") << "ŞşĞğÜüİıçÇÖö" << "SsGgUuIicCOo";
        // A lone CR or LF, a tab or any other control character would make the web service
        // refuse the batch: each becomes one blank.
        QTest::newRow("line break") << "a\r\nb\rc\nd~e\\f" << "a b c d e/f";
        QTest::newRow("control characters") << QStringLiteral("a\tb") + QChar(0x01) + QStringLiteral("c") + QChar(0x1F) + QStringLiteral("d")
                                            << "a b c d";
        QTest::newRow("other letters pass") << "âé" << "âé";
    }
    void transliteration()
    {
        QFETCH(QString, metin);
        QFETCH(QString, sonuc);
        QCOMPARE(SmsMetniDuzenle(metin), sonuc);
        QCOMPARE(metin, sonuc);
    }

    void recipientChoices_data()
    {
        QTest::addColumn<int>("secim");
        QTest::addColumn<QString>("veli");
        QTest::addColumn<QString>("ogrenci");
        QTest::addColumn<QString>("ucuncu");
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<QString>("neden");   // of a student who gets no row
        const QString v = "05321112233", o = "05329998877", bos = "123";
        QTest::newRow("parent") << 1 << v << o << v << QStringList{"V 00905321112233"} << "";
        QTest::newRow("student") << 2 << v << o << v << QStringList{"O 00905329998877"} << "";
        QTest::newRow("either, parent unusable") << 3 << bos << o << bos << QStringList{"O 00905329998877"} << "";
        QTest::newRow("either, parent first") << 3 << v << o << v << QStringList{"V 00905321112233"} << "";
        QTest::newRow("all, same number") << 4 << v << v << v << QStringList{"V 00905321112233"} << "";
        QTest::newRow("all, two numbers") << 4 << v << o << v << QStringList{"V 00905321112233", "O 00905329998877"} << "";
        QTest::newRow("third") << 5 << bos << o << v << QStringList{"A 00905321112233"} << "";
        QTest::newRow("either, none usable")
            << 3 << bos << "abc" << "" << QStringList{}
            << "veli: \"123\" numarasında 3 rakam var, en az 10 gerekir; öğrenci: \"abc\" numarasında 0 rakam var, en "
               "az 10 gerekir; üçüncü numara: numara yok";
        QTest::newRow("parent, none") << 1 << "" << o << v << QStringList{} << "veli: numara yok";
        QTest::newRow("unknown choice") << 7 << v << o << v << QStringList{} << "alıcı seçimi tanınmıyor";
    }
    void recipientChoices()
    {
        QFETCH(int, secim);
        QFETCH(QString, veli);
        QFETCH(QString, ogrenci);
        QFETCH(QString, ucuncu);
        QFETCH(QStringList, satirlar);
        QFETCH(QString, neden);
        CoreTestRoot kok;
        ayarlar(3, 7);
        GridTable kaynak;
        kaynak.setMaxCols(6);
        kaynak.setMaxRows(2);
        kaynak.setCellText(2, 4, veli);
        kaynak.setCellText(2, 5, ogrenci);
        kaynak.setCellText(2, 6, ucuncu);
        QCOMPARE(SmsListesineEkle(kaynak, secim, 2, 4, 5, 6, 17, "Ada", "Su", "8A", "Mesaj"), neden);
        GridTable* liste = SmsGonderimListesi();
        QVERIFY(liste);
        QStringList bulunan;
        for (int r = 1; r <= liste->maxRows(); ++r) {
            bulunan << liste->cellText(r, 5) + " " + liste->cellText(r, 6);
            QCOMPARE(liste->cellText(r, 1) + liste->cellText(r, 2) + liste->cellText(r, 7) + liste->cellText(r, 9),
                     QStringLiteral("17AdaMesaj2"));
        }
        QCOMPARE(bulunan, satirlar);
        QVERIFY(!acVeKapat());
        QVERIFY(!SmsGonderimListesi());
    }
};

QTEST_MAIN(TstSmsYardimcilari)
#include "tst_smsyardimcilari.moc"
