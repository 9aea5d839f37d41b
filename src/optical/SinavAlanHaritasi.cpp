#include "optical/SinavAlanHaritasi.h"

#include "platform/db/Database.h"
#include "scoring/AlanHaritasi.h"

namespace {

constexpr int TEMIZLE = 0;   // written False, 0, 0
constexpr int DOKUNMA = -1;  // left as it was

struct Tanim {
    int altiDersSatiri;   // editor grid row feeding the triple, six-course family
    int dokuzDersSatiri;  // the same, nine-course family
};

// Indexed by SinavAlani, whose order is that of the field-map rows. Course codes 4 and 7 have two
// triples each; in the nine-course family both triples of a pair take the same grid row.
const Tanim kTanimlar[SinavAlaniSayisi] = {
    {7, 7},             // ogrno
    {1, 1},             // ograd
    {2, 2},             // ogrsinif
    {5, 5},             // kitapcinsi
    {TEMIZLE, TEMIZLE}, // tercih
    {TEMIZLE, TEMIZLE}, // sinavno
    {6, 6},             // okul
    {3, 3},             // Sube
    {4, 4},             // cinsiyet
    {8, 8},             // Kimlik
    {9, 9},             // Telefon
    {10, 10},           // turkce
    {11, 11},           // matematik
    {12, 13},           // fen
    {13, 16},           // sosyal
    {14, 18},           // dil
    {TEMIZLE, 12},      // Geometri
    {TEMIZLE, 13},      // Fizik
    {TEMIZLE, 14},      // Kimya
    {TEMIZLE, 15},      // Biyo
    {TEMIZLE, 16},      // Tarih
    {TEMIZLE, 17},      // Cografya
    {15, DOKUNMA},      // DinKulturu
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
        {
            const auto& ad = OptikSabitSutunlari(i + 1);
            s[i] = {QString::fromLatin1(ad[0]), QString::fromLatin1(ad[1]), QString::fromLatin1(ad[2])};
        }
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

void SinavAlanHaritasiYaz(db::Database& sinav, qint32 sinavNo, const QVector<SinavAlanDegeri>& editorSatirlari,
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
        const SinavAlanDegeri konum = satir == TEMIZLE || satir > editorSatirlari.size()
                                     ? SinavAlanDegeri{false, qint16(0), qint16(0)}
                                     : editorSatirlari[satir - 1];
        const AlanSutunlari& s = SinavAlanSutunlari(SinavAlani(i));
        rs->setValue(s.bayrak, konum.okunur);
        rs->setValue(s.bas, kolon(konum.bas));
        rs->setValue(s.bit, kolon(konum.bit));
    }
    rs->update();
}
