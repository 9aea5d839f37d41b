#include "KarneSinavi.h"
#include "KartSayfasi.h"

#include "platform/report/Fonts.h"
#include "support/CizilenMetinler.h"
#include "support/UzunDegerler.h"

#include <QFontMetricsF>
#include <QRegularExpression>

// The report cards filled as a real school fills them: a long school name and description, a
// 30-letter name, a 10-character class, a three-decimal score and five-digit ranks of a
// five-digit exam. What a reader must find whole on every card: the exam date, every number,
// score and rank, and every text apart from its neighbour.

namespace {

const char* const BesDersKartlari[] = {"ar_karne4",    "Ar_KarneTuv77", "ar_2_karne4",      "ar_karnegrafik4",
                                       "ar_karne_Yan4", "ar_karnedik4",  "ar_karnekazanim5", "ar_matbu_Tuv79",
                                       "Act_YarmenDershanesi_KArne", "ZKL_ar_KTT"};
const char* const DokuzDersKartlari[] = {"ar_karne",     "Ar_KarneTuv77", "ar_2_karne",      "ar_karnegrafik",
                                         "ar_karne_Yan", "ar_karnedik",   "ar_karnekazanim9"};

const QString Tarih = QStringLiteral("01.10.2026");

// The first page of the card over the exam of `okul` and `aciklama`, its first student with the
// long name and class, every student ranked 12345th of 23456 with the score "412,350".
report::Page kartSayfasi(bool besDers, const QString& kartAdi, const QString& okul, const QString& aciklama)
{
    KarneSinavi s(besDers, 4);
    ctx().OkulIsmi = okul;
    ctx().AktifSinavAciklamasi = aciklama;
    s.ekle({100, uzun::Ad, uzun::Sinif, "A", {4, 0, 3, 0, 0, 0, 3, 0, 0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 2, 0}, 487.65, 475.5, 1,
            1, "ABCDABCACCABDBAB"});
    s.ogrencileriEkle();
    auto w = listeli(s);
    s.toolbarKurulur();
    KarneKaynagi& k = w->kaynak();
    for (int r = 1; r <= k.spread.maxRows(); ++r) {
        k.spread.setCellText(r, 22, QStringLiteral("412,350"));
        k.spread.setCellText(r, 29, QStringLiteral("12345"));
        k.spread.setCellText(r, 30, QStringLiteral("12345"));
    }
    for (int r = 1; r <= k.Sinif.maxRows(); ++r)
        k.Sinif.setCellText(r, 2, QStringLiteral("23456"));
    k.Sinif.setCellText(1, 3, QStringLiteral("23456"));
    KartCercevesi& kart = *w->kart(kartAdi);
    kart.run();
    if (kart.pages().isEmpty())
        return {};
    const report::Page sayfa = kart.pages().at(0);
    resimSakla(sayfa, kartAdi + QStringLiteral("_degerler"));
    return sayfa;
}

// Every card; without `tarihsizler` those that print no exam date (the customer card) are left out.
void kartlar(bool tarihsizler = true)
{
    QTest::addColumn<bool>("besDers");
    QTest::addColumn<QString>("kartAdi");
    QTest::addColumn<QString>("okul");
    QTest::addColumn<QString>("aciklama");
    const std::pair<QString, QString> okullar[] = {
        {QStringLiteral("Özel Bahçeşehir Fen ve Teknoloji Lisesi"), QStringLiteral("Deneme Sınavı")},
        {uzun::Okul, uzun::Aciklama},
    };
    for (const auto& [okul, aciklama] : okullar) {
        const QString etiket = QStringLiteral("%1 chars/%2 chars").arg(okul.size()).arg(aciklama.size());
        for (const char* ad : BesDersKartlari)
            if (tarihsizler || QLatin1String(ad) != QLatin1String("Act_YarmenDershanesi_KArne"))
                QTest::newRow(qPrintable(QStringLiteral("five/six %1, %2").arg(QLatin1String(ad), etiket)))
                    << true << ad << okul << aciklama;
        for (const char* ad : DokuzDersKartlari)
            QTest::newRow(qPrintable(QStringLiteral("nine %1, %2").arg(QLatin1String(ad), etiket)))
                << false << ad << okul << aciklama;
    }
}

// Where a text's ink may lie across its box: the whole text on one line, or, when it is wider,
// up to the box's edge, where a text that does not fit is cut.
std::pair<double, double> murekkep(const report::TextItem& t)
{
    const QFontMetricsF fm(report::drawingFont(t.style->font));
    const double genislik = std::min(fm.horizontalAdvance(t.text), t.rect.width());
    const int hiza = t.style->alignment;
    const double sol = hiza & Qt::AlignRight     ? t.rect.right() - genislik
                       : hiza & Qt::AlignHCenter ? t.rect.center().x() - genislik / 2
                                                 : t.rect.left();
    return {sol, sol + genislik};
}

} // namespace

class TstKartDegerleri : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void examDateShownWhole_data() { kartlar(false); }
    void examDateShownWhole();
    void numbersShownWhole_data() { kartlar(); }
    void numbersShownWhole();
    void textsKeepApart_data() { kartlar(); }
    void textsKeepApart();
    void chartLegendStandsClear_data();
    void chartLegendStandsClear();
};

// The exam line that carries the date, or the date's own field, is drawn whole within its box.
void TstKartDegerleri::examDateShownWhole()
{
    QFETCH(bool, besDers);
    QFETCH(QString, kartAdi);
    QFETCH(QString, okul);
    QFETCH(QString, aciklama);
    const report::Page sayfa = kartSayfasi(besDers, kartAdi, okul, aciklama);
    int tarihli = 0;
    for (const report::TextItem* t : sayfa.texts()) {
        if (!t->text.contains(Tarih))
            continue;
        ++tarihli;
        QVERIFY2(tasma(*t).isEmpty(), qPrintable(tasma(*t)));
    }
    QVERIFY(tarihli > 0);
}

// Every number, score, rank and date the card prints is drawn whole within its box.
void TstKartDegerleri::numbersShownWhole()
{
    QFETCH(bool, besDers);
    QFETCH(QString, kartAdi);
    QFETCH(QString, okul);
    QFETCH(QString, aciklama);
    const report::Page sayfa = kartSayfasi(besDers, kartAdi, okul, aciklama);
    static const QRegularExpression sayi(QStringLiteral("^[0-9][0-9.,/:-]*$"));
    QStringList kesikler;
    bool siraVar = false;
    for (const report::TextItem* t : sayfa.texts()) {
        const QString metin = t->text.trimmed();
        if (!sayi.match(metin).hasMatch())
            continue;
        siraVar = siraVar || metin == QLatin1String("12345/23456");
        if (const QString neden = tasma(*t); !neden.isEmpty())
            kesikler << neden;
    }
    kesikler.removeDuplicates();
    QVERIFY2(kesikler.isEmpty(), qPrintable(kesikler.join(QLatin1Char('\n'))));
    if (kartAdi != QLatin1String("ZKL_ar_KTT"))
        QVERIFY(siraVar);
}

// No two texts of a line run into each other: between the ink of neighbours on one line there is
// at least a third of a blank.
void TstKartDegerleri::textsKeepApart()
{
    QFETCH(bool, besDers);
    QFETCH(QString, kartAdi);
    QFETCH(QString, okul);
    QFETCH(QString, aciklama);
    const report::Page sayfa = kartSayfasi(besDers, kartAdi, okul, aciklama);
    QList<const report::TextItem*> metinler;
    // A colon stands close after its caption by design.
    for (const report::TextItem* t : sayfa.texts())
        if (!t->text.trimmed().isEmpty() && t->text.trimmed() != QLatin1String(":"))
            metinler << t;
    QStringList yapisiklar;
    for (const report::TextItem* a : metinler)
        for (const report::TextItem* b : metinler) {
            if (a == b || a->rect.left() >= b->rect.left())
                continue;
            // The same line: each box's top within the other's first line.
            const double satir = QFontMetricsF(report::drawingFont(a->style->font)).height();
            if (qAbs(a->rect.top() - b->rect.top()) > satir / 2)
                continue;
            const auto [aSol, aSag] = murekkep(*a);
            const auto [bSol, bSag] = murekkep(*b);
            const double bosluk = QFontMetricsF(report::drawingFont(a->style->font)).horizontalAdvance(QLatin1Char(' ')) / 3;
            if (bSol >= aSag + bosluk || bSag <= aSol)
                continue;
            if (aSol >= bSol && aSag <= bSag)
                continue; // one inside the other: a caption over its frame
            yapisiklar << QStringLiteral("\"%1\" ends at %2, \"%3\" starts at %4").arg(a->text).arg(aSag).arg(b->text).arg(bSol);
        }
    yapisiklar.removeDuplicates();
    QVERIFY2(yapisiklar.isEmpty(), qPrintable(yapisiklar.join(QLatin1Char('\n'))));
}

void TstKartDegerleri::chartLegendStandsClear_data()
{
    QTest::addColumn<bool>("besDers");
    QTest::addColumn<QString>("kartAdi");
    QTest::newRow("nine ar_2_karne") << false << "ar_2_karne";
    QTest::newRow("five/six ar_2_karne4") << true << "ar_2_karne4";
}

// The legend of the net chart on the student-grouped cards: each caption lies within the chart's
// frame, and no bar covers it.
void TstKartDegerleri::chartLegendStandsClear()
{
    QFETCH(bool, besDers);
    QFETCH(QString, kartAdi);
    const report::Page sayfa = kartSayfasi(besDers, kartAdi, uzun::Okul, uzun::Aciklama);
    const report::TextItem* cerceve = nullptr;
    for (const report::TextItem* t : sayfa.texts())
        if (t->text.isEmpty() && t->style->border.width > 0 && (!cerceve || t->rect.top() < cerceve->rect.top()) &&
            t->rect.height() > 1500)
            cerceve = t;
    QVERIFY(cerceve);
    int lejant = 0;
    for (const char* ad : {"Soru Sayısı", "Dezizudo Ortalaması", "Sizin Netiniz"}) {
        const QString metin = QString::fromUtf8(ad);
        for (const report::TextItem* t : sayfa.texts()) {
            if (t->text != metin || !cerceve->rect.intersects(t->rect))
                continue;
            ++lejant;
            const auto [sol, sag] = murekkep(*t);
            QVERIFY2(sag <= cerceve->rect.right(), qPrintable(QStringLiteral("%1 ends at %2, the frame at %3")
                                                                  .arg(metin).arg(sag).arg(cerceve->rect.right())));
            const QRectF yazi(QPointF(sol, t->rect.top()), QPointF(sag, t->rect.top() + 150));
            for (const report::PageItem& i : sayfa.items)
                if (const auto* cubuk = std::get_if<report::ShapeItem>(&i))
                    QVERIFY2(!cubuk->rect.intersects(yazi) || cubuk->rect.width() < 150,
                             qPrintable(QStringLiteral("a bar covers %1").arg(metin)));
        }
    }
    QCOMPARE(lejant, 3);
}

QTEST_MAIN(TstKartDegerleri)
#include "tst_kartdegerleri.moc"
