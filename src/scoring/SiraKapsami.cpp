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

// The scores an exam ranks, in order.
QList<SiraPuani> siralananlar(bool ktt)
{
    if (ktt)
        return {kttPuani, puanlar[1]};
    return {puanlar[0], puanlar[1], puanlar[2]};
}

} // namespace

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
