#include "core/SinifSecenekleri.h"

#include "core/SinavaGirenler.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Extensions.h"

#include <algorithm>

namespace {

using Ciftler = QList<std::pair<QString, QString>>;

Ciftler ciftleriOku(db::Database& vt, const QString& kaynak, const QVariantList& degerler, const QString& subeSutunu,
                    const QString& sinifSutunu)
{
    // The few distinct pairs are kept apart as the rows pass (a grouping would sort every row of
    // the exam first), then given in the order a grouping gives them.
    auto rs = vt.openRecordset(QStringLiteral("select sube, sinif from (select distinct %1 collate binary as sube, "
                                              "%2 collate binary as sinif from %3) "
                                              "order by sube collate binary, sinif collate binary")
                                   .arg(subeSutunu, sinifSutunu, kaynak),
                               degerler, db::RsType::Snapshot);
    Ciftler ciftler;
    for (; !rs->eof(); rs->moveNext())
        ciftler.append({N_TVAR(rs->value(0)), N_TVAR(rs->value(1))});
    return ciftler;
}

QStringList ilkler(const Ciftler& ciftler)
{
    QStringList l;
    for (const auto& c : ciftler)
        l << c.first;
    return l;
}

QStringList ikinciler(const Ciftler& ciftler)
{
    QStringList l;
    for (const auto& c : ciftler)
        l << c.second;
    return l;
}

} // namespace

SinifSecenekleri::SinifSecenekleri(db::Database& vt, const QString& kaynak, const QVariantList& degerler,
                                   const QString& subeSutunu, const QString& sinifSutunu)
    : SinifSecenekleri(ciftleriOku(vt, kaynak, degerler, subeSutunu, sinifSutunu))
{
}

SinifSecenekleri SinifSecenekleri::farkliCiftlerden(std::vector<std::pair<KayitliMetin, KayitliMetin>> ciftler)
{
    // As the reading orders its distinct pairs: Null first, texts by their bytes.
    std::sort(ciftler.begin(), ciftler.end());
    Ciftler okunan;
    for (const auto& [sube, sinif] : ciftler) {
        const auto metin = [](const KayitliMetin& m) { return N_TVAR(m ? QVariant(QString::fromUtf8(*m)) : QVariant()); };
        okunan.append({metin(sube), metin(sinif)});
    }
    return SinifSecenekleri(okunan);
}

SinifSecenekleri::SinifSecenekleri(const QList<std::pair<QString, QString>>& kayitlilar)
    : m_subeAdi(ilkler(kayitlilar)), m_sinifAdi(ikinciler(kayitlilar)), m_subeli(BirdenCokSube(ilkler(kayitlilar)))
{
    const QStringList subeler = GrupAdlari(ilkler(kayitlilar));
    m_subeVar = std::any_of(subeler.cbegin(), subeler.cend(), [](const QString& s) { return !s.isEmpty(); });
    std::vector<Grup> gruplar;
    for (const auto& [sube, sinif] : kayitlilar) {
        const QString ad = this->ad(sube, sinif);
        const QString anahtar = GrupAnahtari(ad);
        if (!m_gruplar.contains(anahtar)) {
            const Grup g{m_subeAdi(sube), m_sinifAdi(sinif)};
            m_gruplar.insert(anahtar, g);
            gruplar.push_back(g);
        }
    }
    // By branch, then class, as the lists sort them.
    std::sort(gruplar.begin(), gruplar.end(), [](const Grup& a, const Grup& b) {
        if (const int c = db::compareTurkish(a.sube, b.sube))
            return c < 0;
        return db::compareTurkish(a.sinif, b.sinif) < 0;
    });
    for (const Grup& g : gruplar) {
        const QString ad = SubeliSinifAdi(g.sube, g.sinif, m_subeli);
        m_adlar << ad;
        if (!g.sinif.isEmpty())
            m_sinifliAdlar << ad;
    }
}

QStringList SinifSecenekleri::adlar(bool sinifsizlar) const
{
    return sinifsizlar ? m_adlar : m_sinifliAdlar;
}

QString SinifSecenekleri::ad(const QString& sube, const QString& sinif) const
{
    return SubeliSinifAdi(m_subeAdi(sube), m_sinifAdi(sinif), m_subeli);
}

bool SinifSecenekleri::listede(const QString& ad) const
{
    return grup(ad) != nullptr;
}

const SinifSecenekleri::Grup* SinifSecenekleri::grup(const QString& ad) const
{
    const auto it = m_gruplar.constFind(GrupAnahtari(ad));
    return it == m_gruplar.cend() ? nullptr : &*it;
}

QString SinifSecenekleri::grupKosulu(const SinifSecenekleri& liste, const Grup* g, const QString& ad, const QString& islec,
                                     const QString& subeSutunu, const QString& sinifSutunu, QVariantList& degerler) const
{
    // A name no list has is a class typed into the box: that class in every branch, bound as
    // typed, as the search by class takes it.
    // A picked group is a class within its branch where its list names branches or its one
    // branch has a name, and it keeps its branch where these rows have a branch: an exam without
    // branches takes the class alone, one whose students all stand in another branch none of it.
    if (!g || !(liste.m_subeli || !g->sube.isEmpty()) || !m_subeVar) {
        degerler << (g ? g->sinif : GrupAdi(ad));
        return QStringLiteral("%1 %2 ?").arg(SubelerArasiSinifSutunu(sinifSutunu), islec);
    }
    degerler << g->sube << g->sinif;
    // Row values compare as the list sorts: by branch, then by class, each as groups compare.
    return QStringLiteral("(%1, %2) %3 (?, ?)").arg(GrupSutunu(subeSutunu), GrupSutunu(sinifSutunu), islec);
}

SinifKosulu SinifSecenekleri::kosul(const QStringList& adlar, const QString& subeSutunu, const QString& sinifSutunu) const
{
    return kosul(*this, adlar, subeSutunu, sinifSutunu);
}

SinifKosulu SinifSecenekleri::aralik(const QString& bas, const QString& bit, const QString& subeSutunu,
                                     const QString& sinifSutunu) const
{
    return aralik(*this, bas, bit, subeSutunu, sinifSutunu);
}

SinifKosulu SinifSecenekleri::kosul(const SinifSecenekleri& liste, const QStringList& adlar, const QString& subeSutunu,
                                    const QString& sinifSutunu) const
{
    SinifKosulu k;
    QStringList parcalar;
    for (const QString& ad : adlar)
        parcalar << grupKosulu(liste, liste.grup(ad), ad, QStringLiteral("="), subeSutunu, sinifSutunu, k.degerler);
    k.metin = parcalar.isEmpty() ? QStringLiteral("0") : QStringLiteral("(") + parcalar.join(QStringLiteral(" or ")) + QLatin1Char(')');
    return k;
}

SinifKosulu SinifSecenekleri::aralik(const SinifSecenekleri& liste, const QString& bas, const QString& bit,
                                     const QString& subeSutunu, const QString& sinifSutunu) const
{
    SinifKosulu k;
    QStringList parcalar;
    for (const auto& [ad, islec] : {std::pair(bas, QStringLiteral(">=")), std::pair(bit, QStringLiteral("<="))})
        if (!GrupAdi(ad).isEmpty())
            parcalar << grupKosulu(liste, liste.grup(ad), ad, islec, subeSutunu, sinifSutunu, k.degerler);
    k.metin = parcalar.isEmpty() ? QStringLiteral("1") : parcalar.join(QStringLiteral(" and "));
    return k;
}

SinifSecenekleri::Secim SinifSecenekleri::secim(const QStringList& adlar) const
{
    Secim s;
    s.m_secenekler = this;
    for (const QString& ad : adlar)
        s.m_gruplar.insert(GrupAnahtari(ad));
    return s;
}

bool SinifSecenekleri::Secim::operator()(const QString& sube, const QString& sinif) const
{
    const std::pair<QString, QString> cift{sube, sinif};
    auto it = m_bilinen.constFind(cift);
    if (it == m_bilinen.cend())
        it = m_bilinen.insert(cift, m_gruplar.contains(GrupAnahtari(m_secenekler->ad(sube, sinif))));
    return it.value();
}

SinifSecenekleri::DigerSecim SinifSecenekleri::digerSecim(const QStringList& adlar) const
{
    // The readings of grupKosulu: a name no list has, or a group its list knew no branch of, is
    // its class in every branch; a picked group keeps its branch where the rows have one.
    DigerSecim s;
    for (const QString& ad : adlar) {
        const Grup* g = grup(ad);
        const QString sinif = g ? g->sinif : GrupAdi(ad);
        s.m_subeYoksa.append({false, QString(), sinif});
        if (!g || !(m_subeli || !g->sube.isEmpty()))
            s.m_subeVarsa.append({false, QString(), sinif});
        else
            s.m_subeVarsa.append({true, g->sube, g->sinif});
    }
    return s;
}

SinifSecenekleri::DigerSecim::Karar SinifSecenekleri::DigerSecim::operator()(const QString& sube,
                                                                              const QString& sinif) const
{
    // As the query's GrupSutunu compares: trimmed, Null as empty, by TRNOCASE.
    const QString kayitliSube = GrupAdi(sube), kayitliSinif = GrupAdi(sinif);
    const auto tutar = [&](const QList<Aranan>& arananlar) {
        return std::any_of(arananlar.cbegin(), arananlar.cend(), [&](const Aranan& a) {
            return db::compareTurkish(kayitliSinif, a.sinif) == 0
                && (!a.subeIle || db::compareTurkish(kayitliSube, a.sube) == 0);
        });
    };
    return {tutar(m_subeVarsa), tutar(m_subeYoksa)};
}

QStringList SinifSecenekleri::DigerSecim::siniflar() const
{
    QStringList l;
    for (const QList<Aranan>* arananlar : {&m_subeVarsa, &m_subeYoksa})
        for (const Aranan& a : *arananlar)
            if (!l.contains(a.sinif))
                l << a.sinif;
    return l;
}

SinifSecenekleri SinavSiniflari(db::Database& vt)
{
    return SinifSecenekleri(vt, SinavaGirenler());
}

SinifSecenekleri SinavSiniflari(db::Database& vt, qint32 sinavNo)
{
    return SinifSecenekleri(vt, SinavaGirenler() + QStringLiteral(" where cev_sinavno = ?"), {sinavNo});
}
