#include "KarneSinavi.h"
#include "KartSayfasi.h"

#include "support/CizilenMetinler.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Türkçe of 130 questions, longer than any card's line, keyed A, B, C, D, A, … in booklet A.
constexpr int Soru = 130;

// The student answers as the key but leaves the first question, two in a row (40 and 41 about a
// block's gap, 53 and 54) and single ones beside a gap (31, 61, 100) empty, and marks 29 twice:
// wherever a card's line reaches its box's edge, a run of blanks stands a few places before.
QChar cevap(int q)
{
    if (QList<int>{1, 31, 40, 41, 53, 54, 61, 100}.contains(q))
        return QLatin1Char(' ');
    return q == 29 ? QLatin1Char('*') : QChar(u'A' + (q - 1) % 4);
}

QChar anahtar(int q)
{
    return QChar(u'A' + (q - 1) % 4);
}

// A line of the questions as a card lays it out: one place each, and with `bloklu` one blank
// more before the 11th, 21st, … question.
QString satir(QChar (*harf)(int), bool bloklu)
{
    QString s;
    for (int q = 1; q <= Soru; ++q) {
        if (bloklu && q > 1 && q % 10 == 1)
            s += QLatin1Char(' ');
        s += harf(q);
    }
    return s;
}

const report::TextItem* metniOlan(const report::Page& p, const QString& metin)
{
    for (const report::TextItem* t : p.texts())
        if (t->text == metin)
            return t;
    return nullptr;
}

// The ruler over a line: the nearest text above it, from the same left edge, of digits.
const report::TextItem* cetveli(const report::Page& p, const report::TextItem& satir)
{
    const report::TextItem* en = nullptr;
    for (const report::TextItem* t : p.texts())
        if (qAbs(t->rect.left() - satir.rect.left()) < 1 && t->rect.top() < satir.rect.top() &&
            t->text.startsWith(QLatin1String("1234567890")) && (!en || t->rect.top() > en->rect.top()))
            en = t;
    return en;
}

QString sagdanKirp(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

} // namespace

class TstCevapYerleri : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void everyMarkStandsUnderItsQuestion_data();
    void everyMarkStandsUnderItsQuestion();
};

void TstCevapYerleri::everyMarkStandsUnderItsQuestion_data()
{
    QTest::addColumn<bool>("besDers");
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<QString>("kartAdi");
    QTest::addColumn<bool>("bloklu");
    // The questions the ruler numbers: -1 every place the lines show, 0 no ruler.
    QTest::addColumn<int>("cetvelSorusu");
    // The cards of the result-document window that print key and answer lines.
    QTest::newRow("Ar_KarneTuv77") << true << "Command4" << "Ar_KarneTuv77" << true << 60; // the sheet's own
    QTest::newRow("ar_karnegrafik4") << true << "cmdgrafik" << "ar_karnegrafik4" << true << -1;
    QTest::newRow("ar_karnedik4") << true << "liste_al" << "ar_karnedik4" << true << -1;
    QTest::newRow("ar_matbu_Tuv79") << true << "Command7" << "ar_matbu_Tuv79" << true << 0;
    QTest::newRow("Act_YarmenDershanesi_KArne") << true << "Command5" << "Act_YarmenDershanesi_KArne" << true << 0;
    QTest::newRow("Ar_KarneTuv77 nine courses") << false << "Command4" << "Ar_KarneTuv77" << true << 60;
    QTest::newRow("ar_karnegrafik") << false << "cmdgrafik" << "ar_karnegrafik" << false << -1;
    QTest::newRow("ar_karnedik") << false << "liste_al" << "ar_karnedik" << false << -1;
}

// Each card line shows, place by place, blanks included, the start of its key and answers as
// far as its box reaches, every answer under its key letter, and the ruler above numbers those
// places within its box.
void TstCevapYerleri::everyMarkStandsUnderItsQuestion()
{
    QFETCH(bool, besDers);
    QFETCH(QString, dugme);
    QFETCH(QString, kartAdi);
    QFETCH(bool, bloklu);
    QFETCH(int, cetvelSorusu);
    KarneSinavi s(besDers, 4,
                  besDers ? QList<int>{Soru, 3, 0, 3, 0, 0, 2, 0, 2, 2} : QList<int>{Soru, 3, 2, 2, 2, 2, 2, 2, 2, 0});
    QString cevaplar;
    for (int q = 1; q <= Soru; ++q)
        cevaplar += cevap(q);
    s.ekle({7, "Uzun Cevaplı", "8-A", "A", {}, 0, 0, 1, 1, cevaplar + QString(20, QLatin1Char(' '))});
    auto w = listeli(s);
    s.toolbarKurulur();
    report::PageList sayfalar;
    QVERIFY(dugmeyeBas(*w, dugme, kartAdi, &sayfalar) > 0);
    const report::Page& p = sayfalar.at(0);
    report::renderPageImage(p, 110).save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("uzun_cevaplar_%1.png").arg(kartAdi)));

    const QString anahtarSatiri = satir(anahtar, bloklu), cevapSatiri = satir(cevap, bloklu);
    const report::TextItem* anahtarMetni = metniOlan(p, anahtarSatiri);
    const report::TextItem* cevapMetni = metniOlan(p, cevapSatiri);
    QVERIFY(anahtarMetni && cevapMetni);
    const QFontMetricsF fm(report::drawingFont(anahtarMetni->style->font));
    const qsizetype yer = qFloor((anahtarMetni->rect.width() + 0.5) / fm.horizontalAdvance(QLatin1Char('0')));
    QVERIFY(yer < anahtarSatiri.size());
    // The lines go on past the box: the last place shown carries the mark of the cut.
    const QString isaret(QChar(0x2026));
    QCOMPARE(cizilenYerler(p, *anahtarMetni).value(0), anahtarSatiri.left(yer - 1) + isaret);
    QCOMPARE(cizilenYerler(p, *cevapMetni).value(0), cevapSatiri.left(yer - 1) + isaret);

    if (cetvelSorusu == 0)
        return;
    const report::TextItem* cetvel = cetveli(p, *anahtarMetni);
    QVERIFY(cetvel);
    const QString rakamlar = cizilenYerler(p, *cetvel).value(0);
    const double rakamYeri = QFontMetricsF(report::drawingFont(cetvel->style->font)).horizontalAdvance(QLatin1Char('0'));
    QVERIFY2(rakamlar.size() * rakamYeri <= cetvel->rect.width() + 0.5, qPrintable(rakamlar));
    // Each digit numbers the question under it, a gap between blocks stays a gap.
    const QString sayilar = satir([](int q) { return QChar(u'0' + q % 10); }, bloklu);
    const qsizetype sayiYeri = cetvelSorusu < 0 ? yer : cetvelSorusu + (bloklu ? (cetvelSorusu - 1) / 10 : 0);
    // A ruler that goes on past its box gives its last place to the mark of the cut.
    const bool kesik = rakamlar.endsWith(QChar(0x2026));
    QCOMPARE(rakamlar, kesik ? sayilar.left(sayiYeri - 1) + QChar(0x2026) : sagdanKirp(sayilar.left(sayiYeri)));
}

QTEST_MAIN(TstCevapYerleri)

#include "tst_cevapyerleri.moc"
