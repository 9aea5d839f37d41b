#include "scoring/SprOrtalama.h"

#include "core/WorkingContext.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "scoring/PuanFormulleri.h"
#include "scoring/PuanlamaDegerleri.h"

namespace {

std::pair<int, int> dogruYanlisSutunu(int dersKodu)
{
    if (dersKodu == 10)
        return {37, 38};
    return {2 * dersKodu + 2, 2 * dersKodu + 3};
}

// The average as the lists show it ("#00.00") and read back as a number.
double ikiBasamak(double deger)
{
    return Regional::parseNumber(Regional::format(deger, QStringLiteral("#00.00"))).value_or(0.0);
}

} // namespace

void SprOrtalamaHesapla(const GridTable& liste)
{
    const int n = liste.maxRows();
    if (n == 0)
        return;
    auto& p = puanlama();
    for (int c = 1; c <= 10; ++c) {
        const auto [dSutun, ySutun] = dogruYanlisSutunu(c);
        double dogru = 0, yanlis = 0;
        for (int r = 1; r <= n; ++r) {
            dogru += Regional::val(liste.cellText(r, dSutun));
            yanlis += Regional::val(liste.cellText(r, ySutun));
        }
        p.OrtNetDers[c] = ikiBasamak(NetHesapla(dogru, yanlis, ctx().SinavNetDegeri) / n);
    }
    p.OrtNetMatematik = p.OrtNetDers[2] + p.OrtNetDers[3];
    p.OrtNetFen = p.OrtNetDers[4] + p.OrtNetDers[5] + p.OrtNetDers[6];
    p.OrtNetSosyal = p.OrtNetDers[7] + p.OrtNetDers[8];
    p.OrtNetToplam = p.OrtNetDers[1] + p.OrtNetMatematik + p.OrtNetFen + p.OrtNetSosyal + p.OrtNetDers[9]
                     + p.OrtNetDers[10];
}
