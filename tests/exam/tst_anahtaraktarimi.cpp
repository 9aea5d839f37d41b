#include "platform/grid/GridView.h"
#include "support/ElYapimiXlsx.h"
#include "support/IzgaraFaresi.h"
#include "KeyImportFixture.h"

#include "exam/CevapAnahtari.h"
#include "exam/SoruBankasi.h"
#include "exam/frm_Onceki_cevaplardan_kaydet.h"
#include "exam/frm_cevapanahtari.h"
#include "platform/grid/GridTable.h"
#include "support/OkunamazDosya.h"

#include <QListWidget>

using namespace ck;

namespace {
// One line of a question-bank key file: question number and booklet-A letter, booklet-B place
// and letter, course and topic in their character ranges.
QByteArray odSatiri(int soru, QChar harfA, int yerB, QChar harfB, const QString& ders, const QString& konu)
{
    QString satir(200 + konu.size(), u' ');
    auto koy = [&satir](int sutun, const QString& metin) { satir.replace(sutun - 1, metin.size(), metin); };
    koy(28, QStringLiteral("%1").arg(soru, 3) + harfA);
    koy(39, QStringLiteral("%1").arg(yerB, 3) + harfB);
    koy(65, ders);
    koy(195, konu);
    return satir.toUtf8() + "\r\n";
}

const QString kYapilacak = QStringLiteral("    Kayıt İşlemi Yapılacak    ");
const QString kBasarili = QStringLiteral("    Kayıt İşlemi Başarıyla Gerçekleştirilmiştir    ");
const QString kOptikBasarisiz = QStringLiteral("Dosyadan cevap anahtarı işleme işlemi başarı ile tamamlanamadı.");
} // namespace

class TstAnahtarAktarimi : public QObject {
    Q_OBJECT

    static ExpectedFileDialog excelSecimi(const QString& dosya)
    {
        return {.kind = FileDialogKind::Open, .answer = dosya,
                .title = QStringLiteral("Aktarılacak kaynak excel dosyasını seçiniz"),
                .filter = QStringLiteral("*.xls|*.xls;*.xlsx|*.csv |*.csv|")};
    }
    // The key sheets name the first course as "Türkçe".
    static void excelDersAdlari(KeyImportFixture& f)
    {
        f.sql(QStringLiteral("update SoruSayilari set Sr_DersAdi = 'Türkçe' where Sr_DersKodu = 1"));
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    // The three workbook formats fill the grid row by row; only the booklets in use are read.
    void spreadsheetFillsTheGrid_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<bool>("kitapB");
        QTest::newRow("xls, A and B") << "anahtar.xls" << true;
        QTest::newRow("xlsx, A and B") << "anahtar.xlsx" << true;
        QTest::newRow("xlsx with inline strings") << "anahtar_satirici.xlsx" << true;
        QTest::newRow("csv, A only") << "anahtar.csv" << false;
    }
    void spreadsheetFillsTheGrid()
    {
        QFETCH(QString, dosya);
        QFETCH(bool, kitapB);
        KeyImportFixture f;
        excelDersAdlari(f);
        if (!kitapB)
            f.sql(QStringLiteral("update SabitBilgiler set Sb_KitapB = 0"));
        frm_cevapanahtari w;
        GridTable& t = *w.grid();
        t.setCellText(1, KonuKodu, QStringLiteral("K9"));
        t.setCellText(3, Konu, QStringLiteral("Paragraf"));
        t.setCellText(3, KonuKodu, QStringLiteral("K7"));
        t.setCellText(2, KitapB, QStringLiteral("3"));
        f.dosyalar.expect(excelSecimi(KeyImportFixture::fixture(dosya)));
        f.kutular.expect(f.kutu(kYapilacak)).expect(f.kutu(kBasarili));
        tikla(&w, QStringLiteral("CmdCevapAktar"));
        QCOMPARE(t.cellText(1, Konu), QStringLiteral("Sözcük"));
        // A name the import changes loses the old topic's code; an unchanged one keeps it.
        QCOMPARE(t.cellText(1, KonuKodu), QString());
        QCOMPARE(t.cellText(3, KonuKodu), QStringLiteral("K7"));
        QCOMPARE(t.cellText(3, CevapA), QStringLiteral("C"));
        QCOMPARE(t.cellText(4, DersAdi), QStringLiteral("MATEMATİK"));
        QCOMPARE(t.cellText(4, CevapA), QStringLiteral("D"));
        QCOMPARE(t.cellText(5, Konu), QStringLiteral("Kesirler "));
        QCOMPARE(t.cellText(2, KitapB), kitapB ? QStringLiteral("1") : QStringLiteral("3"));
        QCOMPARE(t.cellText(2, CevapB), kitapB ? QStringLiteral("C") : QString());
        QCOMPARE(t.cellText(1, KitapC), QString()); // booklet C is not in use
        QVERIFY(w.DegisiklikVar);
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap")).toInt(), 0); // only the grid
    }

    // Every refusal comes before the grid is touched.
    void spreadsheetRefusals_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("hazirlik");
        QTest::addColumn<QStringList>("kutular");
        QTest::addColumn<Icon>("simge");
        QTest::newRow("first sheet not Sayfa1") << "digersayfa.xls" << QString()
            << QStringList{" Excel Dosyası İstenilen Formata Uyun Değil (Çalışma Sayfası Adı  Sayfa1 veya Sheet1 Olmalıdır)"}
            << Icon::Information;
        QTest::newRow("broken workbook") << "bozuk.xlsx" << QString() << QStringList{"Excel dosyası okunamadı."}
                                         << Icon::Critical;
        QTest::newRow("booklet A not in use") << "anahtar.xls" << "update SabitBilgiler set Sb_KitapA = 0"
            << QStringList{" A Kitapçığı Seçilmeden Herhangibir Kayıt Girilemez Lütfen Sabit Bilgileri Kontrol ediniz "}
            << Icon::Critical;
        QTest::newRow("course name differs in case") << "anahtar.xls"
            << "update SoruSayilari set Sr_DersAdi = 'Matematik' where Sr_DersKodu = 2"
            << QStringList{"  Soru sayısı ile cevap sayıları eşit değil lütfen kontrol ediniz   "} << Icon::Critical;
        QTest::newRow("one question too many") << "anahtar.xls"
            << "update SoruSayilari set Sr_SoruSayisi = 4 where Sr_DersKodu = 1"
            << QStringList{"  Soru sayısı ile cevap sayıları eşit değil lütfen kontrol ediniz   "} << Icon::Critical;
        QTest::newRow("No to overwriting") << "anahtar.xls"
            << "insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_cevap_A) values (1, 4, 1, 1, 'B')"
            << QStringList{kYapilacak, "A Kitapçığına Ait Sisteme Girilmiş Cevaplar Var Üzerine Yazılsın mı? "}
            << Icon::Information;
    }
    void spreadsheetRefusals()
    {
        QFETCH(QString, dosya);
        QFETCH(QString, hazirlik);
        QFETCH(QStringList, kutular);
        QFETCH(Icon, simge);
        KeyImportFixture f;
        excelDersAdlari(f);
        if (!hazirlik.isEmpty())
            f.sql(hazirlik);
        frm_cevapanahtari w;
        const QString onceki = w.grid()->cellText(1, CevapA);
        f.dosyalar.expect(excelSecimi(KeyImportFixture::fixture(dosya)));
        for (const QString& metin : kutular) {
            ExpectedBox b = f.kutu(metin, metin == kutular.last() && kutular.size() > 1 ? Answer::No : Answer::Ok);
            b.title = QString();
            b.icon = simge;
            if (b.answer == Answer::No)
                b.defaultAnswer = Answer::No;
            f.kutular.expect(b);
        }
        tikla(&w, QStringLiteral("CmdCevapAktar"));
        QCOMPARE(w.grid()->cellText(1, Konu), QString());
        QCOMPARE(w.grid()->cellText(1, CevapA), onceki);
        QVERIFY(!w.DegisiklikVar);
    }

    // A file named as a workbook that holds no workbook is told so, not taken for a sheet
    // whose rows do not match the courses; an unreadable file is not called missing.
    void notAWorkbook_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<QString>("metin");
        QTest::newRow("zero bytes, .xlsx") << "bos.xlsx" << QByteArray("") << "Excel çalışma kitabı değil";
        QTest::newRow("zero bytes, .xls") << "bos.xls" << QByteArray("") << "Excel çalışma kitabı değil";
        QTest::newRow("binary, .xls") << "resim.xls" << QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11)
                                      << "Excel çalışma kitabı değil";
        QTest::newRow("unreadable") << "kilitli.xls" << QByteArray() << "(75) Dosya okunamadı";
    }
    void notAWorkbook()
    {
        QFETCH(QString, ad);
        QFETCH(QByteArray, icerik);
        QFETCH(QString, metin);
        KeyImportFixture f;
        excelDersAdlari(f);
        const QString yol = f.kok.yol(ad);
        if (icerik.isNull()) {
            if (!okunamazDosyaYap(yol))
                QSKIP("no way to make an unreadable file here");
        } else {
            QFile dosya(yol);
            QVERIFY(dosya.open(QIODevice::WriteOnly));
            dosya.write(icerik);
        }
        frm_cevapanahtari w;
        f.dosyalar.expect(excelSecimi(yol));
        ExpectedBox b = f.kutu(metin);
        b.icon = Icon::Critical;
        f.kutular.expect(b);
        tikla(&w, QStringLiteral("CmdCevapAktar"));
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QVERIFY(!w.DegisiklikVar);
    }

    // A topic name the spreadsheet changes is the one saved: the save takes the topic by that
    // name (adding it when the course lacks it) instead of putting the old topic's name back.
    void spreadsheetTopicsSurviveTheSave()
    {
        KeyImportFixture f;
        excelDersAdlari(f);
        f.sql(QStringLiteral("insert into Konular (DersKod, KonuKod, KonuAd) values (1, 'TÜR1', 'Sözcük'), "
                             "(1, 'TÜR2', 'Eski Konu'), (2, 'MAT1', 'Sayılar')"));
        for (int q = 1; q <= 3; ++q)
            f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_secsoruno, k_kitap_A, "
                                 "k_cevap_A, k_konukod, k_konu) values (1, 4, ?, ?, ?, 'E', ?, ?)"),
                  {q, q, q, q == 3 ? QStringLiteral("0") : QStringLiteral("TÜR%1").arg(q),
                   q == 1 ? QStringLiteral("Sözcük") : q == 2 ? QStringLiteral("Eski Konu") : QString()});
        for (int q = 1; q <= 2; ++q)
            f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_secsoruno, k_kitap_A, "
                                 "k_cevap_A, k_konukod, k_konu) values (2, 4, ?, ?, ?, 'E', 'MAT1', 'Sayılar')"),
                  {q, q, q});
        frm_cevapanahtari w;
        f.dosyalar.expect(excelSecimi(KeyImportFixture::fixture(QStringLiteral("anahtar.xlsx"))));
        f.kutular.expect(f.kutu(kYapilacak))
            .expect(f.kutu(QStringLiteral("A Kitapçığına Ait Sisteme Girilmiş Cevaplar Var Üzerine Yazılsın mı?"), Answer::Yes))
            .expect(f.kutu(kBasarili));
        tikla(&w, QStringLiteral("CmdCevapAktar"));
        f.kutular.expect(f.kutu(QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır.")));
        tikla(&w, QStringLiteral("cmd_kaydet"));
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        const QVariantList adlar{"Sözcük", "Cümle", "Paragraf", "Sayılar", "Kesirler"};
        QCOMPARE(f.sutun(QStringLiteral("select trim(k_konu) from Kitap order by k_derskodu, k_orjsoruno")), adlar);
        for (int r = 1; r <= 5; ++r)
            QCOMPARE(w.grid()->cellText(r, Konu).trimmed(), adlar.at(r - 1).toString());
        // The unchanged names keep their topics; each new one is a topic of its course, found
        // again by its name; the old topic stays in the list.
        QCOMPARE(f.deger(QStringLiteral("select k_konukod from Kitap where k_derskodu = 1 and k_orjsoruno = 1")).toString(),
                 QStringLiteral("TÜR1"));
        QCOMPARE(f.sutun(QStringLiteral("select count(*) from Kitap k join Konular t on t.DersKod = k.k_derskodu and "
                                        "t.KonuKod = k.k_konukod and t.KonuAd = trim(k.k_konu)")),
                 QVariantList{5});
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Konular where KonuAd = 'Eski Konu'")).toInt(), 1);
    }

    // A cell the key cannot store is refused with the cell named, before the grid takes any of
    // the sheet; blanks around a text and the columns of a booklet not in use do not count.
    void spreadsheetCellsTheKeyCannotHold_data()
    {
        QTest::addColumn<int>("satir");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("ret"); // empty: imported
        QTest::newRow("two letters in booklet A") << 2 << 4 << "AB"
            << "Excel dosyasının D2 hücresi (2. satır, D sütunu) kaydedilemez: en fazla 1 karakter olabilir.";
        QTest::newRow("a topic of 300 characters") << 3 << 2 << QString(300, u'K')
            << "Excel dosyasının B3 hücresi (3. satır, B sütunu) kaydedilemez: en fazla 250 karakter olabilir.";
        QTest::newRow("two letters in booklet B") << 5 << 6 << "EX"
            << "Excel dosyasının F5 hücresi (5. satır, F sütunu) kaydedilemez: en fazla 1 karakter olabilir.";
        QTest::newRow("a letter with blanks around") << 4 << 4 << " D " << QString();
        QTest::newRow("booklet C, not in use") << 1 << 8 << "ABC" << QString();
    }
    void spreadsheetCellsTheKeyCannotHold()
    {
        QFETCH(int, satir);
        QFETCH(int, sutun);
        QFETCH(QString, deger);
        QFETCH(QString, ret);
        KeyImportFixture f;
        excelDersAdlari(f);
        QList<QStringList> satirlar{{"Türkçe", "Sözcük", "1", "A", "1", "A"},
                                    {"Türkçe", "Cümle", "2", "B", "2", "B"},
                                    {"Türkçe", "Paragraf", "3", "C", "3", "C"},
                                    {"MATEMATİK", "Sayılar", "1", "D", "1", "D"},
                                    {"MATEMATİK", "Kesirler", "2", "E", "2", "E"}};
        while (satirlar[satir - 1].size() < sutun)
            satirlar[satir - 1].append(QString());
        satirlar[satir - 1][sutun - 1] = deger;
        const QString yol = f.kok.yol(QStringLiteral("anahtar.xlsx"));
        QVERIFY(elyapimi::yaz(yol, elyapimi::sayfa(elyapimi::satirlar(satirlar))));
        frm_cevapanahtari w;
        f.dosyalar.expect(excelSecimi(yol));
        if (ret.isEmpty()) {
            f.kutular.expect(f.kutu(kYapilacak)).expect(f.kutu(kBasarili));
        } else {
            ExpectedBox b = f.kutu(ret);
            b.title = QString();
            b.icon = Icon::Critical;
            f.kutular.expect(b);
        }
        tikla(&w, QStringLiteral("CmdCevapAktar"));
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QCOMPARE(w.DegisiklikVar, ret.isEmpty());
        QCOMPARE(w.grid()->cellText(5, Konu), ret.isEmpty() ? QStringLiteral("Kesirler") : QString());
        QCOMPARE(w.grid()->cellText(4, CevapA), ret.isEmpty() ? satirlar[3][3] : QString());
    }

    // The save fails after the imported topics were found or added: Konular, Kitap and the grid's
    // topics stay as they were, so a later save starts from the same place.
    void aFailedSaveAfterAnImportKeepsTheTopics()
    {
        KeyImportFixture f;
        excelDersAdlari(f);
        f.sql(QStringLiteral("insert into Konular (DersKod, KonuKod, KonuAd) values (1, 'TÜR1', 'Sözcük')"));
        f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_secsoruno, k_kitap_A, "
                             "k_cevap_A, k_konukod, k_konu) values (1, 4, 1, 1, 1, '', 'TÜR1', 'Sözcük')"));
        f.sql(QStringLiteral("CREATE TRIGGER reddet BEFORE INSERT ON Kitap WHEN NEW.k_derskodu = 2 "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        const auto tablolar = [&f] {
            return f.sutun(QStringLiteral("select DersKod & '|' & KonuKod & '|' & KonuAd from Konular union all "
                                          "select k_derskodu & '|' & k_konukod & '|' & k_konu & '|' & k_cevap_A from Kitap"));
        };
        const QVariantList once = tablolar();
        frm_cevapanahtari w;
        f.dosyalar.expect(excelSecimi(KeyImportFixture::fixture(QStringLiteral("anahtar.xlsx"))));
        f.kutular.expect(f.kutu(kYapilacak)).expect(f.kutu(kBasarili));
        tikla(&w, QStringLiteral("CmdCevapAktar"));
        QCOMPARE(w.grid()->cellText(2, Konu), QStringLiteral("Cümle"));
        f.kutular.expect(genelHata(QStringLiteral("form_post")));
        tikla(&w, QStringLiteral("cmd_kaydet"));
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QCOMPARE(tablolar(), once);
        QVERIFY(w.DegisiklikVar);
        QCOMPARE(w.grid()->cellText(2, Konu), QStringLiteral("Cümle"));
        QCOMPARE(w.grid()->cellText(2, KonuKodu), QString());
        QCOMPARE(w.grid()->cellText(1, KonuKodu), QStringLiteral("TÜR1"));
    }

    // Question-bank key file: lines go to their course by its stem, positions less the
    // course's offset, topics found or added once; the answer decides only the save.
    void questionBankFile_data()
    {
        QTest::addColumn<Answer>("kaydet");
        QTest::newRow("not saved") << Answer::No;
        QTest::newRow("saved") << Answer::Yes;
    }
    void questionBankFile()
    {
        QFETCH(Answer, kaydet);
        KeyImportFixture f;
        f.kopyala(QStringLiteral("anahtar.od"));
        frm_cevapanahtari w;
        GridTable& t = *w.grid();
        t.setCellText(5, CevapA, QStringLiteral("A"));
        tikla(&w, QStringLiteral("cmd_SoruBank"));
        QVERIFY(!bul<QWidget>(&w, QStringLiteral("Frame1"))->isEnabled());
        f.dosyaSec(&w, QStringLiteral("anahtar.od"));
        ExpectedBox soru = f.kutu(QStringLiteral("Aktarılan konu ve cevaplar kaydedilsin mi?"), kaydet);
        soru.title = QStringLiteral("Dikkat!");
        soru.defaultAnswer = Answer::No;
        f.kutular.expect(soru);
        // Question 5 (MATEMATİK's second) has no line, so its booklet-B place stays empty; saved
        // anyway it would take its booklet-A number 2, which the first question's line gives: the
        // question without a place is named.
        if (kaydet == Answer::Yes)
            f.kutular.expect(f.kutu(QStringLiteral("5.nci satırda boş soru sayısı"), Answer::Yes))
                .expect(f.kutu(QStringLiteral("MATEMATİK, B kitapçığı, 2. soru: sırası verilmemiş."
                                              "\r\nCevap anahtarı kaydedilmedi.")));
        tikla(&w, QStringLiteral("cmd_Tamam"));
        QVERIFY(bul<QWidget>(&w, QStringLiteral("Frame1"))->isEnabled());
        QCOMPARE(t.cellText(1, CevapA), QStringLiteral("A"));
        QCOMPARE(t.cellText(1, KitapB), QStringLiteral("3")); // 23 less the offset 20
        QCOMPARE(t.cellText(1, CevapB), QStringLiteral("B"));
        QCOMPARE(t.cellText(2, Konu), QStringLiteral("Cümle"));
        QCOMPARE(t.cellText(3, KonuKodu), t.cellText(1, KonuKodu)); // same topic, one code
        QCOMPARE(t.cellText(4, Konu), QStringLiteral("Sayılar (Doğal Sayılar)"));
        QCOMPARE(t.cellText(4, KitapB), QStringLiteral("2"));
        QCOMPARE(t.cellText(5, CevapA), QStringLiteral("A")); // no line for it: kept
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Konular")).toInt(), 3);
        QCOMPARE(f.deger(QStringLiteral("select KonuAd from Konular where KonuKod = ?"), {t.cellText(4, KonuKodu)}).toString(),
                 QStringLiteral("Sayılar (Doğal Sayılar)"));
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap")).toInt(), 0);
    }

    // A new topic of the file takes a code that no topic of its course has, however the pool's
    // codes are numbered, so that the save the import triggers keeps every question's topic.
    void questionBankNewTopicsTakeFreeCodes()
    {
        KeyImportFixture f;
        f.sql(QStringLiteral("insert into Konular (DersKod, KonuKod, KonuAd) values (1, 'TÜRKÇE1', 'Sözcük'), "
                             "(1, 'TÜRKÇE3', 'Cümle')"));
        const auto havuz = [&f] {
            return f.sutun(QStringLiteral("select DersKod || '|' || KonuKod || '|' || KonuAd from Konular "
                                          "order by DersKod, KonuKod collate BINARY"));
        };
        const QVariantList once = havuz();
        QFile dosya(f.kok.yol(QStringLiteral("konular.od")));
        QVERIFY(dosya.open(QIODevice::WriteOnly));
        // MATEMATİK's lines number its questions 4 and 5: its booklet-B places are less 3.
        dosya.write(odSatiri(1, u'A', 2, u'B', QStringLiteral("TÜRKÇE"), QStringLiteral("Paragraf"))
                    + odSatiri(2, u'B', 3, u'C', QStringLiteral("TÜRKÇE"), QStringLiteral("Sözcük"))
                    + odSatiri(3, u'C', 1, u'A', QStringLiteral("TÜRKÇE"), QStringLiteral("Cümle"))
                    + odSatiri(4, u'D', 5, u'E', QStringLiteral("MATEMATİK"), QStringLiteral("Sayılar"))
                    + odSatiri(5, u'E', 4, u'D', QStringLiteral("MATEMATİK"), QStringLiteral("Kesirler")));
        dosya.close();
        frm_cevapanahtari w;
        tikla(&w, QStringLiteral("cmd_SoruBank"));
        f.dosyaSec(&w, QStringLiteral("konular.od"));
        ExpectedBox soru = f.kutu(QStringLiteral("Aktarılan konu ve cevaplar kaydedilsin mi?"), Answer::Yes);
        soru.title = QStringLiteral("Dikkat!");
        soru.defaultAnswer = Answer::No;
        f.kutular.expect(soru).expect(f.kutu(QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır.")));
        tikla(&w, QStringLiteral("cmd_Tamam"));
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        // The pool keeps its topics and gains the new ones, each under a code of its own.
        QCOMPARE(havuz(), (once + QVariantList{"1|TÜRKÇE4|Paragraf", "2|MATEMAT1|Sayılar", "2|MATEMAT2|Kesirler"}));
        QCOMPARE(f.sutun(QStringLiteral("select k_orjsoruno || '|' || k_konukod || '|' || k_konu from Kitap "
                                        "order by k_derskodu, k_orjsoruno")),
                 (QVariantList{"1|TÜRKÇE4|Paragraf", "2|TÜRKÇE1|Sözcük", "3|TÜRKÇE3|Cümle", "1|MATEMAT1|Sayılar",
                               "2|MATEMAT2|Kesirler"}));
        QCOMPARE(sutunMetinleri(*w.grid(), Konu), (QStringList{"Paragraf", "Sözcük", "Cümle", "Sayılar", "Kesirler"}));
    }

    // A key file whose booklet-B places do not fit TÜRKÇE's three questions is refused as a whole,
    // naming the places: the grid, the topics and the stored key stay as they were.
    void questionBankPlacesThatDoNotFitAreRefused_data()
    {
        QTest::addColumn<QList<QPoint>>("satirlar"); // question number and booklet-B place per line
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("beyond the count") << QList<QPoint>{{1, 1}, {2, 2}, {3, 979}}
            << "TÜRKÇE, B kitapçığı, 3. soru: sırası 979, 1 ile 3 arasında olmalıdır.";
        QTest::newRow("first line not the lowest question") << QList<QPoint>{{23, 21}, {21, 22}, {22, 23}}
            << "TÜRKÇE, B kitapçığı, 1. soru: sırası -1, 1 ile 3 arasında olmalıdır.\r\n"
               "TÜRKÇE, B kitapçığı, 2. soru: sırası verilmemiş.\r\n"
               "Cevap anahtarı aktarılmadı.";
        QTest::newRow("two questions at one place") << QList<QPoint>{{1, 2}, {2, 2}, {3, 1}}
            << "TÜRKÇE, B kitapçığı, 2. soru: sırası 2, 1. sorunun sırasıyla aynıdır.";
    }
    void questionBankPlacesThatDoNotFitAreRefused()
    {
        QFETCH(QList<QPoint>, satirlar);
        QFETCH(QString, mesaj);
        KeyImportFixture f;
        QFile dosya(f.kok.yol(QStringLiteral("yanlis.od")));
        QVERIFY(dosya.open(QIODevice::WriteOnly));
        for (const QPoint& s : satirlar)
            dosya.write(odSatiri(s.x(), u'A', s.y(), u'B', QStringLiteral("TÜRKÇE"), QStringLiteral("Sözcük")));
        dosya.close();
        frm_cevapanahtari w;
        tikla(&w, QStringLiteral("cmd_SoruBank"));
        f.dosyaSec(&w, QStringLiteral("yanlis.od"));
        ExpectedBox ret = f.kutu(QStringLiteral("Cevap anahtarındaki kitapçık sıraları derslerin soru sayılarına uymuyor:\r\n")
                                 + mesaj);
        ret.title = QStringLiteral("Dikkat");
        f.kutular.expect(ret);
        tikla(&w, QStringLiteral("cmd_Tamam"));
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QVERIFY(bul<QWidget>(&w, QStringLiteral("Frame1"))->isEnabled());
        QCOMPARE(sutunMetinleri(*w.grid(), CevapA), QStringList(5, QString()));
        QCOMPARE(sutunMetinleri(*w.grid(), KitapB), QStringList(5, QString()));
        QVERIFY(!w.DegisiklikVar);
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Konular")).toInt(), 0);
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap")).toInt(), 0);
    }

    // A spreadsheet whose booklet-B places do not fit its courses is refused before it is taken:
    // nothing reaches the grid.
    void spreadsheetPlacesThatDoNotFitAreRefused()
    {
        KeyImportFixture f;
        excelDersAdlari(f);
        const QString yol = f.kok.yol(QStringLiteral("yanlis.csv"));
        QFile dosya(yol);
        QVERIFY(dosya.open(QIODevice::WriteOnly));
        dosya.write("Türkçe;Sözcük;1;A;2;A\r\nTürkçe;Cümle;2;B;2;B\r\nTürkçe;Paragraf;3;C;1;C\r\n"
                    "MATEMATİK;Sayılar;1;D;979;D\r\nMATEMATİK;Kesirler;2;E;1;E\r\n");
        dosya.close();
        frm_cevapanahtari w;
        f.dosyalar.expect(excelSecimi(yol));
        ExpectedBox ret = f.kutu(QStringLiteral("uymuyor:\r\nTürkçe, B kitapçığı, 2. soru: sırası 2, 1. sorunun sırasıyla "
                                                "aynıdır.\r\nMATEMATİK, B kitapçığı, 1. soru: sırası 979, 1 ile 2 arasında "
                                                "olmalıdır.\r\nCevap anahtarı aktarılmadı."));
        ret.title = QStringLiteral("Dikkat");
        f.kutular.expect(ret);
        tikla(&w, QStringLiteral("CmdCevapAktar"));
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QCOMPARE(sutunMetinleri(*w.grid(), Konu), QStringList(5, QString()));
        QCOMPARE(sutunMetinleri(*w.grid(), KitapB), QStringList(5, QString()));
        QVERIFY(!w.DegisiklikVar);
    }

    void questionBankCourseStems_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("ders");
        QTest::addColumn<bool>("ait");
        QTest::newRow("upper-case grid name, lower-case line") << "TÜRKÇE" << "türkçe dil bilgisi" << true;
        QTest::newRow("grid name not in upper case") << "Türkçe" << "TÜRKÇE" << false;
        QTest::newRow("any name with SOS") << "SOSYAL BİLGİLER" << "Sosyal" << true;
        QTest::newRow("FEN family takes Fizik") << "FİZİK / FEN" << "Fizik" << true;
        QTest::newRow("foreign language") << "YABANCI DİL" << "İngilizce" << true;
        QTest::newRow("unknown course") << "DİN KÜLTÜRÜ" << "DİN KÜLTÜRÜ" << false;
    }
    void questionBankCourseStems()
    {
        QFETCH(QString, grid);
        QFETCH(QString, ders);
        QFETCH(bool, ait);
        const QString satir = QString(64, u' ') + ders;
        QCOMPARE(DersSatiriMi(grid, satir), ait);
    }

    // A key file read whole is refused by its size before it is read: a file of gigabytes would
    // end in a failed allocation. Nothing is stored.
    void keyFilesTooBigToRead_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<qint64>("boy");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("question-bank key file") << "buyuk.od" << (qint64(32) << 20) + 1
                                                << "Soru bankası cevap anahtarı okunamadı.";
        QTest::newRow("optical data file") << "buyuk.dat" << (qint64(64) << 20) + 1 << kOptikBasarisiz;
    }
    void keyFilesTooBigToRead()
    {
        QFETCH(QString, dosya);
        QFETCH(qint64, boy);
        QFETCH(QString, mesaj);
        KeyImportFixture f;
        f.sql(QStringLiteral("insert into OptikSabit (op_sinavno, ogrbas, ogrbit, kitapbas, kitapbit, turbas, turbit, "
                             "matbas, matbit) values (1, 1, 4, 5, 5, 6, 8, 9, 10)"));
        QFile buyuk(f.kopyala(dosya.endsWith(QLatin1String(".od")) ? QStringLiteral("anahtar.od") : QStringLiteral("optik.dat")));
        QVERIFY(buyuk.rename(f.kok.yol(dosya)));
        QVERIFY(buyuk.resize(boy));
        frm_cevapanahtari w;
        f.kutular.expect(f.kutu(QStringLiteral("okunamayacak kadar büyük")));
        if (dosya.endsWith(QLatin1String(".od"))) {
            tikla(&w, QStringLiteral("cmd_SoruBank"));
            f.dosyaSec(&w, dosya);
            tikla(&w, QStringLiteral("cmd_Tamam"));
        } else {
            f.dosyalar.expect({.kind = FileDialogKind::Open, .answer = buyuk.fileName()});
            f.kutular.expect(f.kutu(mesaj));
            tikla(&w, QStringLiteral("Command2"));
        }
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap")).toInt(), 0);
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Konular")).toInt(), 0);
    }

    // Key lines of an optical data file: "0000" as the student number and a booklet letter.
    void opticalDataFile_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<bool>("alanlar");
        QTest::addColumn<QStringList>("kutular");
        QTest::addColumn<int>("satirlar");
        QTest::newRow("booklets A and B stored") << "optik.dat" << true
            << QStringList{"A kitabına ait cevap anahtarı bulunmuştur.İşlenmesini ister misiniz?",
                           "B kitabına ait cevap anahtarı bulunmuştur.İşlenmesini ister misiniz?",
                           "Optik Data Dosyasından Cevap Anahtarı İşleme işlemi başarıyla tamamlanmıştır."}
            << 5;
        QTest::newRow("a letter a key cannot hold") << "optik_gecersiz.dat" << true
            << QStringList{"A kitapçığının cevap anahtarında TÜRKÇE dersine ait geçersiz", kOptikBasarisiz} << 0;
        QTest::newRow("booklet B before A") << "optik_b_once.dat" << true
            << QStringList{"A kitapçığının bilgilerini işlemeden diğer kitapçıkları sisteme işleyemezsiniz.",
                           kOptikBasarisiz}
            << 0;
        QTest::newRow("no field map") << "optik.dat" << false
            << QStringList{"öğrenci numarası ve kitapçık alanlarının yerleri tanımlanmamış", kOptikBasarisiz} << 0;
    }
    void opticalDataFile()
    {
        QFETCH(QString, dosya);
        QFETCH(bool, alanlar);
        QFETCH(QStringList, kutular);
        QFETCH(int, satirlar);
        KeyImportFixture f;
        if (alanlar)
            f.sql(QStringLiteral("insert into OptikSabit (op_sinavno, ogrbas, ogrbit, kitapbas, kitapbit, turbas, turbit, "
                                 "matbas, matbit) values (1, 1, 4, 5, 5, 6, 8, 9, 10)"));
        frm_cevapanahtari w;
        f.dosyalar.expect({.kind = FileDialogKind::Open, .answer = KeyImportFixture::fixture(dosya),
                           .filter = QStringLiteral("Optik DAT Dosyaları (*.dat; *.txt) | *.dat;*.txt |Tüm Dosyalar (*.*)|*.*")});
        for (const QString& metin : kutular)
            f.kutular.expect(f.kutu(metin, metin.contains(QStringLiteral("İşlenmesini")) ? Answer::Yes : Answer::Ok));
        tikla(&w, QStringLiteral("Command2"));
        QVERIFY(!ctx().SinavDbAcik);
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap")).toInt(), satirlar);
        if (satirlar == 0)
            return;
        QCOMPARE(f.sutun(QStringLiteral("select k_cevap_A || k_cevap_B from Kitap order by k_derskodu, k_orjsoruno")),
                 (QVariantList{"AC", "BA", "CB", "DE", "ED"}));
        QCOMPARE(f.sutun(QStringLiteral("select k_kitap_B from Kitap order by k_derskodu, k_orjsoruno")),
                 (QVariantList{1, 2, 3, 1, 2}));
        QCOMPARE(w.grid()->cellText(2, CevapA), QStringLiteral("B")); // the grid shows the stored key
    }

    // Exam 2025/3, of three Türkçe and two Matematik questions, as the only earlier exam.
    static QString gecenYil(const KeyImportFixture& f)
    {
        const QString eski = f.kok.sinavOlustur(QStringLiteral("2025"), 3);
        CoreTestRoot::sql(eski, QStringLiteral("delete from SoruSayilari"));
        CoreTestRoot::sql(eski, QStringLiteral("insert into SoruSayilari values (1, 'T', 3, 1), (2, 'M', 2, 2)"));
        ctx().Yillar = {QString(), QStringLiteral("2025")};
        ctx().SinavKatalogu = {YilSinavlari{}, {QStringLiteral("2025"), {SinavKaydi{}, {3, QString(), QStringLiteral("Geçen yıl"), {}}}}};
        return eski;
    }

    // Earlier exams: the chosen exam's key is copied over the working one, which reloads it.
    void keyOfAnEarlierExam()
    {
        KeyImportFixture f;
        const QString eski = gecenYil(f);
        for (int q = 1; q <= 3; ++q)
            CoreTestRoot::sql(eski, QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, "
                                                   "k_kitap_B, k_cevap_A, k_cevap_B, k_konukod, k_konu) "
                                                   "values (1, 4, ?, ?, ?, 'E', 'D', '0', '')"),
                              {q, q, 4 - q});
        f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_cevap_A) values (2, 4, 1, 'A')"));
        frm_cevapanahtari w;
        f.kutular.expect(f.kutu(QStringLiteral("Cevap anahtarı aktarımı başarıyla tamamlanmıştır.")));
        modalda([](QWidget* pencere) {
            auto* p = static_cast<frm_Onceki_cevaplardan_kaydet*>(pencere);
            QCOMPARE(p->sinavlar().maxRows(), 1);
            hucreyeTikla(kontrol<GridView>(pencere, QStringLiteral("SprSinavlar")), 1, 1);
            tikla(pencere, QStringLiteral("cmdaktar"));
        });
        tikla(&w, QStringLiteral("Command3"));
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap")).toInt(), 4);
        QCOMPARE(w.grid()->cellText(3, KitapB), QStringLiteral("1"));
        QCOMPARE(w.grid()->cellText(4, CevapA), QStringLiteral("A"));
    }

    // A copied key's topics keep their names through the copy and the save: a code that the
    // pool holds in another letter case, or for another topic, is not joined by a twin, and no
    // question takes the name of the pool's topic under its code.
    void copiedTopicsKeepTheirNames_data()
    {
        QTest::addColumn<QString>("havuz");
        QTest::addColumn<QStringList>("kodlar");
        QTest::newRow("the codes are other topics'") << "(1, 'T1', 'Cümle'), (1, 'T2', 'Yazım')"
                                                     << QStringList{"TÜRKÇE3", "TÜRKÇE3", "TÜRKÇE4"};
        QTest::newRow("the same topic in another case") << "(1, 'T1', 'Paragraf')"
                                                        << QStringList{"T1", "T1", "T2"};
        QTest::newRow("the pool lacks them") << "(1, 'K9', 'Cümle')" << QStringList{"t1", "t1", "T2"};
    }
    void copiedTopicsKeepTheirNames()
    {
        QFETCH(QString, havuz);
        QFETCH(QStringList, kodlar);
        KeyImportFixture f;
        const QString eski = gecenYil(f);
        const QStringList eskiKodlar{"t1", "t1", "T2"}, adlar{"Paragraf", "Paragraf", "Anlatım"};
        for (int q = 1; q <= 3; ++q)
            CoreTestRoot::sql(eski, QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_secsoruno, "
                                                   "k_kitap_A, k_kitap_B, k_cevap_A, k_cevap_B, k_konukod, k_konu) "
                                                   "values (1, 4, ?, ?, ?, ?, 'E', 'E', ?, ?)"),
                              {q, q, q, q, eskiKodlar.at(q - 1), adlar.at(q - 1)});
        for (int q = 1; q <= 2; ++q)
            CoreTestRoot::sql(eski, QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_secsoruno, "
                                                   "k_kitap_A, k_kitap_B, k_cevap_A, k_cevap_B, k_konukod, k_konu) "
                                                   "values (2, 4, ?, ?, ?, ?, 'A', 'A', '0', '')"),
                              {q, q, q, q});
        f.sql(QStringLiteral("insert into Konular (DersKod, KonuKod, KonuAd) values ") + havuz);
        const QVariantList onceki = f.sutun(QStringLiteral("select KonuKod || ' ' || KonuAd from Konular order by KonuKod"));
        frm_cevapanahtari w;
        f.kutular.expect(f.kutu(QStringLiteral("Cevap anahtarı aktarımı başarıyla tamamlanmıştır.")));
        modalda([](QWidget* pencere) {
            hucreyeTikla(kontrol<GridView>(pencere, QStringLiteral("SprSinavlar")), 1, 1);
            tikla(pencere, QStringLiteral("cmdaktar"));
        });
        tikla(&w, QStringLiteral("Command3"));
        f.kutular.expect(f.kutu(QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır.")));
        tikla(&w, QStringLiteral("cmd_kaydet"));
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QCOMPARE(f.sutun(QStringLiteral("select trim(k_konu) from Kitap where k_derskodu = 1 order by k_orjsoruno")),
                 QVariantList(adlar.begin(), adlar.end()));
        QCOMPARE(f.sutun(QStringLiteral("select trim(k_konukod) from Kitap where k_derskodu = 1 order by k_orjsoruno")),
                 QVariantList(kodlar.begin(), kodlar.end()));
        // Every question's topic is the pool's topic of its code, no two codes differ only in case,
        // and what the pool held before is still there.
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap k join Konular t on t.DersKod = k.k_derskodu and "
                                        "t.KonuKod collate BINARY = k.k_konukod and t.KonuAd = trim(k.k_konu) "
                                        "where k.k_derskodu = 1")).toInt(),
                 3);
        QCOMPARE(f.deger(QStringLiteral("select count(*) - count(distinct upper(KonuKod)) from Konular")).toInt(), 0);
        for (const QVariant& satir : onceki)
            QVERIFY2(f.sutun(QStringLiteral("select KonuKod || ' ' || KonuAd from Konular")).contains(satir),
                     qPrintable(satir.toString()));
    }
};

QTEST_MAIN(TstAnahtarAktarimi)
#include "tst_anahtaraktarimi.moc"
