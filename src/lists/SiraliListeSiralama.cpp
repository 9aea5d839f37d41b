#include "lists/SiraliListeSiralama.h"

#include "lists/SiraliListeSorgusu.h"
#include "platform/grid/GridTable.h"

#include <QCoreApplication>

namespace sl = siraliliste;

void SpreadSort1(GridTable& spreadim, int hangiKolon, int baslangicSatir, quint8 artan, bool grup)
{
    spreadim.sort(baslangicSatir, -1, {SortKey{hangiKolon, artan, grup}});
}

void SpreadSort2(GridTable& spreadim, int hangiKolon1, int hangiKolon2, int baslangicSatir, quint8 artan1,
                 quint8 artan2, bool ilkGrup)
{
    spreadim.sort(baslangicSatir, -1, {SortKey{hangiKolon1, artan1, ilkGrup}, SortKey{hangiKolon2, artan2}});
    QCoreApplication::processEvents();
}

void SpreadSort3LuSinif(GridTable& spreadim, int hangiKolon1, int hangiKolon2, int hangiKolon3, int baslangicSatir)
{
    spreadim.sort(baslangicSatir, -1,
                  {SortKey{hangiKolon1, 1}, SortKey{hangiKolon2, 1, true}, SortKey{hangiKolon3, 2}});
    QCoreApplication::processEvents();
}

int PuanSutunu(bool kttSinavi, bool fmPuani)
{
    if (kttSinavi)
        return sl::KttPuan;
    return fmPuani ? sl::FmPuan : sl::TmPuan;
}

void SiraliListeSirala(GridTable& spread, int sira, int puanSutunu)
{
    switch (sira) {
    case NumarayaGore:
        SpreadSort1(spread, sl::No, 1, 1);
        break;
    case SinifaGore:
        SpreadSort3LuSinif(spread, sl::Sube, sl::Sinif, puanSutunu, 1);
        break;
    case AdaGore:
        SpreadSort1(spread, sl::AdSoyad, 1, 1);
        break;
    case PuanaGore:
    case TelefonluPuanaGore:
        SpreadSort2(spread, puanSutunu, sl::ToplamNet, 1, 2, 2);
        break;
    case OkulaGore:
        SpreadSort2(spread, sl::Okul, puanSutunu, 1, 1, 2, true);
        break;
    case SoyadaGore:
        SpreadSort1(spread, sl::Soyad, 1, 1);
        break;
    case SubeyeGore:
        SpreadSort2(spread, sl::Sube, puanSutunu, 1, 1, 2, true);
        break;
    case NeteGore:
        // Net ties break on the TM score whatever score the list ranks by.
        SpreadSort2(spread, sl::ToplamNet, sl::TmPuan, 1, 2, 2);
        break;
    default:
        break;
    }
}

QString SiraliListeRaporu(bool sekizDers, int sira, bool kttSinavi)
{
    QString ad;
    switch (sira) {
    case OkulaGore:
        ad = QStringLiteral("ar_okul_genel_sirali_liste");
        break;
    case SinifaGore:
    case PuanaGore:
    case SubeyeGore:
        ad = kttSinavi ? QStringLiteral("ar_genel_KTT") : QStringLiteral("ar_genel_sirali_liste2x");
        break;
    case TelefonluPuanaGore:
        ad = QStringLiteral("ar_Tel_genel_sirali_listex");
        break;
    default:
        ad = QStringLiteral("ar_genel_sirali_listex");
    }
    return sekizDers ? ad + QStringLiteral("_8") : ad;
}
