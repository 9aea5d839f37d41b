#include "core/window/GecikenKilit.h"
#include "support/CalismaTemposu.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window whose "start" button runs the work given under a lock taken at its first pass of
// events; "result" stands for what the run shows at its end, whose text changing is its closing.
struct Pencere {
    QDialog dialog;
    QPushButton* baslat;
    QLineEdit* sonuc;
    GecikenKilit calisma{&dialog, [this] { return QList<QWidget*>{baslat}; }};
    std::function<void()> is = [] {};
    int calismaSayisi = 0;
    int kilitlenme = 0;  // times the start button was disabled

    Pencere()
    {
        auto* duzen = new QVBoxLayout(&dialog);
        baslat = new QPushButton(QStringLiteral("Başlat"), &dialog);
        sonuc = new QLineEdit(&dialog);
        duzen->addWidget(baslat);
        duzen->addWidget(sonuc);
        QObject::connect(baslat, &QPushButton::clicked, &dialog, [this] {
            if (!calisma.basla())
                return;
            const auto bitince = qScopeGuard([this] { calisma.bitir(); });
            ++calismaSayisi;
            is();
        });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
};

// Counts the times a widget is disabled.
struct Kapanma : QObject {
    int& sayi;
    Kapanma(QWidget* w, int& s) : sayi(s) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::EnabledChange && !static_cast<QWidget*>(o)->isEnabled())
            ++sayi;
        return false;
    }
};

} // namespace

class TstGecikenKilit : public QObject {
    Q_OBJECT
private slots:
    void lockComesWithTheFirstPassOrTheResultsClosing_data();
    void lockComesWithTheFirstPassOrTheResultsClosing();
};

void TstGecikenKilit::lockComesWithTheFirstPassOrTheResultsClosing_data()
{
    QTest::addColumn<bool>("uzun");            // the run has outlasted the pace at its pass
    QTest::addColumn<bool>("sonucKapanir");    // its result is shown and closed before it ends
    QTest::addColumn<bool>("kapatmaIstenir");  // the close box is pressed at the pass
    QTest::addColumn<bool>("gecti");           // events were let through
    QTest::addColumn<int>("kilitlenme");       // times the window was locked
    QTest::newRow("short run") << false << false << false << false << 0;
    QTest::newRow("short run, result closed") << false << true << false << false << 1;
    QTest::newRow("run past the pace") << true << false << false << true << 1;
    QTest::newRow("run past the pace, result closed") << true << true << false << true << 1;
    QTest::newRow("run past the pace, window closed") << true << false << true << true << 1;
}

// A run too short to see leaves the window as it was; one that lets events through is locked from
// that pass on (a second press starts nothing, a close waits for the end), and from its result's
// closing on; at its end the window is opened again, or closed if that was asked for.
void TstGecikenKilit::lockComesWithTheFirstPassOrTheResultsClosing()
{
    QFETCH(bool, uzun);
    QFETCH(bool, sonucKapanir);
    QFETCH(bool, kapatmaIstenir);
    QFETCH(bool, gecti);
    QFETCH(int, kilitlenme);
    const OlayAraligi::Tempo tempo(uzun ? UzunTempo : KisaTempo);
    Pencere p;
    int kapanma = 0;
    const Kapanma sayac(p.baslat, kapanma);
    bool gecisteKilitli = false, gecisteAcik = false, gecildi = false, sonraKilitli = false;
    p.is = [&] {
        QTimer::singleShot(0, &p.dialog, [&] {
            gecisteKilitli = !p.baslat->isEnabled();
            QTest::mouseClick(p.baslat, Qt::LeftButton);
            if (kapatmaIstenir)
                p.dialog.close();
            gecisteAcik = p.dialog.isVisible();
        });
        gecildi = p.calisma.gecir();
        if (sonucKapanir) {
            p.calisma.kapanincaKilitli(p.sonuc, &QLineEdit::textChanged, [&] { p.sonuc->setText(QStringLiteral("bitti")); });
            sonraKilitli = !p.baslat->isEnabled();
        }
    };
    QTest::mouseClick(p.baslat, Qt::LeftButton);
    QCOMPARE(gecildi, gecti);
    QCOMPARE(kapanma, kilitlenme);
    if (gecti) {
        QVERIFY(gecisteKilitli);
        QVERIFY(gecisteAcik);
    }
    if (sonucKapanir)
        QVERIFY(sonraKilitli);
    QCOMPARE(p.calismaSayisi, 1);
    QCOMPARE(p.baslat->isEnabled(), true);
    QCOMPARE(p.dialog.isVisible(), !kapatmaIstenir);
    if (!kapatmaIstenir) {
        // The next press starts a run again.
        QTest::mouseClick(p.baslat, Qt::LeftButton);
        QCOMPARE(p.calismaSayisi, 2);
    }
}

QTEST_MAIN(TstGecikenKilit)
#include "tst_gecikenkilit.moc"
