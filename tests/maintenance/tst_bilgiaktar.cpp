#include "core/GridHelpers.h"
#include "core/ContextLoading.h"
#include "maintenance/BilgiAktarimi.h"
#include "maintenance/KitapcikAnahtari.h"
#include "maintenance/frmExcelExport.h"
#include "platform/db/Database.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/shell/RecordingShell.h"
#include "platform/sheet/SpreadsheetReader.h"
#include "scoring/OgrenciBakis.h"
#include "support/SinavKurucu.h"

#include <QFile>

namespace {

// Exam 3 with courses of 4, 4, 2, 2, 2 and 2 questions (codes 1, 2, 4, 7, 9, 10; the others
// none), booklets A and B, and their keys.
struct AktarimSinavi : TestSinavi {
    explicit AktarimSinavi(quint8 besDers = 1) : TestSinavi(3)
    {
        auto& c = ctx();
        c.BesDers = besDers;
        c.SinavNetDegeri = 3;
        c.KitapcikVar = {0, 1, 1, 0, 0};
        const QStringList adlar = besDers == 1
            ? QStringList{"TÜRKÇE", "MATEMATİK", "X3", "FEN", "X5", "X6", "SOSYAL", "X8", "YABANCI DİL",
                          "DİN KÜLTÜRÜ ve AHLAK BİLGİSİ"}
            : QStringList{"TÜRKÇE", "MATEMATİK", "GEOMETRİ", "FİZİK", "KİMYA", "BİYOLOJİ", "TARİH", "COĞRAFYA",
                          "YABANCI DİL", "DİN"};
        const QList<int> sayilar = besDers == 1 ? QList<int>{4, 4, 0, 2, 0, 0, 2, 0, 2, 2}
                                                : QList<int>{4, 4, 1, 1, 1, 1, 1, 1, 2, 1};
        c.SinavDersleri.clear();
        for (int i = 0; i < 10; ++i) {
            DersKaydi d;
            d.setDersAdi(adlar[i]);
            d.DersKodu = qint16(i + 1);
            d.SoruSayisi = qint16(sayilar[i]);
            c.SinavDersleri.append(d);
        }
        DersKaydi genel;
        genel.setDersAdi("GENEL");
        c.SinavDersleri.append(genel);
        sql("delete from SoruSayilari");
        for (int i = 0; i < 10; ++i)
            sql("insert into SoruSayilari (Sr_DersKodu, Sr_DersAdi, Sr_SoruSayisi, Sr_SiraNo) values (?, ?, ?, ?)",
                {i + 1, adlar[i], sayilar[i], i + 1});
        const QString a = besDers == 1 ? "ABCDABCDABABAXCD" : "ABCDABCDABCDEFAXC";
        const QString b = besDers == 1 ? "DCBADCBABABABABA" : "DCBADCBAABCDEFABC";
        int n = 0;
        for (int i = 0; i < 10; ++i)
            for (int q = 1; q <= sayilar[i]; ++q, ++n)
                sql("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_cevap_A, k_kitap_B, k_cevap_B) "
                    "values (?, 4, ?, ?, ?, ?, ?)",
                    {i + 1, q, q, a.mid(n, 1), q, b.mid(n, 1)});
    }

    static void siniflar(GridTable& t, const QList<std::pair<QString, bool>>& satirlar)
    {
        t.setMaxCols(2);
        t.setMaxRows(int(satirlar.size()));
        for (int r = 1; r <= satirlar.size(); ++r) {
            t.setCellText(r, 1, satirlar[r - 1].second ? "1" : "0");
            t.setCellText(r, 2, satirlar[r - 1].first);
        }
    }
};

QStringList hucreler(GridTable& t, int satir, std::initializer_list<int> sutunlar)
{
    QStringList h;
    for (int c : sutunlar)
        h << t.cellText(satir, c);
    return h;
}

} // namespace

class TstBilgiAktar : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void fiveSixLayout()
    {
        AktarimSinavi s;
        s.ogrenciEkle(3, 17, "Çiğdem Öztürk", "8A",
                      {{"tur_d", 10}, {"tur_y", 2}, {"mat_d", 10}, {"mat_y", 2}, {"fen_d", 10}, {"fen_y", 2},
                       {"toplampuan", 0}, {"cev_der_top", 4}, {"cev_OKUL", "şişli"}, {"TCKimlik", "123"}},
                      "ABCAAB DBBABCCCD");
        // Registered without a sheet: no row of results, whatever score an earlier path stored.
        s.ogrenciEkle(3, 18, "Ali", "8A", {{"toplampuan", 312.25}}, QString());
        GridTable sinif;
        s.siniflar(sinif, {{"8A", true}});
        GridTable t;
        BilgiAktar(sinif, false, true, t);
        s.dogrula();
        QCOMPARE(t.maxCols(), 52);
        QCOMPARE(t.maxRows(), 2);
        QCOMPARE(hucreler(t, 1, {1, 2, 3, 7, 10, 31, 34, 35, 36, 40, 41, 50, 51, 52}),
                 (QStringList{"OKUL KODU", "SINIF", "OGR. NO.", "TURKCE DOGRU", "TURKCE NET", "TOP DOGRU", "TOP NET",
                              "TEOGS PUANI", "TEOGS GENEL SIRA", "TURKCE CEVAP ANAHTARI", "TURKCE OGRENCI CEVAPLARI",
                              "DIN CEVAP ANAHTARI", "DIN OGRENCI CEVAPLARI", "TC KIMLIK"}));
        // 10 right and 2 wrong with k = 3 give 9,33; three such nets add up to 28,00.
        QCOMPARE(hucreler(t, 2, {1, 4, 7, 8, 9, 10, 31, 32, 34, 35, 36, 52}),
                 (QStringList{"SISLI", "CIGDEM OZTURK", "10", "2", "-8", "9,33", "30", "6", "28,00", "0,000", "4", "123"}));
        QCOMPARE(hucreler(t, 2, {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51}),
                 (QStringList{"ABCD", "ABCa", "ABCD", "AB D", "AB", "bB", "AB", "AB", "AX", "cC", "CD", "CD"}));
        QVERIFY(!ctx().SinavDbAcik);
    }

    void nineCourseLayoutWithoutDeduction()
    {
        AktarimSinavi s(0);
        ctx().SinavNetDegeri = 0;
        s.ogrenciEkle(3, 5, "Efe", "8B", {{"mtm_d", 3}, {"mtm_y", 1}, {"kitapcinsi", "B"}}, "DCBADCBAABCDEFABC");
        // One booklet wherever it is stored.
        s.sql(QStringLiteral("update OgrenciCevaplari set ogr_kitap = 'B' where ogr_numara = 5"));
        GridTable sinif;
        s.siniflar(sinif, {{"8B", true}});
        GridTable t;
        BilgiAktar(sinif, false, true, t);
        QCOMPARE(t.maxCols(), 69);
        QCOMPARE(hucreler(t, 1, {1, 5, 14, 42, 46, 51, 67, 68, 69}),
                 (QStringList{"SINIF", "KITAPCIK", "GEOMETRI DOGRU", "TOP DOGRU", "LGS PUANI", "TURKCE CEVAP ANAHTARI",
                              "Y.DIL CEVAP ANAHTARI", "Y.DIL OGRENCI CEVAPLARI", "TC KIMLIK"}));
        QCOMPARE(hucreler(t, 2, {5, 10, 11, 12, 13, 51, 52, 67, 68}),
                 (QStringList{"B", "3", "1", "0", "3,00", "DCBA", "DCBA", "AB", "AB"}));
    }

    // Ticked classes in list order; the one without a class value selects the students whose
    // class is Null or empty.
    void classesAndCounts()
    {
        AktarimSinavi s;
        s.ogrenciEkle(3, 1, "A", "8A");
        s.ogrenciEkle(3, 2, "B", "8C");
        s.ogrenciEkle(3, 3, "C", QString());
        s.ogrenciEkle(3, 4, "D", "8' or '1");
        GridTable sinif;
        s.siniflar(sinif, {{"8A", true}, {"8C", false}, {"", true}});
        GridTable t;
        BilgiAktar(sinif, false, true, t);
        s.dogrula();
        QCOMPARE(t.maxRows(), 3);
        QCOMPARE(hucreler(t, 2, {3, 38, 39}), (QStringList{"1", "4", "1"}));
        QCOMPARE(hucreler(t, 3, {3, 38, 39}), (QStringList{"3", "4", "1"}));
    }

    // Progress is told in steps that never go back and end at the whole, one share per class.
    void progressReachesTheEnd()
    {
        AktarimSinavi s;
        for (int no = 1; no <= 30; ++no)
            s.ogrenciEkle(3, no, "A", no % 3 ? "8A" : "8B");
        GridTable sinif;
        s.siniflar(sinif, {{"8A", true}, {"8C", false}, {"8B", true}});
        GridTable t;
        QList<std::pair<qint32, qint32>> adimlar;
        BilgiAktar(sinif, false, true, t, [&](qint32 yapilan, qint32 toplam) { adimlar.append({yapilan, toplam}); });
        QCOMPARE(t.maxRows(), 31);
        QVERIFY(adimlar.size() >= 4);
        for (int i = 1; i < adimlar.size(); ++i)
            QVERIFY(adimlar[i].first >= adimlar[i - 1].first);
        QCOMPARE(adimlar.last(), (std::pair<qint32, qint32>{2000, 2000}));
    }

    // No class ticked: said in a box, and not even the header row is written.
    void noClassTickedGivesHeaderRow()
    {
        AktarimSinavi s;
        s.ogrenciEkle(3, 1, "A", "8A");
        GridTable sinif;
        s.siniflar(sinif, {{"8A", false}});
        GridTable t;
        s.kutular.expect({.textContains = "sınıf işaretlenmedi"});
        QVERIFY(!BilgiAktar(sinif, false, true, t));
        QCOMPARE(t.maxRows(), 0);
        s.dogrula();
    }

    // Per-course booklets: Türkçe in booklet B, a booklet without a key keeps the places.
    void splitterBooklets()
    {
        AktarimSinavi s;
        s.ogrenciEkle(3, 7, "A", "8A", {}, "DCBBAB DBBABCCCD");
        s.sql("update OgrenciCevaplari set KitapcikTuruTurkce = 'B' where ogr_numara = 7");
        auto vt = db::Database::open(s.sinav);
        QString red;
        const QList<KitapcikAnahtari> anahtarlar = KitapcikAnahtarlariniYukle(*vt, red);
        QCOMPARE(red, QString());
        QCOMPARE(anahtarlar.size(), 3);
        // A booklet without a key, stored after the keys were loaded (the loading refuses it).
        s.sql("update OgrenciCevaplari set KitapcikTuruFen = 'E' where ogr_numara = 7");
        const KitapcikTurleri turler = KitapcikTurleri::oku(*vt);
        CevapParcalari p;
        QVERIFY(OgrenciCevaplariDuzenle("7", "DCBBAB DBBABCCCD", anahtarlar, turler, p));
        QCOMPARE(p.cevaplar, (QStringList{"DCBb", "AB D", "  ", "AB", "cC", "CD"}));
        QCOMPARE(p.anahtarlar, (QStringList{"DCBA", "ABCD", "  ", "AB", "AX", "CD"}));
        // Nine-course splitter with a booklet that has no key: all parts empty.
        QVERIFY(OgrenciCevaplariDuzenle9("E", "ABC", anahtarlar, p));
        QCOMPARE(p.cevaplar, QStringList(9, QString()));
    }

    // One character per place in, one out: a letter whose case partner is two characters, and
    // a key letter stored empty or Null, keep every later course's places. Family 1 splits per
    // course, family 2 by one booklet.
    void onePlacePerQuestion_data()
    {
        QTest::addColumn<int>("aile");
        QTest::addColumn<QString>("cevap");
        QTest::addColumn<QString>("degisiklik");
        QTest::addColumn<QString>("cevaplar");
        QTest::addColumn<QString>("anahtarlar");
        const QString a6 = "ABCD|ABCD|AB|AB|AX|CD";
        QTest::newRow("sharp s under X") << 1 << QString::fromUtf8("ABCDABCDABABAßCD") << QString()
                                         << QString::fromUtf8("ABCD|ABCD|AB|AB|Aß|CD") << a6;
        QTest::newRow("wrong dotted capital") << 1 << QString::fromUtf8("İBCDABCDABABAXCD") << QString()
                                              << QString::fromUtf8("iBCD|ABCD|AB|AB|AX|CD") << a6;
        QTest::newRow("wrong dotless i") << 1 << QString::fromUtf8("ABCDıBCDABABAXCD") << QString()
                                         << QString::fromUtf8("ABCD|ıBCD|AB|AB|AX|CD") << a6;
        QTest::newRow("wrong capital I") << 1 << QString::fromUtf8("ABCDABCDABABAXCI") << QString()
                                         << QString::fromUtf8("ABCD|ABCD|AB|AB|AX|Cı") << a6;
        QTest::newRow("empty key letter") << 1 << "ABCDABCDABABAXCD"
                                          << "update Kitap set k_cevap_A = '' where k_derskodu = 1 and k_kitap_A = 2"
                                          << "AbCD|ABCD|AB|AB|AX|CD" << "A CD|ABCD|AB|AB|AX|CD";
        QTest::newRow("null key letter") << 1 << "ABCDABCDABABAXCD"
                                         << "update Kitap set k_cevap_A = null where k_derskodu = 2 and k_kitap_A = 1"
                                         << "ABCD|aBCD|AB|AB|AX|CD" << "ABCD| BCD|AB|AB|AX|CD";
        QTest::newRow("short answers before a course without key") << 1 << "ABCDAB"
                                         << "later: update OgrenciCevaplari set KitapcikTuruMatematik = 'E'"
                                         << "ABCD|  ||||" << "ABCD|    |AB|AB|AX|CD";
        const QString a9 = "ABCD|ABCD|A|B|C|D|E|F|AX";
        QTest::newRow("nine courses: sharp s under X") << 2 << QString::fromUtf8("ABCDABCDABCDEFAßC") << QString()
                                                       << QString::fromUtf8("ABCD|ABCD|A|B|C|D|E|F|Aß") << a9;
        QTest::newRow("nine courses: empty key letter") << 2 << "ABCDABCDABCDEFAXC"
                                                        << "update Kitap set k_cevap_A = '' where k_derskodu = 3"
                                                        << "ABCD|ABCD|a|B|C|D|E|F|AX" << "ABCD|ABCD| |B|C|D|E|F|AX";
    }
    void onePlacePerQuestion()
    {
        QFETCH(int, aile);
        QFETCH(QString, cevap);
        QFETCH(QString, degisiklik);
        QFETCH(QString, cevaplar);
        QFETCH(QString, anahtarlar);
        AktarimSinavi s{quint8(aile)};
        s.ogrenciEkle(3, 7, "A", "8A", {}, cevap);
        // A change marked "later: " is stored after the keys were loaded (a booklet without a
        // key is refused by the loading).
        const QString sonra = QStringLiteral("later: ");
        if (!degisiklik.isEmpty() && !degisiklik.startsWith(sonra))
            s.sql(degisiklik);
        auto vt = db::Database::open(s.sinav);
        QString red;
        const QList<KitapcikAnahtari> liste = KitapcikAnahtarlariniYukle(*vt, red);
        QCOMPARE(red, QString());
        if (degisiklik.startsWith(sonra))
            s.sql(degisiklik.mid(sonra.size()));
        CevapParcalari p;
        if (aile == 1)
            QVERIFY(OgrenciCevaplariDuzenle("7", cevap, liste, KitapcikTurleri::oku(*vt), p));
        else
            QVERIFY(OgrenciCevaplariDuzenle9("A", cevap, liste, p));
        QCOMPARE(p.cevaplar.join(QLatin1Char('|')), cevaplar);
        QCOMPARE(p.anahtarlar.join(QLatin1Char('|')), anahtarlar);
    }

    // Each course's key is taken by its course code and place: a key row of no course of the
    // exam, or of another key set, takes no course's place in the key strings.
    void keysTakenByCourse_data()
    {
        QTest::addColumn<QString>("satir");
        QTest::newRow("course code 0") << "0, 4, 1, 1, 'Z', 1, 'Z'";
        QTest::newRow("course code 11") << "11, 4, 1, 1, 'Z', 1, 'Z'";
        QTest::newRow("another key set") << "1, 1, 1, 1, 'Z', 1, 'Z'";
    }
    void keysTakenByCourse()
    {
        QFETCH(QString, satir);
        AktarimSinavi s;
        s.sql("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_cevap_A, k_kitap_B, k_cevap_B) "
              "values (" + satir + ")");
        auto vt = db::Database::open(s.sinav);
        QString red;
        const QList<KitapcikAnahtari> anahtarlar = KitapcikAnahtarlariniYukle(*vt, red);
        QCOMPARE(red, QString());
        const KitapcikTurleri turler = KitapcikTurleri::oku(*vt);
        CevapParcalari p;
        QVERIFY(OgrenciCevaplariDuzenle("7", "ABCDABCDABABAXCD", anahtarlar, turler, p));
        QCOMPARE(p.anahtarlar, (QStringList{"ABCD", "ABCD", "AB", "AB", "AX", "CD"}));
        QCOMPARE(p.cevaplar, (QStringList{"ABCD", "ABCD", "AB", "AB", "AX", "CD"}));
    }

    // The template's own course names ("Türkçe", "Matematik", ... "Din Kültürü ve Ahlak
    // Bilgisi"): every course of the five/six-course family is taken by its code.
    void templateCourseNames()
    {
        TestSinavi s(3);
        auto& c = ctx();
        c.SinavNetDegeri = 3;
        c.KitapcikVar = {0, 1, 0, 0, 0};
        c.SinavDersleri.clear();
        SoruSayilariniYukle();
        QCOMPARE(c.SinavDersleri.at(0).DersAdi.trimmed(), QStringLiteral("Türkçe"));
        // Each course's key is its own letter; the student misses the first question of each.
        QString cevap;
        QStringList anahtarlar, cevaplar;
        for (const DersKaydi& d : c.SinavDersleri.mid(0, 10)) {
            if (d.SoruSayisi == 0)
                continue;
            const QChar harf(u'A' + d.DersKodu - 1);
            for (int q = 1; q <= d.SoruSayisi; ++q)
                s.sql("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_cevap_A) values (?, 4, ?, ?, ?)",
                      {d.DersKodu, q, q, QString(harf)});
            cevap += QStringLiteral("K") + QString(d.SoruSayisi - 1, harf);
            anahtarlar << QString(d.SoruSayisi, harf);
            cevaplar << QStringLiteral("k") + QString(d.SoruSayisi - 1, harf);
        }
        s.ogrenciEkle(3, 17, "Ada", "8A", {}, cevap);
        GridTable sinif;
        AktarimSinavi::siniflar(sinif, {{"8A", true}});
        GridTable t;
        BilgiAktar(sinif, false, true, t);
        s.dogrula();
        QStringList anahtarSutunlari, cevapSutunlari;
        for (int col = 40; col <= 51; col += 2) {
            anahtarSutunlari << t.cellText(2, col);
            cevapSutunlari << t.cellText(2, col + 1);
        }
        QCOMPARE(anahtarSutunlari, anahtarlar);
        QCOMPARE(cevapSutunlari, cevaplar);
    }

    // A stored class is read one way by the window's list and by the fill: "8A" and "8A " are one
    // class, listed once by its group's name, and every student of it is written once; a class of
    // students who never sat is not listed; a ticked class that has no student who sat (emptied
    // since the list was read) is named and left out, and the other classes are written.
    void storedClassReadOneWay_data()
    {
        QTest::addColumn<QStringList>("snf");      // per student 1, 2, ... the stored class
        QTest::addColumn<QStringList>("liste");    // the classes the window lists
        QTest::addColumn<QString>("numaralar");    // the numbers written, in sheet order
        QTest::addColumn<QString>("bos");          // the class emptied after the list, named in a box
        QTest::newRow("8A and 8A with a blank") << QStringList{"8A", "8A ", "8A", "8B"} << QStringList{"8A", "8B"} << "1 2 3 4" << "";
        QTest::newRow("every 8C with a blank") << QStringList{"8C ", "8B", "8C "} << QStringList{"8C", "8B"} << "1 3 2" << "";
        QTest::newRow("leading blank and case") << QStringList{" 8a", "8A", "8b"} << QStringList{"8A", "8b"} << "1 2 3" << "";
        QTest::newRow("empty and blanks") << QStringList{"", "  ", "8A"} << QStringList{"", "8A"} << "1 2 3" << "";
        QTest::newRow("a class emptied after the list") << QStringList{"8A", "9Z", "8B"} << QStringList{"8A", "9Z", "8B"}
                                                        << "1 3" << "9Z";
        QTest::newRow("every class emptied after the list") << QStringList{"9Z"} << QStringList{"9Z"} << "" << "9Z";
    }
    void storedClassReadOneWay()
    {
        QFETCH(QStringList, snf);
        QFETCH(QStringList, liste);
        QFETCH(QString, numaralar);
        QFETCH(QString, bos);
        AktarimSinavi s;
        for (int i = 0; i < snf.size(); ++i)
            s.ogrenciEkle(3, i + 1, "A", snf[i], {{"toplampuan", 100 - i}});
        // Registered in advance into a class of their own, and into a listed one: they never sat.
        s.ogrenciEkle(3, 90, "B", "8D", {}, QString());
        s.ogrenciEkle(3, 91, "C", snf.first(), {}, QString());
        RecordingShell kabuk;
        frmExcelExport w;
        GridTable& siniflar = *kontrol<GridView>(&w, "sprSiniflar")->table();
        QStringList listelenen;
        for (int r = 1; r <= siniflar.maxRows(); ++r)
            listelenen << siniflar.cellText(r, 2);
        QCOMPARE(listelenen, liste);
        const QString dosya = s.kok.yol("sbs.xlsx");
        s.dosyalar.expect({.kind = FileDialogKind::Save, .answer = dosya});
        if (!bos.isEmpty()) {
            // Sat no more: his sheet taken away, as a deletion in the students' window leaves him.
            s.sql("delete from OgrenciCevaplari where ogr_numara in (select cev_ogrno from cevrim where cev_ogrsnf = ?)", {bos});
            s.kutular.expect({.textContains = QStringLiteral("Sınava giren öğrencisi bulunmayan sınıf aktarılmadı: \"%1\".").arg(bos)
                                                  + (numaralar.isEmpty() ? QStringLiteral("\r\nAktarılacak öğrenci olmadığından "
                                                                                          "dosya yazılmadı.")
                                                                         : QString()),
                              .title = QStringLiteral("Dikkat"), .icon = Icon::Exclamation});
        }
        tikla(&w, "cmdAktar");
        s.dogrula();
        if (numaralar.isEmpty()) {
            QVERIFY(kabuk.calls().isEmpty());
            QVERIFY(!QFile::exists(dosya));
            return;
        }
        QStringList yazilan;
        for (int r = 2; r <= w.sprBilgiler().maxRows(); ++r)
            yazilan << w.sprBilgiler().cellText(r, 3);
        QCOMPARE(yazilan.join(QLatin1Char(' ')), numaralar);
    }

    void windowExportsXlsx()
    {
        AktarimSinavi s;
        s.ogrenciEkle(3, 17, "Ada", "8A", {{"tur_d", 1}});
        s.ogrenciEkle(3, 18, "Can", "8B", {{"tur_d", 2}});
        RecordingShell kabuk;
        frmExcelExport w;
        GridTable& siniflar = *kontrol<GridView>(&w, "sprSiniflar")->table();
        QCOMPARE(siniflar.maxRows(), 2);
        tikla(&w, "cmdisaret");
        QCOMPARE(kontrol<QPushButton>(&w, "cmdisaret")->text(), QStringLiteral("Tü&mü İşaretli"));
        QCOMPARE(hucreler(siniflar, 1, {1}) + hucreler(siniflar, 2, {1}), (QStringList{"0", "0"}));
        tikla(&w, "cmdisaret");
        QCOMPARE(hucreler(siniflar, 1, {1}) + hucreler(siniflar, 2, {1}), (QStringList{"1", "1"}));
        siniflar.setCellText(2, 1, "0");

        s.dosyalar.expect({.kind = FileDialogKind::Save, .answer = QString()});
        tikla(&w, "cmdAktar");
        QCOMPARE(w.sprBilgiler().maxRows(), 0);
        const QString dosya = s.kok.yol("sbs.xlsx");
        s.dosyalar.expect({.kind = FileDialogKind::Save, .answer = dosya, .filter = QStringLiteral("Excel (*.xlsx)|*.xlsx")});
        tikla(&w, "cmdAktar");
        s.dogrula();
        QCOMPARE(s.dosyalar.calls().at(0).request.proposedName, QStringLiteral("TeogsTestBilgiler.xlsx"));
        QCOMPARE(kabuk.calls(), QStringList{"openDocument " + dosya});
        SpreadsheetReader okunan(dosya);
        QCOMPARE(okunan.firstSheetName(), QStringLiteral("SBS Bilgi Aktarımı"));
        GridTable& t = w.sprBilgiler();
        QCOMPARE(t.maxRows(), 2);
        // The sheet holds the grid's rows in the same rows: the header texts on the first.
        QCOMPARE(okunan.rowCount(), 2);
        for (int r = 1; r <= t.maxRows(); ++r)
            for (int c = 1; c <= t.maxCols(); ++c)
                QCOMPARE(okunan.cell(c, r), t.cellText(r, c));
        QCOMPARE(okunan.cell(1, 1), QStringLiteral("OKUL KODU"));
        QCOMPARE(okunan.cell(4, 2), QStringLiteral("ADA"));
    }
};

QTEST_MAIN(TstBilgiAktar)
#include "tst_bilgiaktar.moc"
