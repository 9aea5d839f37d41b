#include "analysis/MaddeSonucTablosu.h"

#include "analysis/AyirtEtmeGucu.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"

#include <QHash>

#include <limits>

namespace ms = maddesonuc;

namespace {

const QColor Pembe(244, 210, 210);
const QColor Sari(255, 255, 220);
const QColor DugmeYuzu(240, 240, 240);
const QColor DugmeYazisi(0, 0, 0);

QString sayi(qint32 n)
{
    return n == 0 ? QString() : QString::number(n);
}

void satiriBoya(GridTable& g, int r, const QColor& renk)
{
    for (int c = 1; c <= g.maxCols(); ++c)
        g.setBackColor(r, c, renk);
}

struct Yazici {
    GridTable& g;
    GridTable& va;
    const std::function<QString(int)>& konu;
    MaddeYazimi yazim;
    QColor renk = Sari;
    std::array<QStringList, 6> bantlar;

    QString yuzde(double deger) const
    {
        return Regional::format(deger, yazim.planli ? QStringLiteral("###.#") : QStringLiteral("##0.0"));
    }
    QString siraAnahtari(int p) const
    {
        return Regional::format(ZorlukSiraAnahtari(p), yazim.planli ? QStringLiteral("####.###")
                                                                    : QStringLiteral("###0.000"));
    }

    int yeniSatir()
    {
        g.setMaxRows(g.maxRows() + 1);
        return g.maxRows();
    }

    void kitapSatiri(int q, int b, const KitapSayimi& k)
    {
        const int r = yeniSatir();
        if (b == 1) {
            renk = renk == Pembe ? Sari : Pembe;
            g.setCellText(r, ms::Soru, QString::number(q));
            g.setCellText(r, ms::Konu, konu(q));
        } else {
            g.setCellText(r, ms::Soru, QString::number(k.yer));
        }
        satiriBoya(g, r, renk);
        g.setCellText(r, ms::ASoruNo, QString::number(q));
        g.setCellText(r, ms::SoruNo, QString::number(q));
        g.setCellText(r, ms::Kitap, QString(QLatin1Char(char('A' + b - 1))));
        g.setCellText(r, ms::DogruCevap, k.anahtar);
        const int secenek = k.anahtar.size() == 1 ? QStringLiteral("ABCD").indexOf(k.anahtar) : -1;
        if (secenek >= 0) {
            g.setBackColor(r, ms::SecenekA + secenek, ms::isaretRengi());
            g.setBackColor(r, ms::YuzdeA + secenek, ms::isaretRengi());
        } else {
            g.setBackColor(r, ms::DogruCevap, ms::isaretRengi());
        }
        qint32 isaretler = 0;
        for (int i = 0; i < 4; ++i) {
            g.setCellText(r, ms::SecenekA + i, sayi(k.secenek[i]));
            isaretler += k.secenek[i];
        }
        g.setCellText(r, ms::Bos, sayi(k.bos));
        g.setCellText(r, ms::Dogru, sayi(k.dogru));
        g.setCellText(r, ms::Yanlis, sayi(k.yanlis));
        if (isaretler > 0)
            for (int i = 0; i < 4; ++i)
                g.setCellText(r, ms::YuzdeA + i, yuzde(100.0 * k.secenek[i] / isaretler));
        const double taban = k.dogru + k.yanlis + k.bos;
        g.setCellText(r, ms::YuzdeBos, yuzde(100.0 * k.bos / taban));
        g.setCellText(r, ms::YuzdeDogru, yuzde(100.0 * k.dogru / taban));
        g.setCellText(r, ms::YuzdeYanlis, yuzde(100.0 * k.yanlis / taban));
    }

    void toplamSatiri(const SoruSayimi& s)
    {
        const int r = yeniSatir();
        satiriBoya(g, r, DugmeYuzu);
        for (int c = 1; c <= g.maxCols(); ++c)
            g.setForeColor(r, c, DugmeYazisi);
        g.setRowBold(r, true);
        const qint32 taban = s.dogru() + s.yanlis() + s.bos();
        const QString q = QString::number(s.soru);
        g.setCellText(r, ms::DogruCevap, QStringLiteral("TOPLAM"));
        g.setCellText(r, ms::Bos, sayi(s.bos()));
        g.setCellText(r, ms::Dogru, sayi(s.dogru()));
        g.setCellText(r, ms::Yanlis, sayi(s.yanlis()));
        g.setCellText(r, ms::ASoruNo, q);
        g.setCellText(r, ms::YuzdeBos, yuzde(YuzdeYuvarla(s.bos(), taban)));
        const int p = s.p();
        if (yazim.yuzdeSirasi) {
            const QString anahtar = siraAnahtari(p);
            const int v = va.maxRows() + 1;
            va.setMaxRows(v);
            va.setCellText(v, 1, q);
            va.setCellText(v, 2, anahtar);
            for (int u = r; u >= 1 && g.cellText(u, ms::ASoruNo) == q; --u)
                g.setCellText(u, ms::Siralama, anahtar);
        }
        g.setCellText(r, ms::YuzdeDogru, yuzde(p));
        g.setCellText(r, ms::YuzdeYanlis, yuzde(YuzdeYuvarla(s.yanlis(), taban)));
        const int bant = ZorlukBandi(p);
        bantlar[bant] << q;
        g.setCellText(r, ms::Zorluk, ZorlukMetni(bant));
    }
};

// Questions from the highest difficulty to the lowest, each keeping its rows together in order.
void zorlukSirasi(GridTable& g, GridTable& va, const std::function<void()>& siralandi)
{
    va.sort(1, va.maxRows(), {{2, 1}});
    siralandi();
    // Each question's place in that order, found once (walked upward, so the first row of a
    // number stays): the numbers are the texts this table wrote.
    QHash<QString, int> yerler;
    for (int r = va.maxRows(); r >= 1; --r)
        yerler.insert(va.cellText(r, 1), r);
    int onceki = 0, sayac = 0;
    for (int r = 1; r <= g.maxRows(); ++r) {
        const QString q = g.cellText(r, ms::ASoruNo);
        if (q.toInt() != onceki) {
            onceki = q.toInt();
            sayac = 0;
        }
        ++sayac;
        g.setCellText(r, ms::Sira, QString::number(yerler.value(q)));
        g.setCellText(r, ms::SatirSirasi, QString::number(sayac));
    }
    g.sort(1, g.maxRows(), {{ms::Sira, 1}, {ms::SatirSirasi, 1}});
    siralandi();
}

} // namespace

void MaddeSonucTablosuHazirla(GridTable& spread)
{
    static const QStringList basliklar{"Soru", "Kitap", "Doğru Cevap", "A",      "B",      "C",       "D",
                                       "Boş",  "Doğru", "Yanlış",      "%A",     "%B",     "%C",      "%D",
                                       "%Boş", "%Doğru", "%Yanlış"};
    spread.setMaxCols(ms::SutunSayisi);
    spread.setMaxRows(0);
    for (int c = 1; c <= basliklar.size(); ++c)
        spread.setHeaderText(c, basliklar.at(c - 1));
    spread.setHeaderText(ms::Siralama, QStringLiteral("sıralama"));
    spread.setHeaderText(ms::ASoruNo, QStringLiteral("soru no"));
    spread.setHeaderText(ms::Sira, QStringLiteral("sıra"));
    spread.setHeaderText(ms::SatirSirasi, QStringLiteral("sıra"));
    spread.setHeaderText(ms::Zorluk, QStringLiteral("zorluk"));
    spread.setHeaderText(ms::AyirtEtme, QStringLiteral("ayırt etme"));
    for (int c = 18; c <= ms::SatirSirasi; ++c)
        spread.setColHidden(c, true);
    // Whole numbers sort and compare as numbers; the shares keep their pattern texts.
    for (int c : {int(ms::Soru), 4, 5, 6, 7, int(ms::Bos), int(ms::Dogru), int(ms::Yanlis), int(ms::SoruNo),
                  int(ms::ASoruNo), int(ms::Sira), int(ms::SatirSirasi)})
        spread.setCellType(-1, c, CellType::integer(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

QString MaddeSonuclariniYaz(GridTable& spread, GridTable& vaSpread1, const std::vector<SoruSayimi>& sayimlar,
                            const std::function<QString(int)>& konu, const MaddeYazimi& yazim)
{
    vaSpread1.setMaxRows(0);
    vaSpread1.setMaxCols(2);
    Yazici y{spread, vaSpread1, konu, yazim, Sari, {}};
    for (const SoruSayimi& s : sayimlar) {
        bool satir = false;
        for (int b = 1; b <= 4; ++b)
            if (s.kitap[b].satirVar()) {
                y.kitapSatiri(s.soru, b, s.kitap[b]);
                satir = true;
            }
        if (satir)
            y.toplamSatiri(s);
    }
    const QString ozet = ZorlukOzeti(y.bantlar);
    if (yazim.yuzdeSirasi)
        zorlukSirasi(spread, vaSpread1, yazim.siralandi);
    return ozet;
}

QString AyirtEtmeYaz(GridTable& spread, const std::vector<int>& d)
{
    // Each question's band goes to the first total row at or below its first booklet-A row.
    const int satirlar = spread.maxRows();
    std::vector<int> sonrakiToplam(size_t(satirlar) + 2, 0);
    for (int r = satirlar; r >= 1; --r)
        sonrakiToplam[r] = spread.cellText(r, ms::DogruCevap) == QLatin1String("TOPLAM") ? r : sonrakiToplam[r + 1];
    QHash<QString, int> aSatiri;  // walked upward, so the first row of a number stays
    for (int r = satirlar; r >= 1; --r)
        if (spread.cellText(r, ms::Kitap) == QLatin1String("A"))
            aSatiri[spread.cellText(r, ms::Soru)] = r;
    std::array<QStringList, 4> bantlar;
    for (int i = 1; i <= int(d.size()); ++i) {
        const int bant = AyirtEtmeBandi(d[i - 1]);
        const QString q = QString::number(i);
        bantlar[bant] << q;
        if (const int r = aSatiri.value(q); r > 0 && sonrakiToplam[r] > 0)
            spread.setCellText(sonrakiToplam[r], ms::AyirtEtme, AyirtEtmeMetni(bant));
    }
    return AyirtEtmeOzeti(bantlar);
}
