#include "scoring/SinifGrubu.h"

#include "core/GrupAdlari.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <QHash>
#include <QMap>

namespace {

// The branches a class is held in, by branch key, each with its name and its schools by key.
struct Sube {
    QString ad;
    QMap<QString, QString> okullar;
};
using Subeler = QMap<QString, Sube>;

// The groups the exam's students stand in: by class key, the branches holding it; and every
// branch with its schools.
class Gruplar {
public:
    void ekle(const QString& sinif, const QString& sube, const QString& okul)
    {
        if (GrupAdi(sube).isEmpty())
            return;
        ekle(m_siniflar[GrupAnahtari(sinif)], sube, okul);
        ekle(m_subeler, sube, okul);
    }
    Subeler sinifinSubeleri(const QString& sinif) const { return m_siniflar.value(GrupAnahtari(sinif)); }
    const Subeler& subeler() const { return m_subeler; }

private:
    static void ekle(Subeler& l, const QString& sube, const QString& okul)
    {
        Sube& s = l[GrupAnahtari(sube)];
        if (s.ad.isEmpty())
            s.ad = GrupAdi(sube);
        if (!GrupAdi(okul).isEmpty())
            s.okullar.insert(GrupAnahtari(okul), GrupAdi(okul));
    }

    QHash<QString, Subeler> m_siniflar;
    Subeler m_subeler;
};

QString tekOkul(const Subeler& l, const QString& sube)
{
    const auto it = l.constFind(GrupAnahtari(sube));
    return it != l.cend() && it->okullar.size() == 1 ? it->okullar.first() : QString();
}

QStringList adlar(const Subeler& l)
{
    QStringList a;
    for (const Sube& s : l)
        a << s.ad;
    return a;
}

} // namespace

SinifGrubuSonucu SinifGruplariniYaz(db::Database& vt, qint32 sinavNo, const QVector<SinifGrubuYazimi>& satirlar,
                                    bool secimIste)
{
    // The stored group of each row written, and the other students' groups in the order they were
    // stored. A row without a branch names no group, and a written row's stored class and school
    // count only with his stored branch: only the rows that name a branch are read.
    QHash<qint64, SinifGrubu> kayitlilar;
    for (const SinifGrubuYazimi& y : satirlar)
        kayitlilar.insert(y.satir, {});
    Gruplar gruplar;
    {
        db::Statement oku(vt, QStringLiteral("select rowid, cev_ogrsnf, cev_Sube, cev_OKUL from cevrim where cev_sinavno = ? "
                                             "and %1 <> '' order by rowid")
                                  .arg(GrupSutunu(QStringLiteral("cev_Sube"))));
        oku.query({sinavNo});
        while (oku.next()) {
            const SinifGrubu g{N_TVAR(oku.value(1)), N_TVAR(oku.value(2)), N_TVAR(oku.value(3))};
            if (const auto it = kayitlilar.find(oku.value(0).toLongLong()); it != kayitlilar.end())
                *it = g;
            else
                gruplar.ekle(g.sinif, g.sube, g.okul);
        }
    }
    // The rows that name their branch stand where they say, for the others too.
    for (const SinifGrubuYazimi& y : satirlar)
        gruplar.ekle(y.grup.sinif, y.grup.sube, y.grup.okul);

    SinifGrubuSonucu sonuc;
    for (const SinifGrubuYazimi& y : satirlar) {
        const SinifGrubu eski = kayitlilar.value(y.satir);
        SinifGrubu g = y.grup;
        if (GrupAdi(g.sube).isEmpty() && !GrupAdi(g.sinif).isEmpty()) {
            const Subeler subeler = gruplar.sinifinSubeleri(g.sinif);
            const bool eskiSubede = !GrupAdi(eski.sube).isEmpty() && subeler.contains(GrupAnahtari(eski.sube));
            if (subeler.size() == 1)
                g.sube = subeler.first().ad;
            else if (eskiSubede || (subeler.isEmpty() && !GrupAdi(eski.sube).isEmpty()))
                g.sube = eski.sube;
            else if (subeler.isEmpty() && gruplar.subeler().size() == 1)
                g.sube = gruplar.subeler().first().ad;
            else if (!subeler.isEmpty() && secimIste)
                return {{}, adlar(subeler)};
        }
        if (GrupAdi(g.okul).isEmpty() && !GrupAdi(g.sube).isEmpty()) {
            g.okul = tekOkul(gruplar.sinifinSubeleri(g.sinif), g.sube);
            if (g.okul.isEmpty())
                g.okul = tekOkul(gruplar.subeler(), g.sube);
            if (g.okul.isEmpty() && AyniGrup(eski.sube, g.sube))
                g.okul = eski.okul;
        }
        sonuc.yazilanlar.append(g);
    }
    db::Statement yaz(vt, QStringLiteral("update cevrim set cev_ogrsnf = ?, cev_Sube = ?, cev_OKUL = ? where rowid = ?"));
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const SinifGrubu& g = sonuc.yazilanlar[i];
        yaz.execute({g.sinif, g.sube, g.okul, satirlar[i].satir});
    }
    return sonuc;
}
