#include "optical/SinavAlanHaritasi.h"

#include "platform/db/Database.h"

namespace {

constexpr int TEMIZLE = 0;   // written False, 0, 0
constexpr int DOKUNMA = -1;  // left as it was

struct Tanim {
    const char* bayrak;
    const char* bas;
    const char* bit;
    int altiDersSatiri;   // editor grid row feeding the triple, six-course family
    int dokuzDersSatiri;  // the same, nine-course family
};

// Indexed by SinavAlani. Course codes 4 and 7 have two triples each; in the nine-course family
// both triples of a pair take the same grid row.
const Tanim kTanimlar[SinavAlaniSayisi] = {
    {"ogrno", "ogrbas", "ogrbit", 7, 7},
    {"ograd", "ogradbas", "ogradbit", 1, 1},
    {"ogrsinif", "ogrsinifbas", "ogrsinifbit", 2, 2},
    {"kitapcinsi", "kitapbas", "kitapbit", 5, 5},
    {"tercih", "tercihbas", "tercihbit", TEMIZLE, TEMIZLE},
    {"sinavno", "sinavnobas", "sinavnobit", TEMIZLE, TEMIZLE},
    {"okul", "okulbas", "okulbit", 6, 6},
    {"Sube", "Subebas", "Subebit", 3, 3},
    {"cinsiyet", "cbas", "cbit", 4, 4},
    {"Kimlik", "KimlikBas", "KimlikBit", 8, 8},
    {"Telefon", "TelBas", "TelBit", 9, 9},
    {"turkce", "turbas", "turbit", 10, 10},
    {"matematik", "matbas", "matbit", 11, 11},
    {"fen", "fenbas", "fenbit", 12, 13},
    {"sosyal", "sosbas", "sosbit", 13, 16},
    {"dil", "dilbas", "dilbit", 14, 18},
    {"Geometri", "Geometribas", "Geometribit", TEMIZLE, 12},
    {"Fizik", "Fizikbas", "Fizikbit", TEMIZLE, 13},
    {"Kimya", "Kimyabas", "Kimyabit", TEMIZLE, 14},
    {"Biyo", "Biyobas", "Biyobit", TEMIZLE, 15},
    {"Tarih", "Tarihbas", "Tarihbit", TEMIZLE, 16},
    {"Cografya", "Cografyabas", "Cografyabit", TEMIZLE, 17},
    {"DinKulturu", "DinKulturuBas", "DinKulturuBit", 15, DOKUNMA},
};

QString haritaSorgusu()
{
    return QStringLiteral("Select * From OptikSabit where op_sinavno=?");
}

// An empty grid cell stands for column 0.
QVariant kolon(const QVariant& deger)
{
    if (deger.isNull() || !deger.isValid() || deger.toString().trimmed().isEmpty())
        return qint16(0);
    return deger;
}

} // namespace

const AlanSutunlari& SinavAlanSutunlari(SinavAlani alan)
{
    static const auto sutunlar = [] {
        std::array<AlanSutunlari, SinavAlaniSayisi> s;
        for (int i = 0; i < SinavAlaniSayisi; ++i)
            s[i] = {QString::fromLatin1(kTanimlar[i].bayrak), QString::fromLatin1(kTanimlar[i].bas),
                    QString::fromLatin1(kTanimlar[i].bit)};
        return s;
    }();
    return sutunlar[alan];
}

std::optional<SinavAlanlari> SinavAlanHaritasiOku(db::Database& sinav, qint32 sinavNo)
{
    auto rs = sinav.openRecordset(haritaSorgusu(), {sinavNo}, db::RsType::Snapshot);
    if (rs->eof())
        return std::nullopt;
    SinavAlanlari alanlar;
    for (int i = 0; i < SinavAlaniSayisi; ++i) {
        const AlanSutunlari& s = SinavAlanSutunlari(SinavAlani(i));
        const QVariant bayrak = rs->value(s.bayrak);
        alanlar[i] = {!bayrak.isNull() && bayrak.toInt() == -1, rs->value(s.bas), rs->value(s.bit)};
    }
    return alanlar;
}

void SinavAlanHaritasiYaz(db::Database& sinav, qint32 sinavNo, const QVector<AlanKonumu>& editorSatirlari,
                          quint8 besDers)
{
    auto rs = sinav.openRecordset(haritaSorgusu(), {sinavNo}, db::RsType::Dynaset);
    if (rs->recordCount() < 1) {
        rs->addNew();
        rs->setValue(QStringLiteral("op_sinavno"), sinavNo);
    } else {
        rs->edit();
    }
    for (int i = 0; i < SinavAlaniSayisi; ++i) {
        const int satir = besDers == 1 ? kTanimlar[i].altiDersSatiri : kTanimlar[i].dokuzDersSatiri;
        if (satir == DOKUNMA)
            continue;
        const AlanKonumu konum = satir == TEMIZLE || satir > editorSatirlari.size()
                                     ? AlanKonumu{false, qint16(0), qint16(0)}
                                     : editorSatirlari[satir - 1];
        const AlanSutunlari& s = SinavAlanSutunlari(SinavAlani(i));
        rs->setValue(s.bayrak, konum.okunur);
        rs->setValue(s.bas, kolon(konum.bas));
        rs->setValue(s.bit, kolon(konum.bit));
    }
    rs->update();
}
