#include "KarneSinavi.h"
#include "KartSayfasi.h"

#include "platform/report/Fonts.h"
#include "reports/GrupluKart.h"
#include "reports/ar_karnegrafik.h"
#include "reports/ar_karnegrafik4.h"
#include "scoring/PuanlamaDegerleri.h"

#include <QFontMetricsF>

namespace {

// A student of the five/six-course exam with right and wrong counts by course code.
Ogrenci ogrenci(int no, QList<int> dogruYanlis, double puan = 400)
{
    return {no, QStringLiteral("Öğrenci %1").arg(no), "8-A", "A", dogruYanlis, puan, puan, no - 100, 1,
            QString(120, QLatin1Char(' '))};
}

QString bosluk(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The room a text run takes as the page renderer lays it out: its one line, or the lines it
// wraps into within the run's width. Wider or taller than its box, the run is clipped.
QSizeF cizilenBoyut(const report::TextItem& t)
{
    QFont f = report::twipsFont(t.style->font);
    f.setHintingPreference(QFont::PreferNoHinting);
    const int bicim = t.style->alignment | (t.style->wrap ? Qt::TextWordWrap : 0);
    return QFontMetricsF(f).boundingRect(QRectF(0, 0, t.rect.width(), 1e7), bicim, t.text).size();
}

} // namespace

class TstGrafikKarne : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void scoreTableTwoAcross();
    void chartedFiveCourseCard();
    void chartedNineCourseCard();
    void groupedSixCourseCard();
    void groupedNineCourseCard();
    void buttonsPrintTheCards();
    void scoreTableHeadsStayWhole_data();
    void scoreTableHeadsStayWhole();
};

void TstGrafikKarne::scoreTableTwoAcross()
{
    KarneSinavi s(true, 4, {20, 20, 0, 20, 0, 0, 20, 0, 10, 10});
    QList<int> dy{15, 5, 15, 5, 0, 0, 15, 5, 0, 0, 0, 0, 15, 5};
    for (int no = 101; no <= 103; ++no)
        s.ekle({no, QStringLiteral("Öğrenci %1").arg(no), "8-A", "A", dy, 400, 400, no - 100, 1, bosluk(100)});
    auto w = listeli(s);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(QStringLiteral("ar_karne_Yan4"));
    ctx().YazmaYetkisi = true; // a user who may write: the first run stores the margins
    kart.run();
    QCOMPARE(kart.pages().count(), 1);
    const report::Page& p = kart.pages().at(0);
    resimSakla(p, QStringLiteral("ar_karne_Yan4"));
    // Default margins 325 and 200: the second card stands whole on the landscape A4 page.
    constexpr double Sol = 325, Ust = 200, Sutun = 8145;
    QVERIFY(p.size.width() > p.size.height());
    QCOMPARE(yerdeki(p, Sol + 1305, Ust + 765), QStringLiteral("Öğrenci 101"));
    QCOMPARE(yerdeki(p, Sol + Sutun + 1305, Ust + 765), QStringLiteral("Öğrenci 102"));
    QCOMPARE(yerdeki(p, Sol + 1305, Ust + 3525 + 765), QStringLiteral("Öğrenci 103"));
    double sag = 0;
    for (const report::TextItem* t : p.texts())
        sag = std::max(sag, t->rect.right());
    QVERIFY2(sag <= p.size.width() - 300, qPrintable(QString::number(sag)));
    // Totals over 100 questions, 60 right and 20 wrong, k 4.
    const QStringList toplam{"100", "60", "20", "20", "55,00", "%55,00"};
    for (int r = 0; r < 6; ++r)
        QCOMPARE(yerdeki(p, Sol + 7230, Ust + 2100 + 225 * r), toplam[r]);
    QCOMPARE(yerdeki(p, Sol + 1500, Ust + 2100 + 225 * 4), QStringLiteral("13,75")); // Türkçe 15 right, 5 wrong
    QCOMPARE(yerdeki(p, Sol + 1500, Ust + 2100 + 225 * 5), QStringLiteral("%68,75"));
    // "SBS Puanı" is chosen: the score line is emphasised.
    const QFont vurgu = kart.control(QStringLiteral("Label31"))->font;
    QVERIFY(vurgu.pointSizeF() == 9 && vurgu.bold() && vurgu.underline());
    QVERIFY(kart.control(QStringLiteral("puan2"))->font.bold());
    // The first run stored the defaults in whole millimetres.
    const QStringList anahtarlar{"sol", "ust", "sag", "alt"};
    const QStringList mm{"5", "3", "5", "5"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(IniOkuYaz(QStringLiteral("GET"), BoslukDosyasi(), QStringLiteral("ar_karne_Yan4"), anahtarlar[i]), mm[i]);
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstGrafikKarne::chartedFiveCourseCard()
{
    // No Yabancı Dil questions.
    KarneSinavi s(true, 3, {20, 3, 0, 3, 0, 0, 2, 0, 0, 2});
    s.ozelAnahtarlar();
    const QString cevap = QStringLiteral("ABCDABCDABCDABCDABCD") + QStringLiteral("ABC") + bosluk(7);
    s.ekle({101, "Ali Veli", "8-A", "A", {15, 3, 0, 0, 0, 0, 0, 2}, 412.35, 400, 1, 1, cevap});
    s.ekle({102, "Can Demir", "8-A", "A", {1, 6}, 300, 250, 2, 2, cevap});
    auto w = listeli(s);
    s.toolbarKurulur();
    auto& kart = static_cast<ar_karnegrafik4&>(*w->kart(QStringLiteral("ar_karnegrafik4")));
    kart.run();
    QCOMPARE(kart.pages().count(), 2); // one card to a page
    const report::Page& p = kart.pages().at(0);
    resimSakla(p, QStringLiteral("ar_karnegrafik4"));
    constexpr double Sol = 777, Ust = 350;
    // Türkçe keeps 18 keyed questions ("I" and the empty key do not count).
    QCOMPARE(yerdeki(p, Sol + 1380, Ust + 2130), QStringLiteral("18"));
    QCOMPARE(yerdeki(p, Sol + 1380, Ust + 3210), QStringLiteral("14,00"));
    QCOMPARE(yerdeki(p, Sol + 1380, Ust + 3480), QStringLiteral("%77,78"));
    // The hidden FM line is filled and never printed.
    QCOMPARE(metin(kart, "puan"), QStringLiteral("250,000"));
    QCOMPARE(kart.pages().at(1).findText(QStringLiteral("250,000")), nullptr);
    QCOMPARE(p.findText(QStringLiteral("FM PUANI")), nullptr);
    // Blocks of ten across the line, "X" and "I" taking any answer in upper case.
    QCOMPARE(yerdeki(p, Sol + 2055, Ust + 4425), QStringLiteral("XI DABCDAB CDABCDABCD"));
    QCOMPARE(yerdeki(p, Sol + 2055, Ust + 4635), QStringLiteral("ABcDABCDAB CDABCDABCD"));
    QCOMPARE(yerdeki(p, Sol + 30, Ust + 6510), QStringLiteral("Din K. Y.A."));

    // The chart of the second card: its own bars, a negative success below zero.
    kart.setTekSatir(2);
    kart.run();
    const chart::ChartModel& m = kart.kart().model();
    QCOMPARE(metin(kart, "FldTrkYuzde"), QStringLiteral("%-5,56"));
    QCOMPARE(m.rowCount(), 6);
    QCOMPARE(m.value(1, 1), -5.56);
    QCOMPARE(m.rowLabel(1), QStringLiteral("Türkçe\r\n%-5,56"));
    QCOMPARE(m.valueAxis.minimum, -10.0);
    QVERIFY(kart.kart().cubuk(1, 1).rect.top() >= kart.kart().cubuk(2, 1).rect.bottom() - 1);
    // A course without questions charts 0 and shows %0,00.
    QCOMPARE(metin(kart, "FldDilYuzde"), QString());
    QCOMPARE(m.value(5, 1), 0.0);
    QCOMPARE(m.rowLabel(5), QStringLiteral("Yabancı Dil\r\n%0,00"));
    kart.setTekSatir(1);
    kart.run();
    QCOMPARE(m.value(1, 1), 77.78);
    QCOMPARE(m.rowLabel(1), QStringLiteral("Türkçe\r\n%77,78"));
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstGrafikKarne::chartedNineCourseCard()
{
    KarneSinavi s(false, 3);
    s.ekle({7, "Tek Öğrenci", "9-C", "A", {1, 2, 1, 2, 1, 2}, 300, 300, 1, 1, bosluk(21)});
    auto w = listeli(s);
    s.toolbarKurulur();
    auto& kart = static_cast<ar_karnegrafik&>(*w->kart(QStringLiteral("ar_karnegrafik")));
    kart.run();
    QCOMPARE(kart.pages().count(), 1);
    resimSakla(kart.pages().at(0), QStringLiteral("ar_karnegrafik"));
    // Three nets of 0,33: the total net is their sum as printed.
    QCOMPARE(metin(kart, "trkNet"), QStringLiteral("0,33"));
    QCOMPARE(metin(kart, "topNet"), QStringLiteral("0,99"));
    QCOMPARE(metin(kart, "trkBasari"), QStringLiteral("%8,25"));
    QCOMPARE(metin(kart, "geoBasari"), QStringLiteral("%16,50"));
    QCOMPARE(metin(kart, "RichEdit1"), QStringLiteral("12345678901234567890123456789012345"));
    const chart::ChartModel& m = kart.kart().model();
    QCOMPARE(m.rowCount(), 9);
    QCOMPARE(m.rowLabel(1), QStringLiteral("TÜRKÇE"));
    QCOMPARE(m.value(3, 1), 16.5);
    QCOMPARE(m.value(4, 1), 0.0);
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstGrafikKarne::groupedSixCourseCard()
{
    KarneSinavi s(true, 4, {20, 20, 0, 20, 0, 0, 20, 0, 20, 20});
    s.ekle(ogrenci(101, {10, 4, 10, 4, 0, 0, 10, 3, 0, 0, 0, 0, 10, 3, 0, 0, 10, 3, 10, 3}));
    s.ekle(ogrenci(102, {15, 3}));
    s.ekle(ogrenci(103, {2, 12}));
    auto w = listeli(s);
    s.toolbarKurulur();
    auto& kart = static_cast<GrupluKart&>(*w->kart(QStringLiteral("ar_2_karne4")));
    kart.run();
    QCOMPARE(kart.pages().count(), 2); // two 5,340-twip cards to a page
    const report::Page& p = kart.pages().at(0);
    resimSakla(p, QStringLiteral("ar_2_karne4"));
    constexpr double Sol = 777, Ust = 350, Kart2 = Ust + 5340;
    QCOMPARE(yerdeki(p, Sol + 45, Ust + 45),
             QStringLiteral("Sınav No : 1 Kurum İsmi : Deneme Koleji Sınav Açıklaması : Deneme Sınavı Sınav Tarihi : 01.10.2026"));
    QCOMPARE(yerdeki(p, Sol + 1305, Ust + 660), QStringLiteral("101"));
    QCOMPARE(yerdeki(p, Sol + 1305, Kart2 + 660), QStringLiteral("102"));
    // Totals over 120 questions: 60 right, 20 wrong, k 4.
    const QStringList toplam{"120", "60", "20", "40", "55,00", "%45,83"};
    for (int r = 0; r < 6; ++r)
        QCOMPARE(yerdeki(p, Sol + 9210, Ust + 1605 + 270 * r), toplam[r]);
    QCOMPARE(yerdeki(p, Sol + 1410, Kart2 + 1605 + 270 * 4), QStringLiteral("14,25"));
    QCOMPARE(yerdeki(p, Sol + 1410, Kart2 + 1605 + 270 * 5), QStringLiteral("%71,25"));
    QCOMPARE(yerdeki(kart.pages().at(1), Sol + 1410, Ust + 1605 + 270 * 5), QStringLiteral("%-5,00"));
    QCOMPARE(p.findText(QStringLiteral("Netlerinizin Karşılaştırılmalı Grafik Gösterimi"))->rect.topLeft(),
             QPointF(Sol + 750, Ust + 3300));

    // Each card's chart: the counts and averages the same on every card, the student's nets.
    const chart::ChartModel& m = kart.kart().model();
    QList<QList<double>> seriler;
    for (int satir : {1, 3}) {
        kart.setTekSatir(satir);
        kart.run();
        QList<double> s12;
        for (int r = 1; r <= 6; ++r)
            s12 << m.value(r, 1) << m.value(r, 2);
        seriler << s12;
    }
    QCOMPARE(seriler[0], seriler[1]);
    QCOMPARE(m.value(1, 3), -1.0);
    QCOMPARE(m.value(2, 1), 20.0);
    QCOMPARE(m.value(2, 2), puanlama().OrtNetDers[2] + puanlama().OrtNetDers[3]);
    QCOMPARE(m.rowLabel(6), QStringLiteral("DİN"));
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstGrafikKarne::groupedNineCourseCard()
{
    KarneSinavi s(false, 3);
    s.ogrencileriEkle(45.5);
    auto w = listeli(s);
    s.toolbarKurulur();
    auto& kart = static_cast<GrupluKart&>(*w->kart(QStringLiteral("ar_2_karne")));
    kart.run();
    QCOMPARE(kart.pages().count(), 2);
    const report::Page& p = kart.pages().at(0);
    resimSakla(p, QStringLiteral("ar_2_karne"));
    constexpr double Sol = 777, Ust = 350;
    QCOMPARE(yerdeki(p, Sol + 30, Ust + 60), QStringLiteral("Sınav No : 1 Kurum : Deneme Koleji Açıklama : Deneme Sınavı "
                                                           "Tarih : 01.10.2026"));
    QCOMPARE(yerdeki(p, Sol + 6615, Ust + 495), QStringLiteral("412,350"));
    // Totals of the first card, k 3: "-" rule on the counts, the net from the counts.
    QCOMPARE(metin(kart, "FldTopSoru"), QStringLiteral("21"));
    kart.setTekSatir(1);
    kart.run();
    QCOMPARE(metin(kart, "FldTopDogru"), QStringLiteral("10"));
    QCOMPARE(metin(kart, "FldTopNet"), QStringLiteral("9,67"));
    QCOMPARE(metin(kart, "FldTopYuzde"), QStringLiteral("%46,05"));
    QCOMPARE(kart.kart().model().value(4, 3), 1.67);
    // A KTT row shows the KTT score and empties the hidden scores.
    kart.setTekSatir(3);
    kart.run();
    QCOMPARE(metin(kart, "FldSbsPuani"), QStringLiteral("45,500"));
    QCOMPARE(metin(kart, "puan"), QString());
    QCOMPARE(metin(kart, "puan3"), QString());
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstGrafikKarne::buttonsPrintTheCards()
{
    KarneSinavi s(true, 4);
    s.ogrencileriEkle();
    frm_sinav_sonuc_belgesi w;
    w.show();
    s.toolbarKurulur(4);
    QCOMPARE(dugmeyeBas(w, QStringLiteral("cmdgrafik"), QStringLiteral("ar_karnegrafik4")), 4);
    QCOMPARE(dugmeyeBas(w, QStringLiteral("Command6"), QStringLiteral("ar_2_karne4")), 2);
    QCOMPARE(dugmeyeBas(w, QStringLiteral("Yatay"), QStringLiteral("ar_karne_Yan4")), 1);
    QCOMPARE(dugmeyeBas(w, QStringLiteral("liste_al"), QStringLiteral("ar_karnedik4")), 2);
    QVERIFY(!ctx().SinavDbAcik);
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstGrafikKarne::scoreTableHeadsStayWhole_data()
{
    QTest::addColumn<bool>("besDers");
    QTest::addColumn<QString>("kartAdi");
    QTest::addColumn<QStringList>("basliklar"); // the table's column and row heads, the rank heads
    QTest::newRow("ar_karne_Yan4") << true << "ar_karne_Yan4"
                                   << QStringList{"L8", "L9", "L10", "L11", "Label36", "Label37", "L12", "L2", "L3",
                                                  "L4", "L5", "L6", "L7", "L14", "L15"};
    QTest::newRow("ar_karne_Yan") << false << "ar_karne_Yan"
                                  << QStringList{"lbl3", "lbl4", "lbl5", "lbl6", "lbl7", "lbl8", "lbl9", "lbl10",
                                                 "Label83", "lbl11", "lbl12", "lbl13", "lbl14", "lbl15", "lbl16",
                                                 "lbl17", "lbl20", "lbl21"};
}

void TstGrafikKarne::scoreTableHeadsStayWhole()
{
    QFETCH(bool, besDers);
    QFETCH(QString, kartAdi);
    QFETCH(QStringList, basliklar);
    KarneSinavi s(besDers, 4);
    s.ogrencileriEkle();
    auto w = listeli(s);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(kartAdi);
    kart.run();
    const report::Page& p = kart.pages().at(0);
    resimSakla(p, kartAdi + QStringLiteral("_basliklar"));
    for (const QString& ad : basliklar) {
        const report::Control& c = *kart.control(ad);
        QVERIFY2(!c.text.isEmpty(), qPrintable(ad));
        int kartlar = 0;
        for (const report::TextItem* t : p.texts()) {
            if (t->text != c.text || t->rect.size() != c.rect.size())
                continue;
            ++kartlar;
            const QSizeF boyut = cizilenBoyut(*t);
            QVERIFY2(boyut.width() <= t->rect.width() + 0.5 && boyut.height() <= t->rect.height() + 0.5,
                     qPrintable(QStringLiteral("%1 \"%2\": %3 x %4 in %5 x %6")
                                    .arg(ad, c.text)
                                    .arg(boyut.width())
                                    .arg(boyut.height())
                                    .arg(t->rect.width())
                                    .arg(t->rect.height())));
        }
        QCOMPARE(kartlar, 4); // a head on each card of the page
    }
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

QTEST_MAIN(TstGrafikKarne)
#include "tst_grafikkarne.moc"
