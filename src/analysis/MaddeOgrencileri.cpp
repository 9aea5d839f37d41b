#include "analysis/MaddeOgrencileri.h"

#include "analysis/MaddeAnahtari.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "scoring/Isaretleme.h"

#include <QSet>

SinifSuzgeci::SinifSuzgeci(const QStringList& siniflar)
{
    for (const QString& s : siniflar)
        m_siniflar.insert(TurkceBuyukHarf(s));
}

bool SinifSuzgeci::icinde(const QString& sinif) const
{
    return m_siniflar.contains(TurkceBuyukHarf(sinif));
}

MaddeOgrencileri MaddeOgrencileriniOku(db::Database& sinavDb, qint32 sinavNo, int dersKodu,
                                        const QStringList& siniflar)
{
    const QString alan = SiraSayisiAlani(dersKodu);
    const QString sira = alan.isEmpty() ? QStringLiteral("0") : QStringLiteral("c.") + alan;
    auto rs = sinavDb.openRecordset(
        QStringLiteral("select c.rowid as crow, c.cev_sinavno, c.cev_ogrno, c.cev_ogrsnf, %1 as sira, o.rowid as orow, "
                       "o.ogr_kitap, o.ogr_cevap from cevrim c inner join ogrencicevaplari o "
                       "on o.ogr_numara = c.cev_ogrno")
            .arg(sira),
        {}, db::RsType::ForwardOnly);
    const SinifSuzgeci suzgec(siniflar);
    MaddeOgrencileri sonuc;
    QSet<qint64> sayilanSatirlar, ayirtEtmeSatirlari;
    for (; !rs->eof(); rs->moveNext()) {
        if (!suzgec.icinde(N_TVAR(rs->value(3))))
            continue;
        MaddeOgrencisi o;
        o.no = rs->value(2).toInt();
        o.kitap = KitapcikNumarasi(N_TVAR(rs->value(6)));
        o.cevap = rs->value(7).toString();
        o.siraSayisi = rs->value(4).toDouble();
        const qint64 cevapSatiri = rs->value(5).toLongLong();
        if (!sayilanSatirlar.contains(cevapSatiri)) {
            sayilanSatirlar.insert(cevapSatiri);
            sonuc.sayilan.push_back(o);
        }
        // A sheet takes the first answer row of its number, as a lookup by number would.
        const qint64 sayfa = rs->value(0).toLongLong();
        if (rs->value(1).toInt() == sinavNo && !ayirtEtmeSatirlari.contains(sayfa)) {
            ayirtEtmeSatirlari.insert(sayfa);
            sonuc.ayirtEtme.push_back(o);
        }
    }
    return sonuc;
}

std::vector<MaddeOgrencisi> NumaralarinCevaplariniOku(db::Database& sinavDb, const QList<qint32>& numaralar)
{
    const QSet<qint32> secili(numaralar.cbegin(), numaralar.cend());
    auto rs = sinavDb.openRecordset(QStringLiteral("select ogr_numara, ogr_kitap, ogr_cevap from ogrencicevaplari"),
                                    {}, db::RsType::ForwardOnly);
    std::vector<MaddeOgrencisi> sonuc;
    for (; !rs->eof(); rs->moveNext()) {
        if (rs->value(0).isNull() || !secili.contains(rs->value(0).toInt()))
            continue;
        MaddeOgrencisi o;
        o.no = rs->value(0).toInt();
        o.kitap = KitapcikNumarasi(N_TVAR(rs->value(1)));
        o.cevap = rs->value(2).toString();
        sonuc.push_back(o);
    }
    return sonuc;
}
