#include "KarneSinavi.h"
#include "KartSayfasi.h"

#include "platform/report/Fonts.h"
#include "support/CizilenMetinler.h"

#include <QFontInfo>
#include <QFontMetricsF>

namespace {

// The fixed texts of a layout as it stands before a run: every text control laid out with a
// caption.
struct SabitMetin {
    QString ad, metin;
    QSizeF boyut;
};

QList<SabitMetin> sabitMetinler(const report::Report& kart)
{
    QList<SabitMetin> liste;
    for (const auto& bolum : kart.sections())
        for (const auto& c : bolum->controls())
            if (c->isText() && c->dataField.isEmpty() && c->pageFormat.isEmpty() && !c->text.trimmed().isEmpty())
                liste.push_back({c->name, c->text, c->rect.size()});
    return liste;
}

} // namespace

class TstKartYazilari : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void standInsHaveTheNamedFontsWidths_data();
    void standInsHaveTheNamedFontsWidths();
    void fixedTextsFitTheirBoxes_data();
    void fixedTextsFitTheirBoxes();
};

// The fonts the layouts name are drawn by fonts of their widths; a narrow face by its wide one
// pressed to the narrow widths (`daraltma`, the share of the wide face's width).
void TstKartYazilari::standInsHaveTheNamedFontsWidths_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("cizen");
    QTest::addColumn<double>("daraltma");
    QTest::newRow("Arial") << "Arial" << "Liberation Sans" << 1.0;
    QTest::newRow("Arial Narrow") << "Arial Narrow" << "Liberation Sans" << 0.82;
    QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif" << 1.0;
    QTest::newRow("Courier New") << "Courier New" << "Liberation Mono" << 1.0;
    QTest::newRow("Tahoma") << "Tahoma" << "Tahoma" << 1.0;
    QTest::newRow("tahoma.ttf") << "tahoma.ttf" << "Tahoma" << 1.0;
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "MS Sans Serif" << 1.0;
}

void TstKartYazilari::standInsHaveTheNamedFontsWidths()
{
    QFETCH(QString, ad);
    QFETCH(QString, cizen);
    QFETCH(double, daraltma);
    const QString metin = QStringLiteral("Türkçe Sınav Kodu 412,350");
    for (bool koyu : {false, true}) {
        const QFont f = report::makeFont(ad, 9, koyu);
        const QFontInfo bulunan(report::drawingFont(f));
        QCOMPARE(bulunan.family(), cizen);
        QCOMPARE(bulunan.bold(), koyu);
        QCOMPARE(report::designFamily(f), ad == QLatin1String("tahoma.ttf") ? QStringLiteral("Tahoma") : ad);
        const double genis = QFontMetricsF(report::drawingFont(report::makeFont(cizen, 9, koyu))).horizontalAdvance(metin);
        const double cizilen = QFontMetricsF(report::drawingFont(f)).horizontalAdvance(metin);
        QVERIFY2(qAbs(cizilen / genis - daraltma) < 0.01, qPrintable(QString::number(cizilen / genis)));
    }
}

void TstKartYazilari::fixedTextsFitTheirBoxes_data()
{
    QTest::addColumn<bool>("besDers");
    QTest::addColumn<QString>("kartAdi");
    for (const char* ad : {"ar_karne4", "Ar_KarneTuv77", "ar_2_karne4", "ar_karnegrafik4", "ar_karne_Yan4",
                           "ar_karnedik4", "ar_karnekazanim5", "ar_matbu_Tuv79", "Act_YarmenDershanesi_KArne"})
        QTest::newRow(qPrintable(QStringLiteral("five/six %1").arg(QLatin1String(ad)))) << true << ad;
    for (const char* ad : {"ar_karne", "Ar_KarneTuv77", "ar_2_karne", "ar_karnegrafik", "ar_karne_Yan", "ar_karnedik",
                           "ar_karnekazanim9"})
        QTest::newRow(qPrintable(QStringLiteral("nine %1").arg(QLatin1String(ad)))) << false << ad;
}

// Every card of both exam families (ZKL_ar_KTT, printed on a form, has no captions of its own),
// run over the fixture exam: each text it was laid out with
// is drawn whole within its box on every card of the first page.
void TstKartYazilari::fixedTextsFitTheirBoxes()
{
    QFETCH(bool, besDers);
    QFETCH(QString, kartAdi);
    KarneSinavi s(besDers, 4);
    s.ogrencileriEkle();
    auto w = listeli(s);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(kartAdi);
    const QList<SabitMetin> sabitler = sabitMetinler(kart);
    QVERIFY(sabitler.size() > 5);
    kart.run();
    QVERIFY(kart.pages().count() > 0);
    const report::Page& p = kart.pages().at(0);
    resimSakla(p, kartAdi + QStringLiteral("_yazilar"));
    QStringList tasanlar;
    int bulunan = 0;
    for (const SabitMetin& m : sabitler)
        for (const report::TextItem* t : p.texts()) {
            if (t->text != m.metin || t->rect.size() != m.boyut)
                continue;
            ++bulunan;
            if (const QString neden = tasma(*t); !neden.isEmpty())
                tasanlar << m.ad + QLatin1Char(' ') + neden;
        }
    QVERIFY(bulunan > 5);
    tasanlar.removeDuplicates();
    QVERIFY2(tasanlar.isEmpty(), qPrintable(tasanlar.join(QLatin1Char('\n'))));
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

QTEST_MAIN(TstKartYazilari)
#include "tst_kartyazilari.moc"
