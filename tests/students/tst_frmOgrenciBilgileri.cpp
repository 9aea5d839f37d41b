#include "OgrenciKoku.h"
#include "PencereAcilisi.h"

#include "core/TypedNumbers.h"
#include "platform/grid/GridTable.h"
#include "scoring/OgrenciBakis.h"
#include "students/OgrenciKaydi.h"
#include "students/frmOgrenciBilgileri.h"
#include "support/CalismaSirasinda.h"
#include "support/Klavye.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString basari = QStringLiteral("Kayıt işlemi başarıyla tamamlandı.");
const QString bulunamadi = QStringLiteral("Girmiş olduğunuz öğrenci bilgisi aktif sınavınız içerisinde bulunamadı.");

QLineEdit* kutu(QWidget* p, const char* ad)
{
    return kontrol<QLineEdit>(p, QLatin1String(ad));
}

bool acik(QWidget* p, const char* ad)
{
    return kontrol<QPushButton>(p, QLatin1String(ad))->isEnabled();
}

// The enabled command buttons, in the bar's order.
QString acikDugmeler(QWidget* p)
{
    QStringList s;
    for (const char* ad : {"Command3", "cmdgrafik", "cmdCevaplar", "cmdGuncelle", "cmdYeni", "cmdIptal", "cmdSil", "cmdKaydet", "cmdCikis"})
        if (acik(p, ad))
            s << QLatin1String(ad);
    return s.join(QLatin1Char(' '));
}

// Types the number into the number box and presses Enter, as the user does.
void numaraYaz(frmOgrenciBilgileri& f, const QString& no)
{
    kutuyaYaz(kutu(&f, "txtNo"), no);
    tusaBas(&f, Qt::Key_Return);
}

void dugmeyeBas(QWidget* p, const char* ad)
{
    QTest::mouseClick(kontrol<QPushButton>(p, QLatin1String(ad)), Qt::LeftButton);
}

} // namespace

class tst_frmOgrenciBilgileri : public QObject {
    Q_OBJECT

    static QString satir(const OgrenciKoku& k, const QString& sorgu)
    {
        auto vt = db::Database::open(k.sinav);
        auto rs = vt->openRecordset(sorgu, db::RsType::Snapshot);
        QStringList s;
        for (; !rs->eof(); rs->moveNext()) {
            QStringList alanlar;
            for (int i = 0; i < rs->fieldCount(); ++i)
                alanlar << rs->value(i).toString();
            s << alanlar.join(QLatin1Char('|'));
        }
        return s.join(QLatin1Char(' '));
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    void yukleme_data()
    {
        QTest::addColumn<int>("besDers");
        QTest::addColumn<int>("k");
        QTest::addColumn<QVariantMap>("sayilar");
        QTest::addColumn<int>("satir");
        QTest::addColumn<QString>("beklenen");   // caption|right|wrong|blank|net of the row
        QTest::newRow("k3 10/2") << 1 << 3 << QVariantMap{{"tur_d", 10}, {"tur_y", 2}} << 1 << "TÜRKÇE|10|2|8|9,33";
        QTest::newRow("k3 10/1") << 1 << 3 << QVariantMap{{"tur_d", 10}, {"tur_y", 1}} << 1 << "TÜRKÇE|10|1|9|9,67";
        QTest::newRow("k4 10/3") << 1 << 4 << QVariantMap{{"tur_d", 10}, {"tur_y", 3}} << 1 << "TÜRKÇE|10|3|7|9,25";
        QTest::newRow("k8 1/7, yarım yukarı") << 1 << 8 << QVariantMap{{"tur_d", 1}, {"tur_y", 7}} << 1 << "TÜRKÇE|1|7|12|0,13";
        QTest::newRow("k3 0/2 eksi") << 1 << 3 << QVariantMap{{"tur_d", 0}, {"tur_y", 2}} << 1 << "TÜRKÇE|0|2|18|-0,67";
        QTest::newRow("k0 doğru kadar") << 1 << 0 << QVariantMap{{"tur_d", 12}, {"tur_y", 5}} << 1 << "TÜRKÇE|12|5|3|12";
        QTest::newRow("boş sayılar") << 1 << 3 << QVariantMap{} << 1 << "TÜRKÇE|0|0|20|0";
        QTest::newRow("fazla, eksi boş") << 1 << 0 << QVariantMap{{"sos_d", 8}, {"sos_y", 4}} << 4 << "SOSYAL|8|4|-2|8";
        QTest::newRow("matematik kod 2") << 1 << 0 << QVariantMap{{"mat_d", 3}, {"mtm_d", 9}} << 2 << "MATEMATİK|3|0|17|3";
        QTest::newRow("din kültürü") << 1 << 0 << QVariantMap{{"DinKulturu_d", 4}, {"DinKulturu_Y", 1}} << 6
                                     << "DİN KÜLTÜRÜ|4|1|5|4";
        QTest::newRow("dokuz ders geometri") << 0 << 0 << QVariantMap{{"geo_d", 2}, {"mtm_d", 9}} << 3 << "GEOMETRİ|2|0|-2|2";
        QTest::newRow("dokuz ders fen") << 0 << 0 << QVariantMap{{"fiz_d", 2}, {"fen_d", 9}} << 4 << "FİZİK / FEN|2|0|18|2";
    }
    void yukleme()
    {
        QFETCH(int, besDers);
        QFETCH(int, k);
        QFETCH(QVariantMap, sayilar);
        QFETCH(int, satir);
        QFETCH(QString, beklenen);
        OgrenciKoku kok;
        ctx().BesDers = quint8(besDers);
        ctx().SinavNetDegeri = qint16(k);
        QVariantMap alanlar = sayilar;
        alanlar.insert({{"Toplampuan", 312.5}, {"cev_der_top", 2}, {"cev_sin_top", 1}, {"Telefon", "555"}, {"VeliEMail", "v@x"},
                        {"kitapcinsi", "b"}});
        kok.ogrenci(7, QStringLiteral("Ali Can"), QStringLiteral("8A"), alanlar);
        kok.sql(QStringLiteral("update OgrenciCevaplari set ogr_kitap = 'b' where ogr_numara = 7"));
        kok.ogrenciEkle(1, 8, QStringLiteral("Ece Su"), QStringLiteral("8A"), {}, QString());
        kok.ogrenci(9, QStringLiteral("Efe Tan"), QStringLiteral("8B"));
        frmOgrenciBilgileri f;
        numaraYaz(f, QStringLiteral("007"));
        QCOMPARE(kutu(&f, "txtNo")->text(), QStringLiteral("7"));
        QCOMPARE(f.AktifOgrenciNo, QStringLiteral("7"));
        QVERIFY(kutu(&f, "txtAdSoyad")->hasFocus());
        QCOMPARE(f.sprOgrDersler().maxRows(), besDers == 1 ? 6 : 9);
        QStringList hucreler;
        for (int c = 1; c <= 5; ++c)
            hucreler << f.sprOgrDersler().cellText(satir, c);
        QCOMPARE(hucreler.join(QLatin1Char('|')), beklenen);
        QCOMPARE(kutu(&f, "txtAdSoyad")->text(), QStringLiteral("Ali Can"));
        QCOMPARE(kutu(&f, "txtOgrCepTel")->text(), QStringLiteral("555"));
        QCOMPARE(kutu(&f, "TxtVeliEMail")->text(), QStringLiteral("v@x"));
        QCOMPARE(kontrol<QComboBox>(&f, QStringLiteral("cmbKitapcik"))->currentText(), QStringLiteral("B"));
        QCOMPARE(kutu(&f, "TMPuan")->text(), QStringLiteral("312,500"));
        // Ece Su (8) has no sheet: she is in neither count.
        QCOMPARE(kutu(&f, "txtTmGenelSira")->text() + '/' + kutu(&f, "txtTmGenelSiraTop")->text(), QStringLiteral("2/2"));
        QCOMPARE(kutu(&f, "txtTmSinifSira")->text() + '/' + kutu(&f, "txtTmSinifSiraTop")->text(), QStringLiteral("1/1"));
        QCOMPARE(acikDugmeler(&f), QStringLiteral("Command3 cmdgrafik cmdCevaplar cmdGuncelle cmdYeni cmdIptal cmdSil cmdKaydet cmdCikis"));
        QVERIFY(!ctx().SinavDbAcik);

        // Without an answers row the answer editor stays shut; every change of the number empties the student.
        numaraYaz(f, QStringLiteral("8"));
        QVERIFY(!acik(&f, "cmdCevaplar"));
        QVERIFY(acik(&f, "cmdSil"));
        kutu(&f, "txtNo")->setFocus();
        QTest::keyClick(kutu(&f, "txtNo"), Qt::Key_Backspace);
        QCOMPARE(kutu(&f, "txtAdSoyad")->text(), QString());
        QCOMPARE(f.sprOgrDersler().cellText(1, 1), QStringLiteral("TÜRKÇE"));
        QCOMPARE(f.sprOgrDersler().cellText(1, 2), QString());
        tusaBas(&f, Qt::Key_Tab);
        QCOMPARE(f.AktifOgrenciNo, QString());
        QCOMPARE(acikDugmeler(&f), QStringLiteral("cmdYeni cmdCikis"));
    }

    void numara_denetimi_reddeder_ve_tiklamayi_yutar()
    {
        OgrenciKoku k;
        k.ogrenci(7, QStringLiteral("Ali Can"));
        k.ogrenci(12, QStringLiteral("İki Bir"));
        k.ogrenci(12, QStringLiteral("İki İki"));
        frmOgrenciBilgileri f;
        numaraYaz(f, QStringLiteral("7"));
        k.kutular.expect({.textContains = bulunamadi, .title = QStringLiteral("Dikkat"), .icon = Icon::Information});
        numaraYaz(f, QStringLiteral("40"));
        auto* txtNo = kutu(&f, "txtNo");
        QVERIFY(txtNo->hasFocus());
        QCOMPARE(txtNo->selectedText(), QStringLiteral("40"));
        QCOMPARE(kutu(&f, "txtAdSoyad")->text(), QString());
        QCOMPARE(f.AktifOgrenciNo, QStringLiteral("7"));
        // The student shown before stays the window's; a delete pressed now does nothing.
        tikla(&f, QStringLiteral("cmdSil"));
        QCOMPARE(k.deger(QStringLiteral("select count(*) from cevrim")).toInt(), 3);
        QVERIFY(txtNo->hasFocus());

        k.kutular.expect({.textContains = QStringLiteral("birden fazla öğrenci bilgisi bulunmuştur")});
        numaraYaz(f, QStringLiteral("12"));
        QVERIFY(kutu(&f, "txtAdSoyad")->hasFocus());
        QCOMPARE(kutu(&f, "txtAdSoyad")->text(), QString());
    }

    void yeni_ogrenci()
    {
        OgrenciKoku k;
        k.ogrenci(7, QStringLiteral("Ali Can"));
        frmOgrenciBilgileri f;
        f.show();
        tikla(&f, QStringLiteral("cmdYeni"));
        QCOMPARE(f.YeniKayit, quint8(1));
        QCOMPARE(acikDugmeler(&f), QStringLiteral("cmdIptal cmdKaydet"));
        k.kutular.expect({.textContains = QStringLiteral("Girmiş olduğunuz öğrenci bilgisi sınav içerisinde tanımlı bulunmaktadır.")});
        numaraYaz(f, QStringLiteral("7"));
        QVERIFY(kutu(&f, "txtNo")->hasFocus());
        k.kutular.expect({.textContains = QStringLiteral("Yeni öğrenci kaydı yapıyorsunuz.Listeden seçim yapamazsınız.")});
        tusaBas(&f, Qt::Key_F12);

        numaraYaz(f, QStringLiteral("21"));
        QVERIFY(kutu(&f, "txtAdSoyad")->hasFocus());
        klavyeyleYaz(&f, QStringLiteral("Yeni Kisi"));
        tusaBas(&f, Qt::Key_Return);
        klavyeyleYaz(&f, QStringLiteral("8C"));
        tusaBas(&f, Qt::Key_Return);
        QVERIFY(kontrol<QComboBox>(&f, QStringLiteral("cmbKitapcik"))->hasFocus());
        secenekSec(kontrol<QComboBox>(&f, QStringLiteral("cmbKitapcik")), 2);
        kutuyaYaz(kutu(&f, "txtOgrCepTel"), QStringLiteral("5551"));
        kutuyaYaz(kutu(&f, "TxtVeliEMail"), QStringLiteral(" veli@x.org "));
        k.kutular.expect({.textContains = basari, .icon = Icon::Information});
        tikla(&f, QStringLiteral("cmdKaydet"));
        QCOMPARE(f.YeniKayit, quint8(0));
        QCOMPARE(f.AktifOgrenciNo, QStringLiteral("21"));
        // Without his sheet he has no score: nothing ranks him until it comes.
        QCOMPARE(satir(k, QStringLiteral("select cev_sinavno, cev_ogradsoyad, cev_ogrsnf, kitapcinsi, Telefon, VeliEMail, tur_d, "
                                         "cog_y, Toplampuan, tercihcinsi, cev_sinifta from cevrim where cev_ogrno = 21")),
                 QStringLiteral("1|Yeni Kisi|8C|B|5551|veli@x.org|0|0||0|0"));
        // An answers row to type his answers into, no sheet yet; Sözel 1 and 4, Sayısal 2 and 3.
        QCOMPARE(satir(k, QStringLiteral("select ogr_cevap is null, ogr_kitap, Sozel, Sayisal from "
                                         "OgrenciCevaplari where ogr_numara = 21")),
                 QStringLiteral("1|B|40|20"));
        QCOMPARE(acikDugmeler(&f), QStringLiteral("Command3 cmdgrafik cmdCevaplar cmdGuncelle cmdYeni cmdIptal cmdSil cmdKaydet cmdCikis"));
    }

    void kaydet_data()
    {
        QTest::addColumn<QString>("eski");
        QTest::addColumn<int>("yeni");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("başka kitapçık") << "A" << 2 << "tamamlandı.\r\nKitapçık bilgisini değiştirdiniz.\r\nLütfen hesaplama";
        QTest::newRow("aynı kitapçık") << "B" << 2 << "";
        QTest::newRow("küçük harf farklı sayılır") << "b" << 2 << "Kitapçık bilgisini değiştirdiniz.";
        QTest::newRow("boş saklı kitapçık") << "" << 1 << "";
    }
    void kaydet()
    {
        QFETCH(QString, eski);
        QFETCH(int, yeni);
        QFETCH(QString, mesaj);
        OgrenciKoku k;
        k.ogrenciEkle(1, 7, QStringLiteral("Ali Can"), QStringLiteral("8"),
                      {{"kitapcinsi", eski.isEmpty() ? QVariant() : QVariant(eski)}}, QString());
        frmOgrenciBilgileri f;
        numaraYaz(f, QStringLiteral("7"));
        kutuyaYaz(kutu(&f, "txtSinif"), QStringLiteral("8D"));
        secenekSec(kontrol<QComboBox>(&f, QStringLiteral("cmbKitapcik")), yeni);
        kutuyaYaz(kutu(&f, "txtVeliCepTel"), QStringLiteral("5552"));
        k.kutular.expect({.textContains = mesaj.isEmpty() ? basari : mesaj,
                          .icon = Icon::Information,
                          .whileShown = [mesaj](const BoxRequest& r) {
                              if (mesaj.isEmpty())
                                  QCOMPARE(r.text, basari);
                          }});
        tikla(&f, QStringLiteral("cmdKaydet"));
        const QString harf = yeni == 2 ? QStringLiteral("B") : QStringLiteral("A");
        QCOMPARE(satir(k, QStringLiteral("select cev_ogradsoyad, cev_ogrsnf, VeliTelefon, kitapcinsi from cevrim")),
                 QStringLiteral("Ali Can|8D|5552|") + harf);
        // The missing answers row is made as for a new student: his booklet, and no sheet yet.
        QCOMPARE(satir(k, QStringLiteral("select ogr_numara, ogr_kitap, ogr_cevap is null from OgrenciCevaplari")),
                 QStringLiteral("7|%1|1").arg(harf));
    }

    // The save stores a stored student's class, booklet, phones and e-mail, not his name: his name
    // box takes no typing and points to the window that changes it, so no success box follows a
    // name that was not stored. A new student's name is typed and stored.
    void kayitli_ogrencinin_adi_yazilmaz()
    {
        OgrenciKoku k;
        k.ogrenciEkle(1, 7, QStringLiteral("Ali Can"), QStringLiteral("8"), {{"kitapcinsi", QStringLiteral("A")}}, QString());
        frmOgrenciBilgileri f;
        f.show();
        numaraYaz(f, QStringLiteral("7"));
        QLineEdit* ad = kutu(&f, "txtAdSoyad");
        QVERIFY(ad->isReadOnly());
        QVERIFY(ad->toolTip().contains(QStringLiteral("Numara ve Ad Soyad Düzenle")));
        ad->setFocus();
        QTest::keyClick(ad, Qt::Key_End);
        QTest::keyClicks(ad, QStringLiteral(" Yeni"));
        QCOMPARE(ad->text(), QStringLiteral("Ali Can"));
        k.kutular.expect({.textContains = basari});
        tikla(&f, QStringLiteral("cmdKaydet"));
        QCOMPARE(satir(k, QStringLiteral("select cev_ogradsoyad from cevrim")), QStringLiteral("Ali Can"));
        tikla(&f, QStringLiteral("cmdYeni"));
        QVERIFY(!ad->isReadOnly());
        k.kutular.expect({.textContains = QStringLiteral("iptal etmek istediğinizden emin misiniz?"), .answer = Answer::Yes});
        tikla(&f, QStringLiteral("cmdIptal"));
        QVERIFY(ad->isReadOnly());
    }

    void kaydet_denetimleri_data()
    {
        QTest::addColumn<bool>("yetki");
        QTest::addColumn<QString>("bosalan");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("yetkisiz") << false << "" << "Bu programda yazma yetkiniz yok.";
        QTest::newRow("ad yok") << true << "txtAdSoyad" << "Öğrencinin ad soyad bilgisini girmediniz.";
        QTest::newRow("sınıf yok") << true << "txtSinif" << "Öğrencinin sınıf bilgisini girmediniz.";
    }
    void kaydet_denetimleri()
    {
        QFETCH(bool, yetki);
        QFETCH(QString, bosalan);
        QFETCH(QString, mesaj);
        OgrenciKoku k;
        k.ogrenci(7, QStringLiteral("Ali Can"));
        ctx().YazmaYetkisi = yetki;
        frmOgrenciBilgileri f;
        // A stored student's name is not typed in this window: a new student's is.
        const bool yeni = bosalan == QLatin1String("txtAdSoyad");
        if (yeni) {
            f.show();
            tikla(&f, QStringLiteral("cmdYeni"));
            numaraYaz(f, QStringLiteral("21"));
            kutuyaYaz(kutu(&f, "txtSinif"), QStringLiteral("8"));
        } else {
            numaraYaz(f, QStringLiteral("7"));
        }
        kutuyaYaz(kutu(&f, "txtOgrCepTel"), QStringLiteral("999"));
        if (!bosalan.isEmpty())
            kutuyaYaz(kontrol<QLineEdit>(&f, bosalan), QStringLiteral(" "));
        k.kutular.expect({.textContains = mesaj});
        tikla(&f, QStringLiteral("cmdKaydet"));
        QCOMPARE(satir(k, QStringLiteral("select Telefon from cevrim")), QString());
        QCOMPARE(satir(k, QStringLiteral("select count(*) from cevrim")), QStringLiteral("1"));
        if (!bosalan.isEmpty())
            QVERIFY(kontrol<QWidget>(&f, bosalan)->hasFocus());
    }

    // A new student's number pasted with the thousands dot is stored as the number it reads:
    // what the window does next (here the delete) is done to that student, not to student 1.
    void yapistirilan_numaradaki_ogrenci()
    {
        OgrenciKoku k;
        k.ogrenci(1, QStringLiteral("Bir Kisi"));
        frmOgrenciBilgileri f;
        f.show();
        tikla(&f, QStringLiteral("cmdYeni"));
        QGuiApplication::clipboard()->setText(QStringLiteral("1.000"));
        tiklayipOdakla(kutu(&f, "txtNo"));
        ctrlIle(&f, Qt::Key_V);
        QCOMPARE(kutu(&f, "txtNo")->text(), QStringLiteral("1.000"));
        tusaBas(&f, Qt::Key_Return);
        klavyeyleYaz(&f, QStringLiteral("Bin Kisi"));
        tusaBas(&f, Qt::Key_Return);
        klavyeyleYaz(&f, QStringLiteral("8C"));
        tusaBas(&f, Qt::Key_Return);
        secenekSec(kontrol<QComboBox>(&f, QStringLiteral("cmbKitapcik")), 1);
        k.kutular.expect({.textContains = basari, .icon = Icon::Information});
        tikla(&f, QStringLiteral("cmdKaydet"));
        QCOMPARE(satir(k, QStringLiteral("select cev_ogrno from cevrim order by cev_ogrno")), QStringLiteral("1 1000"));
        QCOMPARE(f.AktifOgrenciNo, QStringLiteral("1000"));
        k.kutular.expect({.textContains = QStringLiteral("öğrenci kaydını silinecektir"), .answer = Answer::Yes})
            .expect({.textContains = QStringLiteral("Silme işlemi başarıyla tamamlandı."), .icon = Icon::Information});
        tikla(&f, QStringLiteral("cmdSil"));
        QCOMPARE(satir(k, QStringLiteral("select cev_ogrno from cevrim")), QStringLiteral("1"));
        QCOMPARE(satir(k, QStringLiteral("select ogr_numara from OgrenciCevaplari")), QStringLiteral("1"));
    }

    void silme()
    {
        OgrenciKoku k;
        k.ogrenci(7, QStringLiteral("Ali Can"));
        k.ogrenci(8, QStringLiteral("Ece Su"));
        frmOgrenciBilgileri f;
        numaraYaz(f, QStringLiteral("7"));
        ctx().YazmaYetkisi = false;
        k.kutular.expect({.textContains = QStringLiteral("Bu programda yazma yetkiniz yok."), .title = QStringLiteral("Uyarı")});
        tikla(&f, QStringLiteral("cmdSil"));
        QCOMPARE(satir(k, QStringLiteral("select cev_ogrno from cevrim")), QStringLiteral("7 8"));
        ctx().YazmaYetkisi = true;
        k.kutular.expect({.textContains = QStringLiteral("öğrenci kaydını silinecektir"), .answer = Answer::No});
        tikla(&f, QStringLiteral("cmdSil"));
        k.kutular.expect({.textContains = QStringLiteral("öğrenci kaydını silinecektir"), .answer = Answer::Yes})
            .expect({.textContains = QStringLiteral("Silme işlemi başarıyla tamamlandı."), .icon = Icon::Information});
        tikla(&f, QStringLiteral("cmdSil"));
        QCOMPARE(satir(k, QStringLiteral("select cev_ogrno from cevrim")), QStringLiteral("8"));
        QCOMPARE(satir(k, QStringLiteral("select ogr_numara from OgrenciCevaplari")), QStringLiteral("8"));
        QCOMPARE(f.AktifOgrenciNo, QString());
        QCOMPARE(kutu(&f, "txtNo")->text(), QString());
        QCOMPARE(acikDugmeler(&f), QStringLiteral("cmdYeni cmdCikis"));
        // A new entry follows without the question to save.
        tikla(&f, QStringLiteral("cmdYeni"));
        QCOMPARE(f.YeniKayit, quint8(1));
    }

    // The save stores only a booklet every marking path reads: a letter A to D, in either case,
    // of a booklet in use (A and B here); anything else writes nothing.
    void kaydedilen_kitapcik_data()
    {
        QTest::addColumn<QString>("kitapcik");
        QTest::addColumn<bool>("yazilir");
        QTest::newRow("B") << "B" << true;
        QTest::newRow("küçük b") << "b" << true;
        QTest::newRow("boş") << "" << false;
        QTest::newRow("boşluk") << " " << false;
        QTest::newRow("kullanılmayan C") << "C" << false;
        QTest::newRow("E") << "E" << false;
    }
    void kaydedilen_kitapcik()
    {
        QFETCH(QString, kitapcik);
        QFETCH(bool, yazilir);
        OgrenciKoku k;
        k.ogrenci(7, QStringLiteral("Ali Can"), QStringLiteral("8"), {{"kitapcinsi", "A"}});
        OgrenciGirisi g;
        g.numara = 7;
        g.adSoyad = QStringLiteral("Ali Can");
        g.sinif = QStringLiteral("8");
        g.kitapcik = kitapcik;
        QCOMPARE(OgrenciyiKaydet(g, false) == OgrenciKayitSonucu::KitapcikYok, !yazilir);
        g.numara = 8;
        QCOMPARE(OgrenciyiKaydet(g, true) == OgrenciKayitSonucu::KitapcikYok, !yazilir);
        QCOMPARE(satir(k, QStringLiteral("select group_concat(kitapcinsi, ',') from cevrim")),
                 yazilir ? QStringLiteral("%1,%1").arg(kitapcik) : QStringLiteral("A"));
    }

    // A booklet is one fact: the save writes the new one into every place it is stored (the
    // results row and every booklet column of the answers row), so every path that marks reads
    // it; a stored letter anywhere other than the new one is a change to recalculate.
    void kitapcik_her_yerde_data()
    {
        QTest::addColumn<int>("besDers");
        QTest::addColumn<QString>("eskiSonuc");   // kitapcinsi before the save
        QTest::newRow("beş/altı ders") << 1 << "B";
        QTest::newRow("dokuz ders") << 0 << "B";
        QTest::newRow("yalnız cevap satırında eski kitapçık") << 1 << "A";
    }
    void kitapcik_her_yerde()
    {
        QFETCH(int, besDers);
        QFETCH(QString, eskiSonuc);
        OgrenciKoku k;
        ctx().BesDers = quint8(besDers);
        k.ogrenci(7, QStringLiteral("Ali Can"), QStringLiteral("8"), {{"kitapcinsi", eskiSonuc}});
        k.sql(QStringLiteral("update OgrenciCevaplari set ogr_kitap = 'B', KitapcikTuruTurkce = 'B', KitapcikTuruMatematik = 'B', "
                             "KitapcikTuruFen = 'B', KitapcikTuruSosyal = 'B', KitapcikTuruYabanciDil = 'B', "
                             "KitapcikTuruDinKulturu = 'B'"));
        frmOgrenciBilgileri f;
        numaraYaz(f, QStringLiteral("7"));
        secenekSec(kontrol<QComboBox>(&f, QStringLiteral("cmbKitapcik")), QStringLiteral("A"));
        k.kutular.expect({.textContains = QStringLiteral("Kitapçık bilgisini değiştirdiniz."), .icon = Icon::Information});
        tikla(&f, QStringLiteral("cmdKaydet"));
        QCOMPARE(satir(k, QStringLiteral("select kitapcinsi from cevrim")), QStringLiteral("A"));
        QCOMPARE(satir(k, QStringLiteral("select ogr_kitap, KitapcikTuruTurkce, KitapcikTuruMatematik, KitapcikTuruFen, "
                                         "KitapcikTuruSosyal, KitapcikTuruYabanciDil, KitapcikTuruDinKulturu "
                                         "from OgrenciCevaplari")),
                 QStringLiteral("A|A|A|A|A|A|A"));
        QStringList okunan;
        for (int kod = 1; kod <= 10; ++kod)
            okunan << KitapcikTuruGetir(QStringLiteral("7"), qint16(kod));
        QCOMPARE(okunan.join(QString()), QStringLiteral("AAAAAAAAAA"));
        VeriDosyalariniKapat(TUM_DB);
    }

    // A save that leaves the booklet shown keeps every stored booklet column, whatever they hold;
    // the letter shown is the one his answers are marked in.
    void kitapcigi_degismeyen_kayit_data()
    {
        QTest::addColumn<QString>("harfler");   // ogr_kitap, then the six course columns
        QTest::addColumn<QString>("gosterilen");
        QTest::newRow("Matematik A, the rest B") << "B|B|A|B|B|B|B" << "B";
        QTest::newRow("old database: ogr_kitap A, courses B") << "A|B|B|B|B|B|B" << "B";
        QTest::newRow("empty ogr_kitap") << "|B|B|B|B|B|B" << "B";
    }
    void kitapcigi_degismeyen_kayit()
    {
        QFETCH(QString, harfler);
        QFETCH(QString, gosterilen);
        OgrenciKoku k;
        ctx().BesDers = 1;
        const QStringList h = harfler.split(QLatin1Char('|'));
        k.ogrenci(7, QStringLiteral("Ali Can"), QStringLiteral("8"), {{"kitapcinsi", h[0]}});
        k.sql(QStringLiteral("update OgrenciCevaplari set ogr_kitap = ?, KitapcikTuruTurkce = ?, KitapcikTuruMatematik = ?, "
                             "KitapcikTuruFen = ?, KitapcikTuruSosyal = ?, KitapcikTuruYabanciDil = ?, "
                             "KitapcikTuruDinKulturu = ?"),
              {h[0], h[1], h[2], h[3], h[4], h[5], h[6]});
        frmOgrenciBilgileri f;
        numaraYaz(f, QStringLiteral("7"));
        QCOMPARE(kontrol<QComboBox>(&f, QStringLiteral("cmbKitapcik"))->currentText(), gosterilen);
        kutuyaYaz(kutu(&f, "txtOgrCepTel"), QStringLiteral("5551234"));
        k.kutular.expect({.textContains = basari, .icon = Icon::Information,
                          .whileShown = [](const BoxRequest& r) { QCOMPARE(r.text, basari); }});
        tikla(&f, QStringLiteral("cmdKaydet"));
        QCOMPARE(satir(k, QStringLiteral("select Telefon, kitapcinsi from cevrim")), QStringLiteral("5551234|") + h[0]);
        QCOMPARE(satir(k, QStringLiteral("select ogr_kitap, KitapcikTuruTurkce, KitapcikTuruMatematik, KitapcikTuruFen, "
                                         "KitapcikTuruSosyal, KitapcikTuruYabanciDil, KitapcikTuruDinKulturu "
                                         "from OgrenciCevaplari")),
                 harfler);
    }

    void kitapcik_a_ve_c()
    {
        OgrenciKoku k;
        ctx().KitapcikVar = {0, 1, 0, 1, 0};
        k.ogrenci(7, QStringLiteral("Ali Can"), QStringLiteral("8"), {{"kitapcinsi", "c"}});
        k.sql(QStringLiteral("update OgrenciCevaplari set ogr_kitap = 'c'"));
        frmOgrenciBilgileri f;
        auto* cmb = kontrol<QComboBox>(&f, QStringLiteral("cmbKitapcik"));
        QStringList ogeler;
        for (int i = 0; i < cmb->count(); ++i)
            ogeler << cmb->itemText(i);
        QCOMPARE(ogeler.join(QLatin1Char(',')), QStringLiteral(",A,C"));
        numaraYaz(f, QStringLiteral("7"));
        QCOMPARE(cmb->currentText(), QStringLiteral("C"));
    }

    void cikis_kaydetmek_ister()
    {
        OgrenciKoku k;
        k.ogrenci(7, QStringLiteral("Ali Can"));
        frmOgrenciBilgileri f;
        numaraYaz(f, QStringLiteral("7"));
        kutu(&f, "txtAdSoyad")->clear();
        k.kutular.expect({.textContains = QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz?"), .answer = Answer::Yes})
            .expect({.textContains = QStringLiteral("ad soyad bilgisini girmediniz")});
        tikla(&f, QStringLiteral("cmdCikis"));
        QVERIFY(f.isVisible());
        k.kutular.expect({.textContains = QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz?"), .answer = Answer::No});
        tusaBas(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }

    void karne_ve_yardim()
    {
        OgrenciKoku k;
        k.turkceAnahtari();
        k.ogrenci(7, QStringLiteral("Ali Can"), QStringLiteral("8"), {{"Toplampuan", 300}});
        frmOgrenciBilgileri f;
        k.kutular.expect({.textContains = QStringLiteral("Öğrenci seçmeden karne çıktısı alamazsınız."), .icon = Icon::Information});
        f.findChild<QPushButton*>(QStringLiteral("Command3"))->setEnabled(true);
        tikla(&f, QStringLiteral("Command3"));

        numaraYaz(f, QStringLiteral("7"));
        QString kart;
        k.kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
        QTimer::singleShot(0, [&kart] {
            QWidget* w = QApplication::activeModalWidget();
            kart = w ? w->objectName() : QString();
            if (w)
                w->close();
        });
        tikla(&f, QStringLiteral("Command3"));
        QCOMPARE(kart, QStringLiteral("ar_karne4"));

        tikla(&f, QStringLiteral("help"));
        QVERIFY(kontrol<QWidget>(&f, QStringLiteral("frmYardim"))->isEnabled());
        QVERIFY(!kontrol<QWidget>(&f, QStringLiteral("frmIslemler"))->isEnabled());
        QVERIFY(kontrol<QWidget>(&f, QStringLiteral("Frame2"))->isEnabled());
        QVERIFY(kontrol<QPlainTextEdit>(&f, QStringLiteral("Text2"))->toPlainText().contains(QStringLiteral("yansımamasıdır.")));
        QTest::mouseClick(kontrol<QLabel>(&f, QStringLiteral("kapat")), Qt::LeftButton);
        QVERIFY(!kontrol<QWidget>(&f, QStringLiteral("frmYardim"))->isEnabled());
        QVERIFY(kontrol<QWidget>(&f, QStringLiteral("frmIslemler"))->isEnabled());
    }

    // Values as long as their columns show whole, and a change of the phone number writes every
    // other value back unchanged; a box takes no character past its column.
    void tam_uzunlukta_degerler()
    {
        OgrenciKoku k;
        const QString ad = QString(50, QLatin1Char('A')).replace(0, 7, QStringLiteral("Gülşah "));
        const QString eposta = QString(241, QLatin1Char('v')) + QStringLiteral("@okul.org");
        const QString veliTel = QStringLiteral("05321234567890123456");
        k.ogrenci(123456, ad, QStringLiteral("8A-SAYISAL"),
                  {{"kitapcinsi", "B"}, {"Telefon", "11111111111111111111"}, {"VeliTelefon", veliTel}, {"VeliEMail", eposta}});
        k.sql(QStringLiteral("update OgrenciCevaplari set ogr_kitap = 'B'"));
        frmOgrenciBilgileri f;
        numaraYaz(f, QStringLiteral("123456"));
        QCOMPARE(kutu(&f, "txtNo")->text(), QStringLiteral("123456"));
        QCOMPARE(kutu(&f, "txtAdSoyad")->text(), ad);
        QCOMPARE(kutu(&f, "txtSinif")->text(), QStringLiteral("8A-SAYISAL"));
        QCOMPARE(kutu(&f, "TxtVeliEMail")->text(), eposta);
        auto* tel = kutu(&f, "txtOgrCepTel");
        odakla(&f, tel);
        QCoreApplication::processEvents(); // the box selects its text as it takes the focus
        klavyeyleYaz(&f, QStringLiteral("055512345678901234567"));
        QCOMPARE(tel->text(), QStringLiteral("05551234567890123456"));
        odakla(&f, kutu(&f, "txtSinif"));
        QCoreApplication::processEvents();
        tusaBas(&f, Qt::Key_End);
        klavyeyleYaz(&f, QStringLiteral("X"));
        QCOMPARE(kutu(&f, "txtSinif")->text(), QStringLiteral("8A-SAYISAL"));
        k.kutular.expect({.textContains = basari});
        dugmeyeBas(&f, "cmdKaydet");
        QCOMPARE(satir(k, QStringLiteral("select cev_ogrno, cev_ogradsoyad, cev_ogrsnf, kitapcinsi, Telefon, VeliTelefon, "
                                         "VeliEMail from cevrim")),
                 QStringList({QStringLiteral("123456"), ad, QStringLiteral("8A-SAYISAL"), QStringLiteral("B"),
                              QStringLiteral("05551234567890123456"), veliTel, eposta})
                     .join(QLatin1Char('|')));
        QCOMPARE(satir(k, QStringLiteral("select ogr_numara, ogr_kitap from OgrenciCevaplari")), QStringLiteral("123456|B"));
    }

    // A new student's number is taken only inside the range of the number column.
    void numara_araligi_data()
    {
        numaraAraligiSatirlari();
    }
    void numara_araligi()
    {
        QFETCH(QString, no);
        QFETCH(bool, kabul);
        OgrenciKoku k;
        frmOgrenciBilgileri f;
        f.show();
        dugmeyeBas(&f, "cmdYeni");
        if (!kabul)
            k.kutular.expect({.textContains = OgrenciNumarasiMesaji(), .title = QStringLiteral("Dikkat"),
                              .icon = Icon::Exclamation});
        numaraYaz(f, no);
        QCOMPARE(kutu(&f, "txtNo")->hasFocus(), !kabul);
        if (kabul) {
            klavyeyleYaz(&f, QStringLiteral("Yeni Kisi"));
            tusaBas(&f, Qt::Key_Return);
            klavyeyleYaz(&f, QStringLiteral("8C"));
            tusaBas(&f, Qt::Key_Return);
            klavyeyleYaz(&f, QStringLiteral("A"));
            QCOMPARE(kontrol<QComboBox>(&f, QStringLiteral("cmbKitapcik"))->currentText(), QStringLiteral("A"));
            k.kutular.expect({.textContains = basari});
        }
        // Refused, the number keeps the focus and the save does nothing.
        dugmeyeBas(&f, "cmdKaydet");
        QCOMPARE(satir(k, QStringLiteral("select cev_ogrno from cevrim")), kabul ? no : QString());
        QCOMPARE(satir(k, QStringLiteral("select ogr_numara from OgrenciCevaplari")), kabul ? no : QString());
    }

    // The two report-card buttons carry their pictures, each its own.
    void karne_dugmelerinin_resimleri()
    {
        OgrenciKoku k;
        frmOgrenciBilgileri f;
        QImage resim[2];
        int i = 0;
        for (const char* ad : {"Command3", "cmdgrafik"}) {
            const QIcon simge = kontrol<QPushButton>(&f, QLatin1String(ad))->icon();
            QVERIFY(!simge.isNull());
            resim[i++] = simge.pixmap(QSize(48, 40)).toImage();
        }
        QVERIFY(resim[0] != resim[1]);
    }

    void cevaplar_acilirken_basilanlar_data()
    {
        QTest::addColumn<QString>("basilan");
        QTest::newRow("answers again") << "cmdCevaplar";
        QTest::newRow("exit") << "cmdCikis";
    }

    // The answers window sorts its course list with events let through before it shows. What
    // the user presses meanwhile opens no second answers window and leaves this one open.
    void cevaplar_acilirken_basilanlar()
    {
        QFETCH(QString, basilan);
        OgrenciKoku k;
        k.turkceAnahtari();
        k.ogrenci(21, QStringLiteral("Ada Ak"), QStringLiteral("8A"));
        frmOgrenciBilgileri f;
        pencereyiAc(&f);
        numaraYaz(f, QStringLiteral("21"));
        const auto acilanlar = ustPencereleriKapat(&f);
        {
            const CalisirkenBasan basan(&f, basilan, 1);
            tikla(&f, QStringLiteral("cmdCevaplar"));
            QVERIFY(basan.pencereAcikKaldi());
        }
        QCOMPARE(*acilanlar, QStringList{"frmOgrenciCevaplari"});
        QVERIFY(f.isVisible());
        QCOMPARE(acikDugmeler(&f), QStringLiteral("Command3 cmdgrafik cmdCevaplar cmdGuncelle cmdYeni cmdIptal cmdSil cmdKaydet cmdCikis"));
    }
};

QTEST_MAIN(tst_frmOgrenciBilgileri)
#include "tst_frmOgrenciBilgileri.moc"
