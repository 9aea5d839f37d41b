#include "analysis/MaddeOgrencileri.h"

#include "core/SinavaGirenler.h"

#include "analysis/MaddeAnahtari.h"
#include "core/GrupAdlari.h"
#include "core/SinifSecenekleri.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "scoring/Isaretleme.h"
#include "scoring/OgrenciBakis.h"

#include <QSet>

#include <algorithm>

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
    // The ticked names are those SiniflariOku lists: a class within its branch.
    const SinifSecenekleri liste = SinavSiniflari(sinavDb);
    const SinifSecenekleri::Secim sinifta = liste.secim(siniflar);
    MaddeOgrencileri sonuc;
    {
        // Room for every sheet at once: growing the lists row by row costs more than the scan.
        auto say = sinavDb.openRecordset(QStringLiteral("select count(*) from %1").arg(SinavaGirenler()), {});
        const size_t n = say->eof() ? 0 : size_t(say->value(0).toLongLong());
        sonuc.sayilan.reserve(n);
        sonuc.ayirtEtme.reserve(n);
    }
    GorulenSatirlar sayilanSatirlar, ayirtEtmeSatirlari;
    while (rs.next()) {
        if (!sinifta(rs.text(9), rs.text(3)))
            continue;
        MaddeOgrencisi o;
        o.no = rs.value(2).toInt();
        o.kitap = KitapcikNumarasi(DersKitapcigi(rs.text(8), rs.text(6)));
        o.cevap = CevapDizisi(rs.value(7));
        o.siraSayisi = rs.value(4).toDouble();
        if (sayilanSatirlar.ilk(rs.value(5).toLongLong()))
            sonuc.sayilan.push_back(o);
        // A sheet takes the first answer row of its number, as a lookup by number would.
        if (rs.value(1).toInt() == sinavNo && ayirtEtmeSatirlari.ilk(rs.value(0).toLongLong()))
            sonuc.ayirtEtme.push_back(o);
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
