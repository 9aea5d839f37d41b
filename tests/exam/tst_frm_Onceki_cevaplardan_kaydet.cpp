#include "KeyImportFixture.h"

#include "exam/frm_Onceki_cevaplardan_kaydet.h"
#include "platform/grid/GridTable.h"
#include "support/IzgaraFaresi.h"
#include "support/OkunamazDosya.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

const QString basari = QStringLiteral("Cevap anahtarı aktarımı başarıyla tamamlanmıştır.");

} // namespace

class tst_frm_Onceki_cevaplardan_kaydet : public QObject {
    Q_OBJECT

    // Exams 2025/3, 2025/1, 2025/4 and 2026/2 beside the working exam 2026/1; 2025/3 has the
    // working exam's question counts and a key of three Türkçe questions.
    static QString katalog(const KeyImportFixture& f)
    {
        auto& c = ctx();
        c.SinavDersleriniBosalt();
        c.Yillar = {QString(), QStringLiteral("2025"), QStringLiteral("2026")};
        c.SinavKatalogu = {YilSinavlari{},
                           {QStringLiteral("2025"),
                            {SinavKaydi{}, {3, QStringLiteral("01.10.2025"), QStringLiteral("Ekim"), {}},
                             {1, QStringLiteral("01.11.2025"), QStringLiteral("Bir"), {}}, {4, QString(), QStringLiteral("Dört"), {}}}},
                           {QStringLiteral("2026"),
                            {SinavKaydi{}, {1, QString(), QStringLiteral("Bu"), {}}, {2, QString(), QStringLiteral("İki"), {}}}}};
        const QString eski = f.kok.sinavOlustur(QStringLiteral("2025"), 3);
        CoreTestRoot::sql(eski, QStringLiteral("delete from SoruSayilari"));
        for (int kod = 1; kod <= 10; ++kod)
            CoreTestRoot::sql(eski, QStringLiteral("insert into SoruSayilari values (?, 'D', ?, 0)"),
                              {kod, kod == 1 ? 3 : kod == 2 ? 2 : 0});
        for (int q = 1; q <= 3; ++q)
            CoreTestRoot::sql(eski, QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_secsoruno, k_kitap_A, "
                                                   "k_kitap_B, k_cevap_A, k_cevap_B, k_konukod, k_konu, k_KazanimGuid) "
                                                   "values (1, 1, ?, ?, ?, ?, 'E', 'D', 'K1', ' Eski konu ', 'guid')"),
                              {q, q, q, 4 - q});
        return eski;
    }
    // Chooses the year item and the exam row, then presses "Akta&r".
    static void aktar(frm_Onceki_cevaplardan_kaydet& w, int yil, int satir, bool konusuz = false)
    {
        secenekSec(kontrol<QComboBox>(&w, QStringLiteral("cmbYil")), yil);
        hucreyeGel(kontrol<GridView>(&w, QStringLiteral("SprSinavlar")), satir, 1);
        isaretiAyarla(kontrol<QCheckBox>(&w, QStringLiteral("chkKonuAktarma")), konusuz);
        tikla(&w, QStringLiteral("cmdaktar"));
    }
    static QVariantList anahtar(const KeyImportFixture& f)
    {
        return f.sutun(QStringLiteral("select k_derskodu || '/' || k_orjsoruno || ':' || ifnull(k_kitap_B, '') || k_cevap_A || ifnull(k_cevap_B, '') || "
                                      "ifnull(k_kitap_C, 'N') || '|' || ifnull(k_konu, '') || '|' || ifnull(k_KazanimGuid, '') "
                                      "from Kitap order by k_derskodu, k_orjsoruno"));
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    void listeler()
    {
        KeyImportFixture f;
        katalog(f);
        frm_Onceki_cevaplardan_kaydet w;
        auto* yil = kontrol<QComboBox>(&w, QStringLiteral("cmbYil"));
        QCOMPARE(yil->currentText(), QStringLiteral("2026-2027"));
        QCOMPARE(w.sinavlar().maxRows(), 1);
        QCOMPARE(w.sinavlar().cellText(1, 3), QStringLiteral("İki"));
        secenekSec(yil, 0);
        // The exam numbered like the working one is left out in every year; the rest follow on.
        QCOMPARE(w.sinavlar().maxRows(), 2);
        QCOMPARE(w.sinavlar().cellText(1, 1) + w.sinavlar().cellText(2, 1), QStringLiteral("34"));
        QVERIFY(!w.XOnay);
    }

    void kopya()
    {
        KeyImportFixture f;
        katalog(f);
        f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_cevap_A, k_konu, k_KazanimGuid) "
                             "values (1, 1, 2, 'A', 'Benim', 'g2'), (2, 1, 1, 'B', 'Mat', 'g3')"));
        {
            frm_Onceki_cevaplardan_kaydet w;
            f.kutular.expect(f.kutu(basari));
            aktar(w, 0, 1, true);
            QVERIFY(w.XOnay);
            QVERIFY(!w.isVisible());
        }
        // Existing rows keep their topic and outcome link; an added row has none; Null stays Null.
        const QVariantList beklenen{"1/1:3EDN||", "1/2:2EDN|Benim|g2", "1/3:1EDN||", "2/1:BN|Mat|g3"};
        QCOMPARE(anahtar(f), beklenen);
        QVERIFY(!ctx().SinavDbAcik);
        // The same copy again changes nothing.
        frm_Onceki_cevaplardan_kaydet w;
        f.kutular.expect(f.kutu(basari));
        aktar(w, 0, 1, true);
        QCOMPARE(anahtar(f), beklenen);
    }

    void konularla_kopya()
    {
        KeyImportFixture f;
        katalog(f);
        frm_Onceki_cevaplardan_kaydet w;
        f.kutular.expect(f.kutu(basari));
        aktar(w, 0, 1);
        QCOMPARE(anahtar(f).value(0), QVariant(QStringLiteral("1/1:3EDN|Eski konu|")));
    }

    void soru_sayisi_denetimi_data()
    {
        QTest::addColumn<QList<int>>("sayilar");   // the chosen exam's course rows, in code order
        QTest::addColumn<QString>("sonuc");
        QTest::newRow("eksik satırlar uyar") << QList<int>{3, 2} << "kopya";
        QTest::newRow("farklı sayı") << QList<int>{3, 4} << "fark";
        QTest::newRow("GENEL ile sıfır uyar") << QList<int>{3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0} << "kopya";
        QTest::newRow("GENEL ile sayı uymaz") << QList<int>{3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 5} << "fark";
        QTest::newRow("listeden fazla satır") << QList<int>{3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << "hata";
        QTest::newRow("boş sayı fark sayılmaz") << QList<int>{3, -1} << "kopya";
    }
    void soru_sayisi_denetimi()
    {
        QFETCH(QList<int>, sayilar);
        QFETCH(QString, sonuc);
        KeyImportFixture f;
        const QString eski = katalog(f);
        CoreTestRoot::sql(eski, QStringLiteral("delete from SoruSayilari"));
        for (int i = 0; i < sayilar.size(); ++i)
            CoreTestRoot::sql(eski, QStringLiteral("insert into SoruSayilari values (?, 'D', ?, 0)"),
                              {i + 1, sayilar[i] < 0 ? QVariant() : QVariant(sayilar[i])});
        frm_Onceki_cevaplardan_kaydet w;
        if (sonuc == QLatin1String("kopya"))
            f.kutular.expect(f.kutu(basari));
        else if (sonuc == QLatin1String("fark"))
            f.kutular.expect({.textContains = QStringLiteral("soru sayıları birbiri ile uyuşmuyor.\r\nAktarım işlemi yapılmayacaktır."),
                              .title = QStringLiteral("Dikkat"), .icon = Icon::Exclamation});
        else
            f.kutular.expect(genelHata(QStringLiteral("CevapKaydet")));
        aktar(w, 0, 1);
        QCOMPARE(w.XOnay, sonuc == QLatin1String("kopya"));
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap")).toInt(), sonuc == QLatin1String("kopya") ? 3 : 0);
        QVERIFY(!w.isVisible());
    }

    // An exam database that is there but cannot be read is not passed over as a missing one,
    // and its failure is told in Turkish with the file; the working key stays.
    void okunamayan_sinav_dosyasi_data()
    {
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<QString>("neden");
        QTest::newRow("okuma izni yok") << QByteArray() << "dosya okunamadı";
        QTest::newRow("sıfır bayt") << QByteArray("") << "dosya bir veritabanı değil ya da bozuk";
        QTest::newRow("veritabanı değil") << QByteArray(4096, 'x') << "dosya bir veritabanı değil ya da bozuk";
    }
    void okunamayan_sinav_dosyasi()
    {
        QFETCH(QByteArray, icerik);
        QFETCH(QString, neden);
        KeyImportFixture f;
        katalog(f);
        f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_cevap_A) values (1, 4, 1, 'A')"));
        QDir().mkpath(f.kok.yol(QStringLiteral("Data/2025/4")));
        const QString dosya = f.kok.yol(QStringLiteral("Data/2025/4/sinav.mdb"));
        if (icerik.isNull()) {
            if (!okunamazDosyaYap(dosya))
                QSKIP("no way to make an unreadable file here");
        } else {
            QFile yeni(dosya);
            QVERIFY(yeni.open(QIODevice::WriteOnly));
            yeni.write(icerik);
        }
        const QByteArray once = icerik.isNull() ? QByteArray() : icerik;
        ExpectedBox b = genelHata(QStringLiteral("CevapKaydet"));
        QString metin = QStringLiteral("Seçilen sınavın veritabanı okunamadı (%1): %2").arg(QDir::toNativeSeparators(dosya), neden);
        // A file that cannot be read or is no database is a cause the user can mend: told in words,
        // by its place.
        if (icerik.isNull()) {
            b = {.textContains = QString(), .title = QStringLiteral("Dikkat")};
            metin = QStringLiteral("\"%1\" veritabanı okunamadı ya da yazılamadı: dosyaya ya da klasörüne erişilemiyor")
                        .arg(QDir::toNativeSeparators(dosya));
        } else {
            b = {.textContains = QString(), .title = QStringLiteral("Dikkat")};
            metin = QStringLiteral("\"%1\" veritabanı bir veritabanı değil ya da bozuk. Hiçbir değişiklik kaydedilmedi.")
                        .arg(QDir::toNativeSeparators(dosya));
        }
        b.whileShown = [metin](const BoxRequest& r) { QVERIFY2(r.text.contains(metin), qPrintable(r.text)); };
        f.kutular.expect(b);
        frm_Onceki_cevaplardan_kaydet w;
        aktar(w, 0, 2);
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QVERIFY(!w.XOnay);
        QCOMPARE(f.sutun(QStringLiteral("select k_cevap_A from Kitap")), QVariantList{"A"});
        if (!icerik.isNull()) {
            QFile okunan(dosya);
            QVERIFY(okunan.open(QIODevice::ReadOnly));
            QCOMPARE(okunan.readAll(), once);
        }
    }

    void kopyalanmayanlar_data()
    {
        QTest::addColumn<bool>("yetki");
        QTest::addColumn<int>("satir");
        QTest::newRow("yazma yetkisi yok") << false << 1;
        QTest::newRow("dosyası olmayan sınav") << true << 2;
    }
    void kopyalanmayanlar()
    {
        QFETCH(bool, yetki);
        QFETCH(int, satir);
        KeyImportFixture f;
        katalog(f);
        ctx().YazmaYetkisi = yetki;
        if (!yetki)
            f.kutular.expect(f.kutu(QStringLiteral("Programa kaydetme yetkiniz yok.")));
        frm_Onceki_cevaplardan_kaydet w;
        aktar(w, 0, satir);
        QVERIFY(!w.XOnay);
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap")).toInt(), 0);
    }
};

QTEST_MAIN(tst_frm_Onceki_cevaplardan_kaydet)
#include "tst_frm_Onceki_cevaplardan_kaydet.moc"
