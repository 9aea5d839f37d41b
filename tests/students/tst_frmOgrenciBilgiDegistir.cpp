#include "OgrenciKoku.h"
#include "PencereAcilisi.h"

#include "core/TypedNumbers.h"
#include "students/frmOgrenciBilgiDegistir.h"
#include "support/Klavye.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const QString basari = QStringLiteral("Kayıt işlemi başarıyla tamamlandı.");
const QString tanimli = QStringLiteral("Girmiş olduğunuz öğrenci bilgisi sınav içerisinde tanımlı bulunmaktadır.");

} // namespace

class tst_frmOgrenciBilgiDegistir : public QObject {
    Q_OBJECT

    static void ogrenciler(const OgrenciKoku& k)
    {
        k.ogrenci(12, QStringLiteral("Ali Can"));
        k.ogrenci(15, QStringLiteral("Ece Su"));
    }
    static QString satirlar(const OgrenciKoku& k)
    {
        auto vt = db::Database::open(k.sinav);
        auto rs = vt->openRecordset(QStringLiteral("select cev_ogrno, cev_ogradsoyad from cevrim order by cev_ogrno"), db::RsType::Snapshot);
        QStringList s;
        for (; !rs->eof(); rs->moveNext())
            s << rs->value(0).toString() + QLatin1Char('|') + rs->value(1).toString();
        auto cv = vt->openRecordset(QStringLiteral("select ogr_numara from OgrenciCevaplari order by ogr_numara"), db::RsType::Snapshot);
        for (; !cv->eof(); cv->moveNext())
            s << cv->value(0).toString();
        return s.join(QLatin1Char(' '));
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    void kaydet_data()
    {
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("sonuc");
        QTest::newRow("yalnız ad") << "12" << "Ali Cem" << basari << "12|Ali Cem 15|Ece Su 12 15";
        QTest::newRow("numara, baştaki sıfır gider") << "0020" << "Ali Can" << basari << "15|Ece Su 20|Ali Can 15 20";
        QTest::newRow("boş numara") << "" << "Ali Can" << "Öğrenci numarası girmediniz." << "12|Ali Can 15|Ece Su 12 15";
        QTest::newRow("boş ad") << "12" << " " << "Öğrencinin ad soyad bilgisini girmediniz." << "12|Ali Can 15|Ece Su 12 15";
        QTest::newRow("değişiklik yok") << "12" << "Ali Can " << "değişiklik yapılmadığı için" << "12|Ali Can 15|Ece Su 12 15";
        // Pressing "Kaydet" leaves the number box: the refusal is shown once and the press does nothing.
        QTest::newRow("başkasının numarası") << "15" << "Ali Can" << tanimli << "12|Ali Can 15|Ece Su 12 15";
    }
    void kaydet()
    {
        QFETCH(QString, no);
        QFETCH(QString, ad);
        QFETCH(QString, mesaj);
        QFETCH(QString, sonuc);
        OgrenciKoku k;
        ogrenciler(k);
        k.kutular.expect({.textContains = mesaj});
        frmOgrenciBilgiDegistir d;
        d.OgrenciNumarasi = QStringLiteral("12");
        d.getOgrenciBilgileri();
        kutuyaYaz(kontrol<QLineEdit>(&d, QStringLiteral("txtAdSoyad")), ad);
        kutuyaYaz(kontrol<QLineEdit>(&d, QStringLiteral("txtNo")), no);
        tikla(&d, QStringLiteral("cmdKaydet"));
        QCOMPARE(satirlar(k), sonuc);
        QCOMPARE(d.BilgiDegisti, mesaj == basari);
    }

    void yetkisiz_kaydetmez()
    {
        OgrenciKoku k;
        ogrenciler(k);
        ctx().YazmaYetkisi = false;
        k.kutular.expect({.textContains = QStringLiteral("Bu programda yazma yetkiniz yok."), .title = QStringLiteral("Uyarı"),
                          .icon = Icon::None});
        frmOgrenciBilgiDegistir d;
        d.OgrenciNumarasi = QStringLiteral("12");
        d.getOgrenciBilgileri();
        kutuyaYaz(kontrol<QLineEdit>(&d, QStringLiteral("txtAdSoyad")), QStringLiteral("Yeni"));
        tikla(&d, QStringLiteral("cmdKaydet"));
        QCOMPARE(satirlar(k), QStringLiteral("12|Ali Can 15|Ece Su 12 15"));
    }

    void satiri_olmayan_numara_yazmaz()
    {
        OgrenciKoku k;
        ogrenciler(k);
        frmOgrenciBilgiDegistir d;
        d.OgrenciNumarasi = QStringLiteral("99");
        d.getOgrenciBilgileri();
        QCOMPARE(kontrol<QLineEdit>(&d, QStringLiteral("txtNo"))->text(), QString());
        kutuyaYaz(kontrol<QLineEdit>(&d, QStringLiteral("txtNo")), QStringLiteral("40"));
        kutuyaYaz(kontrol<QLineEdit>(&d, QStringLiteral("txtAdSoyad")), QStringLiteral("Yok"));
        QVERIFY(!d.form_post());
        QVERIFY(!d.BilgiDegisti);
        QCOMPARE(satirlar(k), QStringLiteral("12|Ali Can 15|Ece Su 12 15"));
    }

    void numara_kutusu_rakam_alir_ve_enterda_denetler()
    {
        OgrenciKoku k;
        ogrenciler(k);
        k.kutular.expect({.textContains = tanimli, .title = QStringLiteral("Dikkat"), .icon = Icon::Information});
        frmOgrenciBilgiDegistir d;
        d.OgrenciNumarasi = QStringLiteral("12");
        d.getOgrenciBilgileri();
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* no = kontrol<QLineEdit>(&d, QStringLiteral("txtNo"));
        kutuyaYaz(no, QStringLiteral("1a5-"));
        QCOMPARE(no->text(), QStringLiteral("15"));
        QTest::keyClick(no, Qt::Key_Return);
        QVERIFY(no->hasFocus());
        QCOMPARE(no->selectedText(), QStringLiteral("15"));
        QTest::keyClicks(no, QStringLiteral("9"));
        QTest::keyClick(no, Qt::Key_Return);
        QVERIFY(kontrol<QLineEdit>(&d, QStringLiteral("txtAdSoyad"))->hasFocus());
    }

    void cikis_sorusu_ve_formopen()
    {
        OgrenciKoku k;
        ogrenciler(k);
        QString numara = QStringLiteral("12");
        k.kutular.expect({.textContains = QStringLiteral("formdan çıkmadan"), .answer = Answer::Yes}).expect({.textContains = basari});
        QTimer::singleShot(0, [] {
            QWidget* d = QApplication::activeModalWidget();
            kutuyaYaz(kontrol<QLineEdit>(d, QStringLiteral("txtNo")), QStringLiteral("30"));
            tikla(d, QStringLiteral("cmdCikis"));
        });
        QVERIFY(frmOgrenciBilgiDegistir::FormOpen(nullptr, numara));
        QCOMPARE(numara, QStringLiteral("30"));

        k.kutular.expect({.textContains = QStringLiteral("formdan çıkmadan"), .answer = Answer::No});
        QTimer::singleShot(0, [] {
            QWidget* d = QApplication::activeModalWidget();
            kutuyaYaz(kontrol<QLineEdit>(d, QStringLiteral("txtAdSoyad")), QStringLiteral("Başka"));
            tikla(d, QStringLiteral("cmdCikis"));
        });
        QVERIFY(!frmOgrenciBilgiDegistir::FormOpen(nullptr, numara));
        QCOMPARE(numara, QStringLiteral("30"));
        QCOMPARE(satirlar(k), QStringLiteral("15|Ece Su 30|Ali Can 15 30"));
    }

    // A number of six digits and a name as long as its column show whole; a change of the name
    // alone keeps the number in both tables, and the name takes no character past its column.
    void tam_uzunlukta_degerler()
    {
        OgrenciKoku k;
        const QString ad = QStringLiteral("Abdurrahman Kemalettin Yıldırımoğlu Karamanlıoğlu");
        QCOMPARE(ad.size(), 49);
        k.ogrenci(123456, ad);
        k.ogrenci(15, QStringLiteral("Ece Su"));
        k.kutular.expect({.textContains = basari});
        frmOgrenciBilgiDegistir d;
        d.OgrenciNumarasi = QStringLiteral("123456");
        d.getOgrenciBilgileri();
        for (const char* kutu : {"txtNoEski", "txtNo"})
            QCOMPARE(kontrol<QLineEdit>(&d, QLatin1String(kutu))->text(), QStringLiteral("123456"));
        for (const char* kutu : {"txtAdSoyadEski", "txtAdSoyad"})
            QCOMPARE(kontrol<QLineEdit>(&d, QLatin1String(kutu))->text(), ad);
        auto* adKutusu = kontrol<QLineEdit>(&d, QStringLiteral("txtAdSoyad"));
        odakla(&d, adKutusu);
        QCoreApplication::processEvents(); // the box selects its text as it takes the focus
        tusaBas(&d, Qt::Key_End);
        klavyeyleYaz(&d, QStringLiteral("uz"));
        QCOMPARE(adKutusu->text(), ad + QLatin1Char('u'));
        QTest::mouseClick(kontrol<QPushButton>(&d, QStringLiteral("cmdKaydet")), Qt::LeftButton);
        QCOMPARE(satirlar(k), QStringLiteral("15|Ece Su 123456|%1u 15 123456").arg(ad));
    }

    // A typed number is taken only inside the range of the number column; a plain cast would
    // store 99999999999 as -2147483648 and 4294967296 as 0.
    void numara_araligi_data()
    {
        numaraAraligiSatirlari();
    }
    void numara_araligi()
    {
        QFETCH(QString, no);
        QFETCH(bool, kabul);
        OgrenciKoku k;
        ogrenciler(k);
        frmOgrenciBilgiDegistir d;
        d.OgrenciNumarasi = QStringLiteral("12");
        d.getOgrenciBilgileri();
        auto* txtNo = kontrol<QLineEdit>(&d, QStringLiteral("txtNo"));
        odakla(&d, txtNo);
        tusaBas(&d, Qt::Key_End);
        tusaBas(&d, Qt::Key_Backspace);
        tusaBas(&d, Qt::Key_Backspace);
        klavyeyleYaz(&d, no);
        QCOMPARE(txtNo->text(), no);
        if (!kabul)
            k.kutular.expect({.textContains = OgrenciNumarasiMesaji(), .title = QStringLiteral("Dikkat"),
                              .icon = Icon::Exclamation});
        tusaBas(&d, Qt::Key_Return);
        QCOMPARE(txtNo->hasFocus(), !kabul);
        if (!kabul) {
            QCOMPARE(txtNo->selectedText(), no);
            QCOMPARE(satirlar(k), QStringLiteral("12|Ali Can 15|Ece Su 12 15"));
            return;
        }
        k.kutular.expect({.textContains = basari});
        QTest::mouseClick(kontrol<QPushButton>(&d, QStringLiteral("cmdKaydet")), Qt::LeftButton);
        // Listed by number: Ali Can's new number before or after Ece Su's 15.
        QCOMPARE(satirlar(k), (no.toLongLong() < 15 ? QStringLiteral("%1|Ali Can 15|Ece Su %1 15")
                                                     : QStringLiteral("15|Ece Su %1|Ali Can 15 %1"))
                                  .arg(no));
    }
};

QTEST_MAIN(tst_frmOgrenciBilgiDegistir)
#include "tst_frmOgrenciBilgiDegistir.moc"
