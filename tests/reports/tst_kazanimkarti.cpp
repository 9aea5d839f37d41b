#include "KarneSinavi.h"
#include "KartSayfasi.h"

#include "reports/KazanimKarti.h"

namespace {

constexpr double Sol = 777, Ust = 350;
constexpr double Satir1 = Ust + 390 + 3405 + 60; // the first outcome line under the card's head
constexpr double Aralik = 170; // one outcome line
const double Sutunlar[8] = {0, 300, 1400, 8300, 8700, 9100, 9500, 9900};

const QString UzunMetin = QStringLiteral(
    "Paragrafta anlatımın akışını bozan cümleyi, paragrafın ana düşüncesini ve yardımcı düşüncelerini belirler; "
    "metinler arasında karşılaştırma yapar ve çıkarımlarda bulunur.");

QHash<QString, QString> metinler(const QStringList& guidler)
{
    QHash<QString, QString> m;
    for (const QString& g : guidler)
        m.insert(g, g == QLatin1String("{G2}") || g.startsWith(QLatin1String("{U")) ? UzunMetin : QStringLiteral("Kazanım ") + g);
    return m;
}

// The eight columns of the outcome line that starts at `y`.
QStringList kazanimSatiri(const report::Page& p, double y)
{
    QStringList s;
    for (double x : Sutunlar)
        s << yerdeki(p, Sol + x, y);
    return s;
}

} // namespace

class TstKazanimKarti : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
        KazanimTablosu::kazanimMetinleri = metinler;
    }
    void fiveCourseOutcomeLines();
    void seventyLinesGoOnOverThePage();
};

void TstKazanimKarti::fiveCourseOutcomeLines()
{
    KarneSinavi s(true, 4);
    s.ogrencileriEkle();
    const auto bagla = [&](int ders, int yerA, const QString& guidler) {
        s.sql(QStringLiteral("update Kitap set k_KazanimGuid=? where k_derskodu=? and k_kitap_A=?"), {guidler, ders, yerA});
    };
    bagla(1, 1, QStringLiteral("{G1}"));
    bagla(1, 2, QStringLiteral("{G1}"));
    bagla(2, 1, QStringLiteral("{G1}"));
    bagla(2, 3, QStringLiteral("{G2}"));
    bagla(4, 2, QStringLiteral("{G2}"));
    bagla(7, 1, QStringLiteral("{G3},{G3}"));
    bagla(10, 1, QStringLiteral("{G4}"));
    s.sql(QStringLiteral("update Kitap set k_cevap_A='I' where k_derskodu=1 and k_kitap_A=2"));
    s.sql(QStringLiteral("update OgrenciCevaplari set ogr_cevap='' where ogr_numara=103"));
    auto w = listeli(s);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(QStringLiteral("ar_karnekazanim5"));
    kart.run();
    QCOMPARE(kart.pages().count(), 4); // one page a student of the list
    const report::Page& p = kart.pages().at(0);
    resimSakla(p, QStringLiteral("ar_karnekazanim5"));
    QCOMPARE(yerdeki(p, Sol, Ust + 45),
             QStringLiteral("Sınav No : 1 Kurum İsmi : Deneme Koleji Sınav Açıklaması : Deneme Sınavı Sınav Tarihi : 01.10.2026"));
    QVERIFY(p.findText(QStringLiteral("Ali Veli")));
    QVERIFY(p.findText(QStringLiteral("LGS :")));
    QCOMPARE(yerdeki(p, Sol + 1365, Ust + 390 + 990), QStringLiteral("Türkçe"));
    QCOMPARE(yerdeki(p, Sol + 1365 + 5 * 1300, Ust + 390 + 990), QStringLiteral("Din Kültürü"));
    QCOMPARE(yerdeki(p, Sol, Ust + 390 + 3150), QStringLiteral("Sr"));

    // 101, booklet A: G1 on three questions, one keyed "I" in booklet A, two answered right;
    // G2 one blank and one wrong; G3 listed twice on one question counts it twice, scores it
    // once; G4 on Din Kültürü, wrong. G2's long text goes on in the line below it.
    QCOMPARE(kazanimSatiri(p, Satir1), (QStringList{"1", "Ders 1", "Kazanım {G1}", "3", "2", "-", "-", "66,67"}));
    QCOMPARE(kazanimSatiri(p, Satir1 + 1 * Aralik), (QStringList{"2", "Ders 2", yerdeki(p, Sol + 1400, Satir1 + 1 * Aralik), "2", "-",
                                                          "1", "1", "0,00"}));
    QVERIFY(UzunMetin.startsWith(yerdeki(p, Sol + 1400, Satir1 + 1 * Aralik)));
    QVERIFY(UzunMetin.endsWith(yerdeki(p, Sol + 1400, Satir1 + 2 * Aralik)));
    QCOMPARE(yerdeki(p, Sol, Satir1 + 2 * Aralik), QStringLiteral("<none>"));
    QCOMPARE(kazanimSatiri(p, Satir1 + 3 * Aralik), (QStringList{"3", "Ders 7", "Kazanım {G3}", "2", "1", "-", "-", "50,00"}));
    QCOMPARE(kazanimSatiri(p, Satir1 + 4 * Aralik), (QStringList{"4", "Ders 10", "Kazanım {G4}", "1", "-", "1", "-", "0,00"}));

    // 102, booklet B: marked at booklet B's places and keys, the "I" of booklet A still skips.
    const report::Page& p2 = kart.pages().at(1);
    QVERIFY(p2.findText(QStringLiteral("Ayşe Nur Yılmaz Öztürk Kaya")));
    QCOMPARE(kazanimSatiri(p2, Satir1), (QStringList{"1", "Ders 1", "Kazanım {G1}", "3", "-", "2", "-", "0,00"}));
    // 103 handed in an empty sheet and 104 has no booklet: their lines are printed with nothing counted.
    for (int i : {2, 3}) {
        const report::Page& p = kart.pages().at(i);
        QCOMPARE(kazanimSatiri(p, Satir1), (QStringList{"1", "Ders 1", "Kazanım {G1}", "3", "-", "-", "-", "0,00"}));
        QCOMPARE(yerdeki(p, Sol, Satir1 + 4 * Aralik), QStringLiteral("4"));
    }
    QVERIFY(!ctx().SinavDbAcik);
    QCOMPARE(dugmeyeBas(*w, QStringLiteral("Command8"), QStringLiteral("ar_karnekazanim5")), 4);
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstKazanimKarti::seventyLinesGoOnOverThePage()
{
    KarneSinavi s(false, 3);
    s.ogrencileriEkle();
    // Outcomes 1 to 20 have texts of two lines, so 90 lines are printed for 70 outcomes.
    for (int yer = 1; yer <= 4; ++yer) {
        QStringList guidler;
        for (int i = (yer - 1) * 19 + 1; i <= std::min(75, yer * 19); ++i)
            guidler << QStringLiteral("{%1%2}").arg(i <= 20 ? QStringLiteral("U") : QStringLiteral("K")).arg(i, 2, 10, QLatin1Char('0'));
        s.sql(QStringLiteral("update Kitap set k_KazanimGuid=? where k_derskodu=1 and k_kitap_A=?"), {guidler.join(','), yer});
    }
    auto w = listeli(s);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(QStringLiteral("ar_karnekazanim9"));
    kart.run();
    // 71 lines fit under the head (outcome 51 ends there); outcomes 52 to 70 go on on the next
    // page, under the page header, a line naming the student and the table's headings; the next
    // student starts a page of its own.
    QCOMPARE(kart.pages().count(), 8); // four students of the list, two pages each
    const report::Page& p1 = kart.pages().at(0);
    const report::Page& p2 = kart.pages().at(1);
    resimSakla(p1, QStringLiteral("ar_karnekazanim9"));
    QCOMPARE(yerdeki(p1, Sol, Satir1 + 70 * Aralik), QStringLiteral("51"));
    const double devam = Ust + 390 + 300 + 255; // the first line right under the repeated headings
    QCOMPARE(yerdeki(p2, Sol, Ust + 390), QStringLiteral("Adı Soyadı : Ali Veli   Numarası : 101   (devam)"));
    QCOMPARE(yerdeki(p2, Sol, Ust + 390 + 300), QStringLiteral("Sr"));
    QCOMPARE(yerdeki(p2, Sol + 1400, Ust + 390 + 300), QStringLiteral("Kazanım"));
    QCOMPARE(yerdeki(p2, Sol, devam), QStringLiteral("52"));
    QCOMPARE(yerdeki(p2, Sol + 1400, devam + 18 * Aralik), QStringLiteral("Kazanım {K70}"));
    QVERIFY(!p2.findText(QStringLiteral("71")));
    QVERIFY(!p2.findText(QStringLiteral("Ali Veli")));
    QVERIFY(p2.findText(QStringLiteral("Sınav No : 1 Kurum İsmi : Deneme Koleji Sınav Açıklaması : Deneme Sınavı Sınav Tarihi : 01.10.2026")));
    QVERIFY(kart.pages().at(2).findText(QStringLiteral("Ayşe Nur Yılmaz Öztürk Kaya")));
    QCOMPARE(yerdeki(p1, Sol + 1365 + 8 * 900, Ust + 390 + 990), QStringLiteral("Y.Dil"));
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

QTEST_MAIN(TstKazanimKarti)
#include "tst_kazanimkarti.moc"
