#include "ExamFixture.h"

#include "exam/NetAraliklari.h"
#include "exam/frmYorumlar.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"

namespace {
// "alt-üst" pairs separated by ";": "0-4,99;5-9,99".
QList<NetAraligi> araliklar(const QString& metin)
{
    QList<NetAraligi> liste;
    for (const QString& parca : metin.split(u';')) {
        const QStringList s = parca.split(u'-');
        liste.append({s.value(0), s.value(1), QStringLiteral("yorum")});
    }
    return liste;
}

// One range typed into the grid's first row from its first cell, closed with Enter in the
// comment, and the stored ranges of course 1 as "SiraNo:alt:ust:Aciklama".
QVariantList satiriYazVeKaydet(frmYorumlar& w, const ExamFixture& f, const QString& alt, const QString& ust,
                               const QString& aciklama)
{
    klavyeyleYaz(&w, alt);
    tusaBas(&w, Qt::Key_Tab);
    klavyeyleYaz(&w, ust);
    tusaBas(&w, Qt::Key_Tab);
    klavyeyleYaz(&w, aciklama);
    tusaBas(&w, Qt::Key_Return);
    return f.sutun(QStringLiteral("select SiraNo || ':' || NetAltSinir || ':' || NetUstSinir || ':' || Aciklama "
                                  "from Yorumlar where DersKodu = 1"));
}

// The ranges typed in as the user types them: over the grid's first row (a grid without rows
// gets it with F2), Tab from cell to cell, F2 for each next row at the end. The last comment
// stays in its editor until the focus leaves the grid.
void doldur(frmYorumlar& w, const QString& metin)
{
    auto* izgara = bul<GridView>(&w, QStringLiteral("sprYorumlar"));
    GridTable& t = *w.sprYorumlar();
    if (t.maxRows() == 0) {
        bosAlanaTikla(izgara);
        tusaBas(&w, Qt::Key_F2);
    } else {
        hucreyeGel(izgara, 1, 1);
    }
    const QList<NetAraligi> liste = araliklar(metin);
    for (int i = 0; i < liste.size(); ++i) {
        if (i > 0)
            tusaBas(&w, Qt::Key_F2);
        klavyeyleYaz(&w, liste.at(i).alt);
        tusaBas(&w, Qt::Key_Tab);
        klavyeyleYaz(&w, liste.at(i).ust);
        tusaBas(&w, Qt::Key_Tab);
        klavyeyleYaz(&w, liste.at(i).aciklama);
    }
    QCOMPARE(t.maxRows(), int(liste.size()));
}
} // namespace

class TstFrmYorumlar : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    // Which questions a list asks, answered Yes each time.
    void rangeChecks_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("ders");
        QTest::addColumn<QStringList>("sorular");
        QTest::newRow("rising without gaps") << "0-4,99;5-9,99;10-20" << "Türkçe" << QStringList{};
        QTest::newRow("gap above 0.01")
            << "0-4,99;5,01-10" << "Türkçe"
            << QStringList{"Türkçe dersine ait 2 numaralı satırdaki net alt sınırı değeri ile 1 numaralı satırdaki net üst "
                           "sınırı değeri arasındaki fark 0.01'den büyük olamaz yinede devam etmek istiyor musunuz?"};
        QTest::newRow("next starts where this ends") << "0-5;5-10" << "Türkçe"
                                                     << QStringList{"birbirine eşit olamaz"};
        QTest::newRow("overlap") << "0-6;5-10" << "Türkçe"
                                 << QStringList{"1 numaralı satırdaki net üst sınırı 2 numaralı satırdaki net alt sınırı"};
        QTest::newRow("above the question count") << "0-25" << "Türkçe"
                                                  << QStringList{"net üst sınırı değeri dersin soru sayısı"};
        QTest::newRow("GENEL has no question count") << "0-25" << "GENEL" << QStringList{};
        QTest::newRow("equal limits") << "5-5" << "Türkçe" << QStringList{"net üst sınırı 1 numaralı satırdaki net alt "
                                                                          "sınırı değerine eşit"};
        QTest::newRow("falling range") << "7-3" << "Türkçe"
                                       << QStringList{"1 numaralı satırdaki net alt sınırı değeri net üst sınırı değerinden"};
        QTest::newRow("empty and zero rows go first") << "-;0.00-0.00;0-5;5-10" << "Türkçe"
                                                      << QStringList{"dersine ait 2 numaralı satırdaki net alt sınırı değeri ile 1"};
    }
    void rangeChecks()
    {
        QFETCH(QString, liste);
        QFETCH(QString, ders);
        QFETCH(QStringList, sorular);
        QList<NetAraligi> a = araliklar(liste);
        QStringList sorulan;
        QVERIFY(AraliklariKontrolEt(
            a, ders, ders == u"GENEL" ? QString() : QStringLiteral("20"),
            [&](const QString& s) {
                sorulan << s;
                return true;
            },
            [](const QString& neden) { QFAIL(qPrintable(neden)); }));
        QCOMPARE(sorulan.size(), sorular.size());
        for (int i = 0; i < sorular.size(); ++i)
            QVERIFY2(sorulan.at(i).contains(sorular.at(i)), qPrintable(sorulan.at(i)));
    }

    void saveReplacesTheCourseList_data()
    {
        QTest::addColumn<Answer>("cevap");
        QTest::newRow("saved") << Answer::Yes;
        QTest::newRow("No to a question saves nothing") << Answer::No;
    }
    void saveReplacesTheCourseList()
    {
        QFETCH(Answer, cevap);
        ExamFixture f;
        f.dersler({{1, 20}, {2, 15}});
        f.sql(QStringLiteral("insert into Yorumlar values (1, 1, 0, 3, 'eski')"));
        frmYorumlar w;
        QString yol;
        w.yukle(yol);
        GridTable& d = *w.sprDersler();
        QCOMPARE(d.maxRows(), 3);
        QCOMPARE(d.cellText(3, 1), QStringLiteral("GENEL"));
        QCOMPARE(w.sprYorumlar()->cellText(1, 3), QStringLiteral("eski"));
        doldur(w, QStringLiteral("0-4,99;5-9,99;0.00-0.00;10-25"));
        f.kutular.expect(f.kutu(QStringLiteral("Ders1 dersine ait 3 numaralı satırdaki net üst sınırı değeri"), cevap));
        if (cevap == Answer::Yes)
            f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(w.sprYorumlar()->maxRows(), 3); // the zero row is gone whatever the answer
        if (cevap == Answer::No) {
            QCOMPARE(f.sutun(QStringLiteral("select Aciklama from Yorumlar")), QVariantList{"eski"});
            return;
        }
        QCOMPARE(f.sutun(QStringLiteral("select SiraNo || ':' || NetAltSinir || ':' || NetUstSinir from Yorumlar "
                                        "where DersKodu = 1 order by SiraNo")),
                 (QVariantList{"1:0.0:4.99", "2:5.0:9.99", "3:10.0:25.0"}));
    }

    // A change of course saves the list it leaves when the check passes, then loads the other.
    void changeOfCourseSavesAndLoads()
    {
        ExamFixture f;
        f.dersler({{1, 20}});
        f.sql(QStringLiteral("insert into Yorumlar values (5, 1, 0, 50, 'genel')"));
        frmYorumlar w;
        QString yol;
        w.yukle(yol);
        doldur(w, QStringLiteral("0-9,99;10-20"));
        hucreyeGel(bul<GridView>(&w, QStringLiteral("sprDersler")), 2, 1);
        QCOMPARE(w.seciliDers(), 2);
        QCOMPARE(w.sprYorumlar()->cellText(1, 3), QStringLiteral("genel"));
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Yorumlar where DersKodu = 1")).toInt(), 2);
        // F3 on the only row empties the grid; the empty grid is not saved.
        hucreyeGel(bul<GridView>(&w, QStringLiteral("sprYorumlar")), 1, 1);
        f.kutular.expect(f.kutu(QStringLiteral("Açıklama bilgisini silmek istediğizden emin misiniz ? "), Answer::Yes));
        tusaBas(&w, Qt::Key_F3);
        QCOMPARE(w.sprYorumlar()->maxRows(), 0);
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Yorumlar where DersKodu = 5")).toInt(), 1);
    }

    void anotherExamFileOnly()
    {
        ExamFixture f;
        f.dersler({{1, 20}});
        const QString temp = f.kok.yol(QStringLiteral("tempDB.mdb"));
        QFile::copy(f.sinav, temp);
        CoreTestRoot::sql(temp, QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 0"));
        frmYorumlar w;
        w.yukle(temp);
        QCOMPARE(w.sprDersler()->maxRows(), 1); // only GENEL
        doldur(w, QStringLiteral("0-10"));
        f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(CoreTestRoot::tekDeger(temp, QStringLiteral("select count(*) from Yorumlar")).toInt(), 1);
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Yorumlar")).toInt(), 0);
    }


    // A course without ranges (a new exam has none) gets its first row from "Satır Ekle" of the
    // menu opened with a right click on the empty grid, or from F2; the typed range is saved.
    void aCourseWithoutRangesGetsItsFirstRow_data()
    {
        QTest::addColumn<bool>("menuden");
        QTest::newRow("right click, Satır Ekle") << true;
        QTest::newRow("F2") << false;
    }
    void aCourseWithoutRangesGetsItsFirstRow()
    {
        QFETCH(bool, menuden);
        ExamFixture f;
        f.dersler({{1, 20}});
        frmYorumlar w;
        w.yukle(QString());
        GridTable& y = *w.sprYorumlar();
        auto* izgara = bul<GridView>(&w, QStringLiteral("sprYorumlar"));
        QCOMPARE(y.maxRows(), 0);
        if (menuden) {
            bosAlanaSagTikla(izgara);
            auto* menu = kontrol<QMenu>(&w, QStringLiteral("mnu_ac"));
            menudenSec(menu, menu->findChild<QAction*>(QStringLiteral("mnuSatirEkle")));
        } else {
            bosAlanaTikla(izgara);
            tusaBas(&w, Qt::Key_F2);
        }
        QCOMPARE(y.maxRows(), 1);
        QCOMPARE(y.activeRow(), 1);
        QCOMPARE(y.activeCol(), 1);
        hucreyeGel(izgara, 1, 1);
        QCOMPARE(satiriYazVeKaydet(w, f, QStringLiteral("0"), QStringLiteral("9,99"), QStringLiteral("zayif")),
                 (QVariantList{"1:0.0:9.99:zayif"}));
    }

    // A right click below the rows names no row: "Satır Sil" deletes nothing, "Satır Ekle" adds at the end.
    void aRightClickBelowTheRowsNamesNoRow()
    {
        ExamFixture f;
        f.dersler({{1, 20}});
        f.sql(QStringLiteral("insert into Yorumlar values (1, 1, 0, 3, 'bir')"));
        f.sql(QStringLiteral("insert into Yorumlar values (1, 2, 3.01, 6, 'iki')"));
        frmYorumlar w;
        w.yukle(QString());
        GridTable& y = *w.sprYorumlar();
        auto* izgara = bul<GridView>(&w, QStringLiteral("sprYorumlar"));
        auto* menu = kontrol<QMenu>(&w, QStringLiteral("mnu_ac"));
        bosAlanaSagTikla(izgara);
        menudenSec(menu, menu->findChild<QAction*>(QStringLiteral("mnuSatirSil")));
        QCOMPARE(sutunMetinleri(y, 3), (QStringList{"bir", "iki"}));
        bosAlanaSagTikla(izgara);
        menudenSec(menu, menu->findChild<QAction*>(QStringLiteral("mnuSatirEkle")));
        QCOMPARE(sutunMetinleri(y, 3), (QStringList{"bir", "iki", ""}));
        QCOMPARE(y.activeRow(), 3);
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Yorumlar")).toInt(), 2);
    }

    void boundsTypedWithADotAreStoredAsChecked_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("ust");
        QTest::addColumn<QString>("kayit");
        QTest::addColumn<QString>("gorunen"); // the limits the grid shows after the store
        QTest::newRow("dots") << "9.99" << "12.5" << "1:9.99:12.5:orta" << "9,99 12,5";
        QTest::newRow("commas") << "9,99" << "12,5" << "1:9.99:12.5:orta" << "9,99 12,5";
        QTest::newRow("from zero") << "0" << "9,99" << "1:0.0:9.99:orta" << "0 9,99";
        QTest::newRow("whole with a dot") << "10.0" << "15.00" << "1:10.0:15.0:orta" << "10 15";
        QTest::newRow("thousands form") << "1.000" << "1.500" << "1:1.0:1.5:orta" << "1 1,5";
    }
    // A range typed row by row; Enter in the comment stores the list once, without a message, and
    // the window stays. The bounds typed with a dot are checked against the question count as
    // 9,99 and stored as 9,99, not as 999; the grid then shows the limits as stored.
    void boundsTypedWithADotAreStoredAsChecked()
    {
        QFETCH(QString, alt);
        QFETCH(QString, ust);
        QFETCH(QString, kayit);
        QFETCH(QString, gorunen);
        ExamFixture f;
        f.dersler({{1, 20}});
        f.sql(QStringLiteral("insert into Yorumlar values (1, 1, 0, 3, 'eski')"));
        frmYorumlar w;
        w.yukle(QString());
        hucreyeGel(bul<GridView>(&w, QStringLiteral("sprYorumlar")), 1, 1);
        QCOMPARE(satiriYazVeKaydet(w, f, alt, ust, QStringLiteral("orta")), (QVariantList{kayit}));
        QVERIFY(w.isVisible());
        QCOMPARE(w.sprYorumlar()->cellText(1, 1) + u' ' + w.sprYorumlar()->cellText(1, 2), gorunen);
    }
};

QTEST_MAIN(TstFrmYorumlar)
#include "tst_frmYorumlar.moc"
