// The stored exam into the linked course-management program: the Notlar and KonuTarama rows,
// what a second run keeps, the DKS score, and the boxes of a missing database or field.

#include "linked/DersaneyeSinavAktar.h"

#include "AktarimKoku.h"

#include "core/window/Pointer.h"
#include "platform/fs/DiskSteps.h"

#include <QDate>

namespace {

const ExpectedBox basarili{.textContains = QStringLiteral("Dershaneye sınav aktarım işlemi başarıyla tamamlanmıştır."),
                           .title = QStringLiteral("Dikkat"), .icon = Icon::Information};

} // namespace

class tst_DersaneyeSinavAktar : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted"))); }

    void notlar()
    {
        AktarimKoku k;
        k.dersane().notlar({{{"N_Ogr_Numarasi", 12}, {"N_Ogr_SinavNo", 5}, {"Notu", "elle"}, {"DKS_Puan", "9"},
                             {"dersane_sira", 4}}});
        k.ogrenci(12, QStringLiteral("Ayşe Nur Çelik"), QStringLiteral("10FEN-A "),
                  {{"tur_d", 10}, {"tur_y", 2}, {"mat_d", 7}, {"DinKulturu_Y", 1}, {"kitapcinsi", "b"},
                   {"Toplampuan", 312.25}, {"cev_der_top", 3}, {"cev_sin_top", 1}},
                  QStringLiteral("ABCD"));
        // One booklet wherever it is stored.
        k.sql(QStringLiteral("update OgrenciCevaplari set ogr_kitap = 'b' where ogr_numara = 12"));
        // Null counts read as 0; a row without a number writes nothing; a name without a blank;
        // a student registered without a sheet has no result to send.
        k.ogrenci(7, QStringLiteral("Tek"), QString(), {}, QString());
        k.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap) values (7, '')"));
        k.ogrenci(9, QStringLiteral("Gelmeyen Öğrenci"), QStringLiteral("8"), {{"Toplampuan", 191}, {"cev_der_top", 1}}, QString());
        k.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogradsoyad) values (1, 'Numarasız')"));
        for (int tur = 0; tur < 2; ++tur) {
            k.kutular.expect(basarili);
            DersaneyeSinavAktar();
        }
        QVERIFY(!ctx().SinavDbAcik);
        QCOMPARE(k.sinavBilgisi(), ctx().VeriYolu + QStringLiteral("\\data\\2026"));
        const auto satirlar = k.notlar();
        QCOMPARE(satirlar.size(), 2);
        const QVariantMap& tek = satirlar[0];
        QCOMPARE(tek.value("N_Ogr_Numarasi").toInt(), 7);
        QCOMPARE(tek.value("N_Ogr_Ad").toString(), QString());
        QCOMPARE(tek.value("N_Ogr_Soyad").toString(), QString());
        QCOMPARE(tek.value("ders1_D").toDouble(), 0.0);
        QCOMPARE(tek.value("ogr_cevaplar").toString(), QString());
        const QVariantMap& s = satirlar[1];
        QCOMPARE(s.value("N_Ogr_Ad").toString(), QStringLiteral("Ayşe Nur"));
        QCOMPARE(s.value("N_Ogr_Soyad").toString(), QStringLiteral("Çelik"));
        QCOMPARE(s.value("N_Ogr_SinavNo").toInt(), 5);
        QCOMPARE(s.value("Aciklama").toString(), QStringLiteral("Deneme 1"));
        QCOMPARE(s.value("N_sinif").toString(), QStringLiteral("10FEN-"));
        QCOMPARE(s.value("N_Ogr_Sinav_cinsi").toString(), QStringLiteral("ANADOLU ve FEN LİSESİ"));
        QCOMPARE(s.value("ders1_D").toDouble(), 10.0);
        QCOMPARE(s.value("ders1_Y").toDouble(), 2.0);
        QCOMPARE(s.value("ders2_D").toDouble(), 7.0);
        QCOMPARE(s.value("ders6_Y").toDouble(), 1.0);
        QCOMPARE(s.value("ogr_kitapcik").toString(), QStringLiteral("b"));
        // The string as stored: its four answers, then the blanks of the exam's other 86 questions.
        QCOMPARE(s.value("ogr_cevaplar").toString(), QStringLiteral("ABCD").leftJustified(90));
        QCOMPARE(s.value("N_Ogr_Toplam").toDouble(), 312.25);
        QCOMPARE(s.value("cev_der_top").toDouble(), 3.0);
        QCOMPARE(s.value("cev_sin_top").toDouble(), 1.0);
        QCOMPARE(s.value("N_Ogr_Fen").toDouble(), 0.0);
        QCOMPARE(s.value("N_sinav_tarihi").toDate(), QDate(2026, 10, 1));
        // Fields this route does not write keep what the linked program stored.
        QCOMPARE(s.value("Notu").toString(), QStringLiteral("elle"));
        QCOMPARE(s.value("DKS_Puan").toString(), QStringLiteral("9"));
        QCOMPARE(s.value("dersane_sira").toDouble(), 4.0);
    }

    // The run stopped after each of its steps on the disk (the watcher leaves the run there, as a
    // kill would, with the rows' transaction as it stands): the linked program never holds the
    // exam's rows without the pointer to their folder.
    void stoppedAfterEveryStep_data()
    {
        QTest::addColumn<QString>("adim");
        QTest::addColumn<bool>("satirlarVar");
        QTest::newRow("pointer written") << QStringLiteral("linked transfer: pointer written") << false;
        QTest::newRow("rows committed") << QStringLiteral("linked transfer: committed") << true;
        QTest::newRow("not stopped") << QString() << true;
    }
    void stoppedAfterEveryStep()
    {
        QFETCH(QString, adim);
        QFETCH(bool, satirlarVar);
        struct Durdu {};
        AktarimKoku k;
        k.dersane().notlar();
        k.ogrenci(12, QStringLiteral("Ayşe Nur Çelik"), QStringLiteral("10FEN-A "));
        DiskSteps::setWatcher([adim](const QString& a) {
            if (a == adim)
                throw Durdu{};
        });
        if (adim.isEmpty())
            k.kutular.expect(basarili);
        try {
            DersaneyeSinavAktar();
        } catch (const Durdu&) {
        }
        DiskSteps::setWatcher({});
        ImlecNormal();
        QCOMPARE(!k.notlar().isEmpty(), satirlarVar);
        if (satirlarVar)
            QCOMPARE(k.sinavBilgisi(), ctx().VeriYolu + QStringLiteral("\\data\\2026"));
    }

    void dks_data()
    {
        QTest::addColumn<bool>("soruVar");
        QTest::addColumn<QString>("puan");
        // T = 80 questions in the first nine courses of the template; 40 rights.
        QTest::newRow("yüzde") << true << QStringLiteral("50,00");
        // Without questions there is no percentage: the stored score stays.
        QTest::newRow("soru yok") << false << QStringLiteral("eski");
    }

    void dks()
    {
        QFETCH(bool, soruVar);
        AktarimKoku k;
        ctx().SinavSekli = 2;
        if (!soruVar)
            k.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi=0 where Sr_DersKodu<10"));
        k.dersane().notlar({{{"N_Ogr_Numarasi", 3}, {"N_Ogr_SinavNo", 5}, {"DKS_Puan", "eski"}}});
        k.ogrenci(3, QStringLiteral("Ali Kaya"), QStringLiteral("8"),
                  {{"tur_d", 10}, {"mat_d", 8}, {"fen_d", 10}, {"sos_d", 8}, {"dil_d", 4}, {"DinKulturu_d", 9}});
        k.kutular.expect(basarili);
        DersaneyeSinavAktar();
        const QVariantMap s = k.notlar().value(0);
        QCOMPARE(s.value("DKS_Sinav").toString(), QStringLiteral("E"));
        QTEST(s.value("DKS_Puan").toString(), "puan");
    }

    void konu_tarama()
    {
        AktarimKoku k;
        k.ktt(QStringLiteral("01"));
        k.dersane().notlar().konuTarama({{{"K_SinavNo", 5}, {"K_Ogr_no", 4}, {"K_DersAdi", "TÜRKÇE"}, {"Notu", "elle"}}});
        k.ogrenci(4, QStringLiteral("Can Öz"), QStringLiteral("10FEN-A"),
                  {{"tur_d", 12}, {"tur_y", 5}, {"KTTPuan", 56.25}, {"cev_der_top", 2}, {"cev_sin_top", 1},
                   {"cev_sube_top", 3}});
        k.kutular.expect(basarili);
        DersaneyeSinavAktar();
        QVERIFY(k.notlar().isEmpty());
        const auto satirlar = k.konuTarama();
        QCOMPARE(satirlar.size(), 1);
        const QVariantMap& s = satirlar[0];
        QCOMPARE(s.value("K_Ogr_Ad").toString(), QStringLiteral("Can"));
        QCOMPARE(s.value("K_Ogr_sinif").toString(), QStringLiteral("10FEN-A"));
        QCOMPARE(s.value("K_SoruSayisi").toDouble(), 20.0);
        QCOMPARE(s.value("K_Dogru").toDouble(), 12.0);
        QCOMPARE(s.value("K_Yanlis").toDouble(), 5.0);
        QCOMPARE(s.value("K_Bos").toDouble(), 3.0);
        // Four wrong answers cancel a right one, whatever the exam's own divisor (3) is.
        QCOMPARE(s.value("K_Net").toDouble(), 10.75);
        QCOMPARE(s.value("K_Basari").toDouble(), 56.25);
        QCOMPARE(s.value("K_Tarih").toDate(), QDate(2026, 10, 1));
        QCOMPARE(s.value("K_KonuAdi").toString(), QStringLiteral("Deneme 1"));
        QCOMPARE(s.value("K_Dershane_sira").toDouble(), 2.0);
        QCOMPARE(s.value("K_Sinif_sira").toDouble(), 1.0);
        QCOMPARE(s.value("K_Sube_sira").toDouble(), 3.0);
        QCOMPARE(s.value("Notu").toString(), QStringLiteral("elle"));
    }

    // The course comes from the working exam, whatever an earlier evaluation left behind: right
    // after start-up nothing is left, after another exam's scoring its course is.
    void konu_tarama_dersi_calisilan_sinavdan_data()
    {
        QTest::addColumn<QString>("kalanDers");
        QTest::addColumn<QString>("kalanOnEk");
        QTest::newRow("after start-up") << QString() << QString();
        QTest::newRow("after another exam") << QStringLiteral("MATEMATİK") << QStringLiteral("mat_");
    }
    void konu_tarama_dersi_calisilan_sinavdan()
    {
        QFETCH(QString, kalanDers);
        QFETCH(QString, kalanOnEk);
        AktarimKoku k;
        k.ktt();
        puanlama().AktifDersAdi = kalanDers;
        puanlama().AktifDersOnEki = kalanOnEk;
        k.dersane().notlar().konuTarama();
        k.ogrenci(4, QStringLiteral("Can Öz"), QStringLiteral("10FEN-A"), {{"tur_d", 12}, {"tur_y", 5}, {"mat_d", 3}});
        k.kutular.expect(basarili);
        DersaneyeSinavAktar();
        const auto satirlar = k.konuTarama();
        QCOMPARE(satirlar.size(), 1);
        QCOMPARE(satirlar[0].value("K_DersAdi").toString(), QStringLiteral("TÜRKÇE"));
        QCOMPARE(satirlar[0].value("K_Dogru").toDouble(), 12.0);
        QCOMPARE(satirlar[0].value("K_Yanlis").toDouble(), 5.0);
        QCOMPARE(satirlar[0].value("K_SoruSayisi").toDouble(), 20.0);
    }

    // A topic-scan exam without a course that has questions: nothing is written and no success
    // is reported.
    void konu_tarama_derssiz_sinav_aktarilmaz()
    {
        AktarimKoku k;
        k.ktt();
        k.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi=0"));
        k.dersane().notlar().konuTarama();
        k.ogrenci(4, QStringLiteral("Can Öz"), QStringLiteral("8"), {{"tur_d", 12}});
        k.kutular.expect({.textContains = QStringLiteral("konu tarama sonuçları aktarılamadı."), .title = QStringLiteral("Dikkat"),
                          .icon = Icon::Exclamation});
        DersaneyeSinavAktar();
        QVERIFY(k.konuTarama().isEmpty());
        QVERIFY(k.notlar().isEmpty());
    }

    void dosya_yok()
    {
        AktarimKoku k;
        k.ogrenci(4, QStringLiteral("Can Öz"), QStringLiteral("8"));
        k.dosyaYok();
        DersaneyeSinavAktar();
        QCOMPARE(k.sinavBilgisi(), QString());
    }

    // A field the linked table lacks: a newer one gets the route's own two lines; one the linked
    // program has always kept (a score, the total) makes the file damaged, told by its path.
    // Either way nothing is stored, Sinavbilgi.ini is untouched and the file keeps every byte (its
    // journal is not turned to WAL).
    void eksik_alan_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<bool>("bozuk");
        QTest::newRow("a newer column") << QStringLiteral("ogr_cevaplar") << false;
        QTest::newRow("the total") << QStringLiteral("N_Ogr_Toplam") << true;
        QTest::newRow("a score") << QStringLiteral("ders1_D") << true;
    }
    void eksik_alan()
    {
        QFETCH(QString, alan);
        QFETCH(bool, bozuk);
        AktarimKoku k;
        k.dersane().notlar({}, {alan});
        k.ogrenci(4, QStringLiteral("Can Öz"), QStringLiteral("8"));
        if (bozuk)
            k.kutular.expect({.textContains = QStringLiteral("Dezizudo programının veritabanı bir veritabanı değil ya da bozuk. Sınav sonuçları kaydedilmedi."),
                              .title = QStringLiteral("Dikkat")});
        else
            k.kutular.expect({.textContains = QStringLiteral("Sınav aktarımı yapılamıyor.\r\nDezizudo Programı Kayıt Bölümünden "
                                                             "öğrenci sınıf bilgilerini kontrol ediniz."),
                              .title = QStringLiteral("Dikkat!"), .icon = Icon::Critical});
        const auto bayt = [&k] {
            QFile f(k.dosya());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray once = bayt();
        DersaneyeSinavAktar();
        if (bozuk) {
            QCOMPARE(bayt(), once);
            for (const char* ek : {"-wal", "-shm", "-journal"})
                QVERIFY(!QFile::exists(k.dosya() + QLatin1String(ek)));
            QVERIFY(k.kutular.boxes().last().text.contains(QDir::toNativeSeparators(QFileInfo(k.dosya()).absoluteFilePath())));
        }
        QVERIFY(k.notlar().isEmpty());
        QCOMPARE(k.sinavBilgisi(), QString());
    }
};

QTEST_MAIN(tst_DersaneyeSinavAktar)
#include "tst_dersaneyesinavaktar.moc"
