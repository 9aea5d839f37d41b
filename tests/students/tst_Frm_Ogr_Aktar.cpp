// Pre-registration from the linked programs: what the source list shows of each program, the
// marks, the move into the target list and what the save and the deletion leave in cevrim.

#include "students/Frm_Ogr_Aktar.h"

#include "core/Databases.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "students/OgrenciKoku.h"
#include "students/PencereAcilisi.h"
#include "support/BagliProgramKurucu.h"
#include "support/SifreliKayitlar.h"
#include "support/PencereTestleri.h"
#include "support/OkunamazDosya.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

Q_DECLARE_METATYPE(Answer)

namespace {

// The exam with its linked programs: `programlar` rows of name, selection and file.
struct AktarmaKoku : OgrenciKoku {
    QString dersane, okul;

    AktarmaKoku()
    {
        const QString cinsi = QStringLiteral("ANADOLU ve FEN LİSESİ");
        dersane = bagli::BagliVeritabaniKurucu(kok.yol(QStringLiteral("dershane")), QStringLiteral("DERSANE.MDB"))
                      .ogrenciGenel({
                          {{"ogr_numarasi", 12}, {"ogr_ad", "Ali"}, {"ogr_soyad", "Kaya"}, {"ogr_sinif", "8A"},
                           {"ogr_program_turu", "LGS"}, {"ogr_kayit_silindi", "HAYIR"}, {"Ogr_CepTelefon", "0532"},
                           {"Ogr_Veli_CepTelefon", "0533"}, {"Ogr_Tc_KimlikNo", "111"}, {"Ogr_Veli_Email", "v@a"}},
                          {{"ogr_numarasi", 11}, {"ogr_ad", "Su"}, {"ogr_soyad", "Ak"}, {"ogr_sinif", "8B"},
                           {"ogr_program_turu", "LGS"}, {"ogr_kayit_silindi", "EVET"}},
                          {{"ogr_numarasi", 30}, {"ogr_ad", "Can"}, {"ogr_soyad", "Öz"}, {"ogr_sinif", "11"},
                           {"ogr_program_turu", "YKS"}, {"ogr_kayit_silindi", "HAYIR"}, {"ogr_sinav_cinsi", cinsi}},
                      })
                      .dosya;
        okul = bagli::BagliVeritabaniKurucu(kok.yol(QStringLiteral("okul")), QStringLiteral("OGRENCI.MDB"))
                   .ogrenciMain({
                       {{"Ogr_Numarasi", "7"}, {"Ogr_Adi", "Ece"}, {"Ogr_Soyadi", "Tan"}, {"Ogr_Sinif", "5A"},
                        {"Ogr_VeliTuru", "1"}, {"Ogr_Anne_EMail", "anne@x"}, {"Ogr_Baba_EMail", "baba@x"},
                        {"Ogr_Veli_EMail", "veli@x"}, {"Ogr_MernisNo", "222"}},
                       {{"Ogr_Numarasi", "A9"}, {"Ogr_Adi", "Efe"}, {"Ogr_Soyadi", "Er"}, {"Ogr_Sinif", "5A"},
                        {"Ogr_VeliTuru", "2"}, {"Ogr_Baba_EMail", "baba@y"}},
                       {{"Ogr_Numarasi", "8"}, {"Ogr_Adi", "Naz"}, {"Ogr_Soyadi", "Gül"}, {"Ogr_Sinif", "6B"},
                        {"Ogr_VeliTuru", "7"}, {"Ogr_Veli_EMail", "veli@z"}},
                   })
                   .dosya;
    }

    void program(const QString& ad, const QString& secim, const QString& yol) const
    {
        sql(QStringLiteral("insert into programlar (program, secim, programyol) values (?, ?, ?)"), {ad, secim, yol});
    }
};

QStringList sutun(const GridTable& g, int c)
{
    QStringList s;
    for (int r = 1; r <= g.maxRows(); ++r)
        s << g.cellText(r, c);
    return s;
}

QPoint hucre(GridView* v, int r, int c)
{
    return v->visualRect(v->model()->index(r - 1, c - 1)).center();
}

QByteArray baytlar(const QString& dosya)
{
    QFile f(dosya);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("okunamadı");
}

// The file as the linked program keeps it: a rollback journal, not WAL (header bytes 18-19 are
// 1 and 1).
void gunlukluYap(const QString& dosya)
{
    auto vt = db::Database::open(dosya);
    vt->execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
    vt->close();
    QCOMPARE(baytlar(dosya).mid(18, 2), QByteArray("\x01\x01"));
}

// A Genel HATA report of the routine whose text holds `metin`.
ExpectedBox genelHataMetni(const QString& rutin, const QString& metin)
{
    ExpectedBox b = genelHata(rutin);
    b.whileShown = [metin](const BoxRequest& r) { QVERIFY2(r.text.contains(metin), qPrintable(r.text)); };
    return b;
}

} // namespace

class tst_Frm_Ogr_Aktar : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    // Each selected program adds its first group's students; the filter serves the last one.
    void ilk_yukleme()
    {
        AktarmaKoku k;
        k.program(QStringLiteral("1 Dershane"), QStringLiteral("1"), k.dersane);
        k.program(QStringLiteral("2 Okul"), QStringLiteral("1"), k.okul);
        k.program(QStringLiteral("3 Yok"), QStringLiteral("1"), k.kok.yol(QStringLiteral("yok/DERSANE.MDB")));
        k.program(QStringLiteral("4 Seçilmemiş"), QStringLiteral("0"), k.dersane);
        Frm_Ogr_Aktar f;
        QVERIFY(!ctx().SinavDbAcik);
        f.Form_Activate();
        // The deleted "Su Ak" stays out; the course-management program brings no e-mail; the
        // student program's first class 5A, numbers as stored, e-mail by guardian kind.
        QCOMPARE(sutun(f.sprgelen(), 2), (QStringList{"12", "7", "A9"}));
        QCOMPARE(sutun(f.sprgelen(), 1), (QStringList{"1", "1", "1"}));
        QCOMPARE(sutun(f.sprgelen(), 3), (QStringList{"Ali", "Ece", "Efe"}));
        QCOMPARE(sutun(f.sprgelen(), 5), (QStringList{"8A", "5A", "5A"}));
        QCOMPARE(sutun(f.sprgelen(), 15), (QStringList{"111", "222", ""}));
        QCOMPARE(sutun(f.sprgelen(), 16), (QStringList{"", "anne@x", "baba@y"}));
        QCOMPARE(f.sprgelen().cellText(1, 13), QStringLiteral("0532"));
        QCOMPARE(f.BagliProgramTuru, quint8(2));
        QCOMPARE(f.BagliProgramYolu, k.okul);
        QCOMPARE(sutun(f.vaSpread2(), 2), (QStringList{"5A", "6B"}));
        QCOMPARE(f.vaSpread1().maxRows(), 0);
        QVERIFY(kontrol<QGroupBox>(&f, QStringLiteral("frmdersane"))->isHidden());
        QVERIFY(!kontrol<QGroupBox>(&f, QStringLiteral("frmsinif"))->isHidden());
        QCOMPARE(kontrol<QLabel>(&f, QStringLiteral("Label4"))->text(), QStringLiteral(" Seçili Öğrenci Sayısı: 3"));
        QCOMPARE(kontrol<QLabel>(&f, QStringLiteral("Label2"))->text(), QStringLiteral(" Kayıtlı Öğrenci Sayısı : 0"));
        QVERIFY(!ctx().SinavDbAcik);
    }

    void getir_data()
    {
        QTest::addColumn<bool>("dersane");
        QTest::addColumn<bool>("sinifOlarak");
        QTest::addColumn<QStringList>("numaralar");
        QTest::addColumn<QStringList>("siniflar");
        QTest::addColumn<QStringList>("epostalar");
        // Marked rows of the filter list, top to bottom; deleted records never appear.
        QTest::newRow("program türleri") << true << false << QStringList{"12", "30"} << QStringList{"8A", "11"}
                                         << QStringList{"v@a", ""};
        QTest::newRow("programlar sınıf olarak") << true << true << QStringList{"12", "30"}
                                                 << QStringList{"LGS", "YKS"} << QStringList{"v@a", ""};
        // A number that is not one shows as 0; any other guardian kind takes the guardian's e-mail.
        QTest::newRow("sınıflar") << false << false << QStringList{"7", "0", "8"} << QStringList{"5A", "5A", "6B"}
                                  << QStringList{"anne@x", "baba@y", "veli@z"};
    }

    void getir()
    {
        QFETCH(bool, dersane);
        QFETCH(bool, sinifOlarak);
        AktarmaKoku k;
        k.program(QStringLiteral("p"), QStringLiteral("1"), dersane ? k.dersane : k.okul);
        Frm_Ogr_Aktar f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        auto* filtre = kontrol<GridView>(&f, dersane ? QStringLiteral("vaSpread1") : QStringLiteral("vaSpread2"));
        QTest::mouseClick(filtre->viewport(), Qt::LeftButton, {}, hucre(filtre, 1, 1));
        QTest::mouseClick(filtre->viewport(), Qt::LeftButton, {}, hucre(filtre, 2, 1));
        if (sinifOlarak)
            isaretiAyarla(kontrol<QCheckBox>(&f, QStringLiteral("chkdersane")), true);
        tikla(&f, dersane ? QStringLiteral("Command4") : QStringLiteral("Command5"));
        QTEST(sutun(f.sprgelen(), 2), "numaralar");
        QTEST(sutun(f.sprgelen(), 5), "siniflar");
        QTEST(sutun(f.sprgelen(), 16), "epostalar");

        // No marked filter row: an empty list.
        QTest::mouseClick(filtre->viewport(), Qt::LeftButton, {}, hucre(filtre, 1, 1));
        QTest::mouseClick(filtre->viewport(), Qt::LeftButton, {}, hucre(filtre, 2, 1));
        tikla(&f, dersane ? QStringLiteral("Command4") : QStringLiteral("Command5"));
        QCOMPARE(f.sprgelen().maxRows(), 0);
        QCOMPARE(kontrol<QLabel>(&f, QStringLiteral("Label4"))->text(), QStringLiteral(" Seçili Öğrenci Sayısı: 0"));
    }

    // Marks by click and by the mark-all button; only marked rows move, each press anew.
    void isaretler_ve_aktar()
    {
        AktarmaKoku k;
        k.program(QStringLiteral("p"), QStringLiteral("1"), k.okul);
        Frm_Ogr_Aktar f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        auto* v = kontrol<GridView>(&f, QStringLiteral("sprgelen"));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, hucre(v, 1, 3));
        QCOMPARE(sutun(f.sprgelen(), 1), (QStringList{"0", "1"}));
        QCOMPARE(kontrol<QLabel>(&f, QStringLiteral("Label4"))->text(), QStringLiteral(" Seçili Öğrenci Sayısı: 1"));
        tikla(&f, QStringLiteral("cmdaktar"));
        tikla(&f, QStringLiteral("cmdaktar"));
        QCOMPARE(sutun(f.spryeni(), 1), QStringList{"A9"});
        QCOMPARE(f.spryeni().cellText(1, 17), QStringLiteral("baba@y"));

        auto* hepsi = kontrol<QPushButton>(&f, QStringLiteral("CMDISARET"));
        fareyleBas(hepsi);
        QCOMPARE(hepsi->text(), QStringLiteral("Tümü İş&aretli"));
        QCOMPARE(sutun(f.sprgelen(), 1), (QStringList{"0", "0"}));
        k.kutular.expect({.textContains = QStringLiteral("Lütfen Öğrenci İşaretleyip Aktar Butonuna Basınız"),
                          .title = QStringLiteral("Uyarı")});
        tikla(&f, QStringLiteral("cmdaktar"));
        QCOMPARE(f.spryeni().maxRows(), 0);
        fareyleBas(hepsi);
        QCOMPARE(sutun(f.sprgelen(), 1), (QStringList{"1", "1"}));
    }

    // New students are added, a registered one keeps its results; cut lengths, the mark, the branch.
    void kaydet()
    {
        AktarmaKoku k;
        k.ogrenci(12, QStringLiteral("Eski Ad"), QStringLiteral("8"),
                  {{"tur_d", 15}, {"Toplampuan", 300.5}, {"cev_Sube", "B"}, {"kitapcinsi", "B"}});
        const QString uzun(40, QLatin1Char('x'));
        Frm_Ogr_Aktar f;
        f.spryeni().setMaxRows(3);
        const QList<QStringList> satirlar{{"12", " Ali ", "Kaya", "8A-SAYISAL", "0532", "0533", "111", "v@a"},
                                          {"015", uzun, "Uzun", "9", "", "", "", ""},
                                          {"12", "Ali", "Kaya", "8A", "", "", "", "son@a"}};
        const QList<int> sutunlar{1, 2, 3, 4, 13, 14, 16, 17};
        for (int r = 0; r < satirlar.size(); ++r)
            for (int i = 0; i < sutunlar.size(); ++i)
                f.spryeni().setCellText(r + 1, sutunlar[i], satirlar[r][i]);
        k.kutular.expect({.textContains = QStringLiteral("Kayıt işlemi başarıyla tamamlandı."), .title = QStringLiteral("Dikkat")});
        tikla(&f, QStringLiteral("cmdkaydet"));
        QCOMPARE(k.deger(QStringLiteral("select count(*) from cevrim")).toInt(), 2);
        QCOMPARE(k.deger(QStringLiteral("select cev_ogradsoyad || '|' || cev_ogrsnf || '|' || cev_KLASIK || '|' || cev_Sube "
                                        "|| '|' || tur_d || '|' || Toplampuan || '|' || kitapcinsi || '|' || VeliEMail "
                                        "from cevrim where cev_ogrno=12"))
                     .toString(),
                 QStringLiteral("Ali Kaya|8A|#|B|15.0|300.5|B|son@a"));
        QCOMPARE(k.deger(QStringLiteral("select cev_ogradsoyad || '|' || cev_Sube || '|' || cev_sinavno from cevrim "
                                        "where cev_ogrno=15"))
                     .toString(),
                 uzun.left(30) + QStringLiteral("||1"));
        QCOMPARE(kontrol<QLabel>(&f, QStringLiteral("Label2"))->text(), QStringLiteral(" Kayıtlı Öğrenci Sayısı : 2"));
        QVERIFY(!ctx().SinavDbAcik);
    }

    // A number that is not one is the window's own refusal, naming it, before any student is
    // written; no success box.
    void kaydet_hatali_numara()
    {
        AktarmaKoku k;
        Frm_Ogr_Aktar f;
        f.spryeni().setMaxRows(2);
        f.spryeni().setCellText(1, 1, QStringLiteral("5"));
        f.spryeni().setCellText(2, 1, QStringLiteral("x5"));
        k.kutular.expect({.textContains = QStringLiteral("2. öğrenci (No x5,  ) kaydedilemedi: öğrenci numarası bir tam sayı "
                                                         "değil."),
                          .title = QStringLiteral("Dikkat"), .icon = Icon::Exclamation});
        tikla(&f, QStringLiteral("cmdkaydet"));
        QCOMPARE(k.deger(QStringLiteral("select count(*) from cevrim")).toInt(), 0);
        QVERIFY(kontrol<QPushButton>(&f, QStringLiteral("Command1"))->isEnabled());
        QVERIFY(kontrol<QPushButton>(&f, QStringLiteral("cmdkaydet"))->isEnabled());
    }

    // A student number is read as every typed whole number is: a dot that groups three digits is
    // a thousands separator, so "1.000" is student 1000, never student 1. One with a fraction, or
    // past the numbers the exam keeps, is refused in the window's own box with the row and the
    // field named, and nothing is written.
    void kaydet_tam_olmayan_numara_data()
    {
        QTest::addColumn<QString>("numara");
        QTest::addColumn<QString>("neden");   // empty: stored as `kayitli`
        QTest::addColumn<int>("kayitli");
        QTest::newRow("one thousand") << QStringLiteral("1.000") << QString() << 1000;
        QTest::newRow("ten thousand") << QStringLiteral("10.000") << QString() << 10000;
        QTest::newRow("millions") << QStringLiteral("1.234.567") << QString() << 1234567;
        QTest::newRow("decimal comma") << QStringLiteral("1,5") << QStringLiteral("bir tam sayı değil") << 0;
        QTest::newRow("decimal dot") << QStringLiteral("2.5") << QStringLiteral("bir tam sayı değil") << 0;
        QTest::newRow("past the range") << QStringLiteral("2147483648") << QStringLiteral("1 ile 2147483647 arasında olmalıdır")
                                        << 0;
    }
    void kaydet_tam_olmayan_numara()
    {
        QFETCH(QString, numara);
        QFETCH(QString, neden);
        QFETCH(int, kayitli);
        AktarmaKoku k;
        k.ogrenci(1, QStringLiteral("Gerçek Bir"), QStringLiteral("8A"));
        const QString okul = bagli::BagliVeritabaniKurucu(k.kok.yol(QStringLiteral("okul2")), QStringLiteral("OGRENCI.MDB"))
                                 .ogrenciMain({{{"Ogr_Numarasi", numara}, {"Ogr_Adi", "Ece"}, {"Ogr_Soyadi", "Tan"},
                                                {"Ogr_Sinif", "5A"}}})
                                 .dosya;
        k.program(QStringLiteral("p"), QStringLiteral("1"), okul);
        Frm_Ogr_Aktar f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(sutun(f.sprgelen(), 2), QStringList{numara});
        tikla(&f, QStringLiteral("cmdaktar"));
        QCOMPARE(sutun(f.spryeni(), 1), QStringList{numara});
        if (neden.isEmpty())
            k.kutular.expect({.textContains = QStringLiteral("Kayıt işlemi başarıyla tamamlandı."), .title = QStringLiteral("Dikkat")});
        else
            k.kutular.expect({.textContains = QStringLiteral("1. öğrenci (No %1, Ece Tan) kaydedilemedi: öğrenci numarası %2.")
                                                  .arg(numara, neden),
                              .title = QStringLiteral("Dikkat"), .icon = Icon::Exclamation});
        tikla(&f, QStringLiteral("cmdkaydet"));
        k.dogrula();
        QCOMPARE(k.deger(QStringLiteral("select group_concat(cev_ogrno || ' ' || cev_ogradsoyad || ' ' || "
                                        "ifnull(cev_KLASIK, ''), '|') from (select * from cevrim order by cev_ogrno)")).toString(),
                 QStringLiteral("1 Gerçek Bir ") + (kayitli ? QStringLiteral("|%1 Ece Tan #").arg(kayitli) : QString()));
    }

    // Nothing is ever written into a linked program's database: reading it, loading its groups
    // and fetching them leave the file byte for byte as its program keeps it.
    void bagli_dosyalar_degismez_data()
    {
        QTest::addColumn<bool>("dersane");
        QTest::newRow("OGRENCI.MDB") << false;
        QTest::newRow("DERSANE.MDB") << true;
    }
    void bagli_dosyalar_degismez()
    {
        QFETCH(bool, dersane);
        AktarmaKoku k;
        const QString dosya = dersane ? k.dersane : k.okul;
        gunlukluYap(dosya);
        k.program(QStringLiteral("p"), QStringLiteral("1"), dosya);
        const QByteArray once = baytlar(dosya);
        Frm_Ogr_Aktar f;
        pencereyiAc(&f);
        QVERIFY(f.sprgelen().maxRows() > 0);
        auto* filtre = kontrol<GridView>(&f, dersane ? QStringLiteral("vaSpread1") : QStringLiteral("vaSpread2"));
        QTest::mouseClick(filtre->viewport(), Qt::LeftButton, {}, hucre(filtre, 2, 1));
        tikla(&f, dersane ? QStringLiteral("Command4") : QStringLiteral("Command5"));
        QCOMPARE(f.sprgelen().maxRows(), 1);
        f.close();
        QCOMPARE(baytlar(dosya), once);
        QVERIFY(!QFile::exists(dosya + QStringLiteral("-wal")));
    }

    // A zero-byte linked file stays empty; what failed is told, naming the file whole.
    void bos_bagli_dosya()
    {
        AktarmaKoku k;
        const QString dosya = k.kok.yol(QStringLiteral("bos/OGRENCI.MDB"));
        QDir().mkpath(k.kok.yol(QStringLiteral("bos")));
        {
            QFile f(dosya);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        k.program(QStringLiteral("p"), QStringLiteral("1"), dosya);
        // A file cut to nothing is no database: told once as damaged, by its whole path.
        k.kutular.expect({.textContains = QStringLiteral("\"OGRENCI.MDB\" veritabanı bir veritabanı değil ya da bozuk.")});
        Frm_Ogr_Aktar f;
        f.Form_Activate();
        QCOMPARE(f.sprgelen().maxRows(), 0);
        QCOMPARE(QFileInfo(dosya).size(), 0);
    }

    // A linked file that is there but cannot be read is not passed over as a missing one.
    void okunamaz_bagli_dosya()
    {
        AktarmaKoku k;
        const QString dosya = k.kok.yol(QStringLiteral("kilitli/OGRENCI.MDB"));
        QDir().mkpath(k.kok.yol(QStringLiteral("kilitli")));
        if (!okunamazDosyaYap(dosya))
            QSKIP("no way to make an unreadable file here");
        k.program(QStringLiteral("p"), QStringLiteral("1"), dosya);
        // Told in words, naming the file; the list stays empty and the window up.
        k.kutular.expect({.textContains = QStringLiteral("\"OGRENCI.MDB\" veritabanı okunamadı ya da yazılamadı: dosyaya ya "
                                                         "da klasörüne erişilemiyor"),
                          .title = QStringLiteral("Dikkat")});
        Frm_Ogr_Aktar f;
        f.Form_Activate();
        QCOMPARE(f.sprgelen().maxRows(), 0);
    }

    // A class stored with blanks around it is the same class: listed once, its students load.
    void sinif_bosluklu()
    {
        OgrenciKoku k;
        const QString okul = bagli::BagliVeritabaniKurucu(k.kok.yol(QStringLiteral("okul")), QStringLiteral("OGRENCI.MDB"))
                                 .ogrenciMain({
                                     {{"Ogr_Numarasi", "1"}, {"Ogr_Adi", "Ece"}, {"Ogr_Sinif", "8-A  "}},
                                     {{"Ogr_Numarasi", "2"}, {"Ogr_Adi", "Efe"}, {"Ogr_Sinif", "8-A"}},
                                     {{"Ogr_Numarasi", "3"}, {"Ogr_Adi", "Naz"}, {"Ogr_Sinif", " 8-B"}},
                                 })
                                 .dosya;
        k.sql(QStringLiteral("insert into programlar (program, secim, programyol) values ('Okul', '1', ?)"), {okul});
        Frm_Ogr_Aktar f;
        pencereyiAc(&f);
        QCOMPARE(sutun(f.vaSpread2(), 2), (QStringList{"8-A", "8-B"}));
        QCOMPARE(sutun(f.sprgelen(), 2), (QStringList{"1", "2"}));
        auto* filtre = kontrol<GridView>(&f, QStringLiteral("vaSpread2"));
        QTest::mouseClick(filtre->viewport(), Qt::LeftButton, {}, hucre(filtre, 2, 1));
        tikla(&f, QStringLiteral("Command5"));
        QCOMPARE(sutun(f.sprgelen(), 3), (QStringList{"Naz"}));
        QCOMPARE(sutun(f.sprgelen(), 5), (QStringList{"8-B"}));
    }

    // A value longer than its column stops the save at that student, named with what failed.
    void kaydet_uzun_deger()
    {
        AktarmaKoku k;
        Frm_Ogr_Aktar f;
        f.spryeni().setMaxRows(2);
        f.spryeni().setCellText(1, 1, QStringLiteral("5"));
        f.spryeni().setCellText(2, 1, QStringLiteral("12"));
        f.spryeni().setCellText(2, 2, QStringLiteral("Ali"));
        f.spryeni().setCellText(2, 3, QStringLiteral("Kaya"));
        f.spryeni().setCellText(2, 17, QString(300, QLatin1Char('e')) + QStringLiteral("@ev.test"));
        k.kutular.expect(genelHataMetni(QStringLiteral("Öğrenci Kaydet"),
                                        QStringLiteral("2. öğrenci (No 12, Ali Kaya) kaydedilemedi: veli e-posta adresi "
                                                       "alanın alabileceğinden uzun")));
        tikla(&f, QStringLiteral("cmdkaydet"));
        QCOMPARE(k.deger(QStringLiteral("select group_concat(cev_ogrno) from cevrim")).toString(), QStringLiteral("5"));
    }

    void sil_data()
    {
        QTest::addColumn<bool>("yetki");
        QTest::addColumn<Answer>("cevap");
        QTest::addColumn<int>("kalan");
        QTest::newRow("evet") << true << Answer::Yes << 0;
        QTest::newRow("hayır") << true << Answer::No << 2;
        QTest::newRow("yetkisiz") << false << Answer::Ok << 2;
    }

    // Every student goes with the answers, so none reattach to a later student of that number.
    void sil()
    {
        QFETCH(bool, yetki);
        QFETCH(Answer, cevap);
        QFETCH(int, kalan);
        AktarmaKoku k;
        k.ogrenci(1, QStringLiteral("A B"));
        k.ogrenci(2, QStringLiteral("C D"));
        ctx().YazmaYetkisi = yetki;
        Frm_Ogr_Aktar f;
        if (yetki)
            k.kutular.expect({.textContains = QStringLiteral("Tüm öğrenci kayıtlarını silinecektir.Devam etmek istiyor musunuz?"),
                              .answer = cevap, .title = QStringLiteral("Dikkat"), .defaultAnswer = Answer::Yes});
        else
            k.kutular.expect({.textContains = QStringLiteral("Programa kaydetme yetkiniz yok!\r\nSistem yetkilisiyle görüşünüz."),
                              .title = QStringLiteral("Öğrenci Aktarımı")});
        tikla(&f, QStringLiteral("cmd_sil"));
        QCOMPARE(k.deger(QStringLiteral("select count(*) from cevrim")).toInt(), kalan);
        QCOMPARE(k.deger(QStringLiteral("select count(*) from OgrenciCevaplari")).toInt(), kalan);
        QCOMPARE(kontrol<QLabel>(&f, QStringLiteral("Label2"))->text().isEmpty(), kalan == 0);
    }
    // A student-program record enciphered by its header type, with and without the second layer
    // on the identity columns: the list shows the plain values and the linked file is untouched.
    void sifreli_kayit_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<int>("katman");
        for (int tip : {6, 7, 8})
            for (int katman : {0, 1})
                QTest::addRow("type %d, layer %d", tip, katman) << tip << katman;
    }
    void sifreli_kayit()
    {
        QFETCH(int, tip);
        QFETCH(int, katman);
        OgrenciKoku k;
        const SifreYazici y(quint8(tip), katman);
        const QString okul = bagli::BagliVeritabaniKurucu(k.kok.yol(QStringLiteral("okul")), QStringLiteral("OGRENCI.MDB"))
                                 .ogrenciMain({
                                     {{"Ogr_Numarasi", "7"}, {"Ogr_Adi", "Ece"}, {"Ogr_Soyadi", "Tan"}, {"Ogr_Sinif", "5A"},
                                      {"Ogr_Fld_Crypt", y.baslik()}, {"Ogr_ceptelefon", y.metin("05321234567")},
                                      {"Ogr_veli_ceptelefon", y.metin("05339876543")},
                                      {"Ogr_MernisNo", y.metin("12345678901", true)}, {"Ogr_VeliTuru", y.metin("2")},
                                      {"Ogr_Baba_EMail", y.metin("baba.tan@ev.test")},
                                      {"Ogr_Veli_EMail", y.metin("veli@ev.test")}},
                                 })
                                 .dosya;
        k.sql(QStringLiteral("insert into programlar (program, secim, programyol) values ('Okul', '1', ?)"), {okul});
        QFile dosya(okul);
        QVERIFY(dosya.open(QIODevice::ReadOnly));
        const QByteArray once = dosya.readAll();
        dosya.close();

        Frm_Ogr_Aktar f;
        f.Form_Activate();
        QCOMPARE(f.sprgelen().maxRows(), 1);
        QCOMPARE(f.sprgelen().cellText(1, 13), QStringLiteral("05321234567"));
        QCOMPARE(f.sprgelen().cellText(1, 14), QStringLiteral("05339876543"));
        QCOMPARE(f.sprgelen().cellText(1, 15), QStringLiteral("12345678901"));
        QCOMPARE(f.sprgelen().cellText(1, 16), QStringLiteral("baba.tan@ev.test"));
        QVERIFY(dosya.open(QIODevice::ReadOnly));
        QCOMPARE(dosya.readAll(), once);
    }

    // Only the filter frame of the program loaded last shows, so that no "Getir" queries a
    // table the loaded program does not have.
    void yalniz_son_programin_suzgeci_data()
    {
        QTest::addColumn<bool>("dersaneSonda");
        QTest::newRow("okul, sonra dershane") << true;
        QTest::newRow("dershane, sonra okul") << false;
    }
    void yalniz_son_programin_suzgeci()
    {
        QFETCH(bool, dersaneSonda);
        AktarmaKoku k;
        k.program(QStringLiteral("1"), QStringLiteral("1"), dersaneSonda ? k.okul : k.dersane);
        k.program(QStringLiteral("2"), QStringLiteral("1"), dersaneSonda ? k.dersane : k.okul);
        Frm_Ogr_Aktar f;
        pencereyiAc(&f);
        QCOMPARE(f.BagliProgramTuru, quint8(dersaneSonda ? 1 : 2));
        QCOMPARE(kontrol<QGroupBox>(&f, QStringLiteral("frmdersane"))->isVisible(), dersaneSonda);
        QCOMPARE(kontrol<QGroupBox>(&f, QStringLiteral("frmsinif"))->isVisible(), !dersaneSonda);
    }

    // The lists are loaded when the window opens; coming back to the window (after a message box
    // or from another program) keeps the user's marks.
    void geri_donuste_isaretleri_korur()
    {
        AktarmaKoku k;
        k.program(QStringLiteral("p"), QStringLiteral("1"), k.okul);
        Frm_Ogr_Aktar f;
        pencereyiAc(&f);
        auto* v = kontrol<GridView>(&f, QStringLiteral("sprgelen"));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, hucre(v, 1, 3));
        QCOMPARE(sutun(f.sprgelen(), 1), (QStringList{"0", "1"}));
        baskaPenceredenDon(&f);
        QCOMPARE(sutun(f.sprgelen(), 1), (QStringList{"0", "1"}));
        QCOMPARE(kontrol<QLabel>(&f, QStringLiteral("Label4"))->text(), QStringLiteral(" Seçili Öğrenci Sayısı: 1"));
    }
};

QTEST_MAIN(tst_Frm_Ogr_Aktar)
#include "tst_Frm_Ogr_Aktar.moc"
