#include "MaddeTestRoot.h"

#include "analysis/SinifPaneli.h"
#include "analysis/ar_madde_analizi.h"
#include "core/window/OlayAraligi.h"
#include "analysis/frm_madde_analizi.h"
#include "platform/grid/GridTable.h"
#include "platform/report/Render.h"
#include "platform/report/Tool.h"
#include "reports/RaporKiti.h"
#include "support/CalismaSirasinda.h"
#include "support/CizilenMetinler.h"
#include "support/PencereTestleri.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QThread>
#include <QTimer>

using report::Page;
using report::TextItem;

namespace {

QStringList sutun(GridTable& g, int c)
{
    QStringList s;
    for (int r = 1; r <= g.maxRows(); ++r)
        s << g.cellText(r, c);
    return s;
}

QStringList sinifAdlari(int n)
{
    QStringList s;
    for (int i = 1; i <= n; ++i)
        s << QStringLiteral("S%1").arg(i);
    return s;
}

// Ticks the boxes of 7A and 7B (the window lists 7A, 7B and 7C), chooses Matematik and the order
// and runs the analysis.
void calistir(frm_madde_analizi& w, const char* sira)
{
    fareyleBas(w.siniflar().op_kurum.at(0));
    fareyleBas(w.siniflar().op_kurum.at(1));
    tikla(&w, "op_ders(11)");
    tikla(&w, sira);
    tikla(&w, "madde_analizi");
}

// A machine slow enough that an analysis outlasts the interval at which a run lets events
// through: the first step of the run (its button disabled) takes that long there.
class YavasMakine : public QObject {
public:
    explicit YavasMakine(QWidget* dugme) : QObject(dugme), m_dugme(dugme) { dugme->installEventFilter(this); }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (nesne == m_dugme && olay->type() == QEvent::EnabledChange && !m_dugme->isEnabled()) {
            QThread::msleep(OlayAraligi::Aralik + 10);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_dugme;
};

// A click of the mouse on a button or box, as the user gives it.
void fareyle(QWidget* pencere, const QString& ad)
{
    QTest::mouseClick(kontrol<QAbstractButton>(pencere, ad), Qt::LeftButton);
}

// Twenty Matematik questions of key A in booklet A; question q is answered right by the first
// 2q mod 21 of twenty 7A students (so p = 5 × that), wrong by the others. Question 7 is cancelled
// (key "I"): its first fourteen students marked A, the other six left it blank.
void yirmiSoru(MaddeTestRoot& k)
{
    k.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 20 where Sr_DersKodu = 2"));
    for (int q = 1; q <= 20; ++q)
        k.anahtar(q, q == 7 ? "I" : "A", q, "A", q, "A", QStringLiteral("Konu %1").arg(q));
    for (int o = 1; o <= 20; ++o) {
        QString cevap;
        for (int q = 1; q <= 20; ++q)
            cevap += q == 7 ? (o <= 14 ? QLatin1Char('A') : QLatin1Char(' '))
                            : (o <= 2 * q % 21 ? QLatin1Char('A') : QLatin1Char('B'));
        k.cevapli(o, "7A", "A", cevap);
    }
}

// A hundred Matematik questions of key A answered by twenty 7A students: the first two answer every
// question right, the next ten only every fifth question, the others none. So 80 questions fall
// into one difficulty band and all hundred into one discrimination band, the longest summaries.
void yuzSoru(MaddeTestRoot& k)
{
    k.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 100 where Sr_DersKodu = 2"));
    for (int q = 1; q <= 100; ++q)
        k.anahtar(q, "A", q, "A", q, "A");
    for (int o = 1; o <= 20; ++o) {
        QString cevap;
        for (int q = 1; q <= 100; ++q)
            cevap += o <= 2 || (o <= 12 && q % 5 == 0) ? QLatin1Char('A') : QLatin1Char('B');
        k.cevapli(o, "7A", "A", cevap);
    }
}

// The preview of the chosen layout; its pages once laid out, then closed with Escape.
report::PageList onizle(frm_madde_analizi& w, MaddeTestRoot& k)
{
    k.toolbarKurulur();
    report::PageList sayfalar;
    auto* bekle = new QTimer(&w);
    bekle->setInterval(0);
    QObject::connect(bekle, &QTimer::timeout, &w, [&, bekle] {
        QWidget* v = QApplication::activeModalWidget();
        if (!v || !w.rapor() || w.rapor()->isRunning())
            return;
        bekle->stop();
        sayfalar = w.rapor()->pages();
        QTest::keyClick(v, Qt::Key_Escape);
    });
    bekle->start();
    fareyle(&w, QStringLiteral("Command6"));
    return sayfalar;
}

const TextItem* metin(const Page& s, const QString& aranan)
{
    for (const TextItem* t : s.texts())
        if (t->text == aranan)
            return t;
    return nullptr;
}

bool iceren(const Page& s, const QString& parca)
{
    for (const TextItem* t : s.texts())
        if (t->text.contains(parca))
            return true;
    return false;
}

} // namespace

class TstMaddeAnalizi : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void courseOptionsByFamily_data()
    {
        QTest::addColumn<int>("besDers");
        QTest::addColumn<QString>("cerceve");
        QTest::addColumn<QStringList>("dersler");
        QTest::newRow("five/six") << 1 << "frmDortDers"
                                  << QStringList{"TÜRKÇE", "MATEMATİK", "FEN", "SOSYAL", "YABANCI DİL", "DİN KÜLTÜRÜ"};
        QTest::newRow("nine") << 0 << "frmSekizDers"
                              << QStringList{"TÜRKÇE", "MATEMATİK", "GEOMETRİ", "FİZİK", "KİMYA", "BİYOLOJİ", "TARİH",
                                             "COĞRAFYA", "YABANCI DİL"};
    }
    void courseOptionsByFamily()
    {
        QFETCH(int, besDers);
        QFETCH(QString, cerceve);
        QFETCH(QStringList, dersler);
        MaddeTestRoot k;
        ctx().BesDers = besDers;
        frm_madde_analizi w;
        w.show();
        auto* c = kontrol<QGroupBox>(&w, cerceve);
        QVERIFY(c->isVisible());
        QVERIFY(!kontrol<QGroupBox>(&w, besDers == 1 ? "frmSekizDers" : "frmDortDers")->isVisible());
        QStringList bulunan;
        for (QRadioButton* o : c->findChildren<QRadioButton*>())
            bulunan << o->text();
        QCOMPARE(bulunan, dersler);
        QVERIFY(c->findChildren<QRadioButton*>().first()->isChecked());
        QCOMPARE(kontrol<QLineEdit>(&w, "txtSinavNo")->text(), QStringLiteral("3"));
        QCOMPARE(kontrol<QLineEdit>(&w, "txtSinavAciklama")->text(), QStringLiteral("Deneme Sınavı"));
        k.dogrula();
    }

    void noClassTicked()
    {
        MaddeTestRoot k;
        k.ornek();
        frm_madde_analizi w;
        w.show();
        k.kutular.expect({.textContains = QStringLiteral("Lütfen en az bir adet sınıf işaretleyiniz."),
                          .title = QStringLiteral("Dikkat"), .icon = Icon::Critical});
        tikla(&w, "madde_analizi");
        QVERIFY(kontrol<QPushButton>(&w, "madde_analizi")->isEnabled());
        QCOMPARE(w.Spread().maxRows(), 0);
        k.dogrula();
    }

    // Question order: q1 to q4 each in A, B and C (q3's A key is "I", its C key empty), each
    // closed by its total row.
    void runInQuestionOrder()
    {
        MaddeTestRoot k;
        k.ornek();
        frm_madde_analizi w;
        w.show();
        QCOMPARE(w.siniflar().op_kurum.size(), 3);
        calistir(w, "opt_soru");
        GridTable& g = w.Spread();
        QCOMPARE(sutun(g, 30), (QStringList{"1", "1", "1", "1", "2", "2", "2", "2", "3", "3", "3", "3", "4", "4", "4",
                                            "4"}));
        QCOMPARE(sutun(g, 2), (QStringList{"A", "B", "C", "", "A", "B", "C", "", "A", "B", "C", "", "A", "B", "C", ""}));
        QCOMPARE(sutun(g, 1), (QStringList{"1", "2", "3", "", "2", "1", "4", "", "3", "4", "1", "", "4", "3", "2", ""}));
        QCOMPARE(sutun(g, 3).at(3), QStringLiteral("TOPLAM"));
        // Question 1, booklet A: key B, marks B b * C.
        QStringList satir;
        for (int c = 1; c <= 17; ++c)
            satir << g.cellText(1, c);
        QCOMPARE(satir, (QStringList{"1", "A", "B", "", "2", "1", "", "", "2", "2", "0,0", "66,7", "33,3", "0,0", "0,0",
                                     "50,0", "50,0"}));
        QCOMPARE(g.cellText(1, 26), QStringLiteral("Sayılar"));
        QCOMPARE(g.backColor(1, 5), QColor(185, 209, 247));
        QCOMPARE(g.backColor(1, 12), QColor(185, 209, 247));
        QCOMPARE(g.backColor(1, 4), QColor(244, 210, 210));
        QCOMPARE(g.backColor(5, 4), QColor(255, 255, 220));  // the next question's colour
        QCOMPARE(g.backColor(5, 3), QColor(185, 209, 247));  // key X: the key cell is marked
        // Total of question 1: 6 right, 3 wrong, 1 blank of 10.
        QCOMPARE(g.cellText(4, 8), QStringLiteral("1"));
        QCOMPARE(g.cellText(4, 9), QStringLiteral("6"));
        QCOMPARE(g.cellText(4, 10), QStringLiteral("3"));
        QCOMPARE(g.cellText(4, 15), QStringLiteral("10,0"));
        QCOMPARE(g.cellText(4, 16), QStringLiteral("60,0"));
        QCOMPARE(g.cellText(4, 17), QStringLiteral("30,0"));
        QVERIFY(g.isRowBold(4));
        // Question 3 (key "I" in A, none in C): 1 right, 4 wrong, 2 blank, p = 14.
        QCOMPARE(sutun(g, 33), (QStringList{"", "", "", "Orta Altı", "", "", "", "Çok Kolay", "", "", "", "Zor", "", "",
                                            "", "Orta Üstü"}));
        QCOMPARE(sutun(g, 34), (QStringList{"", "", "", "Çok İyi Soru", "", "", "", "Zayıf Soru", "", "", "",
                                            "Çok İyi Soru", "", "", "", "Çok İyi Soru"}));
        QCOMPARE(w.txtbasari(), QStringLiteral("%0 - %5 :  (Çok Zor)\r\n%6- %20 : 3 (Zor)\r\n%21- %50 : 4 (Orta Üstü)\r\n"
                                               "%51- %80 : 1 (Orta Altı)\r\n%80- %95 :  (Kolay)\r\n%96- %100: 2 (Çok kolay)"));
        QCOMPARE(w.txtAyirtEtmeGucu(), QStringLiteral("Çok iyi soru: 1,3,4\r\nİyi soru. Soru mümkünse geliştirilmeli: \r\n"
                                                      "Orta Soru. Soru mutlaka geliştirilmeli: \r\n"
                                                      "Zayıf soru. Soru iptal edilmeli: 2"));
        QCOMPARE(w.sprAyirtEtme().satirSayisi(), 10);

        // The run button waits for a change of choice; the order option keeps the grid.
        auto* dugme = kontrol<QPushButton>(&w, "madde_analizi");
        QVERIFY(!dugme->isEnabled());
        tikla(&w, "opt_yuzde");
        QVERIFY(dugme->isEnabled());
        QCOMPARE(g.maxRows(), 16);
        tikla(&w, "madde_analizi");
        tikla(&w, "op_ders(10)");
        QVERIFY(dugme->isEnabled());
        QCOMPARE(g.maxRows(), 0);
        // The exam stays open for the runs of the window and is closed with it.
        tikla(&w, "cmd_cikis");
        QVERIFY(!ctx().SinavDbAcik);
        k.dogrula();
    }

    void difficultyOrder()
    {
        MaddeTestRoot k;
        k.ornek();
        frm_madde_analizi w;
        w.show();
        calistir(w, "opt_yuzde");
        GridTable& g = w.Spread();
        QCOMPARE(sutun(g, 30), (QStringList{"2", "2", "2", "2", "1", "1", "1", "1", "4", "4", "4", "4", "3", "3", "3",
                                            "3"}));
        QCOMPARE(sutun(g, 2), (QStringList{"A", "B", "C", "", "A", "B", "C", "", "A", "B", "C", "", "A", "B", "C", ""}));
        QCOMPARE(g.cellText(1, 29), QStringLiteral("9899,000"));
        QCOMPARE(sutun(w.vaSpread1(), 1), (QStringList{"2", "1", "4", "3"}));
        k.dogrula();
    }

    void pressesDuringAnAnalysisWait_data()
    {
        QTest::addColumn<QString>("basilan");  // a button's name, or "Esc"
        QTest::newRow("another course") << "op_ders(10)";
        QTest::newRow("print panel") << "liste_al";
        QTest::newRow("exit") << "cmd_cikis";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("close box") << "close box";
    }

    // The difficulty order lets events through in a run that lasts. What the user presses meanwhile
    // leaves the table as one analysis makes it, and the window open until it is complete.
    void pressesDuringAnAnalysisWait()
    {
        QFETCH(QString, basilan);
        MaddeTestRoot k;
        k.ornek();
        frm_madde_analizi w;
        w.show();
        calistir(w, "opt_yuzde");
        const QList<QStringList> birAnaliz = tabloMetinleri(w.Spread());
        const QString basari = w.txtbasari();
        tikla(&w, "opt_soru");
        tikla(&w, "opt_yuzde");
        {
            const CalisirkenBasan basan(&w, basilan);
            new YavasMakine(kontrol(&w, "madde_analizi"));
            tikla(&w, "madde_analizi");
            QVERIFY(basan.pencereAcikKaldi());
        }
        QCOMPARE(tabloMetinleri(w.Spread()), birAnaliz);
        QCOMPARE(w.txtbasari(), basari);
        QCOMPARE(w.isVisible(), basilan != QLatin1String("close box"));
        QVERIFY(!kontrol(&w, "frmyaz")->isVisible());
        QVERIFY(!kontrol(&w, "madde_analizi")->isEnabled());
        QVERIFY(kontrol(&w, "liste_al")->isEnabled());
        QVERIFY(kontrol<QRadioButton>(&w, "op_ders(11)")->isChecked());
        k.dogrula();
    }

    // Twenty questions, one cancelled, in the order the window opens with (% right): ranks of
    // two digits sort as numbers, and the cancelled question is counted, banded and printed last.
    void twentyQuestionsByDifficulty()
    {
        MaddeTestRoot k;
        yirmiSoru(k);
        frm_madde_analizi w;
        w.show();
        QVERIFY(kontrol<QRadioButton>(&w, "opt_yuzde")->isChecked());
        QTest::mouseClick(w.siniflar().op_kurum.at(0), Qt::LeftButton);
        fareyle(&w, QStringLiteral("op_ders(11)"));
        fareyle(&w, QStringLiteral("madde_analizi"));
        GridTable& g = w.Spread();
        QCOMPARE(g.maxRows(), 40);
        // Highest p first: 100 (q 10), 95 (q 20), 90 (q 9), … 5 (q 11), then the cancelled 7.
        const QStringList sira{"10", "20", "9", "19", "8", "18", "17", "6", "16", "5",
                               "15", "4", "14", "3", "13", "2", "12", "1", "11", "7"};
        QStringList sorular, yuzdeler;
        for (int r = 2; r <= g.maxRows(); r += 2) {
            QCOMPARE(g.cellText(r, 3), QStringLiteral("TOPLAM"));
            sorular << g.cellText(r, 30);
            yuzdeler << g.cellText(r, 16);
        }
        QCOMPARE(sorular, sira);
        QCOMPARE(yuzdeler, (QStringList{"100,0", "95,0", "90,0", "85,0", "80,0", "75,0", "65,0", "60,0", "55,0", "50,0",
                                        "45,0", "40,0", "35,0", "30,0", "25,0", "20,0", "15,0", "10,0", "5,0", "0,0"}));
        // The cancelled question: 14 marks of A (none right or wrong under "I"), 6 blanks, which
        // are all its counted answers.
        QStringList iptal;
        for (int c = 1; c <= 17; ++c)
            iptal << g.cellText(39, c);
        QCOMPARE(iptal, (QStringList{"7", "A", "I", "14", "", "", "", "6", "", "", "100,0", "0,0", "0,0", "0,0",
                                     "100,0", "0,0", "0,0"}));
        QCOMPARE(g.backColor(39, 3), QColor(185, 209, 247));
        QCOMPARE(g.cellText(40, 8), QStringLiteral("6"));
        QCOMPARE(g.cellText(40, 33), QStringLiteral("Çok Zor"));
        QCOMPARE(g.cellText(40, 34), QStringLiteral("Zayıf Soru"));
        QVERIFY(w.txtbasari().startsWith(QStringLiteral("%0 - %5 : 7,11 (Çok Zor)\r\n%6- %20 : 1,2,12 (Zor)")));

        // The printed list keeps that order and the summary.
        fareyle(&w, QStringLiteral("liste_al"));
        fareyle(&w, QStringLiteral("dikA4"));
        const report::PageList sayfalar = onizle(w, k);
        QVERIFY(sayfalar.count() >= 1);
        QStringList basilan;
        bool ozet = false;
        for (int i = 0; i < sayfalar.count(); ++i) {
            QList<const TextItem*> toplamlar, yuzdeMetni;
            for (const TextItem* t : sayfalar.at(i).texts()) {
                if (t->text == QLatin1String("TOPLAM"))
                    toplamlar << t;
                else if (t->style->font.bold() && QRegularExpression(QStringLiteral("^\\d+,0$")).match(t->text).hasMatch())
                    yuzdeMetni << t;
                ozet = ozet || t->text.contains(QStringLiteral("%0 - %5 : 7,11 (Çok Zor)"));
            }
            std::sort(toplamlar.begin(), toplamlar.end(),
                      [](const TextItem* a, const TextItem* b) { return a->rect.top() < b->rect.top(); });
            for (const TextItem* t : toplamlar)
                for (const TextItem* y : yuzdeMetni)
                    if (qAbs(y->rect.top() - t->rect.top()) < 1)
                        basilan << y->text;
        }
        QCOMPARE(basilan, yuzdeler);
        QVERIFY(ozet);
        k.dogrula();
    }

    // A summary too long for one line of its box breaks after a comma and its box grows: every
    // question number of both summaries is found inside its box on the page as it is drawn.
    void longSummariesPrintWhole_data()
    {
        QTest::addColumn<QString>("secenek");
        QTest::addColumn<QStringList>("alanlar");
        QTest::newRow("landscape") << "yatayA4" << QStringList{"fldbasari"};
        QTest::newRow("portrait") << "dikA4" << QStringList{"fldbasari", "fldAyirtEtme"};
    }
    void longSummariesPrintWhole()
    {
        QFETCH(QString, secenek);
        QFETCH(QStringList, alanlar);
        MaddeTestRoot k;
        yuzSoru(k);
        frm_madde_analizi w;
        w.show();
        QTest::mouseClick(w.siniflar().op_kurum.at(0), Qt::LeftButton);
        fareyle(&w, QStringLiteral("op_ders(11)"));
        fareyle(&w, QStringLiteral("madde_analizi"));
        QCOMPARE(w.Spread().maxRows(), 200);
        fareyle(&w, QStringLiteral("liste_al"));
        fareyle(&w, secenek);
        const report::PageList sayfalar = onizle(w, k);
        QVERIFY(sayfalar.count() > 1);
        const QRegularExpression sayi(QStringLiteral("\\d+"));
        const auto sayilar = [&](const QString& metin) {
            QStringList s;
            for (const auto& m : sayi.globalMatch(metin))
                s << m.captured();
            return s;
        };
        for (const QString& ad : alanlar) {
            QString ozet = ad == QLatin1String("fldbasari") ? w.txtbasari() : w.txtAyirtEtmeGucu();
            ozet.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            QVERIFY2(ozet.count(QLatin1Char(',')) >= 79, qPrintable(ozet));
            const TextItem* kutu = nullptr;
            int sayfa = 0;
            for (; sayfa < sayfalar.count() && !kutu; ++sayfa)
                kutu = metin(sayfalar.at(sayfa), ozet);
            QVERIFY2(kutu, qPrintable(ad));
            const QStringList satirlar = kutudakiSatirlar(cizilenMetinler(sayfalar.at(sayfa - 1)), kutu->rect);
            QVERIFY2(satirlar.size() > ozet.count(QLatin1Char('\n')) + 1, qPrintable(satirlar.join('|')));
            QCOMPARE(sayilar(satirlar.join(QLatin1Char('\n'))), sayilar(ozet));
            QVERIFY(kutu->rect.bottom() <= sayfalar.at(sayfa - 1).size.height());
            if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG"); !png.isEmpty())
                report::renderPageImage(sayfalar.at(sayfa - 1), 110).save(png + QLatin1Char('_') + secenek + ad + QStringLiteral(".png"));
        }
        k.dogrula();
    }

    // Over a plan: 101 and 102 are placed in 7A and 7b for Matematik; 12 has no answer row,
    // 123 no plan row; two broken texts are reported once.
    void runOverPlan()
    {
        MaddeTestRoot k;
        k.ornek();
        k.cevapli(123, "7A", "A", "BBBB");
        k.plan(101, "#7B&TÜRKÇE%~#7A&MATEMATİK%~");
        k.plan(102, "#8X&türkçe%~#7B&matematik%~");
        k.plan(12, "#7A&MATEMATİK%~");
        k.plan(103, "#7A B&MATEMATİK%~");
        k.plan(104, QVariant());
        k.plan(105, "#7A&MATEMATİK");
        k.plan(106, "#7B&MATEMATİK");
        k.plan(107, "#7C&MATEMATİK%~#7A&MATEMATİK%~");
        frm_madde_analizi w;
        w.show();
        QVERIFY(w.DagitimPlaniVar);
        QStringList kutular;
        for (QCheckBox* c : w.siniflar().op_kurum)
            kutular << c->text();
        QCOMPARE(kutular, (QStringList{"7B", "7A", "8X", "7A B", "7C"}));
        fareyleBas(w.siniflar().op_kurum.at(0));
        fareyleBas(w.siniflar().op_kurum.at(1));
        tikla(&w, "op_ders(11)");
        tikla(&w, "opt_soru");
        k.kutular.expect(genelHata(QStringLiteral("OgrSinifiNe")));
        tikla(&w, "madde_analizi");
        GridTable& g = w.Spread();
        // Booklet A only: 101 "BAAA" and 102 "b CA".
        QCOMPARE(sutun(g, 30), (QStringList{"1", "1", "2", "2", "4", "4"}));
        QStringList satir;
        for (int c = 11; c <= 17; ++c)
            satir << g.cellText(1, c);
        QCOMPARE(satir, (QStringList{",", "100,", ",", ",", ",", "100,", ","}));
        QCOMPARE(g.cellText(2, 16), QStringLiteral("100,"));
        QCOMPARE(g.cellText(2, 15), QStringLiteral(","));
        // The difficulty order's key takes the plan's pattern too.
        tikla(&w, "opt_yuzde");
        k.kutular.expect(genelHata(QStringLiteral("OgrSinifiNe")));
        tikla(&w, "madde_analizi");
        QCOMPARE(g.maxRows(), 6);
        QCOMPARE(g.cellText(1, 29), QStringLiteral("9899,"));
        QCOMPARE(sutun(w.vaSpread1(), 2), (QStringList{"9899,", "9899,", "9899,"}));
        k.dogrula();
    }

    void printAndHelpPanels()
    {
        MaddeTestRoot k;
        frm_madde_analizi w;
        w.show();
        auto* ana = kontrol<QPushButton>(&w, "madde_analizi")->parentWidget();
        tikla(&w, "liste_al");
        QVERIFY(kontrol<QWidget>(&w, "frmyaz")->isVisible());
        QVERIFY(!ana->isEnabled());
        QVERIFY(kontrol<QRadioButton>(&w, "dikA4")->isChecked());
        k.kutular.expect({.textContains = QStringLiteral("Yazdırılacak madde analizi yok.")});
        tikla(&w, "Command6");  // an empty grid shows no layout, and says why
        QVERIFY(!kontrol<QWidget>(&w, "frmyaz")->isVisible());
        QVERIFY(ana->isEnabled());
        tikla(&w, "help");
        QVERIFY(kontrol<QWidget>(&w, "yardim")->isVisible());
        QVERIFY(!ana->isEnabled());
        QVERIFY(kontrol<QPlainTextEdit>(&w, "Text2")->toPlainText().startsWith(QStringLiteral("Seçilen derslere göre")));
        QTest::mouseClick(kontrol<QLabel>(&w, "kapat"), Qt::LeftButton);
        QVERIFY(!kontrol<QWidget>(&w, "yardim")->isVisible());
        QVERIFY(ana->isEnabled());
        w.setWindowState(Qt::WindowMaximized);
        QCOMPARE(w.windowState(), Qt::WindowNoState);
        k.dogrula();
    }

    void classPanelLayout_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QRect>("son");     // the last box, twips
        QTest::addColumn<QSize>("sayfa");   // the sheet, twips
        QTest::newRow("10") << 10 << QRect(15 + 9 * 920, 30, 870, 285) << QSize(915 + 9 * 925, 360);
        QTest::newRow("11") << 11 << QRect(15, 365, 870, 285) << QSize(915 + 9 * 925, 365 + 335 + 535);
        QTest::newRow("25") << 25 << QRect(15 + 4 * 920, 700, 870, 285) << QSize(915 + 9 * 925, 700 + 870);
        QTest::newRow("3") << 3 << QRect(15 + 2 * 920, 30, 870, 285) << QSize(915 + 2 * 925, 360);
        QTest::newRow("85 rows go on") << 85 << QRect(15 + 4 * 920, 30 + 8 * 335, 870, 285)
                                       << QSize(915 + 9 * 925, 30 + 8 * 335 + 870);
    }
    void classPanelLayout()
    {
        QFETCH(int, n);
        QFETCH(QRect, son);
        QFETCH(QSize, sayfa);
        SinifPaneli p(QStringLiteral("Sınıflar"));
        p.SiniflariYerlestir(sinifAdlari(n));
        QCOMPARE(p.op_kurum.size(), n);
        QCOMPARE(p.kutuYeri(n - 1), son);
        QCOMPARE(p.sayfaYeri().size(), sayfa);
        QCOMPARE(p.op_kurum.last()->geometry(), QRect(qRound(son.left() / 15.0), qRound(son.top() / 15.0), 58, 19));
        QCOMPARE(p.VScroll1->isHidden(), sayfa.height() < 1995);
        QVERIFY(p.HScroll1->isHidden());
    }

    // Classes named within their branches, longer than a designed box: each box grows to show its
    // whole name, ticked (bold) and clear, the boxes after it in its row move right 50 twips past
    // it, and the sheet, wider than the viewport now, scrolls to the last of them.
    void longClassNamesGrowTheirBoxes()
    {
        QStringList adlar;
        for (const QString& sube : {QStringLiteral("KADIKÖY"), QStringLiteral("MERKEZ"), QStringLiteral("ÜSKÜDAR")})
            for (const QString& sinif : {QStringLiteral("8A"), QStringLiteral("8B"), QStringLiteral("8C"), QStringLiteral("8D")})
                adlar << sube + QStringLiteral(" / ") + sinif;
        SinifPaneli p(QStringLiteral("Sınıflar"));
        p.SiniflariYerlestir(adlar);
        p.show();
        for (int tur = 0; tur < 3; ++tur) {
            int sag = 0;
            for (int i = 0; i < adlar.size(); ++i) {
                QCheckBox* k = p.op_kurum.at(i);
                QCOMPARE(k->text(), adlar.at(i));
                QVERIFY2(k->width() >= k->sizeHint().width(), qPrintable(adlar.at(i)));
                QVERIFY(p.kutuYeri(i).width() > 870);
                QCOMPARE(k->geometry().width(), qRound(p.kutuYeri(i).width() / 15.0));
                if (i % 10)
                    QCOMPARE(p.kutuYeri(i).left(), p.kutuYeri(i - 1).left() + p.kutuYeri(i - 1).width() + 50);
                else
                    QCOMPARE(p.kutuYeri(i).left(), 15);
                sag = std::max(sag, p.kutuYeri(i).left() + p.kutuYeri(i).width());
                QVERIFY(p.Picture2->rect().contains(k->geometry()));
            }
            QCOMPARE(p.sayfaYeri().width(), sag + 30);
            QVERIFY(!p.HScroll1->isHidden());
            QCOMPARE(p.HScroll1->maximum(), sag + 30 - 9345);
            // Ticked all, then cleared all, as the user presses the button.
            if (tur < 2)
                fareyleBas(p.Command2);
        }
        fareyleBas(p.op_kurum.at(11));
        QCOMPARE(p.SeciliSinifAdlari(), QStringList{adlar.at(11)});
        QCOMPARE(p.SeciliSiniflar(), QLatin1Char('{') + adlar.at(11) + QStringLiteral("},"));
    }

    // Tabbing to a box under the viewport brings its bottom edge to the viewport's bottom edge.
    void tabbedBoxScrollsIntoView()
    {
        SinifPaneli p(QStringLiteral("Sınıflar"));
        p.SiniflariYerlestir(sinifAdlari(85));
        p.show();
        p.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        QCOMPARE(p.VScroll1->maximum(), 30 + 8 * 335 + 870 - 1995);
        p.op_kurum.at(79)->setFocus();
        QTest::keyClick(p.op_kurum.at(79), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p.op_kurum.at(80));
        QCOMPARE(p.VScroll1->value(), 30 + 8 * 335 + 285 - 1995);
        QCOMPARE(p.sayfaYeri().top(), -(30 + 8 * 335 + 285 - 1995));
        QCOMPARE(p.Picture2->y(), -67);
        // Back up to the first box: the sheet returns to the top.
        p.op_kurum.at(0)->setFocus();
        QCOMPARE(p.VScroll1->value(), 0);
    }

    void selectAllToggles()
    {
        SinifPaneli p(QStringLiteral("Sınıflar"));
        p.SiniflariYerlestir({"5A", "5B", "5C"});
        int degisiklik = 0;
        connect(&p, &SinifPaneli::degisti, this, [&] { ++degisiklik; });
        fareyleBas(p.op_kurum.at(1));
        QCOMPARE(p.SeciliSiniflar(), QStringLiteral("{5B},"));
        fareyleBas(p.Command2);
        QCOMPARE(p.Command2->text(), QStringLiteral("Tü&mü İşaretsiz"));
        QCOMPARE(p.SeciliSiniflar(), QStringLiteral("{5A},{5B},{5C},"));
        for (QCheckBox* k : p.op_kurum) {
            QCOMPARE(k->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QCOMPARE(k->palette().color(QPalette::Window), QColor(0xD3, 0xEC, 0xD0));
            QVERIFY(k->font().bold());
        }
        fareyleBas(p.Command2);
        QCOMPARE(p.Command2->text(), QStringLiteral("Tü&mü İşaretli"));
        QCOMPARE(p.SeciliSiniflar(), QString());
        QVERIFY(p.MaviSiniflar().isEmpty());
        QCOMPARE(p.op_kurum.at(0)->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(!p.op_kurum.at(0)->font().bold());
        // One click, then each changed box and the button itself, twice.
        QCOMPARE(degisiklik, 1 + (2 + 1) + (3 + 1));
    }

    // Both layouts from the window's grid: titles, classes, the marked right option, the total
    // row's cells, the summaries, and a PDF export.
    void reports_data()
    {
        QTest::addColumn<QString>("secenek");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QSizeF>("sayfa");
        QTest::newRow("landscape") << "yatayA4" << "ar_madde_analizi" << QSizeF(16838, 11906);
        QTest::newRow("portrait") << "dikA4" << "ar_maddeDik_analizi" << QSizeF(11906, 16838);
    }
    void reports()
    {
        QFETCH(QString, secenek);
        QFETCH(QString, ad);
        QFETCH(QSizeF, sayfa);
        MaddeTestRoot k;
        k.ornek();
        frm_madde_analizi w;
        w.show();
        calistir(w, "opt_soru");
        tikla(&w, "liste_al");
        tikla(&w, secenek);
        k.toolbarKurulur();
        const QString pdf = k.kok.yol(QStringLiteral("madde.pdf"));
        k.dosyalar.expect({.kind = FileDialogKind::Save, .answer = pdf, .title = QStringLiteral("Rapor Kayıt"),
                           .filter = QStringLiteral("Pdf (*.pdf)|*.pdf")});
        QString onizleme;
        report::PageList sayfalar;
        auto* bekle = new QTimer(&w);
        bekle->setInterval(0);
        connect(bekle, &QTimer::timeout, &w, [&, bekle] {
            QWidget* v = QApplication::activeModalWidget();
            if (!v || !w.rapor() || w.rapor()->isRunning())
                return;
            bekle->stop();
            onizleme = v->objectName();
            sayfalar = w.rapor()->pages();
            fareyleBas(w.rapor()->viewer().tool(PdfAraci).button());
            QTest::keyClick(v, Qt::Key_Escape);
        });
        bekle->start();
        tikla(&w, "Command6");
        QCOMPARE(onizleme, ad);
        QCOMPARE(sayfalar.count(), 1);
        const Page& s = sayfalar.at(0);
        QCOMPARE(s.size, sayfa);
        const bool yatay = secenek == QLatin1String("yatayA4");
        QVERIFY(metin(s, QStringLiteral("Madde Analizi - Sınav No : 3 Kurum İsmi : Deneme Koleji Sınav Açıklaması : Deneme Sınavı")));
        QVERIFY(metin(s, QStringLiteral("MATEMATİK Dersi")));
        QVERIFY(metin(s, QStringLiteral("Madde Analizinde Kullanılan Sınıflar : 7A - 7B")));
        QVERIFY(metin(s, QStringLiteral("Sınav Tarihi : 12.12.2026")));
        QVERIFY(metin(s, QStringLiteral("Sayfa : 1")));
        QCOMPARE(bool(metin(s, QStringLiteral("Konu Adı"))), yatay);
        QCOMPARE(bool(metin(s, QStringLiteral("Sayılar"))), yatay);
        QVERIFY(metin(s, yatay ? QStringLiteral("% Boş") : QStringLiteral("%  Boş")));
        // The first record: its share of "B" marks is the marked right option.
        const TextItem* bSutunu = metin(s, QStringLiteral("%B"));
        QVERIFY(bSutunu);
        const TextItem* dogru = nullptr;
        for (const TextItem* t : s.texts())
            if (t->text == QLatin1String("66,7") && t->rect.left() == bSutunu->rect.left())
                dogru = t;
        QVERIFY(dogru);
        QVERIFY(dogru->style->font.bold() && dogru->style->font.italic());
        QCOMPARE(dogru->style->font.pointSizeF(), 9.0);
        QCOMPARE(dogru->style->foreColor, yatay ? QColor(Qt::white) : QColor(Qt::black));
        const TextItem* toplam = metin(s, QStringLiteral("TOPLAM"));
        QVERIFY(toplam);
        QVERIFY(toplam->style->font.bold());
        QCOMPARE(toplam->style->font.pointSizeF(), 7.0);
        const TextItem* p = metin(s, QStringLiteral("60,0"));
        QVERIFY(p && p->style->font.bold());
        QCOMPARE(qAbs(p->rect.top() - toplam->rect.top()) < 1, true);
        QVERIFY(metin(s, QStringLiteral("Orta Altı")));
        QVERIFY(metin(s, QStringLiteral("Çok İyi Soru")));
        QVERIFY(iceren(s, QStringLiteral("%21- %50 : 4 (Orta Üstü)")));
        QCOMPARE(iceren(s, QStringLiteral("Zayıf soru. Soru iptal edilmeli: 2")), !yatay);
        QVERIFY(QFileInfo(pdf).size() > 0);
        if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG"); !png.isEmpty())
            report::renderPageImage(s, 110).save(png + QLatin1Char('_') + ad + QStringLiteral(".png"));
        k.dogrula();
    }
};

QTEST_MAIN(TstMaddeAnalizi)
#include "tst_frm_madde_analizi.moc"
