#include "core/GrupAdlari.h"

#include "core/SinifSecenekleri.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Extensions.h"

#include <QHash>

#include <algorithm>

QString GrupAnahtari(const QString& ad)
{
    return db::turkishUpper(ad.trimmed());
}

bool AyniGrup(const QString& a, const QString& b)
{
    return GrupAnahtari(a) == GrupAnahtari(b);
}

QString GrupAdi(const QString& kayitli)
{
    // Null is the empty name, which a query binds as a text.
    const QString ad = kayitli.trimmed();
    return ad.isNull() ? QStringLiteral("") : ad;
}

QString GrupSutunu(const QString& sutun)
{
    // trimblanks takes the blanks QString::trimmed takes (the space, the tab and the other control
    // blanks, the no-break space and the other Unicode spaces) and reads Null as empty.
    return QStringLiteral("trimblanks(%1) collate TRNOCASE").arg(sutun);
}

QString SinifAnahtari(const QString& sube, const QString& sinif)
{
    // A unit separator never stands in a name.
    return GrupAnahtari(sube) + QChar(0x1F) + GrupAnahtari(sinif);
}

bool AyniSinif(const QString& sube1, const QString& sinif1, const QString& sube2, const QString& sinif2)
{
    return AyniGrup(sube1, sube2) && AyniGrup(sinif1, sinif2);
}

QString SinifSutunlari(const QString& subeSutunu, const QString& sinifSutunu)
{
    return GrupSutunu(subeSutunu) + QStringLiteral(", ") + GrupSutunu(sinifSutunu);
}

QString SinifGrubuKosulu(const QString& subeSutunu, const QString& sinifSutunu)
{
    return QStringLiteral("%1 = ? and %2 = ?").arg(GrupSutunu(subeSutunu), GrupSutunu(sinifSutunu));
}

QString SubelerArasiSinifSutunu(const QString& sinifSutunu)
{
    return GrupSutunu(sinifSutunu);
}

bool BirdenCokSube(const QStringList& subeler)
{
    return GrupAdlari(subeler).size() > 1;
}

bool BirdenCokSube(db::Database& vt, const QString& subeSutunu, const QString& kaynak, const QVariantList& degerler)
{
    return GrupAdlariniOku(vt, subeSutunu, kaynak, degerler).size() > 1;
}

QString SubeliSinifAdi(const QString& sube, const QString& sinif, bool subeli)
{
    // The students without a branch of an exam whose others have branches keep their class alone.
    return subeli && !GrupAdi(sube).isEmpty() ? GrupAdi(sube) + QStringLiteral(" / ") + GrupAdi(sinif) : GrupAdi(sinif);
}

QString GosterilenGrupAdi(const QString& a, const QString& b)
{
    const QString ka = GrupAdi(a), kb = GrupAdi(b);
    const bool aBuyuk = ka == GrupAnahtari(ka), bBuyuk = kb == GrupAnahtari(kb);
    return (aBuyuk != bBuyuk ? aBuyuk : ka <= kb) ? ka : kb;
}

QStringList GrupAdlari(const QStringList& kayitlilar)
{
    QHash<QString, QString> gosterilen;
    for (const QString& kayitli : kayitlilar) {
        const QString ad = GrupAdi(kayitli);
        const QString anahtar = GrupAnahtari(ad);
        auto it = gosterilen.find(anahtar);
        if (it == gosterilen.end())
            gosterilen.insert(anahtar, ad);
        else
            *it = GosterilenGrupAdi(*it, ad);
    }
    QStringList adlar = gosterilen.values();
    std::sort(adlar.begin(), adlar.end(), [](const QString& a, const QString& b) {
        return db::compareTurkish(a, b) < 0;
    });
    return adlar;
}

QStringList GrupAdlariniOku(db::Database& vt, const QString& sutun, const QString& kaynak, const QVariantList& degerler)
{
    // The few distinct names kept apart as the rows pass, then in the order a grouping gives them
    // (a grouping would sort every row first).
    auto rs = vt.openRecordset(QStringLiteral("select grup from (select distinct %1 collate binary as grup from %2) "
                                              "order by grup collate binary")
                                   .arg(sutun, kaynak),
                               degerler, db::RsType::Snapshot);
    QStringList kayitlilar;
    for (; !rs->eof(); rs->moveNext())
        kayitlilar << N_TVAR(rs->value(0));
    return GrupAdlari(kayitlilar);
}

GrupAdlandirma::GrupAdlandirma(db::Database& vt, const QString& sutun, const QString& kaynak,
                               const QVariantList& degerler)
    : GrupAdlandirma(GrupAdlariniOku(vt, sutun, kaynak, degerler))
{
}

GrupAdlandirma::GrupAdlandirma(const QStringList& kayitlilar)
{
    for (const QString& ad : GrupAdlari(kayitlilar))
        m_adlar.insert(GrupAnahtari(ad), ad);
}

QString GrupAdlandirma::operator()(const QString& kayitli) const
{
    auto it = m_bilinen.constFind(kayitli);
    if (it == m_bilinen.cend())
        it = m_bilinen.insert(kayitli, m_adlar.value(GrupAnahtari(kayitli), GrupAdi(kayitli)));
    return *it;
}

GrupSecimi::GrupSecimi(const QStringList& adlar)
{
    for (const QString& ad : adlar)
        m_anahtarlar.insert(GrupAnahtari(ad));
}

bool GrupSecimi::operator()(const QString& ad) const
{
    auto it = m_bilinen.constFind(ad);
    if (it == m_bilinen.cend())
        it = m_bilinen.insert(ad, m_anahtarlar.contains(GrupAnahtari(ad)));
    return it.value();
}

QStringList SinifAdlariniOku(db::Database& vt, const QString& subeSutunu, const QString& sinifSutunu,
                             const QString& kaynak, const QVariantList& degerler)
{
    return SinifSecenekleri(vt, kaynak, degerler, subeSutunu, sinifSutunu).adlar();
}
