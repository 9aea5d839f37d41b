#include "reports/DersSutunlari.h"

#include <array>

DersSutunlari DersCevapSutunlari(int dersKodu, bool besDers)
{
    static const std::array<const char*, 10> besDersKokleri{"tur", "mat", "geo", "fen", "kim",
                                                            "bio", "sos", "cog", "dil", "DinKulturu"};
    static const std::array<const char*, 10> dokuzDersKokleri{"tur", "mtm", "geo", "fiz", "kim",
                                                              "bio", "tar", "cog", "dil", "DinKulturu"};
    if (dersKodu < 1 || dersKodu > 10)
        return {};
    const QString kok = QLatin1String((besDers ? besDersKokleri : dokuzDersKokleri)[dersKodu - 1]);
    return {kok + QStringLiteral("_d"), kok + QStringLiteral("_Y")};
}
