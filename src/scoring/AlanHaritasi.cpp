#include "scoring/AlanHaritasi.h"

#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"

int DersSatiri(int dersKodu, bool besDers)
{
    switch (dersKodu) {
    case 1: return 12;
    case 2: return 13;
    case 3: return 17;
    case 4: return besDers ? 14 : 18;
    case 5: return 19;
    case 6: return 20;
    case 7: return besDers ? 15 : 21;
    case 8: return 22;
    case 9: return 16;
    case 10: return 23;
    default: return 0;
    }
}

namespace {

// The OptikSabit columns of each field-map row: flag, first column, last column.
constexpr std::array<const char*, 3> alanSutunlari[AlanHaritasi::SatirSayisi] = {
    {"ogrno", "ogrbas", "ogrbit"},          {"ograd", "ogradbas", "ogradbit"},
    {"ogrsinif", "ogrsinifbas", "ogrsinifbit"}, {"kitapcinsi", "kitapbas", "kitapbit"},
    {"tercih", "tercihbas", "tercihbit"},   {"sinavno", "sinavnobas", "sinavnobit"},
    {"okul", "okulbas", "okulbit"},         {"Sube", "Subebas", "Subebit"},
    {"cinsiyet", "cbas", "cbit"},           {"Kimlik", "KimlikBas", "KimlikBit"},
    {"Telefon", "TelBas", "TelBit"},        {"turkce", "turbas", "turbit"},
    {"matematik", "matbas", "matbit"},      {"fen", "fenbas", "fenbit"},
    {"sosyal", "sosbas", "sosbit"},         {"dil", "dilbas", "dilbit"},
    {"Geometri", "Geometribas", "Geometribit"}, {"Fizik", "Fizikbas", "Fizikbit"},
    {"Kimya", "Kimyabas", "Kimyabit"},      {"Biyo", "Biyobas", "Biyobit"},
    {"Tarih", "Tarihbas", "Tarihbit"},      {"Cografya", "Cografyabas", "Cografyabit"},
    {"DinKulturu", "DinKulturuBas", "DinKulturuBit"}};

int pozitif(const QVariant& deger)
{
    const double d = N_TVALSayi(deger);
    return d > 0 ? int(d) : 0;
}

} // namespace

const OptikAlan& AlanHaritasi::dersAlani(int dersKodu, bool besDers) const
{
    return alanlar[DersSatiri(dersKodu, besDers)];
}

AlanHaritasi AlanHaritasi::gridden(const GridTable& spread)
{
    AlanHaritasi h;
    for (int r = 1; r <= SatirSayisi; ++r) {
        OptikAlan& a = h.alanlar[r];
        a.aktif = spread.cellText(r, 1) == QLatin1String("1");
        a.ilk = int(Regional::val(spread.cellText(r, 2)));
        a.son = int(Regional::val(spread.cellText(r, 3)));
    }
    return h;
}

AlanHaritasi AlanHaritasi::oku(db::Database& sinavDb, qint32 sinavNo)
{
    AlanHaritasi h;
    auto rs = sinavDb.openRecordset(QStringLiteral("select * from OptikSabit where op_sinavno = ?"), {sinavNo},
                                    db::RsType::Snapshot);
    if (rs->eof())
        return h;
    for (int r = 1; r <= SatirSayisi; ++r) {
        const auto& ad = OptikSabitSutunlari(r);
        OptikAlan& a = h.alanlar[r];
        a.aktif = rs->value(QLatin1String(ad[0])).toInt() != 0;
        a.ilk = pozitif(rs->value(QLatin1String(ad[1])));
        a.son = pozitif(rs->value(QLatin1String(ad[2])));
    }
    return h;
}

const std::array<const char*, 3>& OptikSabitSutunlari(int satir)
{
    return alanSutunlari[satir - 1];
}

int CevapSutunu(int dersKodu)
{
    return dersKodu == 10 ? 48 : 6 + dersKodu;
}
