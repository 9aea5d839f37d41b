#include "RaporOkuma.h"

#include "analysis/ar_Ders_konuanalizi.h"
#include "analysis/ar_konuanalizi.h"
#include "analysis/ar_net2konuanalizi.h"
#include "reports/KitTestRoot.h"

#include <memory>

// The topic analyses that print a block per student (or per topic) with its heading repeated on
// every page it goes on to, printed with a first block of about a page's lines (and a few less, so
// that the next heading comes to the page's foot), then blocks of five and of two lines: every
// heading on a page has a line of its own block under it there, and every line stands under the
// heading of its own block on its page.

namespace {

// What a page shows of the blocks, top down: a heading or a line, each with the block it names.
struct Parca {
    bool baslik;
    QString blok;
};

// A layout printed over blocks of `boylar` lines, and how its pages read.
struct Duzen {
    std::function<std::unique_ptr<report::Report>(const QList<int>& boylar)> yap;
    // The block a text names as a heading's key, or as a line; empty for neither.
    std::function<QString(const report::TextItem&, const report::Page&)> baslik, satir;
};

QString ayniSatirda(const report::Page& p, const report::TextItem& t, const QString& onEk)
{
    for (const report::TextItem* o : p.texts())
        if (qAbs(o->rect.top() - t.rect.top()) < 1 && o->text.startsWith(onEk))
            return o->text.mid(onEk.size());
    return QStringLiteral("?");
}

// A block per student: numbers 1001 on, topic lines named "Konu <number>-<n>".
Duzen ogrenciBloklari(std::function<std::unique_ptr<report::Report>(OgrenciKonuTablosu)> yap)
{
    return {[yap](const QList<int>& boylar) {
                QVector<KonuSonucSatiri> satirlar;
                for (int o = 0; o < boylar.size(); ++o)
                    for (int k = 1; k <= boylar[o]; ++k) {
                        KonuSonucSatiri s;
                        s.ders = QStringLiteral("Türkçe");
                        s.dersKodu = 1;
                        s.numara = QString::number(1001 + o);
                        s.konu = QStringLiteral("Konu %1-%2").arg(s.numara).arg(k);
                        s.adSoyad = QStringLiteral("Öğrenci %1").arg(s.numara);
                        s.sinif = QStringLiteral("8-A");
                        s.sayim.dogru = 1;
                        s.dersBaslangici = 1;
                        satirlar << s;
                    }
                return yap(OgrenciKonuTablosu(satirlar));
            },
            [](const report::TextItem& t, const report::Page& p) {
                return t.text == QStringLiteral("Öğrenci No") ? ayniSatirda(p, t, QStringLiteral("10")) : QString();
            },
            [](const report::TextItem& t, const report::Page&) {
                return t.text.startsWith(QStringLiteral("Konu 10")) ? t.text.mid(7).section(QLatin1Char('-'), 0, 0)
                                                                      : QString();
            }};
}

} // namespace

Q_DECLARE_METATYPE(Duzen)

class TstBlokBasliklari : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void everyHeadingHasALineUnderItAndEveryLineItsHeading_data();
    void everyHeadingHasALineUnderItAndEveryLineItsHeading();
};

void TstBlokBasliklari::everyHeadingHasALineUnderItAndEveryLineItsHeading_data()
{
    QTest::addColumn<Duzen>("duzen");
    QTest::newRow("ar_konuanalizi") << ogrenciBloklari(
        [](OgrenciKonuTablosu t) { return std::make_unique<ar_konuanalizi>(std::move(t)); });
    QTest::newRow("ar_net2konuanalizi") << ogrenciBloklari([](OgrenciKonuTablosu t) {
        return std::make_unique<ar_net2konuanalizi>(std::move(t), QStringLiteral("Net Konu Analizi"));
    });
    // A block per topic: topics "Konu T<n>", class lines "T<n>S<i>".
    QTest::newRow("ar_Ders_konuanalizi") << Duzen{
        [](const QList<int>& boylar) {
            static QVector<SinifKonuSatiri> satirlar; // the layout reads them while it runs
            satirlar.clear();
            for (int k = 0; k < boylar.size(); ++k)
                for (int i = 1; i <= boylar[k]; ++i)
                    satirlar << SinifKonuSatiri{QStringLiteral("Türkçe"), QStringLiteral("Konu T%1").arg(k + 1), {},
                                                50, QStringLiteral("T%1S%2").arg(k + 1).arg(i), 1};
            return std::make_unique<ar_Ders_konuanalizi>(satirlar);
        },
        [](const report::TextItem& t, const report::Page& p) {
            return t.text.startsWith(QStringLiteral("Konu  :")) ? ayniSatirda(p, t, QStringLiteral("Konu T")) : QString();
        },
        [](const report::TextItem& t, const report::Page&) {
            static const QRegularExpression sinif(QStringLiteral("^T(\\d+)S\\d+$"));
            const auto m = sinif.match(t.text);
            return m.hasMatch() ? m.captured(1) : QString();
        }};
}

void TstBlokBasliklari::everyHeadingHasALineUnderItAndEveryLineItsHeading()
{
    QFETCH(Duzen, duzen);
    KitTestRoot kok;
    ctx().AktifSinavNo = 3;
    ctx().SinavNetDegeri = 4;
    const auto oku = [&](const report::Page& p) {
        std::vector<std::pair<double, Parca>> parcalar;
        for (const report::TextItem* t : p.texts()) {
            if (const QString b = duzen.baslik(*t, p); !b.isEmpty())
                parcalar.push_back({t->rect.top(), {true, b}});
            else if (const QString s = duzen.satir(*t, p); !s.isEmpty())
                parcalar.push_back({t->rect.top(), {false, s}});
        }
        std::stable_sort(parcalar.begin(), parcalar.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QList<Parca> out;
        for (const auto& [y, parca] : parcalar)
            out << parca;
        return out;
    };
    // What the first page takes of one long block.
    int sigan = 0;
    {
        auto r = duzen.yap({300});
        kok.toolbarKurulur();
        r->run();
        for (const Parca& p : oku(r->pages().at(0)))
            sigan += !p.baslik;
    }
    QVERIFY2(sigan > 10, qPrintable(QString::number(sigan)));
    QStringList hatalar;
    // From a block that leaves the page room for the next heading alone, to one three lines
    // longer than the page.
    for (int ilk = sigan - 8; ilk <= sigan + 3; ++ilk) {
        auto r = duzen.yap({ilk, 5, 2});
        kok.toolbarKurulur();
        r->run();
        for (int p = 0; p < r->pages().count(); ++p) {
            const QString yer = QStringLiteral("%1/5/2, page %2: ").arg(ilk).arg(p + 1);
            const QList<Parca> parcalar = oku(r->pages().at(p));
            QString blok;
            for (int i = 0; i < parcalar.size(); ++i) {
                const Parca& x = parcalar[i];
                if (x.baslik) {
                    const bool alti = i + 1 < parcalar.size() && !parcalar[i + 1].baslik && parcalar[i + 1].blok == x.blok;
                    if (!alti)
                        hatalar << yer + QStringLiteral("heading of %1 with no line of it under it").arg(x.blok);
                    blok = x.blok;
                } else if (blok.isEmpty()) {
                    hatalar << yer + QStringLiteral("a line of %1 under no heading").arg(x.blok);
                    blok = x.blok;
                } else if (x.blok != blok) {
                    hatalar << yer + QStringLiteral("a line of %1 under the heading of %2").arg(x.blok, blok);
                }
            }
        }
    }
    QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    QVERIFY2(kok.boxes.verifyDone(), qPrintable(kok.boxes.report()));
}

QTEST_MAIN(TstBlokBasliklari)
#include "tst_blokbasliklari.moc"
