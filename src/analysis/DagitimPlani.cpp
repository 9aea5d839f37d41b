#include "analysis/DagitimPlani.h"

#include "analysis/MaddeOgrencileri.h"
#include "core/GrupAdlari.h"
#include "core/SinavaGirenler.h"
#include "core/SinifSecenekleri.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"

#include <algorithm>

SinifListesi SiniflariOku(db::Database& sinavDb, qint32 sinavNo)
{
    SinifListesi l;
    {
        auto rs = sinavDb.openRecordset(QStringLiteral("Select count(d_ogr_no) as say from dagitim"), {});
        l.planVar = !rs->eof() && rs->value(0).toInt() > 0;
    }
    const auto ekle = [&](const QString& sinif) {
        if (std::none_of(l.siniflar.cbegin(), l.siniflar.cend(), [&](const QString& s) { return AyniGrup(s, sinif); }))
            l.siniflar.append(GrupAdi(sinif));
    };
    if (l.planVar) {
        auto rs = sinavDb.openRecordset(QStringLiteral("Select * From Dagitim"), {});
        for (; !rs->eof(); rs->moveNext()) {
            const QString plan = N_TVAR(rs->value(QStringLiteral("D_Ogr_Sinif")));
            for (qsizetype i = plan.indexOf(QLatin1Char('#')); i >= 0; i = plan.indexOf(QLatin1Char('#'), i)) {
                const qsizetype ve = plan.indexOf(QLatin1Char('&'), i + 1);
                if (ve < 0) {
                    l.bozukPlan = true;
                    return l;
                }
                ekle(plan.mid(i + 1, ve - i - 1));
                i = ve + 2;
            }
        }
        return l;
    }
    // Without a plan the classes of the students who sat, each within its branch.
    l.siniflar = SinavSiniflari(sinavDb, sinavNo).adlar();
    return l;
}

QString OgrSinifiNe(const QString& planMetni, const QString& dersBasligi, bool* bozuk)
{
    const QString aranan = TurkceBuyukHarf(dersBasligi);
    qsizetype bas = 0;
    while (bas < planMetni.size()) {
        const qsizetype diyez = planMetni.indexOf(QLatin1Char('#'), bas);
        if (diyez < 0)
            break;
        const qsizetype ve = planMetni.indexOf(QLatin1Char('&'), diyez + 1);
        const qsizetype son = ve < 0 ? -1 : planMetni.indexOf(QStringLiteral("%~"), ve + 1);
        if (son < 0) {
            if (bozuk)
                *bozuk = true;
            return {};
        }
        if (TurkceBuyukHarf(planMetni.mid(ve + 1, son - ve - 1)) == aranan)
            return planMetni.mid(diyez + 1, ve - diyez - 1);
        bas = ve + 1;
    }
    return {};
}

QList<qint32> PlanliNumaralar(db::Database& sinavDb, const QString& dersBasligi, const QStringList& siniflar,
                              bool& bozuk)
{
    const GrupSecimi sinifta(siniflar);
    QList<qint32> numaralar;
    auto rs = sinavDb.openRecordset(QStringLiteral("select d_ogr_no, D_Ogr_Sinif from dagitim order by d_ogr_no"), {});
    for (; !rs->eof(); rs->moveNext()) {
        const QString sinif = OgrSinifiNe(rs->value(1).toString(), dersBasligi, &bozuk);
        if (!sinif.trimmed().isEmpty() && sinifta(sinif) && !rs->value(0).isNull())
            numaralar.append(rs->value(0).toInt());
    }
    return numaralar;
}
