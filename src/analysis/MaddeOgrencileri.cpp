#include "analysis/MaddeOgrencileri.h"

#include "core/SinavaGirenler.h"

#include "analysis/GecenSiniflar.h"
#include "analysis/MaddeAnahtari.h"
#include "core/GrupAdlari.h"
#include "core/SinifSecenekleri.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "scoring/Isaretleme.h"
#include "scoring/OgrenciBakis.h"

#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>

namespace {

// The select item of the course's own booklet column (an empty text for a course without one),
// read with `ogr_kitap` through DersKitapcigi as every marking path reads a booklet.
QString dersKitapcigiSutunu(int dersKodu, const QString& tablo)
{
    const QString sutun = KitapcikTuruSutunu(qint16(dersKodu));
    return sutun.isEmpty() ? QStringLiteral("''") : tablo + sutun;
}

} // namespace

namespace {

// Row ids already taken: a bit per id while the ids stay small, as they do in a table that only
// grows, else a set.
class GorulenSatirlar {
public:
    // True the first time an id is given.
    bool ilk(qint64 id)
    {
        if (id >= 0 && id < (qint64(1) << 26)) {
            if (size_t(id) >= m_bitler.size())
                m_bitler.resize(std::max(size_t(id) + 1, m_bitler.size() * 2));
            if (m_bitler[size_t(id)])
                return false;
            m_bitler[size_t(id)] = true;
            return true;
        }
        if (m_diger.contains(id))
            return false;
        m_diger.insert(id);
        return true;
    }

private:
    std::vector<bool> m_bitler;
    QSet<qint64> m_diger;
};

// Whether a column holds a whole number that an int holds, read without a QVariant.
bool tamSayi(sqlite3_stmt* st, int sutun)
{
    if (sqlite3_column_type(st, sutun) != SQLITE_INTEGER)
        return false;
    const qint64 n = sqlite3_column_int64(st, sutun);
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

// What two text columns of a row decide, worked out once per distinct pair of stored values.
template <typename T> class SaklananKarar {
public:
    template <typename Karar> T operator()(sqlite3_stmt* st, int ilk, int ikinci, Karar&& karar)
    {
        CiftAnahtari(st, ilk, ikinci, m_anahtar);
        auto it = m_bilinen.find(m_anahtar);
        if (it == m_bilinen.end())
            it = m_bilinen.emplace(m_anahtar, karar()).first;
        return it->second;
    }

private:
    std::string m_anahtar;
    std::unordered_map<std::string, T> m_bilinen;
};

} // namespace

MaddeOgrencileri MaddeOgrencileriniOku(db::Database& sinavDb, qint32 sinavNo, int dersKodu,
                                        const QStringList& siniflar)
{
    const QString alan = SiraSayisiAlani(dersKodu);
    const QString sira = alan.isEmpty() ? QStringLiteral("0") : QStringLiteral("c.") + alan;
    db::Statement rs(sinavDb, QStringLiteral("select c.rowid as crow, c.cev_sinavno, c.cev_ogrno, c.cev_ogrsnf, %1 as sira, "
                                             "o.rowid as orow, o.ogr_kitap, o.ogr_cevap, %2, c.cev_sube from cevrim c inner join "
                                             "ogrencicevaplari o on o.ogr_numara = c.cev_ogrno where %3")
                                  .arg(sira, dersKitapcigiSutunu(dersKodu, QStringLiteral("o.")), GirenCevapKosulu(QStringLiteral("o"))));
    rs.query();
    sqlite3_stmt* const st = rs.handle();
    MaddeOgrencileri sonuc;
    // Every row is read in one pass, each under its stored class: the ticked names are those
    // SiniflariOku lists (a class within its branch), and the list is made from the classes the
    // pass saw, as it would read them from the same students.
    struct Aday {
        MaddeOgrencisi o;
        size_t ciftYeri;  // of its stored branch and class among those passed
        qint64 cevrimSatiri, cevapSatiri;
        bool buSinav;
    };
    std::vector<Aday> adaylar;
    GecenSiniflar gecen;
    // An exam's thousands of rows share a few booklet letters: each stored pair of the course's
    // and the general letter is read once.
    SaklananKarar<int> kitapcik;
    while (rs.next()) {
        Aday a;
        a.ciftYeri = gecen.yer(st, 9, 3);
        MaddeOgrencisi& o = a.o;
        o.no = tamSayi(st, 2) ? int(sqlite3_column_int64(st, 2)) : rs.value(2).toInt();
        o.kitap = kitapcik(st, 8, 6, [&] { return KitapcikNumarasi(DersKitapcigi(rs.text(8), rs.text(6))); });
        o.cevap = sqlite3_column_type(st, 7) == SQLITE_TEXT
                      ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 7)),
                                          sqlite3_column_bytes(st, 7))
                      : CevapDizisi(rs.value(7));
        const int siraTuru = sqlite3_column_type(st, 4);
        o.siraSayisi = siraTuru == SQLITE_INTEGER || siraTuru == SQLITE_FLOAT ? sqlite3_column_double(st, 4)
                                                                             : rs.value(4).toDouble();
        a.cevrimSatiri = sqlite3_column_int64(st, 0);
        a.cevapSatiri = sqlite3_column_int64(st, 5);
        a.buSinav = tamSayi(st, 1) ? sqlite3_column_int64(st, 1) == sinavNo : rs.value(1).toInt() == sinavNo;
        adaylar.push_back(std::move(a));
    }

    const SinifSecenekleri liste = gecen.secenekler();
    const SinifSecenekleri::Secim sinifta = liste.secim(siniflar);
    std::vector<char> secili(gecen.sayi());
    for (size_t i = 0; i < secili.size(); ++i)
        secili[i] = sinifta(gecen.cift(i).first, gecen.cift(i).second);
    sonuc.sayilan.reserve(adaylar.size());
    sonuc.ayirtEtme.reserve(adaylar.size());
    GorulenSatirlar sayilanSatirlar, ayirtEtmeSatirlari;
    for (Aday& a : adaylar) {
        if (!secili[a.ciftYeri])
            continue;
        if (sayilanSatirlar.ilk(a.cevapSatiri))
            sonuc.sayilan.push_back(a.o);
        // A sheet takes the first answer row of its number, as a lookup by number would.
        if (a.buSinav && ayirtEtmeSatirlari.ilk(a.cevrimSatiri))
            sonuc.ayirtEtme.push_back(std::move(a.o));
    }
    return sonuc;
}

std::vector<MaddeOgrencisi> NumaralarinCevaplariniOku(db::Database& sinavDb, const QList<qint32>& numaralar, int dersKodu)
{
    const QSet<qint32> secili(numaralar.cbegin(), numaralar.cend());
    db::Statement rs(sinavDb, QStringLiteral("select ogr_numara, ogr_kitap, ogr_cevap, %1 from ogrencicevaplari")
                                  .arg(dersKitapcigiSutunu(dersKodu, QString())));
    rs.query();
    std::vector<MaddeOgrencisi> sonuc;
    while (rs.next()) {
        if (rs.value(0).isNull() || !secili.contains(rs.value(0).toInt()))
            continue;
        MaddeOgrencisi o;
        o.no = rs.value(0).toInt();
        o.kitap = KitapcikNumarasi(DersKitapcigi(rs.text(3), rs.text(1)));
        o.cevap = rs.value(2).toString();
        sonuc.push_back(o);
    }
    return sonuc;
}
