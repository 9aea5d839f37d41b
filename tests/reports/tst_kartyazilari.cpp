#include "KarneSinavi.h"
#include "KartSayfasi.h"

#include "platform/report/Fonts.h"
#include "support/GorunenMetinler.h"
#include "support/UzunDegerler.h"

#include <QFontInfo>
#include <QFontMetricsF>

class TstKartYazilari : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void standInsHaveTheNamedFontsWidths_data();
    void standInsHaveTheNamedFontsWidths();
    void fixedTextsFitTheirBoxes_data();
    void fixedTextsFitTheirBoxes();
    void dataTextsShowAllThatFit_data();
    void dataTextsShowAllThatFit();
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

namespace {

const char* const BesDersKartlari[] = {"ar_karne4",    "Ar_KarneTuv77",    "ar_2_karne4",    "ar_karnegrafik4",
                                       "ar_karne_Yan4", "ar_karnedik4",     "ar_karnekazanim5", "ar_matbu_Tuv79",
                                       "Act_YarmenDershanesi_KArne"};
const char* const DokuzDersKartlari[] = {"ar_karne",     "Ar_KarneTuv77", "ar_2_karne",      "ar_karnegrafik",
                                         "ar_karne_Yan", "ar_karnedik",   "ar_karnekazanim9"};

} // namespace

void TstKartYazilari::fixedTextsFitTheirBoxes_data()
{
    QTest::addColumn<bool>("besDers");
    QTest::addColumn<QString>("kartAdi");
    for (const char* ad : BesDersKartlari)
        QTest::newRow(qPrintable(QStringLiteral("five/six %1").arg(QLatin1String(ad)))) << true << ad;
    for (const char* ad : DokuzDersKartlari)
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
    const Basliklar sabitler = basliklar(kart, true);
    QVERIFY(sabitler.size() > 5);
    kart.run();
    QVERIFY(kart.pages().count() > 0);
    const report::Page& p = kart.pages().at(0);
    resimSakla(p, kartAdi + QStringLiteral("_yazilar"));
    QStringList tasanlar;
    int bulunan = 0;
    for (const auto& [metin, boyut] : sabitler)
        for (const report::TextItem* t : p.texts()) {
            if (t->text != metin || t->rect.size() != boyut)
                continue;
            ++bulunan;
            if (const QString neden = tasma(*t); !neden.isEmpty())
                tasanlar << neden;
        }
    QVERIFY(bulunan > 5);
    tasanlar.removeDuplicates();
    QVERIFY2(tasanlar.isEmpty(), qPrintable(tasanlar.join(QLatin1Char('\n'))));
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstKartYazilari::dataTextsShowAllThatFit_data()
{
    QTest::addColumn<bool>("besDers");
    QTest::addColumn<QString>("kartAdi");
    QTest::addColumn<Degerler>("degerler");
    for (Degerler degerler : {Degerler::Fikstur, Degerler::Uzun, Degerler::Rakamli}) {
        const QLatin1String adi(degerlerAdi(degerler));
        for (const char* ad : BesDersKartlari)
            QTest::newRow(qPrintable(QStringLiteral("five/six %1, %2").arg(QLatin1String(ad), adi)))
                << true << ad << degerler;
        for (const char* ad : DokuzDersKartlari)
            QTest::newRow(qPrintable(QStringLiteral("nine %1, %2").arg(QLatin1String(ad), adi))) << false << ad << degerler;
        QTest::newRow(qPrintable(QStringLiteral("five/six ZKL_ar_KTT, %1").arg(adi))) << true << "ZKL_ar_KTT" << degerler;
    }
}

// Every card of both exam families, run over the fixture exam, and over the exam of a school with
// a 40-character name and description whose first student has a 30-character name, a
// 10-character class and a five-digit rank of a five-digit count, and over the same with an exam
// code of digits and dashes, a ten-digit student number and an exam held over two weeks: on every
// page every caption and number shows whole, the exam line shows the institution and the
// description whole, and a text too long for its box shows all of it that fits, over no other
// text.
void TstKartYazilari::dataTextsShowAllThatFit()
{
    QFETCH(bool, besDers);
    QFETCH(QString, kartAdi);
    QFETCH(Degerler, degerler);
    const bool uzunDegerler = degerler != Degerler::Fikstur;
    const bool rakamlar = degerler == Degerler::Rakamli;
    KarneSinavi s(besDers, 4);
    if (uzunDegerler) {
        ctx().OkulIsmi = uzun::Okul;
        ctx().AktifSinavAciklamasi = uzun::Aciklama;
        ctx().AktifSinavKodu = rakamlar ? rakamli::SinavKodu : uzun::SinavKodu;
        if (rakamlar)
            ctx().AktifSinavTarihi = rakamli::Tarih;
        s.ekle({rakamlar ? rakamli::OgrenciNo : 100, uzun::Ad, uzun::Sinif, "A", {4, 0, 3, 0, 0, 0, 3, 0, 0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 2, 0}, 412.35,
                475.5, 12345, 1234, "ABCDABCACCABDBAB"});
    }
    s.ogrencileriEkle();
    auto w = listeli(s);
    if (uzunDegerler) { // a chain's exam: five-digit counts of the exam's and of each class's students
        GridTable& siniflar = w->kaynak().Sinif;
        for (int r = 1; r <= siniflar.maxRows(); ++r)
            siniflar.setCellText(r, 2, QStringLiteral("2345"));
        siniflar.setCellText(1, 3, QStringLiteral("23456"));
    }
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(kartAdi);
    const QStringList hatalar = calistirVeDenetle(kart);
    if (uzunDegerler) {
        const auto yazili = [&](const QString& metin) {
            for (const report::Page& sayfa : kart.pages())
                for (const report::TextItem* t : sayfa.texts())
                    if (t->text.contains(metin))
                        return true;
            return false;
        };
        QVERIFY(yazili(uzun::Ad));
    }
    QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    if (uzunDegerler) {
        QStringList eksikler = yarimSinavSatirlari(kart, uzun::Aciklama);
        eksikler << yarimSinavSatirlari(kart, uzun::Okul);
        QVERIFY2(eksikler.isEmpty(), qPrintable(eksikler.join(QLatin1Char('\n'))));
    }
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

QTEST_MAIN(TstKartYazilari)
#include "tst_kartyazilari.moc"
