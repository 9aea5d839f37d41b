#include "KutuRaporu.h"

#include "analysis/GenelBasari.h"
#include "analysis/KonuSinifGrafigi.h"
#include "lists/frm_gecmis.h"
#include "platform/chart/ChartPainter.h"
#include "reports/KitTestRoot.h"
#include "reports/RaporGrafigi.h"
#include "reports/ZKL_ar_KTT.h"
#include "support/CizilenMetinler.h"
#include "support/GorunenMetinler.h"
#include "support/GrafikOkuma.h"
#include "support/KaynakDosyalari.h"
#include "support/SabitYerler.h"
#include "support/SatirDuzeni.h"

#include <QDirIterator>

#include <QtTest>

// Every text box of every layout that grows with its text (a list of names, a comment, a topic's
// or an outcome's name, an address), printed in its own section under the layout's page header
// and its group's heading, with values from one line to three pages tall, its section starting
// at the top, in the middle and at the foot of a page: every text stays on the paper within the
// page's body, none of the box's lines is drawn over another text, and every name of the value
// is printed once, in order.

namespace {

using report::Control;
using report::Section;
using report::SectionKind;
using namespace kutusu;
using satirduzeni::birSutunda;

// A list of `n` names as a list of students is printed.
QString adlar(int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << QStringLiteral("MEHMET ALİ KARAKAYA %1").arg(i);
    return l.join(QStringLiteral(", "));
}

// What a box takes as `n` values: a box of lines at a fixed pitch a value a line (a table's
// column), any other a list of names that wraps.
bool satirSatir(const Control& c)
{
    return c.lineHeight > 0 || c.fixedPlaces;
}
QString degerler(const Control& c, int n)
{
    if (!satirSatir(c))
        return adlar(n);
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << QStringLiteral("§") + QString::number(i, 36); // short enough for a column of numbers
    return l.join(QLatin1Char('\n'));
}

// What is wrong with the pages of `r` that print the list of names `deger` in the box whose
// left edge is at `sol` on the page: a text off the page's body, a line of the box running past
// it or drawn over another text, a name left out or printed twice.
QStringList denetle(const report::Report& r, double sol, const QString& deger)
{
    const report::PageSetup& ps = r.pageSetup;
    const QSizeF kagit = ps.pageSize();
    QStringList hatalar, basilan;
    for (int p = 0; p < r.pages().count(); ++p) {
        const report::Page& sayfa = r.pages().at(p);
        const QString yer = QStringLiteral("page %1: ").arg(p + 1);
        const std::vector<const report::TextItem*> metinler = sayfa.texts();
        for (const report::TextItem* t : metinler) {
            if (t->text.isEmpty())
                continue;
            if (t->rect.top() < ps.topMargin - 0.5 || t->rect.bottom() > kagit.height() - ps.bottomMargin + 0.5 ||
                t->rect.left() < -0.5 || t->rect.right() > kagit.width() + 0.5)
                hatalar << yer + QStringLiteral("\"%1\" at %2,%3-%4 off the page's body")
                                     .arg(t->text.left(40))
                                     .arg(t->rect.left())
                                     .arg(t->rect.top())
                                     .arg(t->rect.bottom());
            if (qAbs(t->rect.left() - sol) > 0.5 || !deger.contains(t->text.trimmed()))
                continue;
            basilan << t->text;
            if (const QString tasan = tasma(*t); !tasan.isEmpty())
                hatalar << yer + QStringLiteral("runs past its box: ") + tasan;
            for (const report::TextItem* u : metinler) {
                const QRectF ortak = t->rect.intersected(u->rect);
                if (u != t && !u->text.trimmed().isEmpty() && ortak.width() >= 1 && ortak.height() >= 1)
                    hatalar << yer + QStringLiteral("\"%1\" over \"%2\"").arg(t->text.left(30), u->text.left(30));
            }
        }
    }
    if (basilan.join(QLatin1Char(' ')).simplified() != QString(deger).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified())
        hatalar << QStringLiteral("the names printed are not the value's: %1 runs printed").arg(basilan.size());
    return hatalar;
}

// The section of a chart alone, as the layout laid it out, printed once.
class GrafikRaporu : public report::Report {
public:
    GrafikRaporu(const report::Report& kaynak, const Section& bolum) : Report(QStringLiteral("ar_grafik"))
    {
        pageSetup = kaynak.pageSetup;
        printWidth = kaynak.printWidth;
        layoutKind = kaynak.layoutKind;
        kopyala(bolum, addSection(SectionKind::Detail, bolum.name(), bolum.height));
    }
    void fetchData(bool& eof) override
    {
        eof = m_verildi;
        m_verildi = true;
    }

private:
    bool m_verildi = false;
};

// The program's chart makers outside the layouts, each drawing its chart the way the program
// does with `seri` series over `kategori` groups whose names run from 1 to 120 letters: what keeps
// the drawn chart from being read (a label or legend name not whole, over another or off the
// picture; a bar not in its own group in its own colour). Keyed by the source file that makes
// the chart, with the counts it is tried at: the school's largest, and one bar.
struct GrafikYapan {
    std::vector<std::pair<int, int>> sayilar;
    std::function<QStringList(int seri, int kategori)> dene;
};

// A chart the shared painter draws on a picture of `boyut` at `dpi`, filled as the reader reads.
QStringList modelGrafigi(QSize boyut, int dpi, int seri, int kategori)
{
    chart::ChartModel m;
    grafikokuma::doldur(m, seri, kategori, true);
    MetinSayfasi sayfa(boyut, dpi);
    {
        QPainter p(&sayfa);
        chart::paintChart(m, p, QRectF(QPointF(), boyut));
    }
    QStringList adlar;
    for (int r = 1; r <= m.rowCount(); ++r)
        adlar << m.rowLabel(r);
    for (int c = 1; c <= m.columnCount(); ++c)
        adlar << m.columnLabel(c);
    return grafikokuma::okunamayanlar(sayfa.metinler(), adlar, QRectF(QPointF(), boyut), &sayfa) +
           grafikokuma::denetle(m, sayfa.kutular(), sayfa.metinler(), false);
}

// The topic-by-class charts of a course: every topic in order over the charts, each chart read
// back against its own topics; a legend of a few rows leaves every chart within the printed box.
QStringList konuSinifGrafigi(int seri, int kategori)
{
    KonuSinifGrafigi g;
    g.ders = QStringLiteral("Türkçe");
    for (int k = 1; k <= kategori; ++k)
        g.konular << grafikokuma::uzunAd(QStringLiteral("K"), k);
    for (int s = 1; s <= seri; ++s) {
        g.siniflar << KonuSinifGrafigi::Sinif{grafikokuma::uzunAd(QStringLiteral("S"), s), {}};
        for (int k = 1; k <= kategori; ++k)
            g.siniflar.back().degerler << (grafikokuma::degerVar(k, s, seri) ? grafikokuma::deger(k, s) : chart::NoValue);
    }
    std::mt19937 renk(5);
    QStringList hatalar, gosterilen;
    for (chart::XYChart& c : KonuSinifGrafigiKur(g, renk)) {
        chart::ChartModel m;
        m.showLegend = true;
        for (const KonuSinifGrafigi::Sinif& s : g.siniflar)
            m.addSeries(s.ad);
        for (const QString& konu : c.xLabels()) {
            const int r = m.addCategory(konu);
            for (const KonuSinifGrafigi::Sinif& s : g.siniflar)
                if (const double v = s.degerler.value(gosterilen.size(), chart::NoValue); v != chart::NoValue)
                    m.setValue(r, s.ad, v);
            gosterilen << konu;
        }
        hatalar << grafikokuma::denetle(c, m);
        // At a school's ordinary counts every bar carries its value, written whole.
        if (seri <= 12) {
            QStringList degerler;
            for (int r = 1; r <= m.rowCount(); ++r)
                for (int k = 1; k <= m.columnCount(); ++k)
                    if (const double v = m.value(r, k); m.hasValue(r, k))
                        degerler << QStringLiteral("%") + QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
            MetinSayfasi sayfa(c.size(), 96);
            {
                QPainter p(&sayfa);
                c.paint(p);
            }
            QStringList yazilan;
            for (const CizilenMetin& t : sayfa.metinler())
                if (t.metin.startsWith(QLatin1Char('%')))
                    yazilan << t.metin;
            degerler.sort();
            yazilan.sort();
            if (yazilan != degerler)
                hatalar << QStringLiteral("a chart of %1 topics writes %2 of its %3 values")
                               .arg(c.xLabels().size())
                               .arg(yazilan.size())
                               .arg(degerler.size());
        }
        if (c.crowded() || (seri <= 9 && c.size().height() > KonuSinifGrafigiEnYuksek))
            hatalar << QStringLiteral("a chart of %1 topics %2 high").arg(c.xLabels().size()).arg(c.size().height());
    }
    if (gosterilen != g.konular)
        hatalar << QStringLiteral("the charts show %1 of %2 topics").arg(gosterilen.size()).arg(g.konular.size());
    return hatalar;
}

// The past-exams chart of a student: a bar per exam over its date, the last ten exams at most.
QStringList gecmisSinavGrafigi(int, int kategori)
{
    QList<double> puanlar;
    QStringList tarihler;
    chart::ChartModel m;
    m.showLegend = true;
    const QString seri = QStringLiteral("SBS Puanı");
    m.addSeries(seri);
    for (int k = 1; k <= kategori; ++k) {
        tarihler << grafikokuma::uzunAd(QStringLiteral("T"), k);
        const int r = m.addCategory(tarihler.back());
        puanlar << (grafikokuma::degerVar(k, 1, 1) ? 100 + grafikokuma::deger(k, 1) * 10 : chart::NoValue);
        if (puanlar.back() != chart::NoValue)
            m.setValue(r, seri, puanlar.back() - 100); // the bars stand on the scale's 100
    }
    chart::XYChart c = GecmisSinavGrafigi(puanlar, tarihler, false);
    return grafikokuma::denetle(c, m);
}

const QMap<QString, GrafikYapan>& grafikYapanlar()
{
    static const QMap<QString, GrafikYapan> yapanlar{
        {QStringLiteral("analysis/KonuSinifGrafigi.cpp"), {{{3, 9}, {8, 8}, {10, 8}, {12, 10}, {40, 9}, {9, 60}, {40, 60}, {2, 120}, {1, 1}}, konuSinifGrafigi}},
        {QStringLiteral("lists/frm_gecmis.cpp"), {{{1, 10}, {1, 9}, {1, 1}}, gecmisSinavGrafigi}},
        // The general success chart's picture: a landscape page's width at twice the screen's resolution.
        {QStringLiteral("analysis/BasariGrafikleri.cpp"),
         {{{3, 9}, {40, 9}, {12, 60}, {1, 1}}, [](int s, int k) { return modelGrafigi(QSize(2128, 1066), 192, s, k); }}},
        // The class success window's chart at its window's size: the successful and the
        // unsuccessful share of each class.
        {QStringLiteral("lists/frm_siniflar_arasi_basari.cpp"),
         {{{2, 40}, {2, 9}, {2, 1}}, [](int s, int k) { return modelGrafigi(QSize(800, 450), 96, s, k); }}},
    };
    return yapanlar;
}


// A school's or a student's text of `n` letters: Turkish letters, words longer than a column
// and blanks, no digit.
QString yazi(int n)
{
    static const QString kelimeler = QStringLiteral(
        "Çağlayan Şükrü Öğütçü İĞDIRLIOĞULLARINDANMIŞSINIZCASINA ılık güz yağmuru altında Işıl Özgüneş "
        "Gümüşhane Şehitkâmil Çankırı Afyonkarahisar ÇEKOSLOVAKYALILAŞTIRAMADIKLARIMIZDANMIŞSINIZ ");
    QString metin;
    while (metin.size() < n)
        metin += kelimeler;
    metin.truncate(n);
    if (metin.endsWith(QLatin1Char(' ')))
        metin.back() = QChar(u'ş');
    return metin;
}

QString bosluksuz(QString metin)
{
    metin.remove(QRegularExpression(QStringLiteral("\\s")));
    return metin;
}

double boyu(const QFont& f)
{
    return f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF();
}

// The colour the box under test is drawn in, so that its texts are told apart from all others.
const QColor KutununRengi(1, 2, 3);

// What is wrong with the pages of `r` that print the user's text `deger` in the box drawn in
// KutununRengi: a letter of it not printed or printed again, a line drawn in a size other than
// the box's own, a line off the paper or drawn over another text.
QStringList yazisiniDenetle(const report::Report& r, const Control& kutu, const QString& deger)
{
    const QSizeF kagit = r.pageSetup.pageSize();
    const double kendi = boyu(report::drawingFont(kutu.font));
    QStringList hatalar;
    QString basilan;
    for (int p = 0; p < r.pages().count(); ++p) {
        const report::Page& sayfa = r.pages().at(p);
        const QString yer = QStringLiteral("page %1: ").arg(p + 1);
        struct Satir {
            CizilenMetin metin;
            QRectF murekkep;
            bool bizim;
        };
        std::vector<Satir> satirlar;
        for (const report::TextItem* t : sayfa.texts())
            for (const CizilenMetin& m : metninSatirlari(sayfa, *t))
                satirlar.push_back({m, kaplayan(murekkebi(m)), t->style->foreColor == KutununRengi});
        for (const Satir& s : satirlar) {
            if (!s.bizim || s.murekkep.isEmpty())
                continue;
            basilan += s.metin.metin;
            if (qAbs(boyu(s.metin.yazi) - kendi) > 0.01)
                hatalar << yer + QStringLiteral("\"%1\" drawn at %2, its box's font is %3").arg(s.metin.metin).arg(boyu(s.metin.yazi)).arg(kendi);
            if (!QRectF(QPointF(), kagit).adjusted(-0.5, -0.5, 0.5, 0.5).contains(s.murekkep))
                hatalar << yer + QStringLiteral("\"%1\" off the paper: %2,%3 to %4,%5")
                                     .arg(s.metin.metin)
                                     .arg(s.murekkep.left())
                                     .arg(s.murekkep.top())
                                     .arg(s.murekkep.right())
                                     .arg(s.murekkep.bottom());
            for (const Satir& u : satirlar)
                if (!u.bizim && !u.murekkep.isEmpty() && ortakMi(s.murekkep, u.murekkep))
                    hatalar << yer + QStringLiteral("\"%1\" over \"%2\"").arg(s.metin.metin.left(30), u.metin.metin.left(30));
        }
    }
    if (bosluksuz(basilan) != bosluksuz(deger))
        hatalar << QStringLiteral("printed %1 of %2 letters: \"%3\"").arg(bosluksuz(basilan).size()).arg(bosluksuz(deger).size()).arg(basilan.left(200));
    return hatalar;
}

} // namespace


class TstUzayanKutular : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void everyGrowingBoxStaysOnThePaper_data();
    void everyGrowingBoxStaysOnThePaper();
    void everyUserTextPrintsWhole_data();
    void everyUserTextPrintsWhole();
    void aGrownBoxMovesNothingBesideIt_data();
    void aGrownBoxMovesNothingBesideIt();
    void fixedLayoutsKeepEveryFieldInItsPlace_data();
    void fixedLayoutsKeepEveryFieldInItsPlace();
    void everyFixedLayoutIsTried();
    void everyChartNamesItsOwnBars_data();
    void everyChartNamesItsOwnBars();
    void everyProgramChartIsReadWhole_data();
    void everyProgramChartIsReadWhole();
    void noLayoutRewritesItsPages();
    void feedbackNamesGoOnOverPages_data();
    void feedbackNamesGoOnOverPages();
};

void TstUzayanKutular::everyGrowingBoxStaysOnThePaper_data()
{
    QTest::addColumn<Kutu>("kutu");
    QTest::addColumn<double>("boy");   // how tall the value is, in pages' bodies
    QTest::addColumn<double>("ustte"); // the room above the section on its first page, in the same
    KitTestRoot kok;
    int kutular = 0;
    for (const tum::Satir& s : tum::yerlesimler()) {
        ctx().BesDers = quint8(s.besDers);
        const auto rapor = calisan(kok, s.yerlesim);
        for (const auto& b : rapor->sections())
            for (const auto& c : b->controls())
                if (govdede(b->kind()) && c->isText() && c->canGrow) {
                    ++kutular;
                    for (double boy : {0.0, 0.5, 1.0, 2.0, 3.0})
                        for (double ustte : {0.0, 0.5, 0.95})
                            QTest::addRow("%s %s.%s, %.1f pages under %.2f", s.ad, qPrintable(b->name()), qPrintable(c->name),
                                          boy, ustte)
                                << Kutu{s.yerlesim, s.besDers, b->name(), c->name} << boy << ustte;
                }
    }
    QVERIFY2(kutular > 5, "the layouts' growing boxes are found");
}

void TstUzayanKutular::everyGrowingBoxStaysOnThePaper()
{
    QFETCH(Kutu, kutu);
    QFETCH(double, boy);
    QFETCH(double, ustte);
    KitTestRoot kok;
    ctx().BesDers = quint8(kutu.besDers);
    const auto kaynak = calisan(kok, kutu.yerlesim);
    const report::PageSetup& ps = kaynak->pageSetup;
    const double govde = ps.pageSize().height() - ps.topMargin - ps.bottomMargin;
    // As many names as make the value `boy` bodies tall (one line at 0).
    const Control& ornek = *kaynak->section(kutu.bolum)->control(kutu.ad);
    const double onAd = satirSatir(ornek) ? ornek.lineHeight
                                          : report::wrappedSize(ornek.font, adlar(20), ornek.rect.width(), ornek.alignment).height() / 20;
    const int n = std::max(1, int(boy * govde / onAd));
    const QString deger = degerler(ornek, n);
    KutuRaporu r(*kaynak, kutu, deger, ustte);
    r.run();

    QVERIFY2(r.kutu(), "the box is in the copy");
    const QStringList hatalar = denetle(r, r.kutu()->rect.left() + ps.leftMargin, deger);
    QVERIFY2(hatalar.isEmpty(), qPrintable(kisaHatalar(hatalar, 10)));
}

// Texts a school prints on a pre-printed form at their longest: an official unit's name, a
// school's name of 60 letters, a student's name of 30 in capitals, an exam's description of 60.
const QStringList EnUzunlar{QStringLiteral("Milli Uyanış: Bağımsızlık Yolunda Atılan Adımlar"),
                            QStringLiteral("Şehit Öğretmen Ayşegül Karaosmanoğlu Ortaokulu Çankaya Ankara"),
                            QStringLiteral("ECE NUR YILDIRIM KARAOSMANOĞLU"),
                            QStringLiteral("2026-2027 Eğitim Öğretim Yılı I. Dönem 13. LGS Deneme Sınavı")};

// A section of a layout alone, under its page's header and over its footer, every box of
// `kutular` given the text `deger` makes for it.
class BolumRaporu : public report::Report {
public:
    BolumRaporu(const report::Report& kaynak, const Section& bolum, const std::vector<const Control*>& kutular,
                const std::function<QString(int)>& deger)
        : Report(QStringLiteral("ar_bolum"))
    {
        pageSetup = kaynak.pageSetup;
        printWidth = kaynak.printWidth;
        layoutKind = kaynak.layoutKind;
        for (const auto& s : kaynak.sections())
            if (s->kind() == SectionKind::PageHeader || s->kind() == SectionKind::PageFooter)
                kopyala(*s, addSection(s->kind(), s->name(), s->height));
        kopyala(bolum, addSection(SectionKind::Detail, bolum.name(), bolum.height));
        for (size_t i = 0; i < kutular.size(); ++i)
            m_degerler.emplace_back(control(kutular[i]->name), deger(int(i)));
    }
    void fetchData(bool& eof) override
    {
        eof = m_verildi;
        m_verildi = true;
        for (auto& [kutu, deger] : m_degerler) {
            if (!kutu->dataField.isEmpty())
                fields().setValue(kutu->dataField, deger);
            kutu->text = deger;
        }
    }

private:
    std::vector<std::pair<Control*, QString>> m_degerler;
    bool m_verildi = false;
};

// The layouts that are not among every layout's rows: the cards printed onto a form without a
// caption of their own.
std::vector<tum::Satir> formKartlari()
{
    return {{"ZKL_ar_KTT", 1, tum::yerlesim<ZKL_ar_KTT>()}};
}

void TstUzayanKutular::everyUserTextPrintsWhole_data()
{
    QTest::addColumn<Kutu>("kutu");
    QTest::addColumn<int>("harf");
    const int kutular = akanKutular([](const Kutu& kutu, const Section& b, const report::Report&) {
        // A page's header repeats on every page: its texts (the school's name and address, the
        // exam's description) run to a few lines, never to a page.
        for (int harf : {1, 60, 150, 500})
            if (harf <= 150 || b.kind() != SectionKind::PageHeader)
                QTest::addRow("%s %s.%s, %d letters", kutu.yerlesimAdi, qPrintable(kutu.bolum), qPrintable(kutu.ad), harf)
                    << kutu << harf;
    });
    QVERIFY2(kutular > 1000, "the layouts' boxes of users' texts are found");
}

// A user's text of any length in any box of any layout that takes one is printed whole, in the
// box's own font, on the paper and over no other text: the box grows, and what is below moves.
void TstUzayanKutular::everyUserTextPrintsWhole()
{
    QFETCH(Kutu, kutu);
    QFETCH(int, harf);
    KitTestRoot kok;
    ctx().BesDers = quint8(kutu.besDers);
    const QString deger = yazi(harf);
    KutuRaporu r(calisanYerlesim(kok, kutu), kutu, deger, 0, false);
    r.kutu()->foreColor = KutununRengi;
    r.run();
    const QStringList hatalar = yazisiniDenetle(r, *r.kutu(), deger);
    QVERIFY2(hatalar.isEmpty(), qPrintable(kisaHatalar(hatalar, 10)));
}

void TstUzayanKutular::aGrownBoxMovesNothingBesideIt_data()
{
    QTest::addColumn<Kutu>("kutu");
    // A value that other boxes show as well (a student's number in the card's hidden key, a
    // class's name in its heading) grows each of them: those boxes are tried where nothing else
    // shows their value.
    int kutular = 0;
    akanKutular([&](const Kutu& kutu, const Section& bolum, const report::Report& rapor) {
        const QString& alan = bolum.control(kutu.ad)->dataField;
        int gosteren = 0;
        for (const auto& b : rapor.sections())
            for (const auto& u : b->controls())
                gosteren += !alan.isEmpty() && u->dataField.compare(alan, Qt::CaseInsensitive) == 0;
        if (gosteren <= 1) {
            ++kutular;
            kutuSatiri(kutu);
        }
    });
    QVERIFY2(kutular > 1000, "the flowing layouts' boxes of users' texts are found");
}

// A box of a flowing layout that grows with a school's name of 60 letters moves nothing that
// stands beside it: whatever starts above its bottom in another column (a rank beside the
// school's name, the frame round it) keeps its place and its size, as it does with a short name;
// a frame there stretches no more than what moved down within it with a row under the box. The
// cells of a row, at one top and of one height, stretch together: those of the box's own row end
// where it ends, and a cell beside it stretches no further than the cell of its row that stretches
// for itself (the box, or a frame round what moved).
void TstUzayanKutular::aGrownBoxMovesNothingBesideIt()
{
    QFETCH(Kutu, kutu);
    KitTestRoot kok;
    ctx().BesDers = quint8(kutu.besDers);
    const report::Report& kaynak = calisanYerlesim(kok, kutu);
    const auto yerleri = [&](const QString& deger) {
        KutuRaporu r(kaynak, kutu, deger, 0, false);
        r.kutu()->foreColor = KutununRengi;
        r.run();
        const report::Page& sayfa = r.pages().at(0);
        QRectF kendi;
        for (const report::TextItem* t : sayfa.texts())
            if (t->style->foreColor == KutununRengi)
                kendi = kendi.isNull() ? t->rect : kendi;
        return std::pair{ogeYerleri(sayfa), kendi};
    };
    const auto [kisa, kutusu] = yerleri(QStringLiteral("x"));
    const auto [uzun, buyuyen] = yerleri(yazi(60));
    QVERIFY2(!kutusu.isNull(), "the box prints");
    QCOMPARE(uzun.size(), kisa.size());
    // A cell of the next row, over the box's foot by the border they share, stands under it.
    const auto yaninda = [&](size_t i) {
        return kisa[i] != kutusu && !satirduzeni::ustunde(kutusu, kisa[i]) && !birSutunda(kisa[i], kutusu);
    };
    const auto birSatirda = [](const QRectF& a, const QRectF& b) {
        return qAbs(a.top() - b.top()) <= 0.5 && qAbs(a.height() - b.height()) <= 0.5;
    };
    // How far each item stands to stretch: a frame, to hold what moved down within it with its row.
    std::vector<double> icindeInen(kisa.size(), 0);
    for (size_t i = 0; i < kisa.size(); ++i)
        for (size_t j = 0; j < kisa.size(); ++j)
            if (j != i && kisa[i].contains(kisa[j]) && kisa[i] != kisa[j])
                icindeInen[i] = std::max(icindeInen[i], uzun[j].top() - kisa[j].top());
    QStringList hatalar;
    for (size_t i = 0; i < kisa.size(); ++i) {
        const QRectF& once = kisa[i];
        if (!yaninda(i))
            continue;
        if (birSatirda(once, kutusu) && qAbs(uzun[i].bottom() - buyuyen.bottom()) > 0.01)
            hatalar << QStringLiteral("item %1 at %2,%3, a cell of the box's row, ends at %4; the box ends at %5")
                           .arg(i)
                           .arg(once.left())
                           .arg(once.top())
                           .arg(uzun[i].bottom())
                           .arg(buyuyen.bottom());
        // It stretches with the cells of its row, as far as the one that stretches for itself.
        double izin = 0;
        for (size_t j = 0; j < kisa.size(); ++j)
            if (birSatirda(kisa[j], once))
                izin = std::max(izin, yaninda(j) ? icindeInen[j] : uzun[j].height() - kisa[j].height());
        const double uzama = uzun[i].height() - once.height();
        if (qAbs(uzun[i].top() - once.top()) > 0.01 || uzama < -0.01 || uzama > izin + 0.01)
            hatalar << QStringLiteral("item %1 at %2,%3 (%4 high) beside the box at %5,%6-%7 moves to %8 (%9 high)")
                           .arg(i)
                           .arg(once.left())
                           .arg(once.top())
                           .arg(once.height())
                           .arg(kutusu.left())
                           .arg(kutusu.top())
                           .arg(kutusu.bottom())
                           .arg(uzun[i].top())
                           .arg(uzun[i].height());
    }
    QVERIFY2(hatalar.isEmpty(), qPrintable(kisaHatalar(hatalar, 10)));
}

void TstUzayanKutular::fixedLayoutsKeepEveryFieldInItsPlace_data()
{
    QTest::addColumn<Yerlesim>("yerlesim");
    QTest::addColumn<int>("besDers");
    QTest::addColumn<QString>("bolum");
    KitTestRoot kok;
    int bulunan = 0;
    std::vector<tum::Satir> satirlar = tum::yerlesimler();
    for (const tum::Satir& s : formKartlari())
        satirlar.push_back(s);
    for (const tum::Satir& s : satirlar) {
        ctx().BesDers = quint8(s.besDers);
        const auto tasarim = s.yerlesim();
        if (tasarim->layoutKind != report::LayoutKind::Fixed)
            continue;
        ++bulunan;
        const auto rapor = calisan(kok, s.yerlesim);
        QStringList bolumler;
        for (const auto& [b, c] : kullaniciKutulari(*tasarim, *rapor))
            if (!bolumler.contains(b->name()))
                bolumler << b->name();
        for (const QString& b : bolumler)
            QTest::addRow("%s %s", s.ad, qPrintable(b)) << s.yerlesim << s.besDers << b;
    }
    QVERIFY2(bulunan >= 4, "the cards printed onto forms are found");
}

// Every section of every fixed layout, each of its boxes of users' texts given the longest text a
// school prints there: every field stands where it stands with the shortest texts, to the twip,
// each text's ink within its own box and none over another's.
void TstUzayanKutular::fixedLayoutsKeepEveryFieldInItsPlace()
{
    QFETCH(Yerlesim, yerlesim);
    QFETCH(int, besDers);
    QFETCH(QString, bolum);
    KitTestRoot kok;
    ctx().BesDers = quint8(besDers);
    const auto tasarim = yerlesim();
    const auto kaynak = calisan(kok, yerlesim);
    std::vector<const Control*> kutular;
    for (const auto& [b, c] : kullaniciKutulari(*tasarim, *kaynak))
        if (b->name() == bolum)
            kutular.push_back(c);
    BolumRaporu kisa(*kaynak, *kaynak->section(bolum), kutular, [](int) { return QStringLiteral("x"); });
    BolumRaporu uzun(*kaynak, *kaynak->section(bolum), kutular, [](int i) { return EnUzunlar[i % EnUzunlar.size()]; });
    kisa.run();
    uzun.run();
    QCOMPARE(uzun.pages().count(), kisa.pages().count());
    QStringList hatalar;
    for (int p = 0; p < kisa.pages().count(); ++p) {
        const QString yer = QStringLiteral("page %1: ").arg(p + 1);
        hatalar << yeriDegisenler(ogeYerleri(kisa.pages().at(p)), ogeYerleri(uzun.pages().at(p)), yer)
                << kutusundanTasanlar(uzun.pages().at(p), [](const QString& t) { return EnUzunlar.contains(t); }, yer);
    }
    QVERIFY2(hatalar.isEmpty(), qPrintable(kisaHatalar(hatalar, 10)));
}

// Every layout of the sources that keeps its fields at their places is among the fixed layouts
// tried above: a card newly printed onto a form is tried as it is made fixed.
void TstUzayanKutular::everyFixedLayoutIsTried()
{
    QStringList denenen;
    std::vector<tum::Satir> satirlar = tum::yerlesimler();
    for (const tum::Satir& s : formKartlari())
        satirlar.push_back(s);
    for (const tum::Satir& s : satirlar)
        if (const auto rapor = s.yerlesim(); rapor->layoutKind == report::LayoutKind::Fixed)
            denenen << rapor->objectName();
    static const QRegularExpression yapici(QStringLiteral("\\b(\\w+)::\\1\\s*\\("));
    QStringList bulunan;
    for (const KaynakDosya& d : ProgramKaynaklari(QStringLiteral(KAYNAK_KLASORU))) {
        if (!d.metin.contains(QLatin1String("LayoutKind::Fixed")) || d.ad.startsWith(QLatin1String("platform/")))
            continue;
        const QRegularExpressionMatch m = yapici.match(d.metin);
        bulunan << (m.hasMatch() ? m.captured(1) : d.ad);
    }
    QVERIFY2(bulunan.size() >= 4, qPrintable(bulunan.join(QLatin1Char(' '))));
    for (const QString& ad : std::as_const(bulunan))
        QVERIFY2(denenen.contains(ad), qPrintable(ad + QStringLiteral(" is fixed and not tried")));
}

void TstUzayanKutular::everyChartNamesItsOwnBars_data()
{
    QTest::addColumn<Yerlesim>("yerlesim");
    QTest::addColumn<int>("besDers");
    QTest::addColumn<int>("hangi"); // the layout's chart, in the order it made them
    QTest::addColumn<int>("seri");
    QTest::addColumn<int>("kategori");
    KitTestRoot kok;
    int grafikler = 0;
    for (const tum::Satir& s : tum::grafikliYerlesimler()) {
        ctx().BesDers = quint8(s.besDers);
        const auto rapor = s.yerlesim();
        const QList<RaporGrafigi*> bulunan = rapor->findChildren<RaporGrafigi*>();
        grafikler += int(bulunan.size());
        // A card charts a student's courses, a handful of series over the nine courses at most;
        // the other charts the school's largest counts: the class-net chart of 40 classes over 9
        // courses, the classes' success chart, a course's 60 topics; and a single bar.
        const bool kart = dynamic_cast<KartCercevesi*>(rapor.get());
        const std::vector<std::pair<int, int>> sayilar =
            kart ? std::vector<std::pair<int, int>>{{3, 9}, {1, 6}, {1, 1}}
                 : std::vector<std::pair<int, int>>{{3, 9}, {40, 9}, {2, 40}, {12, 60}, {1, 1}};
        for (int i = 0; i < bulunan.size(); ++i)
            for (const auto& [seri, kategori] : sayilar)
                QTest::addRow("%s chart %d, %d series over %d", s.ad, i + 1, seri, kategori)
                    << s.yerlesim << s.besDers << i << seri << kategori;
    }
    QVERIFY2(grafikler >= 6, "the layouts' charts are found");
}

// Every chart of every layout, given series that differ from group to group and labels with
// long names and their percentages: the printed legend names every series whole beside a swatch
// of its own colour, each bar stands in its own group in its series' colour and as long as its
// value makes it, a series without a value in a group has no bar there, and every label is
// printed whole, none of it off the paper.
void TstUzayanKutular::everyChartNamesItsOwnBars()
{
    QFETCH(Yerlesim, yerlesim);
    QFETCH(int, besDers);
    QFETCH(int, hangi);
    QFETCH(int, seri);
    QFETCH(int, kategori);
    KitTestRoot kok;
    ctx().BesDers = quint8(besDers);
    const auto rapor = calisan(kok, yerlesim); // its page as it runs
    RaporGrafigi& grafik = *rapor->findChildren<RaporGrafigi*>().at(hangi);
    grafikokuma::doldur(grafik.model(), seri, kategori);
    grafik.ciz();
    GrafikRaporu r(*rapor, grafik.bolum());
    r.run();
    QCOMPARE(r.pages().count(), 1);
    const report::Page& sayfa = r.pages().at(0);
    std::vector<MetinKaydedici::Kutu> kutular;
    for (const report::PageItem& o : sayfa.items)
        if (const auto* s = std::get_if<report::ShapeItem>(&o); s && s->fillColor.isValid() && s->rect.isValid())
            kutular.push_back({s->rect, s->fillColor});
    const std::vector<CizilenMetin> metinler = okunanSatirlar(sayfa);
    QStringList hatalar = grafikokuma::denetle(grafik.model(), kutular, metinler, grafik.yatay());
    const QRectF kagit = QRectF(QPointF(), sayfa.size).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const CizilenMetin& m : metinler)
        if (!kagit.contains(m.taban) || !kagit.contains(m.son))
            hatalar << QStringLiteral("\"%1\" off the paper").arg(m.metin);
    QVERIFY2(hatalar.isEmpty(), qPrintable(kisaHatalar(hatalar, 10)));
}

void TstUzayanKutular::everyProgramChartIsReadWhole_data()
{
    QTest::addColumn<QString>("dosya");
    QTest::addColumn<int>("seri");
    QTest::addColumn<int>("kategori");
    // Every source that makes a chart outside the layouts: a bar chart built call by call, or
    // the shared painter on a window or a picture.
    static const QRegularExpression yapar(
        QStringLiteral("\\bchart::XYChart\\s+\\w+\\s*[(=]|\\bchart::(renderChart|paintChart)\\s*\\(|new\\s+chart::ChartWidget\\b"));
    int bulunan = 0;
    for (const KaynakDosya& d : ProgramKaynaklari(QStringLiteral(KAYNAK_KLASORU))) {
        if (!d.metin.contains(yapar))
            continue;
        ++bulunan;
        const auto y = grafikYapanlar().constFind(d.ad);
        if (y == grafikYapanlar().cend()) {
            QTest::addRow("%s, not tried", qPrintable(d.ad)) << d.ad << 0 << 0;
            continue;
        }
        for (const auto& [seri, kategori] : y->sayilar)
            QTest::addRow("%s, %d series over %d", qPrintable(d.ad), seri, kategori) << d.ad << seri << kategori;
    }
    QVERIFY2(bulunan >= 4, "the chart makers are found");
}

// Every chart the program draws outside the layouts, at the school's largest counts and with
// names of 1 to 120 letters: every label under the bars and every legend name is written whole,
// none over another or off its picture, and every bar stands in its own group in the colour of
// its own series.
void TstUzayanKutular::everyProgramChartIsReadWhole()
{
    QFETCH(QString, dosya);
    QFETCH(int, seri);
    QFETCH(int, kategori);
    const auto y = grafikYapanlar().constFind(dosya);
    QVERIFY2(y != grafikYapanlar().cend(), qPrintable(dosya + QStringLiteral(" makes a chart that no row tries")));
    const QStringList hatalar = y->dene(seri, kategori);
    QVERIFY2(hatalar.isEmpty(), qPrintable(kisaHatalar(hatalar, 10)));
}

// What a layout prints is what the engine laid out: no layout takes its pages' texts apart or
// changes them after, where a box's text could lose its wrapping at the box's width or its font.
// The scan of the sources finds any layout listening for its pages.
void TstUzayanKutular::noLayoutRewritesItsPages()
{
    QStringList bulunan;
    int dosyalar = 0;
    for (QDirIterator i(QStringLiteral(KAYNAK_KLASORU), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
         i.hasNext();) {
        const QString yol = i.next();
        if (yol.contains(QLatin1String("/platform/report/")))
            continue; // the engine and its viewer
        ++dosyalar;
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString metin = QString::fromUtf8(f.readAll());
        if (metin.contains(QLatin1String("::pageAdded")))
            bulunan << yol;
    }
    QVERIFY(dosyalar > 100);
    QVERIFY2(bulunan.isEmpty(), qPrintable(bulunan.join(QLatin1Char('\n'))));
}

void TstUzayanKutular::feedbackNamesGoOnOverPages_data()
{
    QTest::addColumn<int>("ogrenci");
    QTest::addColumn<int>("yanlis"); // each student's wrong answers in the topic
    QTest::addColumn<bool>("uzunAd");
    QTest::addColumn<int>("once"); // topics of the course before it
    for (int once : {0, 12, 22})
        for (const auto& [ogrenci, yanlis, uzunAd] : {std::tuple{1, 1, false}, std::tuple{32, 5, false},
                                                    std::tuple{34, 6, false}, std::tuple{100, 2, true}})
            QTest::addRow("%d students wrong on %d%s, %d topics before", ogrenci, yanlis, uzunAd ? ", long names" : "", once)
                << ogrenci << yanlis << uzunAd << once;
}

// The feedback list makes a topic's line as tall as the names of the students who answered its
// questions wrongly; a class's list of names taller than a page goes on over the pages between
// the lines of its names, under the class and course it belongs to, none of it off the paper.
void TstUzayanKutular::feedbackNamesGoOnOverPages()
{
    QFETCH(int, ogrenci);
    QFETCH(int, yanlis);
    QFETCH(bool, uzunAd);
    QFETCH(int, once);
    namespace bg = basarigrid;
    KitTestRoot kok;
    QStringList adlar;
    for (int y = 0; y < yanlis; ++y)
        for (int o = 1; o <= ogrenci; ++o)
            adlar << (uzunAd ? QStringLiteral("MEHMET ALİ KARAKAYA KÜÇÜKÖZTÜRK %1") : QStringLiteral("MEHMET ALİ KARAKAYA %1")).arg(o);
    const QString deger = adlar.join(QStringLiteral(", "));
    GridTable g;
    g.setMaxCols(bg::SutunSayisi);
    g.setMaxRows(once + 2);
    for (int r = 1; r <= once + 2; ++r) {
        const bool paragraf = r == once + 1;
        g.setCellText(r, bg::Sinif, QStringLiteral("8A"));
        g.setCellText(r, bg::Ders, QStringLiteral("Türkçe"));
        g.setCellText(r, bg::Konu, paragraf ? QStringLiteral("Paragraf") : QStringLiteral("Konu %1").arg(r));
        g.setCellText(r, bg::Yuzde, QStringLiteral("50,00"));
        g.setCellText(r, bg::Yanlis, QString::number(paragraf ? adlar.size() : 1));
        g.setCellText(r, bg::YanlisSorular, paragraf ? QStringLiteral("A-1, A-2, A-3, A-4, A-5") : QStringLiteral("A-1"));
        g.setCellText(r, bg::YanlisOgrenciler, paragraf ? deger : QStringLiteral("ALİ VELİ"));
    }
    ar_KonuyaGoreGeriBesleme r(g, tum::Bilgi);
    kok.toolbarKurulur();
    r.run();
    const QStringList hatalar = denetle(r, r.pageSetup.leftMargin + r.control(QStringLiteral("FLD_YANLIS_OGRENCILER"))->rect.left(), deger);
    QVERIFY2(hatalar.isEmpty(), qPrintable(kisaHatalar(hatalar, 10)));
    // The class and course head the page of the topic's first line, the topic's name beside it,
    // and the line after it follows its names.
    for (const report::Page& sayfa : r.pages())
        if (const report::TextItem* konu = sayfa.findText(QStringLiteral("Paragraf"))) {
            const report::TextItem* baslik = sayfa.findText(QStringLiteral("8A Türkçe"));
            QVERIFY2(baslik && baslik->rect.top() < konu->rect.top(), "the heading goes with the topic's first line");
        }
    int son = 0;
    for (const report::Page& sayfa : r.pages())
        son += sayfa.findText(QStringLiteral("Konu %1").arg(once + 2)) != nullptr;
    QCOMPARE(son, 1);
    QVERIFY2(kok.boxes.verifyDone(), qPrintable(kok.boxes.report()));
}

QTEST_MAIN(TstUzayanKutular)
#include "tst_uzayankutular.moc"
