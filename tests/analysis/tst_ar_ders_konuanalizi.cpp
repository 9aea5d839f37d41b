#include "RaporOkuma.h"

#include "analysis/ar_Ders_konuanalizi.h"
#include "platform/report/Fonts.h"
#include "reports/KitTestRoot.h"

class TstArDersKonuAnalizi : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void barWidths_data();
    void barWidths();
    void ranksPerTopic();
    void longClassNamesPrintOnOneLine_data();
    void longClassNamesPrintOnOneLine();
};

void TstArDersKonuAnalizi::barWidths_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<double>("genislik");
    QTest::newRow("66,67") << "% 66,67" << 5346.0;
    QTest::newRow("100") << "% 100" << 8100.0;
    QTest::newRow("negative") << "% -33,33" << 0.0;
    QTest::newRow("empty") << "% " << 0.0;
}

void TstArDersKonuAnalizi::barWidths()
{
    QFETCH(QString, metin);
    QFETCH(double, genislik);
    QCOMPARE(ar_Ders_konuanalizi::CubukGenisligi(metin), genislik);
}

void TstArDersKonuAnalizi::ranksPerTopic()
{
    KitTestRoot k;
    ctx().AktifSinavNo = 3;
    const QVector<SinifKonuSatiri> satirlar{
        {"Türkçe", "Paragraf", {}, 100, "8B", 1},      {"Türkçe", "Paragraf", {}, 66.67, "8A", 1},
        {"Türkçe", "Paragraf", {}, 66.67, "8C", 1},    {"Türkçe", "Sözcük", {}, 40, "8A", 1},
        {"Matematik", "Sayılar", {}, -33.33, "8A", 6}};
    ar_Ders_konuanalizi r(satirlar);
    k.toolbarKurulur();
    r.run();
    QCOMPARE(r.pages().count(), 1);
    const report::Page& p = r.pages().at(0);
    QCOMPARE(satirMetinleri(p, 250), QStringList{"Konular Bazında Sınıfların %Net Başarı Sıralaması"});
    QCOMPARE(r.tag, QStringLiteral("Sınıf - Konu Net Başarı Sıralaması"));
    // Margins 250; page header 750, course 350, topic 700; lines 270; topic footer 100.
    const double detay = 250 + 750 + 350 + 700;
    QCOMPARE(satirMetinleri(p, 250 + 750 + 50), QStringList{"Türkçe"});
    QCOMPARE(satirMetinleri(p, detay), (QStringList{"1", "8B", "% 100"}));
    QCOMPARE(satirMetinleri(p, detay + 270), (QStringList{"2", "8A", "% 66,67"}));
    QCOMPARE(satirMetinleri(p, detay + 540), (QStringList{"3", "8C", "% 66,67"}));
    // The next topic starts its ranks again.
    QCOMPARE(satirMetinleri(p, detay + 3 * 270 + 100 + 700), (QStringList{"1", "8A", "% 40"}));
    const QList<double> bar{8100, 5346, 5346, 3240, 0};
    QList<double> genislikler;
    for (const report::PageItem& o : p.items)
        if (const auto* sekil = std::get_if<report::ShapeItem>(&o);
            sekil && sekil->rect.height() < 270 && qAbs(sekil->rect.left() - 250 - 2600) < 0.5)
            genislikler << sekil->rect.width();
    QCOMPARE(genislikler, bar);
    if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG"); !png.isEmpty())
        report::renderPageImage(p, 110).save(png);
    QVERIFY2(k.boxes.verifyDone(), qPrintable(k.boxes.report()));
}

void TstArDersKonuAnalizi::longClassNamesPrintOnOneLine_data()
{
    QTest::addColumn<QString>("sinif");
    QTest::newRow("nine-letter branch") << "KARŞIYAKA / 8E";
    QTest::newRow("ten-letter branch") << "ÜSKÜDARÇAM / 12-A";
    QTest::newRow("ten-letter branch, long class") << "BAŞAKŞEHİR / 12-SAYISAL";
}

// A class within its branch is printed on one line, clear of its percentage, and the bars keep
// their scale: a bar of 100 % still ends under the scale's "100".
void TstArDersKonuAnalizi::longClassNamesPrintOnOneLine()
{
    QFETCH(QString, sinif);
    KitTestRoot k;
    ctx().AktifSinavNo = 3;
    const QVector<SinifKonuSatiri> satirlar{{"Türkçe", "Paragraf", {}, 100, sinif, 1}, {"Türkçe", "Paragraf", {}, 50, "8A", 1}};
    ar_Ders_konuanalizi r(satirlar);
    k.toolbarKurulur();
    r.run();
    const report::Page& p = r.pages().at(0);
    const double detay = 250 + 750 + 350 + 700;
    QCOMPARE(satirMetinleri(p, detay), (QStringList{"1", sinif, "% 100"}));
    QCOMPARE(satirMetinleri(p, detay + 270), (QStringList{"2", "8A", "% 50"}));
    const report::TextItem* ad = nullptr;
    const report::TextItem* yuzde = nullptr;
    for (const report::TextItem* t : p.texts()) {
        ad = t->text == sinif ? t : ad;
        yuzde = t->text == u"% 100" ? t : yuzde;
    }
    QVERIFY(ad && yuzde);
    QCOMPARE(metinYukseklikleri(p, sinif).size(), 1);
    const QFontMetricsF olcu(report::drawingFont(ad->style->font));
    QVERIFY2(olcu.horizontalAdvance(sinif) <= ad->rect.width(), qPrintable(QString::number(ad->rect.width())));
    QVERIFY(ad->rect.right() <= yuzde->rect.left());
    QList<QRectF> cubuklar;
    for (const report::PageItem& o : p.items)
        if (const auto* sekil = std::get_if<report::ShapeItem>(&o); sekil && sekil->rect.height() < 270 && sekil->rect.width() > 0)
            cubuklar << sekil->rect;
    QCOMPARE(cubuklar.size(), 2);
    QVERIFY(cubuklar.at(0).left() > yuzde->rect.right());
    QCOMPARE(cubuklar.at(0).right(), 250 + 10700.0);
    QCOMPARE(cubuklar.at(1).width(), cubuklar.at(0).width() / 2);
    QVERIFY2(k.boxes.verifyDone(), qPrintable(k.boxes.report()));
}

QTEST_MAIN(TstArDersKonuAnalizi)
#include "tst_ar_ders_konuanalizi.moc"
