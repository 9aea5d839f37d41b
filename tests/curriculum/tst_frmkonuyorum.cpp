#include "exam/ExamFixture.h"

#include "curriculum/frmKonuYorum.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"

#include <QAction>
#include <QMenu>

namespace {

// Course 1 (40 questions) with topics "1" A, "2" B and "10" C; course 2 (10) with topic "05" D;
// stored bands for topic A.
struct Yorumlar : ExamFixture {
    Yorumlar()
    {
        dersler({{1, 40}, {2, 10}, {3, 5}});
        for (const auto& [ders, kod, ad] : {std::tuple{1, "2", "B"}, {1, "1", "A"}, {1, "10", "C"}, {1, "0", ""},
                                            {2, "05", "D"}})
            sql(QStringLiteral("insert into Kitap (k_derskodu, k_konukod, k_konu) values (?, ?, ?)"),
                {ders, QString::fromLatin1(kod), QString::fromLatin1(ad)});
        for (int id = 1; id <= 3; ++id)
            sql(QStringLiteral("insert into KonuYorum values (1, 'Ders1', '1', 'A', ?, ?, ?, ?)"),
                {id, id * 10, id * 10 + 9.99, QStringLiteral("yorum %1").arg(id)});
    }
    QVariantList bantlar(const QString& kod = QStringLiteral("1")) const
    {
        return sutun(sinav, QStringLiteral("select ID || ':' || Altsinir || '-' || Ustsinir from KonuYorum where derskodu = 1 "
                                    "and konukodu = ? order by ID"),
                     QVariantList{kod});
    }
};

// Course 1 with two topics whose codes differ only in letter case: "a1" Paragraf with the bands
// {alt, üst}, "A1" Sözcük with the band {tek}.
struct IkizKodlar : ExamFixture {
    IkizKodlar()
    {
        dersler({{1, 40}});
        sql(QStringLiteral("insert into Kitap (k_derskodu, k_konukod, k_konu) values (1, 'a1', 'Paragraf'), "
                           "(1, 'A1', 'Sözcük')"));
        sql(QStringLiteral("insert into KonuYorum values (1, 'Ders1', 'a1', 'Paragraf', 1, 10, 19.99, 'alt'), "
                           "(1, 'Ders1', 'a1', 'Paragraf', 2, 20, 29.99, 'üst'), (1, 'Ders1', 'A1', 'Sözcük', 1, 5, 9.99, 'tek')"));
    }
    QVariantList bantlar() const
    {
        return sutun(QStringLiteral("select konukodu || '|' || konu || '|' || ID || '|' || Altsinir || '-' || Ustsinir || '|' "
                                    "|| Aciklama from KonuYorum order by konukodu collate BINARY, ID"));
    }
};

void doldur(GridTable& g, const QStringList& satirlar)
{
    g.setMaxRows(int(satirlar.size()));
    for (int r = 1; r <= satirlar.size(); ++r) {
        const QStringList s = satirlar.at(r - 1).split(u'-');
        g.setCellText(r, 1, s.value(0));
        g.setCellText(r, 2, s.value(1));
        g.setCellText(r, 3, QStringLiteral("yorum"));
    }
}

void tus(frmKonuYorum& w, const QString& grid, int satir, int sutun, Qt::Key k)
{
    if (!w.isVisible()) {
        w.show();
        etkinlestir(&w);
    }
    auto* v = kontrol<GridView>(&w, grid);
    hucreyeTikla(v, satir, sutun);
    tusaBas(&w, k);
}

// A mouse click on the cell, as the user makes it.
void fare(frmKonuYorum& w, const QString& grid, int satir, int sutun, Qt::MouseButton dugme = Qt::LeftButton)
{
    auto* v = kontrol<GridView>(&w, grid);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(v->viewport(), dugme, {}, v->visualRect(v->model()->index(satir - 1, sutun - 1)).center());
}

} // namespace

class TstFrmKonuYorum : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void lists()
    {
        Yorumlar f;
        frmKonuYorum w;
        QCOMPARE(w.sprDersler()->maxRows(), 2);
        QCOMPARE(w.sprDersler()->cellText(1, 3), QStringLiteral("40"));
        QStringList konular;
        for (int r = 1; r <= w.sprKonular()->maxRows(); ++r)
            konular << w.sprKonular()->cellText(r, 1);
        QCOMPARE(konular, (QStringList{"A", "C", "B"}));
        QCOMPARE(w.sprYorumlar()->maxRows(), 3);
        QCOMPARE(w.sprYorumlar()->cellText(2, 2), QStringLiteral("29,99"));
    }

    // The questions of the check, each answered Yes, then the bands saved.
    void checks_data()
    {
        QTest::addColumn<QStringList>("bantlar");
        QTest::addColumn<QStringList>("sorular");
        const QString n = QStringLiteral("Ders1 dersine ve A konusuna ait ");
        QTest::newRow("rising without gaps") << QStringList{"10-20", "20,01-30"} << QStringList{};
        QTest::newRow("1 and 2: above the question count")
            << QStringList{"45-50"}
            << QStringList{n + "1 numaralı satırdaki net alt sınırı değeri dersin soru sayısı",
                           n + "1 numaralı satırdaki net üst sınırı değeri dersin soru sayısı"};
        QTest::newRow("3: falling") << QStringList{"7-3"}
                                    << QStringList{n + "1 numaralı satırdaki net alt sınırı değeri net üst sınırı"};
        QTest::newRow("4: equal") << QStringList{"5-5"}
                                  << QStringList{n + "1 numaralı satırdaki net üst sınırı 1 numaralı satırdaki net alt "
                                                     "sınırı değerine eşit"};
        QTest::newRow("5 and 7: next lower") << QStringList{"10-20", "5-30"}
                                             << QStringList{n + "1 numaralı satırdaki net alt sınırı 2 numaralı satırdaki "
                                                                "net alt sınırı değerinden büyük",
                                                            n + "1 numaralı satırdaki net üst sınırı 2 numaralı satırdaki "
                                                                "net alt sınırı değerinden büyük"};
        QTest::newRow("6: upper falls") << QStringList{"10-20", "20,01-15"}
                                        << QStringList{n + "1 numaralı satırdaki net üst sınırı 2 numaralı satırdaki net "
                                                           "üst sınırı değerinden büyük",
                                                       n + "2 numaralı satırdaki net alt sınırı 2 numaralı satırdaki net "
                                                           "üst sınırı değerinden büyük",
                                                       n + "2 numaralı satırdaki net alt sınırı değeri net üst sınırı"};
        QTest::newRow("9: gap") << QStringList{"10-20", "20,50-30"}
                                << QStringList{n + "2 numaralı satırdaki net alt sınırı değeri ile 1 numaralı satırdaki "
                                                   "net üst sınırı değeri arasındaki fark 0.01'den büyük olamaz"};
        QTest::newRow("10: touching") << QStringList{"10-20", "20-30"}
                                      << QStringList{n + "2 numaralı satırdaki net alt sınırı değeri ile 1 numaralı "
                                                         "satırdaki net üst sınırı değeri birbirine eşit olamaz"};
    }
    void checks()
    {
        QFETCH(QStringList, bantlar);
        QFETCH(QStringList, sorular);
        Yorumlar f;
        frmKonuYorum w;
        doldur(*w.sprYorumlar(), bantlar);
        for (const QString& s : sorular)
            f.kutular.expect({.textContains = s, .answer = Answer::Yes, .title = QStringLiteral("Dikkat"),
                              .icon = Icon::Question});
        f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(f.bantlar().size(), bantlar.size());
    }

    // A No ends the check and writes nothing; empty and zero rows are gone whatever the answer,
    // and the bands left are numbered again from 1.
    void tidyingAndRenumbering()
    {
        Yorumlar f;
        frmKonuYorum w;
        GridTable& g = *w.sprYorumlar();
        auto* v = kontrol<GridView>(&w, QStringLiteral("sprYorumlar"));
        hucreyeYazarakGir(v, 2, 1, QString());
        hucreyeYazarakGir(v, 2, 2, QString());
        tus(w, QStringLiteral("sprYorumlar"), 3, 1, Qt::Key_F2);
        QCOMPARE(g.maxRows(), 4);
        hucreyeYazarakGir(v, 4, 1, QStringLiteral("0"));
        hucreyeYazarakGir(v, 4, 2, QStringLiteral("0"));
        hucreyeYazarakGir(v, 3, 1, QStringLiteral("19,99"));
        QCOMPARE(sutunMetinleri(g, 1), (QStringList{"10,00", "", "19,99", "0,00"}));
        QCOMPARE(sutunMetinleri(g, 2), (QStringList{"19,99", "", "39,99", "0,00"}));
        f.kutular.expect(f.kutu(QStringLiteral("birbirine eşit olamaz"), Answer::No));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(g.maxRows(), 2);
        QCOMPARE(f.bantlar().size(), 3);
        hucreyeYazarakGir(v, 2, 1, QStringLiteral("20"));
        f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(f.bantlar(), (QVariantList{"1:10.0-19.99", "2:20.0-39.99"}));
    }

    // F2 adds a row after a complete one; F3 removes the cursor row and saves; removing the only
    // band deletes the topic's stored bands.
    void keysF2F3()
    {
        Yorumlar f;
        frmKonuYorum w;
        GridTable& g = *w.sprYorumlar();
        tus(w, QStringLiteral("sprYorumlar"), 3, 1, Qt::Key_F2);
        QCOMPARE(g.maxRows(), 4);
        QCOMPARE(g.activeRow(), 4);
        tus(w, QStringLiteral("sprYorumlar"), 4, 1, Qt::Key_F2);
        QCOMPARE(g.maxRows(), 4);
        for (int satir = 4; satir >= 1; --satir) {
            f.kutular.expect({.textContains = QStringLiteral("Açıklama bilgisini silmek istediğizden emin misiniz ?"),
                              .answer = Answer::Yes, .title = QStringLiteral("Dikkat")});
            tus(w, QStringLiteral("sprYorumlar"), satir, 1, Qt::Key_F3);
            QCOMPARE(g.maxRows(), satir - 1);
        }
        QCOMPARE(g.maxRows(), 0);
        QVERIFY(f.bantlar().isEmpty());
    }

    void popupRows()
    {
        Yorumlar f;
        frmKonuYorum w;
        GridTable& g = *w.sprYorumlar();
        auto* menu = kontrol<QMenu>(&w, QStringLiteral("mnuPopup"));
        fare(w, QStringLiteral("sprYorumlar"), 2, 1, Qt::RightButton);
        menudenSec(menu, menu->findChild<QAction*>(QStringLiteral("mnuSatirEkle")));
        QCOMPARE(g.maxRows(), 4);
        QCOMPARE(g.cellText(2, 1), QString());
        f.kutular.expect({.textContains = QStringLiteral("emin misiniz"), .answer = Answer::Yes,
                          .title = QStringLiteral("Dikkat !")});
        fare(w, QStringLiteral("sprYorumlar"), 1, 1, Qt::RightButton);
        menudenSec(menu, menu->findChild<QAction*>(QStringLiteral("mnuSatirSil")));
        QVERIFY(!menu->isVisible());
        QCOMPARE(f.bantlar(), (QVariantList{"1:20.0-29.99", "2:30.0-39.99"}));
    }

    // Clicking another topic saves the bands of the one left.
    void leavingTopicSaves()
    {
        Yorumlar f;
        frmKonuYorum w;
        w.sprYorumlar()->setMaxRows(1);
        fare(w, QStringLiteral("sprKonular"), 3, 1);
        QCOMPARE(f.bantlar(), QVariantList{"1:10.0-19.99"});
        QCOMPARE(w.sprYorumlar()->maxRows(), 0);
    }

    // Two codes that differ only in letter case are two topics: each shows its own bands, and
    // leaving or saving one stores its bands under its own code, the other's untouched.
    void codesDifferingInCaseStayApart_data()
    {
        QTest::addColumn<QString>("konu");   // clicked in the topic list
        QTest::addColumn<QStringList>("gosterilen");
        QTest::addColumn<QString>("sonra"); // then clicked, leaving the first; empty: "Kaydet"
        QTest::newRow("show a1, leave it") << "Paragraf" << QStringList{"alt", "üst"} << "Sözcük";
        QTest::newRow("show A1, leave it") << "Sözcük" << QStringList{"tek"} << "Paragraf";
        QTest::newRow("save a1") << "Paragraf" << QStringList{"alt", "üst"} << QString();
        QTest::newRow("save A1") << "Sözcük" << QStringList{"tek"} << QString();
    }
    void codesDifferingInCaseStayApart()
    {
        QFETCH(QString, konu);
        QFETCH(QStringList, gosterilen);
        QFETCH(QString, sonra);
        IkizKodlar f;
        const QVariantList once = f.bantlar();
        frmKonuYorum w;
        const QStringList konular = sutunMetinleri(*w.sprKonular(), 1);
        QCOMPARE(konular.size(), 2);
        // Start on the other topic, so that the click below selects this one.
        const int satir = int(konular.indexOf(konu)) + 1;
        fare(w, QStringLiteral("sprKonular"), 3 - satir, 1);
        fare(w, QStringLiteral("sprKonular"), satir, 1);
        QCOMPARE(sutunMetinleri(*w.sprYorumlar(), 3), gosterilen);
        if (sonra.isEmpty()) {
            f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.")));
            tikla(&w, QStringLiteral("cmdKaydet"));
        } else {
            fare(w, QStringLiteral("sprKonular"), int(konular.indexOf(sonra)) + 1, 1);
        }
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QCOMPARE(f.bantlar(), once);
    }

    void needsWriteRight()
    {
        Yorumlar f;
        ctx().YazmaYetkisi = false;
        frmKonuYorum w;
        w.sprYorumlar()->setMaxRows(1);
        f.kutular.expect(f.kutu(QStringLiteral("kaydetme yetkiniz yok")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(f.bantlar().size(), 3);
    }
};

QTEST_MAIN(TstFrmKonuYorum)
#include "tst_frmkonuyorum.moc"
