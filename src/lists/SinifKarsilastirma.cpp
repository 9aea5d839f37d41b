#include "lists/SinifKarsilastirma.h"

#include "core/SinavaGirenler.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/GrupAdlari.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "lists/SatirSiralama.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "reports/DersSutunlari.h"

#include <QHash>

#include <vector>

namespace {

const QStringList BesDersBasliklari{"Sınıf", "Türkçe", "Matematik", "Fen", "Sosyal", "Y.Dil", "Din K.", "Toplam"};
const QStringList DokuzDersBasliklari{"Sınıf",  "Türkçe", "Matematik", "Geometri", "Fizik",     "Kimya",
                                      "Biyoloji", "Tarih", "Coğrafya",  "Y.Dil",    "Toplam Net"};
const QString SayimKosulu = QStringLiteral(" from %1 where Toplampuan <> 0").arg(SinavaGirenler());

struct Ders {
    int kod;
    DersSutunlari sutunlar;
};

struct Ortalama {
    double toplam = 0;
    int sayi = 0;
};

double sayisi(const QString& metin)
{
    return Regional::parseNumber(metin.section(QLatin1Char(' '), 0, 0)).value_or(0);
}

QString iki(double v)
{
    return Regional::format(v, QStringLiteral("0.00"));
}

// Class averages per course, one class row each, the classes in ascending order.
void OgrenciGetir(GridTable& g, bool besDers)
{
    ImlecBekle();
    try {
        std::vector<Ders> dersler;
        const auto& kayitlar = ctx().SinavDersleri;
        for (int i = 0; i + 1 < kayitlar.size(); ++i)
            dersler.push_back({kayitlar.at(i).DersKodu, DersCevapSutunlari(kayitlar.at(i).DersKodu, besDers)});
        QStringList alanlar{QStringLiteral("cev_ogrsnf"), QStringLiteral("cev_sube")};
        for (const Ders& d : dersler)
            alanlar << d.sutunlar.dogru << d.sutunlar.yanlis;
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        // One average per class within its branch and course; a class by its group, named as the
        // class lists name it, after its branch where the exam has several.
        struct Sinif {
            QString ad, sube;
            std::vector<Ortalama> dersler;
        };
        const bool subeli = BirdenCokSube(sinavDb(), QStringLiteral("cev_sube"), SinavaGirenler());
        QHash<QString, Sinif> siniflar;
        const qint16 k = ctx().SinavNetDegeri;
        auto rs = sinavDb().openRecordset(QStringLiteral("select ") + alanlar.join(QLatin1Char(',')) + SayimKosulu,
                                          db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const QString ad = N_TVAR(rs->value(0)), sube = N_TVAR(rs->value(1));
            auto& grup = siniflar[SinifAnahtari(sube, ad)];
            grup.ad = grup.dersler.empty() ? GrupAdi(ad) : GosterilenGrupAdi(grup.ad, ad);
            grup.sube = grup.dersler.empty() ? GrupAdi(sube) : GosterilenGrupAdi(grup.sube, sube);
            auto& sinif = grup.dersler;
            sinif.resize(dersler.size());
            for (size_t i = 0; i < dersler.size(); ++i) {
                const double d = N_TVALSayi(rs->value(int(2 + 2 * i)));
                const double y = N_TVALSayi(rs->value(int(3 + 2 * i)));
                const double net = k >= 1 ? d - y / k : d;
                sinif[i].toplam += Regional::parseNumber(Regional::format(net, QStringLiteral("##0.00"))).value_or(0);
                ++sinif[i].sayi;
            }
        }
        rs.reset();
        g.setMaxRows(siniflar.size());
        int r = 0;
        for (auto it = siniflar.cbegin(); it != siniflar.cend(); ++it) {
            ++r;
            g.setCellText(r, 1, SubeliSinifAdi(it->sube, it->ad, subeli).remove(QLatin1Char('.')));
            double toplam = 0;
            for (size_t i = 0; i < dersler.size(); ++i) {
                const double ortalama = Regional::roundHalfEven(it->dersler[i].toplam / it->dersler[i].sayi, 2);
                toplam += ortalama;
                if (const int c = DersSutunu(dersler[i].kod, besDers))
                    g.setCellText(r, c, iki(ortalama));
            }
            g.setCellText(r, mukayese::toplamSutunu(besDers), iki(toplam));
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("OgrenciGetir"), true);
    }
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    SprSirala(g, 1, 1);
    ImlecNormal();
}

} // namespace

void SinifTablosuHazirla(GridTable& sprSekizDers, bool besDers)
{
    const QStringList& basliklar = besDers ? BesDersBasliklari : DokuzDersBasliklari;
    sprSekizDers.setMaxCols(basliklar.size());
    for (int c = 1; c <= basliklar.size(); ++c) {
        sprSekizDers.setHeaderText(c, basliklar.at(c - 1));
        sprSekizDers.setColWidth(c, besDers ? 9 : (c == 1 ? 7.75 : 7));
    }
    sprSekizDers.setMaxRows(0);
}

int DersSutunu(int dersKodu, bool besDers)
{
    if (besDers) {
        switch (dersKodu) {
        case 1: return 2;
        case 2: return 3;
        case 4: return 4;
        case 7: return 5;
        case 9: return 6;
        case 10: return 7;
        default: return 0;
        }
    }
    return dersKodu >= 1 && dersKodu <= 9 ? dersKodu + 1 : 0;
}

void SinifOrtalamalariniHesapla(GridTable& g, bool besDers, int siraSutunu)
{
    SinifTablosuHazirla(g, besDers);
    OgrenciGetir(g, besDers);
    try {
        // The means are over the class rows themselves: the database's own grouping of the
        // classes ignores letter case and keeps blanks, and would count other classes.
        const int n = g.maxRows();
        const int T = mukayese::toplamSutunu(besDers);
        std::vector<double> toplamlar(T + 1, 0);
        for (int r = 1; r <= g.maxRows(); ++r)
            for (int c = 2; c <= T; ++c)
                toplamlar[c] += sayisi(g.cellText(r, c));
        if (g.maxRows() == 0)
            return;
        ImlecBekle();
        std::vector<int> sutunlar;
        for (int c = T; c >= 2; --c)
            if (c != siraSutunu)
                sutunlar.push_back(c);
        sutunlar.push_back(siraSutunu);
        // Equal values take consecutive ranks in the order the sort leaves them.
        for (int c : sutunlar) {
            SatirlariSirala(g, [c](const QStringList& a, const QStringList& b) {
                return sayisi(a.at(c - 1)) > sayisi(b.at(c - 1));
            });
            for (int r = 1; r <= g.maxRows(); ++r)
                g.setCellText(r, c, g.cellText(r, c) + QStringLiteral(" (%1)").arg(r));
        }
        const int son = g.maxRows() + 1;
        g.setMaxRows(son);
        g.setCellText(son, 1, QStringLiteral("Ortalama Net"));
        for (int c = 2; c <= T; ++c)
            g.setCellText(son, c, Regional::format(n > 0 ? toplamlar[c] / n : 0, QStringLiteral("##0.00")));
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Command1_Click"), true);
    }
    ImlecNormal();
}
