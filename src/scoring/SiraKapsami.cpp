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

SiraDeyimi SiraHareketiDeyimi(qint32 sinavNo, bool ktt, const SiraHareketi& h)
{
    const QList<SiraPuani> siralanan = siralananlar(ktt);
    const bool katilir = h.katilir[0] || h.katilir[1] || h.katilir[2];
    const QString siralanmaz = QString::number(SiralanmazPuan);
    const QString sube = GrupSutunu(QStringLiteral("cevrim.cev_Sube"));
    const QString sinif = SinifSutunlari(QStringLiteral("cevrim.cev_Sube"), QStringLiteral("cevrim.cev_ogrsnf"));
    // Each row of the exam who sat is looked at once, for the flags the move needs: whether each
    // of his scores is ranked below the mover's (b<p>: one more or one fewer then stands above it)
    // or above it (a<p>: it stands above the joiner), whether he shares the branch and the class
    // the mover's row holds (y1, y2) and those he leaves, where they are others (e1, e2); the
    // ranks are then moved from those flags alone.
    QStringList oPuanlari, okunan, dAdlari{QStringLiteral("satir")}, dTerimleri{QStringLiteral("cevrim.rowid")}, ilgili;
    for (qsizetype p = 0; p < siralanan.size(); ++p) {
        const QString puan = QLatin1String(siralanan[p].puan);
        oPuanlari << QStringLiteral("o_p%1").arg(p);
        okunan << puan;
        const QString alt = QStringLiteral("(%1 > %2 and %1 < o_p%3)").arg(puan, siralanmaz).arg(p);
        dAdlari << QStringLiteral("b%1").arg(p);
        dTerimleri << alt;
        ilgili << alt;
        if (katilir) {
            const QString ust = QStringLiteral("(o_p%2 > %3 and %1 > o_p%2)").arg(puan).arg(p).arg(siralanmaz);
            dAdlari << QStringLiteral("a%1").arg(p);
            dTerimleri << ust;
            ilgili << ust;
        }
    }
    const QString grupTerimi[3] = {QString(), sube + QStringLiteral(" = %1_sube"),
                                   QStringLiteral("(%1) = (%2_sube, %2_sinif)").arg(sinif)};
    QString yeniGrup[3] = {QStringLiteral("1"), QStringLiteral("y1"), QStringLiteral("y2")};
    QString eskiGrup[3] = {QStringLiteral("1"), QStringLiteral("y1"), QStringLiteral("y2")};
    for (int k = 1; k < 3; ++k) {
        if (h.katilir[k] || (h.ayrilir[k] && !h.eskiGrup)) {
            dAdlari << yeniGrup[k];
            dTerimleri << grupTerimi[k].arg(QStringLiteral("o"));
        }
        if (h.ayrilir[k] && h.eskiGrup) {
            eskiGrup[k] = QStringLiteral("e%1").arg(k);
            dAdlari << eskiGrup[k];
            dTerimleri << grupTerimi[k].arg(QStringLiteral("e"));
        }
    }
    // Per rank column: the others' step and the joiner's own rank; columns of no scope moved stay.
    QStringList adimlar, kendi, uSutunlari, atamalar, toplamlar, tSutunlari, degisen;
    for (qsizetype p = 0; p < siralanan.size(); ++p)
        for (int k = 0; k < 3; ++k) {
            if (!h.katilir[k] && !h.ayrilir[k])
                continue;
            const QString v = QStringLiteral("v%1%2").arg(p).arg(k);
            QStringList adim;
            if (h.katilir[k])
                adim << yeniGrup[k];
            if (h.ayrilir[k])
                adim << QStringLiteral("- ") + eskiGrup[k];
            const QString adimTerimi = QStringLiteral("b%1 * (%2)").arg(p).arg(adim.join(QLatin1Char(' ')));
            adimlar << adimTerimi;
            degisen << adimTerimi + QStringLiteral(" <> 0");
            uSutunlari << v;
            const QString sutun = QLatin1String(siralanan[p].sutunlar[k]);
            if (h.katilir[k]) {
                const QString t = QStringLiteral("t%1%2").arg(p).arg(k);
                toplamlar << QStringLiteral("coalesce(sum(a%1 and %2), 0)").arg(p).arg(yeniGrup[k]);
                tSutunlari << t;
                kendi << QStringLiteral("case when not o_girdi then null when o_p%1 > %2 then 1 + %3 else 0 end")
                             .arg(p)
                             .arg(siralanmaz, t);
                atamalar << QStringLiteral("%1 = case when u.oz then u.%2 else %1 + u.%2 end").arg(sutun, v);
            } else {
                kendi << QStringLiteral("0");
                atamalar << QStringLiteral("%1 = %1 + u.%2").arg(sutun, v);
            }
        }
    if (katilir)
        // A joiner without a sheet keeps no score a path stored for him before.
        for (const char* p : {"Toplampuan", "Fenpuan", "OZLPuan", "KTTPuan"})
            atamalar << QStringLiteral("%1 = case when u.oz and not u.girdi then null else %1 end").arg(QLatin1String(p));

    // A move within the exam looks only at the rows of the branches, or of the classes by name
    // over every branch, it leaves and joins (one term a row); y and e then tell its groups apart.
    // The file's rows are the exam's: they are read as stored, not looked up one by one through
    // the index of exam numbers.
    QString gruplar = QStringLiteral("1");
    if (!h.katilir[0] && !h.ayrilir[0])
        gruplar = h.katilir[1] || h.ayrilir[1]
                      ? QStringLiteral("%1 in (o_sube, e_sube)").arg(sube)
                      : QStringLiteral("%1 in (o_sinif, e_sinif)").arg(SubelerArasiSinifSutunu(QStringLiteral("cevrim.cev_ogrsnf")));
    QString u = QStringLiteral("select satir, 0 as oz, 1 as girdi, %1 from d where %2")
                    .arg(adimlar.join(QStringLiteral(", ")), degisen.join(QStringLiteral(" or ")));
    QString t;
    if (katilir) {
        t = QStringLiteral(", t(%1) as materialized (select %2 from d)").arg(tSutunlari.join(QStringLiteral(", ")),
                                                                              toplamlar.join(QStringLiteral(", ")));
        u += QStringLiteral(" union all select o_satir, 1, o_girdi, %1 from o, t").arg(kendi.join(QStringLiteral(", ")));
    }
    // The group he leaves, where it is not his row's: bound after the row and the exam.
    QString e;
    SiraDeyimi d;
    d.degerler << h.satir << sinavNo;
    if (h.eskiGrup) {
        e = QStringLiteral("e(e_sube, e_sinif) as materialized (select ?, ?), ");
        d.degerler << GrupAdi(h.eskiGrup->first) << GrupAdi(h.eskiGrup->second);
    }
    d.degerler << sinavNo;
    d.sql = QStringLiteral("with o(o_satir, o_girdi, o_sube, o_sinif, %1) as materialized (select rowid, %2, %3, %4 from cevrim "
                           "where rowid = ? and cev_sinavno = ?), %5"
                           "d(%6) as materialized (select %7 from cevrim, o%8 "
                           "where o_girdi and +cevrim.cev_sinavno = ? and cevrim.rowid <> o_satir and %9 and (%10) and %11)")
                .arg(oPuanlari.join(QStringLiteral(", ")), SinavaGirdiKosulu(),
                     SinifSutunlari(QStringLiteral("cev_Sube"), QStringLiteral("cev_ogrsnf")), okunan.join(QStringLiteral(", ")), e,
                     dAdlari.join(QStringLiteral(", ")), dTerimleri.join(QStringLiteral(", ")),
                     h.eskiGrup ? QStringLiteral(", e") : QString(), gruplar)
                .arg(ilgili.join(QStringLiteral(" or ")), SinavaGirdiKosulu())
            + t
            + QStringLiteral(", u(satir, oz, girdi, %1) as (%2) update cevrim set %3 from u where cevrim.rowid = u.satir")
                  .arg(uSutunlari.join(QStringLiteral(", ")), u, atamalar.join(QStringLiteral(", ")));
    return d;
}
