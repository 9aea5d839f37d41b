#include "scoring/PuanlamaDegerleri.h"

namespace {
PuanlamaDegerleri& tekNesne()
{
    static PuanlamaDegerleri degerler;
    return degerler;
}
}

PuanlamaDegerleri& puanlama()
{
    return tekNesne();
}

void puanlamaSifirla()
{
    tekNesne() = PuanlamaDegerleri{};
}

GrupSayilari PuanlamaDegerleri::grupSayilari() const
{
    GrupSayilari g;
    g.dogru = {0, TrkDogru, MatDogru, FenDogru, SosDogru, DilDogru, DinDogru};
    g.yanlis = {0, TrkYanlis, MatYanlis, FenYanlis, SosYanlis, DilYanlis, DinYanlis};
    return g;
}

void PuanlamaDegerleri::setGrupSayilari(const GrupSayilari& g)
{
    TrkDogru = g.dogru[grup::Turkce];
    MatDogru = g.dogru[grup::Matematik];
    FenDogru = g.dogru[grup::Fen];
    SosDogru = g.dogru[grup::Sosyal];
    DilDogru = g.dogru[grup::YabanciDil];
    DinDogru = g.dogru[grup::DinKulturu];
    TrkYanlis = g.yanlis[grup::Turkce];
    MatYanlis = g.yanlis[grup::Matematik];
    FenYanlis = g.yanlis[grup::Fen];
    SosYanlis = g.yanlis[grup::Sosyal];
    DilYanlis = g.yanlis[grup::YabanciDil];
    DinYanlis = g.yanlis[grup::DinKulturu];
}
