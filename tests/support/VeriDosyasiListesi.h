#pragma once

// The conversion window's reading of a data file, apart from the window: the control list it
// makes of the lines with the working exam's own field map, booklet keys and question counts. The
// databases are closed afterwards.

#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "optical/CevrimAlanlari.h"
#include "optical/KimlikKaynaklari.h"
#include "optical/KitapcikAnahtarlari.h"
#include "optical/KontrolListesi.h"
#include "optical/KontrolListesiDoldurma.h"
#include "optical/OptikDataOkuma.h"
#include "optical/SoruSayilariVeSira.h"
#include "platform/grid/GridTable.h"

#include <memory>

inline std::unique_ptr<GridTable> veriDosyasiListesi(const QByteArray& satirlar)
{
    auto liste = std::make_unique<GridTable>();
    GridTable spread, cevaplar, sorusay;
    liste->applyDesign(kl::tasarim());
    alan::tasarla(spread);
    anahtar::tasarla(cevaplar);
    alan::ParamGetir(spread);
    Sorusaybul(sorusay);
    anahtar::Cevapanahtarbul(cevaplar);
    KimlikKaynaklari kimlik;
    kimlik.KlasikKontrolEt();
    DoldurmaAyarlari ayar;
    ayar.besDers = ctx().BesDers;
    KontrolListesiDoldur(*liste, OptikDataDosyasi(satirlar), CevrimAlanlari::spreaddenAl(spread), ayar, kimlik, sorusay,
                         cevaplar, {});
    VeriDosyalariniKapat(TUM_DB);
    return liste;
}
