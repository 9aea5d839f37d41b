#include "ExamFixture.h"

#include "exam/frmBasariSinirlari.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"

#include <QSlider>

class TestBasariSinirlari : public QObject {
    Q_OBJECT

    static GridTable& tablo(QWidget* w) { return *bul<GridView>(w, QStringLiteral("vaBasari"))->table(); }
    static QSlider* kaydirac(QWidget* w) { return bul<QSlider>(w, QStringLiteral("Slider1")); }
    static QString sinir(QWidget* w) { return bul<QLineEdit>(w, QStringLiteral("Text2"))->text(); }

    // Bands typed from the first row on, "lower|upper|description" each: Tab between the cells;
    // Enter in the last description opens the next row, Down and Home go to its start.
    static void bantlariYaz(QWidget* w, const QStringList& satirlar)
    {
        hucreyeGel(bul<GridView>(w, QStringLiteral("vaBasari")), 1, 1);
        for (const QString& satir : satirlar) {
            const QStringList p = satir.split(u'|');
            for (int c = 0; c < 3; ++c) {
                klavyeyleYaz(w, p[c]);
                tusaBas(w, c < 2 ? Qt::Key_Tab : Qt::Key_Return);
            }
            tusaBas(w, Qt::Key_Down);
            tusaBas(w, Qt::Key_Home);
        }
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    void loadingSetsTheSliderOnTheMarkedBand_data()
    {
        QTest::addColumn<QString>("bantlar"); // rows "alt ust isaret", ";"-separated
        QTest::addColumn<int>("satir");
        QTest::addColumn<int>("enBuyuk");
        QTest::addColumn<int>("konum");
        QTest::addColumn<QString>("metin");
        QTest::newRow("second of three marked") << "100 200 0;200 300 -1;300 400 -1" << 3 << 2 << 1 << "200,000 - 300,000";
        QTest::newRow("one band") << "400 500 -1" << 1 << 10 << 0 << "400,000 - 500,000";
        QTest::newRow("empty table") << "" << 1 << 10 << 0 << "";
    }
    void loadingSetsTheSliderOnTheMarkedBand()
    {
        QFETCH(QString, bantlar);
        QFETCH(int, satir);
        QFETCH(int, enBuyuk);
        QFETCH(int, konum);
        QFETCH(QString, metin);
        ExamFixture f;
        for (const QString& b : bantlar.split(u';', Qt::SkipEmptyParts)) {
            const QStringList p = b.split(u' ');
            f.sql(QStringLiteral("insert into BasariSinirlari values (?, ?, 'x', ?)"), {p[0].toDouble(), p[1].toDouble(), p[2].toInt()});
        }
        frmBasariSinirlari w;
        w.yukle(QString());
        QCOMPARE(tablo(&w).maxRows(), satir);
        QCOMPARE(kaydirac(&w)->maximum(), enBuyuk);
        QCOMPARE(kaydirac(&w)->value(), konum);
        QCOMPARE(sinir(&w), metin);
    }

    void savingKeepsBandsWithLimitsAndMarksTheSliderRow()
    {
        ExamFixture f;
        frmBasariSinirlari w;
        w.yukle(QString());
        const QStringList satirlar{"0|299,999|Zayıf", "300|399,5|Orta", "0,5|10|Yarım", "400|| Boş ", "450|500| İyi ",
                                   "500|0,4|Sıfır"};
        bantlariYaz(&w, satirlar);
        QCOMPARE(tablo(&w).maxRows(), 7);
        kaydiriciyiGetir(kaydirac(&w), 4);
        QCOMPARE(sinir(&w), QStringLiteral("450,000 - 500,000"));
        f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(f.sutun(QStringLiteral("select AltSinir from BasariSinirlari")), (QVariantList{300.0, 450.0}));
        QCOMPARE(f.sutun(QStringLiteral("select UstSinir from BasariSinirlari")), (QVariantList{399.5, 500.0}));
        QCOMPARE(f.sutun(QStringLiteral("select Aciklama from BasariSinirlari")), (QVariantList{"Orta", "İyi"}));
        QCOMPARE(f.sutun(QStringLiteral("select sinir from BasariSinirlari")), (QVariantList{0, -1}));

        // The next visit shows them back with the pass band selected.
        frmBasariSinirlari w2;
        w2.yukle(QString());
        QCOMPARE(kaydirac(&w2)->value(), 1);
        QCOMPARE(sinir(&w2), QStringLiteral("450,000 - 500,000"));
    }

    void downInTheLastTextCellAddsARow()
    {
        ExamFixture f;
        frmBasariSinirlari w;
        w.yukle(QString());
        GridTable& t = tablo(&w);
        hucreyeGel(bul<GridView>(&w, QStringLiteral("vaBasari")), 1, 2);
        tusaBas(&w, Qt::Key_Down);
        QCOMPARE(t.maxRows(), 1);
        hucreyeGel(bul<GridView>(&w, QStringLiteral("vaBasari")), 1, 3);
        tusaBas(&w, Qt::Key_Down);
        QCOMPARE(t.maxRows(), 2);
    }

    // Typed bands: Enter in the last row's description adds a row and saves nothing.
    void enterInTheLastDescriptionAddsARowOnly()
    {
        ExamFixture f;
        frmBasariSinirlari w;
        w.yukle(QString());
        GridTable& t = tablo(&w);
        hucreyeGel(bul<GridView>(&w, QStringLiteral("vaBasari")), 1, 1);
        klavyeyleYaz(&w, QStringLiteral("300"));
        tusaBas(&w, Qt::Key_Tab);
        klavyeyleYaz(&w, QStringLiteral("400,5"));
        tusaBas(&w, Qt::Key_Tab);
        klavyeyleYaz(&w, QStringLiteral("Orta"));
        tusaBas(&w, Qt::Key_Return);
        QCOMPARE(t.maxRows(), 2);
        QCOMPARE(t.cellText(1, 3), QStringLiteral("Orta"));
        QCOMPARE(t.cellValue(1, 2), QStringLiteral("400.5"));
        QCOMPARE(f.deger(QStringLiteral("select count(*) from BasariSinirlari")).toInt(), 0);
        f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(f.sutun(QStringLiteral("select UstSinir from BasariSinirlari")), (QVariantList{400.5}));
    }

    // Limits typed and left with the arrow keys are stored as typed, never stepped: at the last
    // row Down and Up store the edit where the cell cannot move, and Tab goes on from there.
    void arrowKeysStoreTheTypedLimit()
    {
        ExamFixture f;
        frmBasariSinirlari w;
        w.yukle(QString());
        GridTable& t = tablo(&w);
        hucreyeGel(bul<GridView>(&w, QStringLiteral("vaBasari")), 1, 1);
        klavyeyleYaz(&w, QStringLiteral("300"));
        tusaBas(&w, Qt::Key_Down);
        QCOMPARE(t.cellValue(1, 1), QStringLiteral("300"));
        QVERIFY(!t.editMode());
        tusaBas(&w, Qt::Key_Down);
        tusaBas(&w, Qt::Key_Return);
        QCOMPARE(t.cellText(1, 1), QStringLiteral("300,000"));
        tusaBas(&w, Qt::Key_Tab);
        klavyeyleYaz(&w, QStringLiteral("420"));
        tusaBas(&w, Qt::Key_Up);
        tusaBas(&w, Qt::Key_Tab);
        QCOMPARE(t.cellValue(1, 2), QStringLiteral("420"));
        QCOMPARE(t.activeCol(), 3);
        klavyeyleYaz(&w, QStringLiteral("Orta"));
        tusaBas(&w, Qt::Key_Return);
        // Down from the new row goes back up with Page Up, storing the typed limit there.
        tusaBas(&w, Qt::Key_Down);
        tusaBas(&w, Qt::Key_Home);
        klavyeyleYaz(&w, QStringLiteral("450"));
        tusaBas(&w, Qt::Key_PageUp);
        QCOMPARE(t.cellValue(2, 1), QStringLiteral("450"));
        QCOMPARE(t.activeRow(), 1);
        f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(f.sutun(QStringLiteral("select AltSinir from BasariSinirlari")), (QVariantList{300.0}));
        QCOMPARE(f.sutun(QStringLiteral("select UstSinir from BasariSinirlari")), (QVariantList{420.0}));
    }

    // The database refuses the second band: the stored bands stay and no success is reported.
    void aFailedSaveKeepsTheStoredBands()
    {
        ExamFixture f;
        f.sql(QStringLiteral("insert into BasariSinirlari values (100, 200, 'eski', -1)"));
        f.sql(QStringLiteral("CREATE TRIGGER reddet BEFORE INSERT ON BasariSinirlari WHEN NEW.Aciklama = 'Kötü' "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        frmBasariSinirlari w;
        w.yukle(QString());
        bantlariYaz(&w, {"300|400|İyi", "10|20|Kötü"});
        f.kutular.expect(genelHata(QStringLiteral("basariKaydet")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(f.sutun(QStringLiteral("select Aciklama from BasariSinirlari")), (QVariantList{"eski"}));
    }

    // A limit typed with a dot is the number typed, wherever it is read: the box beside the
    // slider, the save's filter and the stored band (not 3005). "0.5" reads as 0,5, and a band
    // whose lower limit begins with 0 is dropped.
    void limitsTypedWithADotAreReadOneWay()
    {
        ExamFixture f;
        frmBasariSinirlari w;
        w.yukle(QString());
        bantlariYaz(&w, {"300.5|420|Orta", "0.5|10|Yarım", "450|500.25|İyi"});
        GridTable& t = tablo(&w);
        QCOMPARE(t.cellText(1, 1), QStringLiteral("300,500"));
        QCOMPARE(t.cellText(2, 1), QStringLiteral("0,500"));
        QCOMPARE(sinir(&w), QStringLiteral("300,500 - 420,000"));
        f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(f.sutun(QStringLiteral("select AltSinir from BasariSinirlari")), (QVariantList{300.5, 450.0}));
        QCOMPARE(f.sutun(QStringLiteral("select UstSinir from BasariSinirlari")), (QVariantList{420.0, 500.25}));
        QCOMPARE(f.sutun(QStringLiteral("select sinir from BasariSinirlari")), (QVariantList{-1, 0}));
    }

    // A limit cell opened on an empty limit and left with Enter stays empty, so the band is not
    // given a lower limit of 0 that the user never typed.
    void anEmptyLimitOpenedAndLeftWithEnterStaysEmpty()
    {
        ExamFixture f;
        frmBasariSinirlari w;
        w.yukle(QString());
        GridView* v = bul<GridView>(&w, QStringLiteral("vaBasari"));
        hucreyeGel(v, 1, 1);
        tusaBas(&w, Qt::Key_F2);
        QVERIFY(tablo(&w).editMode());
        tusaBas(&w, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(tablo(&w).cellText(1, 1), QString());
        QCOMPARE(tablo(&w).cellValue(1, 1), QString());
    }
};

QTEST_MAIN(TestBasariSinirlari)
#include "tst_frmBasariSinirlari.moc"
