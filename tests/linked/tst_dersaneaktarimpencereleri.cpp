// The rows the course-management program receives, exported as the user exports them: after the
// evaluation of a data file, from its error list, and from the stored exam's data check window.

#include "AktarimKoku.h"
#include "support/AyarYaz.h"
#include "optical/OptikTestKoku.h"
#include "students/PencereAcilisi.h"

#include "optical/frm_Newcevrim.h"
#include "platform/grid/GridTable.h"
#include "students/frm_data_kontrol.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>

namespace {

const QString cinsi = QStringLiteral("ANADOLU ve FEN LİSESİ");

// A topic-scan exam of the Türkçe course whose net divisor is `netDegeri`, linked to the
// course-management program's exam 8, which holds 301 ALI KAYA and 302 VELİ CAN. The data file
// has both, each with 12 right, 5 wrong and 3 blank answers; 302's sheet reads VELI.
void konuTaramaSinavi(OptikTestKoku& k, int netDegeri)
{
    k.standartHarita();
    ayarYaz(ctx().VeriYolu + QStringLiteral("\\KTT.ini"), QStringLiteral("ACIKLAMA"),
              QString::number(ctx().AktifSinavNo), QStringLiteral("1"));
    k.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi=0 where Sr_DersKodu<>1"));
    k.sql(QStringLiteral("update SabitBilgiler set Sb_SinavNetDegeri=?"), {netDegeri});
    ctx().SinavNetDegeri = qint16(netDegeri);

    QDir().mkpath(k.kok.yol(QStringLiteral("optik")));
    QFile veri(k.kok.yol(QStringLiteral("optik/ornek.dat")));
    QVERIFY(veri.open(QIODevice::WriteOnly));
    // The key of booklet A runs BCDEA; questions 13 to 17 are answered wrong, 18 to 20 left blank.
    const QByteArray cevaplar = "BCDEABCDEABC" "AABAA" "   ";
    for (const auto& [ad, no] : {std::pair{"ALI KAYA", "00301"}, std::pair{"VELI CAN", "00302"}})
        veri.write(QByteArray(ad).leftJustified(22, ' ') + "9A1A" + QByteArray(9, ' ') + no + QByteArray(22, ' ') + cevaplar
                   + "\r\n");
    veri.close();
    // The data folder and file type the conversion window offers.
    const QString optikIni = k.kok.yol(QStringLiteral("optikdata.ini"));
    ayarYaz(optikIni, QStringLiteral("OPTIK"), QStringLiteral("yol"), k.kok.yol(QStringLiteral("optik")));
    ayarYaz(optikIni, QStringLiteral("OPTIK"), QStringLiteral("data"), QStringLiteral("*.DAT"));

    k.dersane({{301, "ALI", "KAYA", "9A", cinsi}, {302, QStringLiteral("VELİ"), "CAN", "9A", cinsi}});
    bagli::BagliVeritabaniKurucu::ekle(ctx().DersaneYolu + QStringLiteral("/dersane.mdb")).notlar().konuTarama();
    ctx().DersaneSinavNo = 8;
}

// Converts the data file and evaluates it, the old conversion deleted, as the user does.
void cevirVeDegerlendir(OptikTestKoku& k, frm_Newcevrim& w)
{
    w.show();
    tikla(&w, QStringLiteral("cmdTamam"));
    if (!kontrol<QCheckBox>(&w, QStringLiteral("ChkSil"))->isChecked())
        tikla(&w, QStringLiteral("ChkSil"));
    tikla(&w, QStringLiteral("Cevir"));
    k.kutular.expect({.textContains = QStringLiteral("İşleme devam ederseniz eski çevrim silinecektir."), .answer = Answer::Yes,
                      .title = QStringLiteral("Dikkat !")});
    tikla(&w, QStringLiteral("Command10"));
}

QVariantMap konuTaramaSatiri(int numara)
{
    for (const QVariantMap& s : bagli::BagliVeritabaniKurucu::oku(ctx().DersaneYolu + QStringLiteral("/dersane.mdb"),
                                                                   QStringLiteral("KonuTarama"), QStringLiteral("K_Ogr_no")))
        if (s.value(QStringLiteral("K_Ogr_no")).toInt() == numara)
            return s;
    return {};
}

const ExpectedBox basarili{.textContains = QStringLiteral("Dershaneye sınav aktarım işlemi başarıyla tamamlanmıştır."),
                           .title = QStringLiteral("Dikkat"), .icon = Icon::Information};

} // namespace

class tst_DersaneAktarimPencereleri : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    // The net of a topic-scan row divides the wrong answers by the divisor of the route that wrote
    // it, never by the exam's own: 4 from the stored exam, 3 after an evaluation and from its
    // error list. Each exam's divisor is the other one.
    void konu_tarama_satiri_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<int>("netDegeri");
        QTest::addColumn<int>("numara");
        QTest::addColumn<double>("net");
        QTest::newRow("after the evaluation") << "evaluation" << 4 << 301 << 12 - 5 / 3.0;
        QTest::newRow("from the error list") << "error list" << 4 << 302 << 12 - 5 / 3.0;
        QTest::newRow("from the stored exam") << "stored exam" << 3 << 302 << 10.75;
    }
    void konu_tarama_satiri()
    {
        QFETCH(QString, yol);
        QFETCH(int, netDegeri);
        QFETCH(int, numara);
        OptikTestKoku k;
        konuTaramaSinavi(k, netDegeri);
        {
            frm_Newcevrim w;
            cevirVeDegerlendir(k, w);
            QVERIFY(kontrol(&w, QStringLiteral("frmhatalar"))->isVisible());
            QCOMPARE(w.sprhatalar().maxRows(), 1);
            QCOMPARE(w.sprhatalar().cellText(1, 31), QStringLiteral("VELİ CAN"));
            if (yol == QLatin1String("error list"))
                tikla(&w, QStringLiteral("Command15"));
        }
        if (yol == QLatin1String("stored exam")) {
            frm_data_kontrol f;
            pencereyiAc(&f);
            k.kutular.expect(basarili);
            tikla(&f, QStringLiteral("cmdDershaneyeAktar"));
        }
        const QVariantMap s = konuTaramaSatiri(numara);
        QCOMPARE(s.value(QStringLiteral("K_Dogru")).toDouble(), 12.0);
        QCOMPARE(s.value(QStringLiteral("K_Yanlis")).toDouble(), 5.0);
        QTEST(s.value(QStringLiteral("K_Net")).toDouble(), "net");
    }

    // A student missing from the linked records is listed with a note in the name column;
    // registered afterwards and exported from the list as it stands, the student is written
    // under the linked name, never under the note.
    void kayitsiz_numara_sonradan_kaydedilir_data()
    {
        QTest::addColumn<bool>("ktt");
        QTest::newRow("results") << false;
        QTest::newRow("topic scan") << true;
    }
    void kayitsiz_numara_sonradan_kaydedilir()
    {
        QFETCH(bool, ktt);
        OptikTestKoku k;
        konuTaramaSinavi(k, 3);
        if (!ktt)
            ayarYaz(ctx().VeriYolu + QStringLiteral("\\KTT.ini"), QStringLiteral("ACIKLAMA"),
                      QString::number(ctx().AktifSinavNo), QStringLiteral("0"));
        const QString dosya = ctx().DersaneYolu + QStringLiteral("/dersane.mdb");
        bagli::BagliVeritabaniKurucu::ekle(dosya).vt->execute(QStringLiteral("delete from OgrenciGenel where ogr_numarasi=302"));
        frm_Newcevrim w;
        cevirVeDegerlendir(k, w);
        QCOMPARE(w.sprhatalar().maxRows(), 1);
        QCOMPARE(w.sprhatalar().cellText(1, 31), QStringLiteral("Bu numara kayıtlı değil."));
        bagli::BagliVeritabaniKurucu::ekle(dosya).vt->execute(
            QStringLiteral("insert into OgrenciGenel (ogr_numarasi, ogr_ad, ogr_soyad, ogr_sinav_cinsi) values (302, ?, ?, ?)"),
            {QStringLiteral("Veli Ahmet"), QStringLiteral("Can"), cinsi});
        tikla(&w, QStringLiteral("Command15"));
        const QString tablo = ktt ? QStringLiteral("KonuTarama") : QStringLiteral("Notlar");
        const QString numaraAlani = ktt ? QStringLiteral("K_Ogr_no") : QStringLiteral("N_Ogr_Numarasi");
        const QString on = ktt ? QStringLiteral("K_") : QStringLiteral("N_");
        QVariantMap s;
        for (const QVariantMap& satir : bagli::BagliVeritabaniKurucu::oku(dosya, tablo, numaraAlani))
            if (satir.value(numaraAlani).toInt() == 302)
                s = satir;
        QCOMPARE(s.value(on + QStringLiteral("Ogr_Ad")).toString(), QStringLiteral("VELİ AHMET"));
        QCOMPARE(s.value(on + QStringLiteral("Ogr_Soyad")).toString(), QStringLiteral("CAN"));
    }

    // The stored exam's class is cut to six characters before it is trimmed: a leading blank
    // takes one of the six.
    void notlar_sinifi_kesilip_kirpilir()
    {
        AktarimKoku k;
        k.dersane().notlar();
        k.ogrenci(4, QStringLiteral("Can Öz"), QStringLiteral(" 8A-FEN-A"));
        frm_data_kontrol f;
        pencereyiAc(&f);
        k.kutular.expect(basarili);
        tikla(&f, QStringLiteral("cmdDershaneyeAktar"));
        QCOMPARE(k.notlar().value(0).value(QStringLiteral("N_sinif")).toString(), QStringLiteral("8A-FE"));
    }
};

QTEST_MAIN(tst_DersaneAktarimPencereleri)
#include "tst_dersaneaktarimpencereleri.moc"
