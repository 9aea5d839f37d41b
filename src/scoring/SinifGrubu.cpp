#include "scoring/SinifGrubu.h"

#include "core/GrupAdlari.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <QHash>
#include <QMap>

#include <sqlite3.h>

#include <limits>
#include <set>
#include <tuple>

namespace {

// A branch as it is named, with its schools by key.
struct Sube {
    QString ad;
    QMap<QString, QString> okullar;
};

// The places of the students who spell a group one way: their rowids, or after every rowid the
// places of the rows a store names (in the order given).
using Yerler = std::set<qint64>;
using Yazimlar = QMap<QString, Yerler>;  // by spelling

// A branch with every spelling of its name and of its schools, each with the students spelling it.
struct SayilanSube {
    Yazimlar adlar;
    QMap<QString, Yazimlar> okullar;  // by school key

    bool bos() const { return adlar.isEmpty(); }
    // The branch is named as the student placed first spells it, a school as the one placed last.
    Sube sube() const
    {
        Sube s;
        qint64 ilk = std::numeric_limits<qint64>::max();
        for (auto it = adlar.cbegin(); it != adlar.cend(); ++it)
            if (*it->begin() <= ilk) {
                ilk = *it->begin();
                s.ad = it.key();
            }
        for (auto o = okullar.cbegin(); o != okullar.cend(); ++o) {
            qint64 son = std::numeric_limits<qint64>::min();
            for (auto it = o->cbegin(); it != o->cend(); ++it)
                if (*it->rbegin() >= son) {
                    son = *it->rbegin();
                    s.okullar[o.key()] = it.key();
                }
        }
        return s;
    }
};
using SayilanSubeler = QMap<QString, SayilanSube>;

void yerEkle(Yazimlar& y, const QString& yazim, qint64 yer)
{
    y[yazim].insert(yer);
}

void yerCikar(Yazimlar& y, const QString& yazim, qint64 yer)
{
    const auto it = y.find(yazim);
    if (it == y.end())
        return;
    it->erase(yer);
    if (it->empty())
        y.erase(it);
}

// Of branches counted (a class's, or the exam's): the one school of a branch, empty when it has
// none or several; and every branch's name.
QString tekOkul(const SayilanSubeler& l, const QString& sube)
{
    const auto it = l.constFind(GrupAnahtari(sube));
    return it != l.cend() && it->okullar.size() == 1 ? it->sube().okullar.first() : QString();
}

QStringList adlar(const SayilanSubeler& l)
{
    QStringList a;
    for (const SayilanSube& s : l)
        a << s.sube().ad;
    return a;
}

} // namespace

// The groups the exam's students stand in, each student counted at his place: by class key, the
// branches holding it; and every branch with its schools. A student without a branch stands in
// none.
class SayilanGruplar {
public:
    void ekle(qint64 yer, const SinifGrubu& g) { degistir(yer, g, true); }
    void cikar(qint64 yer, const SinifGrubu& g) { degistir(yer, g, false); }
    // The branches holding a class, by branch key; and every branch of the exam.
    const SayilanSubeler& sinifinSubeleri(const QString& sinif) const
    {
        static const SayilanSubeler yok;
        const auto it = m_siniflar.constFind(GrupAnahtari(sinif));
        return it == m_siniflar.cend() ? yok : *it;
    }
    const SayilanSubeler& tumSubeler() const { return m_subeler; }

private:
    void degistir(qint64 yer, const SinifGrubu& g, bool ekle)
    {
        const QString sube = GrupAdi(g.sube);
        if (sube.isEmpty())
            return;
        const QString sinifAnahtari = GrupAnahtari(g.sinif);
        degistir(m_siniflar[sinifAnahtari], sube, GrupAdi(g.okul), yer, ekle);
        degistir(m_subeler, sube, GrupAdi(g.okul), yer, ekle);
        if (m_siniflar[sinifAnahtari].isEmpty())
            m_siniflar.remove(sinifAnahtari);
    }
    static void degistir(SayilanSubeler& l, const QString& sube, const QString& okul, qint64 yer, bool ekle)
    {
        const QString anahtar = GrupAnahtari(sube);
        SayilanSube& s = l[anahtar];
        if (ekle)
            yerEkle(s.adlar, sube, yer);
        else
            yerCikar(s.adlar, sube, yer);
        if (!okul.isEmpty()) {
            Yazimlar& o = s.okullar[GrupAnahtari(okul)];
            if (ekle)
                yerEkle(o, okul, yer);
            else
                yerCikar(o, okul, yer);
            if (o.isEmpty())
                s.okullar.remove(GrupAnahtari(okul));
        }
        if (s.bos())
            l.remove(anahtar);
    }

    QHash<QString, SayilanSubeler> m_siniflar;
    SayilanSubeler m_subeler;
};


SinifGrubuBellegi::SinifGrubuBellegi() = default;
SinifGrubuBellegi::~SinifGrubuBellegi() = default;

namespace {
// The count of rows changed through the connection and the version of the file as other
// connections leave it: both stand still while nothing wrote the database.
std::tuple<sqlite3*, qint64, qint64> degisiklikler(db::Database& vt)
{
    db::Statement surum(vt, QStringLiteral("pragma data_version"));
    surum.query();
    return {vt.handle(), sqlite3_total_changes64(vt.handle()), surum.next() ? surum.value(0).toLongLong() : -1};
}
} // namespace

void SinifGrubuBellegi::denetle(db::Database& vt, qint32 sinavNo)
{
    const auto simdi = degisiklikler(vt);
    if (m_gruplar && (!m_muhurlu || sinavNo != m_sinavNo || simdi != std::tuple{m_baglanti, m_degisiklik, m_surum}))
        m_gruplar.reset();
    m_muhurlu = false;
    // The store's own commit leaves the version as it is: the one read here, inside the store's
    // transaction, is the file's after it, unless another connection commits after it too.
    std::tie(m_gorulenBaglanti, std::ignore, m_gorulenSurum) = simdi;
}

void SinifGrubuBellegi::muhurle(db::Database& vt)
{
    const sqlite3* gorulen = std::exchange(m_gorulenBaglanti, nullptr);
    if (!m_gruplar || gorulen != vt.handle())
        return;
    m_baglanti = vt.handle();
    m_degisiklik = sqlite3_total_changes64(vt.handle());
    m_surum = m_gorulenSurum;
    m_muhurlu = true;
}

QString SinifGrubuAtamasi()
{
    return QStringLiteral("cev_ogrsnf = ?, cev_Sube = ?, cev_OKUL = ?");
}

int SinifGrubuBagla(db::Statement& st, int ilk, const SinifGrubu& g)
{
    st.bind(ilk, g.sinif);
    st.bind(ilk + 1, g.sube);
    st.bind(ilk + 2, g.okul);
    return ilk + 3;
}

SinifGrubuSonucu SinifGruplariniYaz(db::Database& vt, qint32 sinavNo, const QVector<SinifGrubuYazimi>& satirlar,
                                    bool secimIste, SinifGrubuBellegi* bellek)
{
    SinifGrubuSonucu sonuc = SinifGruplariniBul(vt, sinavNo, satirlar, secimIste, bellek);
    if (!sonuc.yazildi())
        return sonuc;
    db::Statement yaz(vt, QStringLiteral("update cevrim set %1 where rowid = ?").arg(SinifGrubuAtamasi()));
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        yaz.bind(SinifGrubuBagla(yaz, 1, sonuc.yazilanlar[i]), satirlar[i].satir);
        yaz.run();
    }
    return sonuc;
}

SinifGrubuSonucu SinifGruplariniBul(db::Database& vt, qint32 sinavNo, const QVector<SinifGrubuYazimi>& satirlar,
                                    bool secimIste, SinifGrubuBellegi* bellek)
{
    QHash<qint64, SinifGrubu> kayitlilar;  // the stored group of each row written
    for (const SinifGrubuYazimi& y : satirlar)
        kayitlilar.insert(y.satir, {});
    {
        db::Statement oku(vt, QStringLiteral("select cev_ogrsnf, cev_Sube, cev_OKUL from cevrim where rowid = ? and cev_sinavno = ?"));
        for (const SinifGrubuYazimi& y : satirlar) {
            if (y.yeni)
                continue;
            oku.query({y.satir, sinavNo});
            if (oku.next())
                kayitlilar[y.satir] = {N_TVAR(oku.value(0)), N_TVAR(oku.value(1)), N_TVAR(oku.value(2))};
        }
    }
    std::unique_ptr<SayilanGruplar> sayilan;
    if (bellek && bellek->m_gruplar && bellek->m_sinavNo == sinavNo) {
        // The others stand as the memory holds them: only the rows written were read.
        sayilan = std::move(bellek->m_gruplar);
        for (auto it = kayitlilar.cbegin(); it != kayitlilar.cend(); ++it)
            sayilan->cikar(it.key(), *it);
    } else {
        // The other students' groups, in the order they were stored: a student without a branch
        // stands in none, so only those with one are read (a Null branch is passed over before its
        // blanks are looked at: an exam without branches costs no more than a scan). The file's
        // rows are the exam's: they are read in their stored order, not looked up through the
        // index of exam numbers one by one and sorted again.
        sayilan = std::make_unique<SayilanGruplar>();
        db::Statement oku(vt, QStringLiteral("select rowid, cev_ogrsnf, cev_Sube, cev_OKUL from cevrim where +cev_sinavno = ? "
                                             "and cev_Sube is not null and %1 <> '' order by rowid")
                                  .arg(GrupSutunu(QStringLiteral("cev_Sube"))));
        for (oku.query({sinavNo}); oku.next();)
            if (!kayitlilar.contains(oku.value(0).toLongLong()))
                sayilan->ekle(oku.value(0).toLongLong(), {N_TVAR(oku.value(1)), N_TVAR(oku.value(2)), N_TVAR(oku.value(3))});
    }
    // The rows that name their branch stand where they say, for the others too: after every
    // stored student, in the order given.
    const auto kaynakYeri = [&](qsizetype i) { return std::numeric_limits<qint64>::max() - satirlar.size() + i; };
    for (qsizetype i = 0; i < satirlar.size(); ++i)
        sayilan->ekle(kaynakYeri(i), satirlar[i].grup);
    // Each class's branches as the rows decide them, looked up where they are counted.
    const SayilanSubeler& tumSubeler = sayilan->tumSubeler();

    SinifGrubuSonucu sonuc;
    for (const SinifGrubuYazimi& y : satirlar) {
        const SinifGrubu eski = kayitlilar.value(y.satir);
        SinifGrubu g = y.grup;
        const SayilanSubeler& subeler = sayilan->sinifinSubeleri(g.sinif);
        if (GrupAdi(g.sube).isEmpty() && !GrupAdi(g.sinif).isEmpty()) {
            const bool eskiSubede = !GrupAdi(eski.sube).isEmpty() && subeler.contains(GrupAnahtari(eski.sube));
            if (subeler.size() == 1)
                g.sube = subeler.first().sube().ad;
            else if (eskiSubede || (subeler.isEmpty() && !GrupAdi(eski.sube).isEmpty()))
                g.sube = eski.sube;
            else if (subeler.isEmpty() && tumSubeler.size() == 1)
                g.sube = tumSubeler.first().sube().ad;
            else if (!subeler.isEmpty() && secimIste)
                return {{}, adlar(subeler)};
        }
        if (GrupAdi(g.okul).isEmpty() && !GrupAdi(g.sube).isEmpty()) {
            g.okul = tekOkul(subeler, g.sube);
            if (g.okul.isEmpty())
                g.okul = tekOkul(tumSubeler, g.sube);
            if (g.okul.isEmpty() && AyniGrup(eski.sube, g.sube))
                g.okul = eski.okul;
        }
        sonuc.yazilanlar.append(g);
    }
    if (bellek) {
        // The memory stands as the rows are to be written, until the store's transaction lands.
        for (qsizetype i = 0; i < satirlar.size(); ++i) {
            sayilan->cikar(kaynakYeri(i), satirlar[i].grup);
            sayilan->ekle(satirlar[i].satir, sonuc.yazilanlar[i]);
        }
        bellek->m_gruplar = std::move(sayilan);
        bellek->m_sinavNo = sinavNo;
        bellek->m_muhurlu = false;
    }
    return sonuc;
}
