#include "KarneSinavi.h"
#include "KartSayfasi.h"

#include "platform/regional/Regional.h"
#include "reports/ar_matbu_Tuv79.h"
#include "scoring/PuanlamaDegerleri.h"
#include "support/PencereTestleri.h"

#include <QAbstractButton>

namespace {

constexpr double Sol = 500, Ust = 350;

} // namespace

class TstMatbu79 : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void threeCardsAPage();
    void bookletCReadsItsRows();
    void nineCourseExamIsRefused();
};

void TstMatbu79::threeCardsAPage()
{
    KarneSinavi s(true, 4);
    s.ogrencileriEkle();
    auto w = listeli(s);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(QStringLiteral("ar_matbu_Tuv79"));
    kart.run();
    QCOMPARE(kart.pages().count(), 2); // four students with an answer row
    const report::Page& p = kart.pages().at(0);
    resimSakla(p, QStringLiteral("ar_matbu_Tuv79"));
    QCOMPARE(yerdeki(p, Sol + 2850, Ust), QStringLiteral("Ali Veli"));
    QCOMPARE(yerdeki(p, Sol + 2850, Ust + 5650), QStringLiteral("Ayşe Nur Yılmaz Öztürk Kaya"));
    QCOMPARE(yerdeki(p, Sol + 2850, Ust + 11300), QStringLiteral("Can Demir"));
    QCOMPARE(yerdeki(kart.pages().at(1), Sol + 2850, Ust), QStringLiteral("Deniz"));
    QCOMPARE(yerdeki(p, Sol + 7845, Ust + 765), QStringLiteral("412,350"));
    QCOMPARE(yerdeki(p, Sol + 7845, Ust + 1110), QStringLiteral("1/4"));
    QCOMPARE(yerdeki(p, Sol + 9330, Ust + 2310), QStringLiteral("4"));
    QCOMPARE(yerdeki(p, Sol + 6675, Ust + 2190), QStringLiteral("1"));
    QCOMPARE(yerdeki(p, Sol + 7245, Ust + 2475), QStringLiteral("A"));
    // Ali Veli: Türkçe 4 of 4, Matematik 2 of 3, Fen 2 right and 1 wrong of 3.
    QCOMPARE(yerdeki(p, Sol + 950, Ust + 715), QStringLiteral("4"));
    QCOMPARE(yerdeki(p, Sol + 1880, Ust + 1775), QStringLiteral("1"));
    QCOMPARE(yerdeki(p, Sol + 2810, Ust + 2130), QStringLiteral("1,75"));
    QCOMPARE(yerdeki(p, Sol + 5610, Ust + 715), QStringLiteral("14"));
    // The average row: every student of the exam who sat, not 105 without a sheet.
    const PuanlamaDegerleri& o = puanlama();
    QCOMPARE(o.OrtNetDers[1], 2.06); // (9 − 3 ÷ 4) ÷ 4, to two places
    QCOMPARE(yerdeki(p, Sol + 950, Ust + 2475), QStringLiteral("2,06"));
    QCOMPARE(yerdeki(p, Sol + 5610, Ust + 2475), Regional::str(o.OrtNetToplam));
    QCOMPARE(metin(kart, QStringLiteral("FldDilYuzde")), Regional::str(o.OrtNetDers[9]));
    QCOMPARE(yerdeki(p, Sol + 1530, Ust + 2970), QStringLiteral("ABCD"));
    QCOMPARE(yerdeki(p, Sol + 1530, Ust + 3143), QStringLiteral("ABCD"));
    QCOMPARE(yerdeki(p, Sol + 1530, Ust + 3315), QStringLiteral("ABC"));
    QVERIFY(!kart.control(QStringLiteral("cvp6")));
}

// One booklet for every course: the list's letter C reads rows 21 to 29 of the key grid.
void TstMatbu79::bookletCReadsItsRows()
{
    KarneSinavi s(true, 4);
    s.ogrencileriEkle();
    s.karisikKitapcik(QStringLiteral("DDDDDDDDDDDDDDDD"));
    s.sql(QStringLiteral("update cevrim set kitapcinsi='C' where cev_ogrno=106"));
    // Booklet C wherever the booklet is stored: every line reads the student's booklet of it.
    s.sql(QStringLiteral("update OgrenciCevaplari set ogr_kitap='C', KitapcikTuruTurkce='C' where ogr_numara=106"));
    auto w = listeli(s);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(QStringLiteral("ar_matbu_Tuv79"));
    kart.setTekSatir(5);
    kart.run();
    kart.setTekSatir(0);
    QCOMPARE(metin(kart, QStringLiteral("FldOgrNumarasi")), QStringLiteral("106"));
    QCOMPARE(metin(kart, QStringLiteral("cvp1")), QStringLiteral("DDDD"));
    QCOMPARE(metin(kart, QStringLiteral("cvp2")), QStringLiteral("DDD"));
    QCOMPARE(metin(kart, QStringLiteral("cvp22")), QStringLiteral("DDD"));
}

void TstMatbu79::nineCourseExamIsRefused()
{
    KarneSinavi s(false);
    s.ogrencileriEkle();
    frm_sinav_sonuc_belgesi w;
    s.boxes.expect({.textContains = QStringLiteral("Bu matbu form 5 dersten sınav yapıldığında kullanılabilir!"),
                    .title = QStringLiteral("Açıklama")});
    fareyleBas(w.findChild<QAbstractButton*>(QStringLiteral("Command7")));
    QVERIFY(!w.ListeHazir()); // no list build either
    QVERIFY(!w.kart(QStringLiteral("ar_matbu_Tuv79"))->hasViewer());
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

QTEST_MAIN(TstMatbu79)
#include "tst_matbu79.moc"
