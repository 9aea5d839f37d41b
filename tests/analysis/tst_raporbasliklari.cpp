// Every report layout of the program, as it is laid out: each caption shows whole in the font it
// is drawn with; and, run over an exam of long values with nothing to list, each page it prints
// shows its texts as the page checker asks.

#include "TumYerlesimler.h"
#include "reports/KitTestRoot.h"
#include "support/GorunenMetinler.h"
#include "support/SabitBasliklar.h"

#include <QtTest>
#include <functional>
#include <memory>

using namespace tum;

class TstRaporBasliklari : public QObject {
    Q_OBJECT
private slots:
    void captionsShowWhole_data();
    void captionsShowWhole();
    void headersShowLongValues_data();
    void headersShowLongValues();
};

void TstRaporBasliklari::captionsShowWhole_data()
{
    QTest::addColumn<Yerlesim>("yerlesim");
    QTest::addColumn<int>("besDers");
    for (const Satir& s : yerlesimler())
        QTest::newRow(s.ad) << s.yerlesim << s.besDers;
}

// Each caption a layout is laid out with, measured in its font as the page renderer measures it,
// shows whole in its box.
void TstRaporBasliklari::captionsShowWhole()
{
    QFETCH(Yerlesim, yerlesim);
    QFETCH(int, besDers);
    ctx().BesDers = besDers;
    const std::unique_ptr<report::Report> rapor = yerlesim();
    int basliklar = 0;
    for (const auto& bolum : rapor->sections())
        for (const auto& c : bolum->controls())
            basliklar += c->isText() && c->dataField.isEmpty() && !c->text.trimmed().isEmpty();
    QVERIFY(basliklar > 0);
    const QStringList sigmayanlar = sigmayanBasliklar(*rapor);
    QVERIFY2(sigmayanlar.isEmpty(), qPrintable(sigmayanlar.join(QLatin1Char('\n'))));
}

void TstRaporBasliklari::headersShowLongValues_data()
{
    QTest::addColumn<Yerlesim>("yerlesim");
    QTest::addColumn<int>("besDers");
    QTest::addColumn<Degerler>("degerler");
    for (Degerler degerler : {Degerler::Uzun, Degerler::Rakamli}) {
        const QString adi = QStringLiteral(", ") + QLatin1String(degerlerAdi(degerler));
        // The cards run only over their window's students; the card sweeps run them so.
        for (const Satir& s : yerlesimler())
            if (!dynamic_cast<KartCercevesi*>(s.yerlesim().get()))
                QTest::newRow(qPrintable(QLatin1String(s.ad) + adi)) << s.yerlesim << s.besDers << degerler;
        // The classes' chart has no caption of its own (every text is set as it runs), so it is
        // only here.
        QTest::newRow(qPrintable(QStringLiteral("ar_basarisiniflar") + adi))
            << Yerlesim([] { return std::make_unique<ar_basarisiniflar>(bosIzgara(), QStringLiteral("250-500")); }) << 1
            << degerler;
    }
}

// Every layout but the cards, run over the exam of a school with a 39-character name, a
// 40-character description, a 17-character exam code and a class "8A-SAYISAL", and of the same
// with an exam code of digits and dashes held over two weeks, with nothing to list: every page
// shows its texts whole or all that fits, numbers whole, no ink over another text, and the exam's
// description whole wherever the exam line is printed.
void TstRaporBasliklari::headersShowLongValues()
{
    QFETCH(Yerlesim, yerlesim);
    QFETCH(int, besDers);
    QFETCH(Degerler, degerler);
    const bool rakamlar = degerler == Degerler::Rakamli;
    KitTestRoot kok;
    auto& c = ctx();
    c.BesDers = besDers;
    c.AktifSinavNo = 13;
    c.OkulIsmi = uzun::Okul;
    c.AktifSinavAciklamasi = uzun::Aciklama;
    c.AktifSinavKodu = rakamlar ? rakamli::SinavKodu : uzun::SinavKodu;
    c.AktifSinavTarihi = rakamlar ? rakamli::Tarih : QStringLiteral("12.12.2026");
    const std::unique_ptr<report::Report> rapor = yerlesim();
    kok.toolbarKurulur();
    const QStringList hatalar = calistirVeDenetle(*rapor);
    QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    const QStringList eksikler = yarimSinavSatirlari(*rapor, uzun::Aciklama);
    QVERIFY2(eksikler.isEmpty(), qPrintable(eksikler.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstRaporBasliklari)
#include "tst_raporbasliklari.moc"
