#include "scoring/SiraKapsami.h"

#include "core/GrupAdlari.h"
#include "core/SinavaGirenler.h"
#include "scoring/Siralama.h"

namespace {

// A ranked score: its expression over a cevrim row, and its rank columns in the whole exam, the
// branch and the class.
struct SiraPuani {
    const char* puan;
    const char* sutunlar[3];
};

// The recalculation stores the first and second score no lower than 0; a score never stored
// ranks as 0.
constexpr SiraPuani puanlar[] = {
    {"max(coalesce(Toplampuan, 0), 0)", {"cev_der_top", "cev_sube_top", "cev_sin_top"}},
    {"coalesce(OZLPuan, 0)", {"cev_der_ozel", "cev_sube_ozel", "cev_sin_ozel"}},
    {"max(coalesce(Fenpuan, 0), 0)", {"cev_der_fen", "cev_sube_fen", "cev_sin_fen"}}};
// A topic-scan exam ranks its %Net first and has no second score.
constexpr SiraPuani kttPuani = {"coalesce(KTTPuan, 0)", {"cev_der_top", "cev_sube_top", "cev_sin_top"}};

// The group columns of a scope (the exam, the branch, the class within the branch).
const QStringList kapsamlar[3] = {{}, {QStringLiteral("sube")}, {QStringLiteral("sube"), QStringLiteral("sinif")}};

// The window of a rank of `puan` in scope `k`, a partition per group inside the students who sat
// and can be ranked. Where only some rows' groups are ranked (their flag d<k>, `hepsi` false), the
// others sort as one run of equal keys, so that they cost no comparison of their groups.
QString pencere(const QString& puan, int k, bool hepsi)
{
    const auto yalnizIsaretli = [&](const QString& terim) {
        return hepsi ? terim : QStringLiteral("case when d%1 then %2 end").arg(k).arg(terim);
    };
    QStringList bolumler;
    if (!hepsi)
        bolumler << QStringLiteral("d%1").arg(k);
    bolumler << QStringLiteral("girdi") << QStringLiteral("%1 > %2").arg(puan).arg(SiralanmazPuan);
    for (const QString& g : kapsamlar[k])
        bolumler << yalnizIsaretli(g) + QStringLiteral(" collate TRNOCASE");
    return QStringLiteral("rank() over (partition by %1 order by %2 desc)")
        .arg(bolumler.join(QStringLiteral(", ")), yalnizIsaretli(puan));
}

// The scores an exam ranks, in order.
QList<SiraPuani> siralananlar(bool ktt)
{
    if (ktt)
        return {kttPuani, puanlar[1]};
    return {puanlar[0], puanlar[1], puanlar[2]};
}

} // namespace

SiraDeyimi KayitliSiraDeyimi(qint32 sinavNo, bool ktt, const SiraKapsami& kapsam)
{
    SiraDeyimi d;
    d.degerler << sinavNo;
    // Whether a row's ranks of each scope are written: the flags d0 (exam), d1 (branch), d2 (class).
    QString bayraklar[3];
    bayraklar[0] = kapsam.tumu || kapsam.sinav ? QStringLiteral("1") : QStringLiteral("0");
    QStringList subeler, siniflar;
    for (const QString& s : kapsam.subeler) {
        subeler << QStringLiteral("?");
        d.degerler << GrupAdi(s);
    }
    for (const auto& [sube, sinif] : kapsam.siniflar) {
        siniflar << QStringLiteral("(sube collate TRNOCASE = ? and sinif collate TRNOCASE = ?)");
        d.degerler << GrupAdi(sube) << GrupAdi(sinif);
    }
    bayraklar[1] = kapsam.tumu ? QStringLiteral("1")
                   : subeler.isEmpty() ? QStringLiteral("0")
                                       : QStringLiteral("sube collate TRNOCASE in (%1)").arg(subeler.join(QStringLiteral(", ")));
    bayraklar[2] = kapsam.tumu ? QStringLiteral("1")
                   : siniflar.isEmpty() ? QStringLiteral("0")
                                        : QStringLiteral("(%1)").arg(siniflar.join(QStringLiteral(" or ")));

    const QList<SiraPuani> siralanan = siralananlar(ktt);

    QStringList okunan, siralar, atamalar, farklar[3];
    for (qsizetype p = 0; p < siralanan.size(); ++p) {
        const QString puan = QStringLiteral("p%1").arg(p);
        okunan << QLatin1String(siralanan[p].puan);
        for (int k = 0; k < 3; ++k) {
            const QString sira = QStringLiteral("r%1%2").arg(p).arg(k);
            const QString sutun = QLatin1String(siralanan[p].sutunlar[k]);
            // A scope no row writes is not ranked at all.
            siralar << (bayraklar[k] == QLatin1String("0")
                            ? QStringLiteral("null as %1").arg(sira)
                            : QStringLiteral("case when girdi then case when %1 > %2 then %3 else 0 end end as %4")
                                  .arg(puan)
                                  .arg(SiralanmazPuan)
                                  .arg(pencere(puan, k, bayraklar[k] == QLatin1String("1")), sira));
            atamalar << QStringLiteral("%1 = case when s.d%2 then s.%3 else cevrim.%1 end").arg(sutun).arg(k).arg(sira);
            farklar[k] << QStringLiteral("cevrim.%1 is not s.%2").arg(sutun, sira);
        }
    }
    QStringList puanSutunlari{QStringLiteral("Toplampuan"), QStringLiteral("Fenpuan"), QStringLiteral("OZLPuan"),
                              QStringLiteral("KTTPuan")};
    QStringList puansizlar;
    for (const QString& p : puanSutunlari) {
        // A student without a sheet keeps no score a path stored for him before the rule.
        atamalar << QStringLiteral("%1 = case when s.girdi then cevrim.%1 end").arg(p);
        puansizlar << QStringLiteral("cevrim.%1 is not null").arg(p);
    }
    QStringList degisen;
    for (int k = 0; k < 3; ++k)
        degisen << QStringLiteral("(s.d%1 and (%2))").arg(k).arg(farklar[k].join(QStringLiteral(" or ")));
    degisen << QStringLiteral("(not s.girdi and (%1))").arg(puansizlar.join(QStringLiteral(" or ")));

    QStringList puanAdlari;
    for (qsizetype p = 0; p < siralanan.size(); ++p)
        puanAdlari << QStringLiteral("p%1").arg(p);
    d.sql = QStringLiteral("with k(satir, girdi, sube, sinif, %4) as (select rowid, %1, %2, %3 from cevrim where cev_sinavno = ?), "
                           "b as (select satir, girdi, sube, sinif, %4, %5 as d0, %6 as d1, %7 as d2 from k), "
                           "s as (select satir, girdi, d0, d1, d2, %8 from b where d0 or d1 or d2) "
                           "update cevrim set %9 from s where cevrim.rowid = s.satir and (%10)")
                .arg(SinavaGirdiKosulu(), SinifSutunlari(QStringLiteral("cev_Sube"), QStringLiteral("cev_ogrsnf")),
                     okunan.join(QStringLiteral(", ")), puanAdlari.join(QStringLiteral(", ")))
                .arg(bayraklar[0], bayraklar[1], bayraklar[2], siralar.join(QStringLiteral(", ")),
                     atamalar.join(QStringLiteral(", ")), degisen.join(QStringLiteral(" or ")));
    return d;
}

SiraDeyimi AyrilanSiraDeyimi(qint32 sinavNo, bool ktt, qint64 satir)
{
    const QList<SiraPuani> siralanan = siralananlar(ktt);
    const QString sinif = SinifSutunlari(QStringLiteral("cevrim.cev_Sube"), QStringLiteral("cevrim.cev_ogrsnf"));
    // Each row of the exam who sat is looked at once: whether each of his scores is ranked below
    // the leaver's (one fewer then stands above it), and whether he shares the leaver's branch and
    // his class within it; the ranks are then lowered from those flags alone.
    QStringList ayrilanPuanlari, okunan, asagidalar, bayraklar, atamalar;
    for (qsizetype p = 0; p < siralanan.size(); ++p) {
        const QString puan = QLatin1String(siralanan[p].puan);
        ayrilanPuanlari << QStringLiteral("a_p%1").arg(p);
        okunan << puan;
        const QString asagida = QStringLiteral("(%1 > %2 and %1 < a_p%3)").arg(puan).arg(SiralanmazPuan).arg(p);
        asagidalar << asagida;
        bayraklar << QStringLiteral("b%1").arg(p);
        const QString grup[3] = {QString(), QStringLiteral(" and alttakiler.ayniSube"), QStringLiteral(" and alttakiler.ayniSinif")};
        for (int k = 0; k < 3; ++k)
            atamalar << QStringLiteral("%1 = %1 - (alttakiler.b%2%3)").arg(QLatin1String(siralanan[p].sutunlar[k])).arg(p).arg(grup[k]);
    }
    SiraDeyimi d;
    d.sql = QStringLiteral("with ayrilan(a_satir, a_sube, a_sinif, %1) as materialized (select rowid, %2, %3 from cevrim "
                           "where rowid = ? and cev_sinavno = ? and %4), "
                           "alttakiler(satir, %5, ayniSube, ayniSinif) as materialized (select cevrim.rowid, %6, %7 = a_sube, "
                           "(%2) = (a_sube, a_sinif) from cevrim, ayrilan where cevrim.cev_sinavno = ? "
                           "and cevrim.rowid <> a_satir and (%8) and %4) "
                           "update cevrim set %9 from alttakiler where cevrim.rowid = alttakiler.satir")
                .arg(ayrilanPuanlari.join(QStringLiteral(", ")), sinif, okunan.join(QStringLiteral(", ")), SinavaGirdiKosulu(),
                     bayraklar.join(QStringLiteral(", ")), asagidalar.join(QStringLiteral(", ")),
                     GrupSutunu(QStringLiteral("cevrim.cev_Sube")), asagidalar.join(QStringLiteral(" or ")))
                .arg(atamalar.join(QStringLiteral(", ")));
    d.degerler << satir << sinavNo << sinavNo;
    return d;
}
