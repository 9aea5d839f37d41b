#include "RaporOkuma.h"
#include "reports/KarneSinavi.h"

#include "analysis/KazanimAnalizi.h"
#include "analysis/frm_kazanimanalizi.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "reports/ar_kazanim.h"
#include "support/BozukVeritabani.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/PencereTestleri.h"

#include <QPushButton>

namespace {

// The five/six-course card exam with Türkçe's first three booklet-A places keyed "X", "I" and
// nothing, booklets A and B in use, and outcome links: Türkçe 1 and Matematik 1 to G1, Türkçe 2
// to G1 and G2.
struct KazanimSinavi : KarneSinavi {
    KazanimSinavi() : KarneSinavi(true, 4)
    {
        ogrencileriEkle();
        ozelAnahtarlar();
        ctx().KitapcikVar = {0, 1, 1, 0, 0};
        baglanti(1, 1, QStringLiteral("{G1}"));
        baglanti(1, 2, QStringLiteral("{G1},{G2}"));
        baglanti(2, 1, QStringLiteral("{G1}"));
    }
    void baglanti(int ders, int yerA, const QString& guidler) const
    {
        sql(QStringLiteral("update Kitap set k_KazanimGuid=? where k_derskodu=? and k_kitap_A=?"), {guidler, ders, yerA});
    }
};

QHash<QString, QString> metinler(const QStringList& guidler)
{
    QHash<QString, QString> m;
    for (const QString& g : guidler)
        m.insert(g, QStringLiteral("Kazanım ") + g);
    return m;
}

// The question grid of the exam, student 103's answers ending after Türkçe's second question.
void soruListesi(const KazanimSinavi& s, GridTable& spr2, GridTable& spr4)
{
    s.sql(QStringLiteral("update OgrenciCevaplari set ogr_cevap='AA' where ogr_numara=103"));
    VeriDosyalariniAc(SINAV_DB);
    KazanimBasliklariniYaz(spr2, spr4);
    SoruKazanimListesiDoldur(*ctx().SinavDb, spr2, ctx().KitapcikVar, metinler);
    VeriDosyalariniKapat(SINAV_DB);
}

QStringList satir(const GridTable& g, int r)
{
    QStringList s;
    for (int c = 1; c <= 11; ++c)
        s << g.cellText(r, c);
    return s;
}

} // namespace

class TstKazanimAnalizi : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void questionRowsAndGroups();
    void keyLettersMarkAsTheEvaluation_data();
    void keyLettersMarkAsTheEvaluation();
    void courseBookletMarks_data();
    void courseBookletMarks();
    void windowBuildsOncePerOpening();
    void reportEvensLinesAndDrawsBars();
    void examDescriptionShownWhole();
    void damagedExamStopsAtItsBox_data();
    void damagedExamStopsAtItsBox();
};

void TstKazanimAnalizi::questionRowsAndGroups()
{
    KazanimSinavi s;
    GridTable spr2, spr4;
    soruListesi(s, spr2, spr4);

    // Türkçe 1: "X" in booklet A is right for 101 and 103; booklet B ("b", place 4, key B) has
    // 102's "A", wrong. Türkçe 2: "I" in booklet A and no key in booklet B count for nobody.
    // Matematik 1 lies after Türkçe's four answers: 101's "A" right, 103's answers end before it
    // (counted with the wrong ones), 102's "A" at booklet B's place 3 against "B" wrong.
    // Booklets C and D are not in use.
    QCOMPARE(spr2.maxRows(), 4);
    QCOMPARE(satir(spr2, 1), (QStringList{"Ders 1", "Konu 1-1", "1", "4", "", "", "Kazanım {G1}", "2", "1", "66,67", "{G1}"}));
    QCOMPARE(satir(spr2, 2), (QStringList{"Ders 1", "Konu 1-2", "2", "3", "", "", "Kazanım {G1}", "0", "0", "", "{G1}"}));
    QCOMPARE(satir(spr2, 3), (QStringList{"Ders 1", "Konu 1-2", "2", "3", "", "", "Kazanım {G2}", "0", "0", "", "{G2}"}));
    QCOMPARE(satir(spr2, 4), (QStringList{"Ders 2", "Konu 2-1", "1", "3", "", "", "Kazanım {G1}", "1", "2", "33,33", "{G1}"}));

    KazanimlariGrupla(spr2, spr4, false);
    QCOMPARE(spr4.maxRows(), 3);
    QCOMPARE(satir(spr4, 1), (QStringList{"Ders 1", "-", "1, 2", "4", "", "", "Kazanım {G1}", "2", "1", "66,67", "{G1}"}));
    QCOMPARE(satir(spr4, 2), (QStringList{"Ders 1", "-", "2", "3", "", "", "Kazanım {G2}", "0", "0", "", "{G2}"}));
    QCOMPARE(satir(spr4, 3).mid(0, 3), (QStringList{"Ders 2", "-", "1"}));
    KazanimlariGrupla(spr2, spr4, true);
    QCOMPARE(spr4.maxRows(), 4);
    QCOMPARE(spr4.cellText(2, 2), QStringLiteral("Konu 1-2"));
    QCOMPARE(spr4.cellText(0, 9), QStringLiteral("Y"));
    QCOMPARE(spr2.cellText(0, 9), QStringLiteral("Y & B"));
}

void TstKazanimAnalizi::keyLettersMarkAsTheEvaluation_data()
{
    QTest::addColumn<QString>("harfA");
    QTest::addColumn<QString>("harfB");
    QTest::addColumn<QStringList>("sayilar");
    // Matematik 1 (keys "A" and "B" as stored in the fixture): 101 right, 102 wrong, 103 short.
    QTest::newRow("upper case") << "A" << "B" << QStringList{"1", "2", "33,33"};
    QTest::newRow("lower case") << "a" << "b" << QStringList{"1", "2", "33,33"};
    QTest::newRow("cancelled in lower case") << "i" << "i" << QStringList{"0", "0", ""};
}

// A key letter counts as the evaluation counts it, whatever its letter case.
void TstKazanimAnalizi::keyLettersMarkAsTheEvaluation()
{
    QFETCH(QString, harfA);
    QFETCH(QString, harfB);
    QFETCH(QStringList, sayilar);
    KazanimSinavi s;
    s.sql(QStringLiteral("update Kitap set k_cevap_A=?, k_cevap_B=? where k_derskodu=2 and k_kitap_A=1"), {harfA, harfB});
    GridTable spr2, spr4;
    soruListesi(s, spr2, spr4);
    QCOMPARE(spr2.maxRows(), 4);
    QCOMPARE(satir(spr2, 4).mid(7, 3), sayilar);
}

void TstKazanimAnalizi::courseBookletMarks_data()
{
    QTest::addColumn<QString>("sutun");   // 102's course booklet column set to "A" (his general booklet is "b")
    QTest::addColumn<QStringList>("sayilar");
    // Matematik 1: under booklet A, 102's "A" at place 1 is right.
    QTest::newRow("general booklet") << "" << QStringList{"1", "2", "33,33"};
    QTest::newRow("Matematik's own booklet") << "KitapcikTuruMatematik" << QStringList{"2", "1", "66,67"};
    QTest::newRow("another course's booklet") << "KitapcikTuruTurkce" << QStringList{"1", "2", "33,33"};
}

// A course counts under the student's booklet of that course, as every marking path reads it.
void TstKazanimAnalizi::courseBookletMarks()
{
    QFETCH(QString, sutun);
    QFETCH(QStringList, sayilar);
    KazanimSinavi s;
    if (!sutun.isEmpty())
        s.sql(QStringLiteral("update OgrenciCevaplari set %1 = 'A' where ogr_numara = 102").arg(sutun));
    GridTable spr2, spr4;
    soruListesi(s, spr2, spr4);
    QCOMPARE(spr2.maxRows(), 4);
    QCOMPARE(satir(spr2, 4).mid(7, 3), sayilar);
}

void TstKazanimAnalizi::windowBuildsOncePerOpening()
{
    KazanimSinavi s;
    // Without the outcome catalogue each build says so once and leaves the texts empty.
    const auto katalogYok = [&] {
        s.boxes.expect({.textContains = s.dir.path() + QStringLiteral("/KAZANIM.MDBDosyası Bulunamadı")});
    };
    katalogYok();
    s.toolbarKurulur(2);
    frm_kazanimanalizi w;
    w.show();
    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("txtSinavAciklama"))->text(), QStringLiteral("Deneme Sınavı"));
    QStringList basliklar;
    onizlemeyiKapat(&w, [&] { return static_cast<report::Report*>(w.rapor()); },
                    [&](report::Report& r) { basliklar << r.control(QStringLiteral("LblBaslik"))->text; });
    fareyleBas(w.findChild<QPushButton*>(QStringLiteral("liste_al")));
    QCOMPARE(w.RaporTuru(), QStringLiteral("KONU"));
    QCOMPARE(w.spr2().maxRows(), 4);
    QCOMPARE(w.spr2().cellText(1, 7), QString());
    QVERIFY(!ctx().SinavDbAcik);

    // The counted rows take no typing: a count typed over stays as counted.
    for (int c : {1, 8, 10}) {
        hucreyeTikla(w.findChild<GridView*>(QStringLiteral("spr2")), 1, c);
        klavyeyleYaz(&w, QStringLiteral("1.000"));
        tusaBas(&w, Qt::Key_Return);
    }
    QCOMPARE(w.spr2().cellText(1, 1), QStringLiteral("Ders 1"));
    QCOMPARE(w.spr2().cellText(1, 10), QStringLiteral("66,67"));
    // A second press reuses the rows even when the answers have changed meanwhile.
    s.sql(QStringLiteral("delete from OgrenciCevaplari"));
    onizlemeyiKapat(&w, [&] { return static_cast<report::Report*>(w.rapor()); },
                    [&](report::Report& r) { basliklar << r.control(QStringLiteral("LblBaslik"))->text; });
    fareyleBas(w.findChild<QPushButton*>(QStringLiteral("Command1")));
    QCOMPARE(w.spr2().cellText(1, 8), QStringLiteral("2"));
    QCOMPARE(w.spr4().maxRows(), 3);
    QCOMPARE(w.RaporTuru(), QStringLiteral("KAZANIM"));
    QCOMPARE(basliklar, (QStringList{"Soru Bazında Kazanımların %Doğru Değerleri", "Kazanımların %Doğru Değerleri"}));

    // Opening again builds them afresh.
    katalogYok();
    s.toolbarKurulur();
    frm_kazanimanalizi yeni;
    onizlemeyiKapat(&yeni, [&] { return static_cast<report::Report*>(yeni.rapor()); }, [](report::Report&) {});
    fareyleBas(yeni.findChild<QPushButton*>(QStringLiteral("Command2")));
    QCOMPARE(yeni.spr2().cellText(1, 8), QStringLiteral("0"));
    QCOMPARE(yeni.RaporTuru(), QStringLiteral("KONUKAZANIM"));
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstKazanimAnalizi::reportEvensLinesAndDrawsBars()
{
    KitTestRoot kok;
    kok.toolbarKurulur();
    ctx().OkulIsmi = QStringLiteral("Deneme Koleji");
    ctx().AktifSinavNo = 3;
    ctx().AktifSinavAciklamasi = QStringLiteral(" Deneme ");
    ctx().AktifSinavTarihi = QStringLiteral("01.10.2026");
    GridTable g;
    g.setMaxCols(11);
    g.setMaxRows(3);
    const QString uzun = QStringLiteral("Bir kazanımın ifadesi sütununa sığmayacak kadar uzun olduğunda satır "
                                        "yüksekliği bu ifadenin yüksekliğine göre ayarlanır ve çubuk ortada kalır.");
    const QStringList satirlar[3] = {{"Türkçe", "Paragraf", "3, 7, 12", "", "", "", uzun, "5", "5", "50,00"},
                                     {"Türkçe", "Sözcük", "4", "", "", "", "Kısa", "10", "0", "100,00"},
                                     {"Fen", "-", "9", "", "", "", "Sayılmayan", "0", "0", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 10; ++c)
            g.setCellText(r + 1, c + 1, satirlar[r][c]);
    ar_kazanim rapor;
    rapor.setSprX(g);
    rapor.control(QStringLiteral("LblBaslik"))->text = QStringLiteral("Kazanımların %Doğru Değerleri");
    rapor.run();
    QCOMPARE(rapor.pages().count(), 1);
    const report::Page& p = rapor.pages().at(0);
    QCOMPARE(rapor.tag, QStringLiteral("Kazanımların %Doğru Değerleri"));
    QVERIFY(p.findText(QStringLiteral("Deneme Koleji\n3. SINAV Deneme")));
    QVERIFY(p.findText(QStringLiteral("Sınav Tarihi : 01.10.2026")));

    std::vector<QRectF> barlar;
    for (const auto& oge : p.items)
        if (const auto* s = std::get_if<report::ShapeItem>(&oge))
            barlar.push_back(s->rect);
    QCOMPARE(barlar.size(), size_t(2)); // the line without a percentage draws none
    const report::TextItem* uzunAlan = p.findText(uzun);
    const report::TextItem* ders = p.findText(QStringLiteral("Paragraf"));
    QVERIFY(uzunAlan->rect.height() > 340);
    QCOMPARE(ders->rect.height(), uzunAlan->rect.height()); // every field takes the tallest height
    QCOMPARE(barlar[0].width(), 957.0);
    QCOMPARE(barlar[1].width(), 1914.0);
    QCOMPARE(barlar[0].center().y(), uzunAlan->rect.center().y());
    QCOMPARE(p.findText(QStringLiteral("3, 7, 12"))->rect.top(), uzunAlan->rect.top());
    QCOMPARE(p.findText(QStringLiteral("Kısa"))->rect.top(), uzunAlan->rect.bottom());
    QVERIFY(!p.findText(QStringLiteral("Sayılmayan"))->text.isEmpty());
    QVERIFY2(kok.boxes.verifyDone(), qPrintable(kok.boxes.report()));
}

// Each list of the window on an exam whose database is damaged: the damage is told once, in
// words, and the list stops there: no general report after it, no report shown.
void TstKazanimAnalizi::damagedExamStopsAtItsBox_data()
{
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<int>("bozukluk");
    for (const char* d : {"liste_al", "Command1", "Command2"})
        for (const int b : {0, 2, 4})
            QTest::addRow("%s, %s", d, bozukluklar().at(b).ad) << QString::fromLatin1(d) << b;
}

void TstKazanimAnalizi::damagedExamStopsAtItsBox()
{
    QFETCH(QString, dugme);
    QFETCH(int, bozukluk);
    KazanimSinavi s;
    VeriDosyalariniKapat(TUM_DB);
    bozulmusYap(s.dosya, bozukluk, {QStringLiteral("Kitap"), QStringLiteral("k_derskodu")});
    frm_kazanimanalizi w;
    w.show();
    s.boxes.expect({.textContains = SinavVeritabaniAdi() + QStringLiteral(" bir veritabanı değil ya da bozuk."),
                    .title = QStringLiteral("Dikkat")});
    fareyleBas(w.findChild<QPushButton*>(dugme));
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
    QVERIFY(!w.rapor());
    QCOMPARE(w.spr2().maxRows(), 0);
    QVERIFY(!ctx().SinavDbAcik);
}

void TstKazanimAnalizi::examDescriptionShownWhole()
{
    KazanimSinavi s;
    // A catalogue description longer than the exam's own column still shows whole.
    const QString aciklama = QStringLiteral("Ortaokul Deneme Sınavı ") + QString(40, QChar(u'İ'));
    ctx().AktifSinavAciklamasi = aciklama;
    frm_kazanimanalizi w;
    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("txtSinavAciklama"))->text(), aciklama);
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

QTEST_MAIN(TstKazanimAnalizi)
#include "tst_kazanimanalizi.moc"
