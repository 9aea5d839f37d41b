#include "RaporOkuma.h"
#include "TumYerlesimler.h"

#include "analysis/GecmisKonuListesi.h"
#include "analysis/GenelBasari.h"
#include "analysis/MaddeSonucTablosu.h"
#include "lists/DersNetListesi.h"
#include "lists/GecmisSinavlar.h"
#include "lists/SiraliListeCercevesi.h"
#include "reports/KitTestRoot.h"
#include "support/GorunenMetinler.h"

#include <memory>

// Every layout that prints its lines in groups (each layout of the catalogue of every layout that
// has a group header) but the ranked lists and the cards, whose pages their own sweeps read
// (tst_grupsayfalari, tst_devamsayfalari), printed with a first block of about a page's lines (and
// a few less, so that the next heading comes to the page's foot, and a few more), then blocks of
// five and of two lines: every heading on a page has a line of its own block under it there, and
// every line stands under the heading of its own block on its page. A heading that names no block
// (the column headings of a group) has lines of any block under it.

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


// Rows numbered in blocks of `boylar` lines into `g` of `sutunlar` columns: `yaz` fills row r,
// line i (from 1) of block b (from 1).
void doldur(GridTable& g, int sutunlar, const QList<int>& boylar, const std::function<void(int r, int b, int i)>& yaz)
{
    g.setMaxRows(0);
    g.setMaxCols(sutunlar);
    int r = 0;
    for (int b = 1; b <= boylar.size(); ++b)
        for (int i = 1; i <= boylar[b - 1]; ++i) {
            g.setMaxRows(++r);
            yaz(r, b, i);
        }
}

// The block a text names as the first number `desen` captures; empty for none.
std::function<QString(const report::TextItem&, const report::Page&)> desenli(const QString& desen)
{
    const QRegularExpression d(desen);
    return [d](const report::TextItem& t, const report::Page&) {
        const auto m = d.match(t.text);
        return m.hasMatch() ? m.captured(1) : QString();
    };
}

// A heading that names no block: the caption `metin` of a group's headings, which has a line
// under it; or (`sayfaninBasi`) of the page's own headings, over a table whose blocks have no
// headings, which may stand over the report's closing lines alone.
std::function<QString(const report::TextItem&, const report::Page&)> adsiz(const QString& metin, bool sayfaninBasi = false)
{
    const QString ad = sayfaninBasi ? QStringLiteral("~") : QStringLiteral("*");
    return [metin, ad](const report::TextItem& t, const report::Page&) { return t.text == metin ? ad : QString(); };
}

// A block per topic: topics "Konu T<n>", class lines "T<n>S<i>".
Duzen dersKonuBloklari()
{
    return {[](const QList<int>& boylar) {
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
            desenli(QStringLiteral("^T(\\d+)S\\d+$"))};
}

// The student net lists of the course-net window: a course a block, students "Öğrenci b-i".
Duzen dersNetSatirlari(std::function<std::unique_ptr<report::Report>(GridTable&)> yap)
{
    return {[yap](const QList<int>& boylar) {
                static GridTable g; // the layout reads it while it runs
                doldur(g, dersnet::SutunSayisi, boylar, [](int r, int b, int i) {
                    const QString metinler[] = {QString::number(1000 * b + i), QStringLiteral("Öğrenci %1-%2").arg(b).arg(i),
                                                QStringLiteral("8-A"), QStringLiteral("20"), QStringLiteral("10"),
                                                QStringLiteral("2"), QStringLiteral("9.5"), QStringLiteral("DERS%1").arg(b),
                                                QString::number(99 - b)};
                    for (int c = 1; c <= dersnet::SutunSayisi; ++c)
                        g.setCellText(r, c, metinler[c - 1]);
                });
                return yap(g);
            },
            desenli(QStringLiteral("^DERS(\\d+)\\b")), desenli(QStringLiteral("^Öğrenci (\\d+)-\\d+$"))};
}

// The success analysis lists over `konular` or `sprgrafik`: a course a block.
Duzen basariSatirlari(std::function<std::unique_ptr<report::Report>(GridTable&)> yap,
                      std::function<QString(const report::TextItem&, const report::Page&)> baslik,
                      const QString& satirDeseni)
{
    namespace bg = basarigrid;
    return {[yap](const QList<int>& boylar) {
                static GridTable g;
                doldur(g, bg::SutunSayisi, boylar, [](int r, int b, int i) {
                    g.setCellText(r, bg::Ders, QStringLiteral("DERS%1").arg(b));
                    g.setCellText(r, bg::Konu, QStringLiteral("Konu %1-%2").arg(b).arg(i));
                    g.setCellText(r, bg::Dogru, QStringLiteral("12"));
                    g.setCellText(r, bg::Yanlis, QStringLiteral("3"));
                    g.setCellText(r, bg::ToplamSoru, QStringLiteral("4"));
                    g.setCellText(r, bg::OrtDogru, QStringLiteral("2,00"));
                    g.setCellText(r, bg::OrtYanlis, QStringLiteral("1,00"));
                    g.setCellText(r, bg::Yuzde, QStringLiteral("50,00"));
                    g.setCellText(r, bg::Sinif, QStringLiteral("8-A"));
                    g.setCellText(r, bg::YanlisSorular, QStringLiteral("A-3"));
                    g.setCellText(r, bg::YanlisOgrenciler, QStringLiteral("Ali Veli"));
                });
                return yap(g);
            },
            std::move(baslik), desenli(satirDeseni)};
}

// The topic list over past exams: a student (or a class) a block, topics "Konu b-i".
Duzen gecmisKonuSatirlari(gecmiskonu::ListeTipi tip)
{
    namespace gk = gecmiskonu;
    return {[tip](const QList<int>& boylar) {
                static GridTable g;
                doldur(g, gk::LDersKodu, boylar, [](int r, int b, int i) {
                    g.setCellText(r, gk::LAdSoyad, QStringLiteral("Öğrenci %1").arg(b));
                    g.setCellText(r, gk::LDers, QStringLiteral("Türkçe"));
                    g.setCellText(r, gk::LKonu, QStringLiteral("Konu %1-%2").arg(b).arg(i));
                    g.setCellText(r, gk::LSoru, QStringLiteral("3"));
                    g.setCellText(r, gk::LDogru, QStringLiteral("2"));
                    g.setCellText(r, gk::LNo, QString::number(1000 + b));
                    g.setCellText(r, gk::LSinif, QStringLiteral("S%1").arg(b));
                    g.setCellText(r, gk::LDersKodu, QStringLiteral("1"));
                });
                return std::make_unique<ar_KonuAnalizi_FazlaSinav>(g, tip);
            },
            adsiz(QStringLiteral("Öğrenci No")), desenli(QStringLiteral("^Konu (\\d+)-\\d+$"))};
}

// The past exams of the marked students: a student a block, exams "Yb-i".
Duzen gecmisSinavSatirlari()
{
    return {[](const QList<int>& boylar) {
                static GridTable g;
                doldur(g, vpuan::GrupAnahtari, boylar, [](int r, int b, int i) {
                    for (int c = vpuan::TurD; c <= vpuan::LgsPuan; ++c)
                        g.setCellText(r, c, QStringLiteral("1"));
                    g.setCellText(r, vpuan::SinavYili, QStringLiteral("Y%1").arg(b));
                    g.setCellText(r, vpuan::SinavNo, QString::number(i));
                    g.setCellText(r, vpuan::No, QString::number(1000 + b));
                    g.setCellText(r, vpuan::AdSoyad, QStringLiteral("Öğrenci %1").arg(b));
                    g.setCellText(r, vpuan::GrupAnahtari, QString::number(1000 + b));
                });
                return std::make_unique<ar_gecmisSinavListesi>(g);
            },
            desenli(QStringLiteral("^Öğrenci (\\d+)$")), desenli(QStringLiteral("^Y(\\d+)-\\d+$"))};
}

// The item analysis: a question a block, its rows' keys "Kb-i".
Duzen maddeSatirlari(const MaddeRaporBicimi& bicim)
{
    namespace ms = maddesonuc;
    return {[bicim](const QList<int>& boylar) {
                static GridTable g;
                doldur(g, ms::SutunSayisi, boylar, [](int r, int b, int i) {
                    g.setCellText(r, ms::Soru, QString::number(b));
                    g.setCellText(r, ms::Kitap, QStringLiteral("A"));
                    g.setCellText(r, ms::DogruCevap, QStringLiteral("K%1-%2").arg(b).arg(i));
                    g.setCellText(r, ms::SoruNo, QString::number(b));
                    g.setCellText(r, ms::ASoruNo, QString::number(b));
                });
                auto rapor = std::make_unique<ar_madde_analizi>(bicim);
                rapor->setKaynak({&g, QStringLiteral("Türkçe"), {QStringLiteral("8-A")}, {}, {}});
                return rapor;
            },
            adsiz(QStringLiteral("Doğru Cevap"), true), desenli(QStringLiteral("^K(\\d+)-\\d+$"))};
}

// How each grouped layout of the catalogue is filled and read, by name; a layout printed in
// several forms has a row for each.
QList<std::pair<QString, Duzen>> duzenler(const QString& ad)
{
    namespace bg = basarigrid;
    const auto basari = [](bool dersBazinda) {
        return BasariRaporBilgisi{QStringLiteral("Başarı Raporu"), {QStringLiteral("8-A")}, dersBazinda};
    };
    if (ad == QLatin1String("ar_konuanalizi"))
        return {{ad, ogrenciBloklari([](OgrenciKonuTablosu t) { return std::make_unique<ar_konuanalizi>(std::move(t)); })}};
    if (ad == QLatin1String("ar_net2konuanalizi"))
        return {{ad, ogrenciBloklari([](OgrenciKonuTablosu t) {
                     return std::make_unique<ar_net2konuanalizi>(std::move(t), QStringLiteral("Net Konu Analizi"));
                 })}};
    if (ad == QLatin1String("ar_Ders_konuanalizi"))
        return {{ad, dersKonuBloklari()}};
    if (ad == QLatin1String("ar_dersnetleri"))
        return {{ad + QStringLiteral(" general"), dersNetSatirlari([](GridTable& g) {
                     return std::make_unique<ar_dersnetleri>(g, QStringLiteral("Başlık"), false);
                 })},
                {ad + QStringLiteral(" per class"), dersNetSatirlari([](GridTable& g) {
                     return std::make_unique<ar_dersnetleri>(g, QStringLiteral("Başlık"), true);
                 })}};
    if (ad == QLatin1String("ar_dersnetlerikesisim"))
        return {{ad, dersNetSatirlari([](GridTable& g) {
                     return std::make_unique<ar_dersnetlerikesisim>(g, QStringLiteral("Başlık"), QStringLiteral("20"), false);
                 })}};
    if (ad == QLatin1String("ar_topluSINIFNETanalizi"))
        return {{ad, Duzen{[](const QList<int>& boylar) {
                               static GridTable g;
                               doldur(g, dersnet::VaSutunSayisi, boylar, [](int r, int b, int i) {
                                   g.setCellText(r, dersnet::VaSinif, QStringLiteral("S%1-%2").arg(b).arg(i));
                                   g.setCellText(r, dersnet::VaOrtalama, QStringLiteral("10.00"));
                                   g.setCellText(r, dersnet::VaSayi, QStringLiteral("3"));
                                   g.setCellText(r, dersnet::VaDers, QStringLiteral("DERS%1").arg(b));
                               });
                               return std::make_unique<ar_topluSINIFNETanalizi>(g, QStringLiteral("Başlık"));
                           },
                           // The course heads its group and each of its lines.
                           desenli(QStringLiteral("^DERS(\\d+)$")), desenli(QStringLiteral("^S(\\d+)-\\d+$"))}}};
    if (ad == QLatin1String("ar_gecmisSinavListesi"))
        return {{ad, gecmisSinavSatirlari()}};
    if (ad == QLatin1String("ar_KonuAnalizi_FazlaSinav"))
        return {{ad + QStringLiteral(" by student"), gecmisKonuSatirlari(gecmiskonu::ListeTipi::Ogrenci)},
                {ad + QStringLiteral(" by class"), gecmisKonuSatirlari(gecmiskonu::ListeTipi::Sinif)}};
    if (ad == QLatin1String("ar_madde_analizi"))
        return {{ad, maddeSatirlari(ar_madde_analizi::Yatay)}};
    if (ad == QLatin1String("ar_maddeDik_analizi"))
        return {{ad, maddeSatirlari(ar_madde_analizi::Dik)}};
    if (ad == QLatin1String("ar_toplukonuanalizi"))
        return {{ad + QStringLiteral(" by course"),
                 basariSatirlari([basari](GridTable& g) { return std::make_unique<ar_toplukonuanalizi>(g, basari(true)); },
                                 adsiz(QStringLiteral("Konu Adı"), true), QStringLiteral("^Konu (\\d+)-\\d+$"))},
                {ad, basariSatirlari([basari](GridTable& g) { return std::make_unique<ar_toplukonuanalizi>(g, basari(false)); },
                                     adsiz(QStringLiteral("Konu Adı"), true), QStringLiteral("^Konu (\\d+)-\\d+$"))}};
    if (ad == QLatin1String("ar_topluSINIFanalizi"))
        return {{ad, basariSatirlari([basari](GridTable& g) { return std::make_unique<ar_topluSINIFanalizi>(g, basari(true)); },
                                     adsiz(QStringLiteral("Öğrenci Sayısı"), true), QStringLiteral("^Konu (\\d+)-\\d+$"))}};
    if (ad == QLatin1String("ar_KonuyaGoreGeriBesleme"))
        return {{ad, basariSatirlari(
                         [basari](GridTable& g) { return std::make_unique<ar_KonuyaGoreGeriBesleme>(g, basari(false)); },
                         desenli(QStringLiteral("^8-A DERS(\\d+)$")), QStringLiteral("^Konu (\\d+)-\\d+$"))}};
    return {};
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
    KitTestRoot kok;
    for (const tum::Satir& s : tum::yerlesimler()) {
        const auto rapor = s.yerlesim();
        const auto& bolumler = rapor->sections();
        if (std::none_of(bolumler.begin(), bolumler.end(),
                         [](const auto& b) { return b->kind() == report::SectionKind::GroupHeader; }))
            continue;
        if (dynamic_cast<KartCercevesi*>(rapor.get()) || dynamic_cast<SiraliListeCercevesi*>(rapor.get()))
            continue;
        const auto satirlar = duzenler(QLatin1String(s.ad));
        // A grouped layout that this test cannot fill fails its row.
        if (satirlar.isEmpty())
            QTest::newRow(s.ad) << Duzen{};
        for (const auto& [ad, duzen] : satirlar)
            QTest::newRow(qPrintable(ad)) << duzen;
    }
}

void TstBlokBasliklari::everyHeadingHasALineUnderItAndEveryLineItsHeading()
{
    QFETCH(Duzen, duzen);
    QVERIFY2(duzen.yap, "a grouped layout that this test has no way to fill");
    KitTestRoot kok;
    ctx().AktifSinavNo = 3;
    ctx().SinavNetDegeri = 4;
    // The headings and lines of a page top down.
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
    // A heading that names no block has any block's lines under it.
    const auto blokAdsiz = [](const QString& blok) { return blok == QLatin1String("*") || blok == QLatin1String("~"); };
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
            for (qsizetype i = 0; i < parcalar.size(); ++i) {
                const Parca& x = parcalar[i];
                if (x.baslik) {
                    // Under it, past the other headings of its block, a line of its block.
                    qsizetype j = i + 1;
                    while (j < parcalar.size() && parcalar[j].baslik && parcalar[j].blok == x.blok)
                        ++j;
                    const bool alti = j < parcalar.size() && !parcalar[j].baslik && (blokAdsiz(x.blok) || parcalar[j].blok == x.blok);
                    if (!alti && x.blok != QLatin1String("~"))
                        hatalar << yer + QStringLiteral("heading of %1 with no line under it").arg(x.blok);
                    blok = x.blok;
                } else if (blok.isEmpty()) {
                    hatalar << yer + QStringLiteral("a line of %1 under no heading").arg(x.blok);
                    blok = x.blok;
                } else if (!blokAdsiz(blok) && x.blok != blok) {
                    hatalar << yer + QStringLiteral("a line of %1 under the heading of %2").arg(x.blok, blok);
                }
            }
        }
    }
    QVERIFY2(hatalar.isEmpty(), qPrintable(kisaHatalar(hatalar)));
    QVERIFY2(kok.boxes.verifyDone(), qPrintable(kok.boxes.report()));
}

QTEST_MAIN(TstBlokBasliklari)
#include "tst_blokbasliklari.moc"
