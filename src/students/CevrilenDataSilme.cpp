#include "students/CevrilenDataSilme.h"

#include "core/Databases.h"
#include "core/GrupAdlari.h"
#include "core/Islem.h"
#include "core/SinavaGirenler.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "scoring/CalismaSiralari.h"

namespace {

struct NumaraliSatir {
    qint64 rowid;
    QString sinif;
    QString adSoyad;
    QString sube;
    bool girdi;
};

// The exam's cevrim rows of the number, in stored order.
QList<NumaraliSatir> numaraliSatirlar(qint32 numara)
{
    QList<NumaraliSatir> satirlar;
    auto rs = sinavDb().openRecordset(
        QStringLiteral("select rowid as satir, cev_ogrsnf, cev_ogradsoyad, cev_Sube, %1 as girdi from cevrim "
                       "where cev_ogrno = ? and cev_sinavno = ? order by rowid")
            .arg(SinavaGirdiKosulu()),
        {numara, ctx().AktifSinavNo}, db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        satirlar.append({rs->value(QStringLiteral("satir")).toLongLong(),
                         N_TVAR(rs->value(QStringLiteral("cev_ogrsnf"))).trimmed(),
                         N_TVAR(rs->value(QStringLiteral("cev_ogradsoyad"))).trimmed(),
                         N_TVAR(rs->value(QStringLiteral("cev_Sube"))), rs->value(QStringLiteral("girdi")).toBool()});
    return satirlar;
}

// The ranks the rows leave behind them, put right before they are deleted: only rows that sat
// were ranked.
void siralariniBirak(const QList<NumaraliSatir>& satirlar)
{
    for (const NumaraliSatir& s : satirlar)
        if (s.girdi)
            CalismaSinavindaSiraHareketi(sinavDb(), SiraHareketi::ayrilan(s.rowid));
}

// The student's own row: the first of his number whose class (one class by its key) and name are
// his.
qsizetype kendiSatiri(const QList<NumaraliSatir>& satirlar, const CevrilenOgrenci& ogrenci)
{
    for (qsizetype i = 0; i < satirlar.size(); ++i)
        if (AyniGrup(satirlar[i].sinif, ogrenci.sinif) && satirlar[i].adSoyad == ogrenci.adSoyad.trimmed())
            return i;
    return -1;
}

} // namespace

QStringList AyniNumaraliDigerOgrenciler(const CevrilenOgrenci& ogrenci)
{
    SinavDbOturumu oturum;
    QList<NumaraliSatir> satirlar = numaraliSatirlar(ogrenci.numara);
    const qsizetype kendisi = kendiSatiri(satirlar, ogrenci);
    if (kendisi >= 0)
        satirlar.removeAt(kendisi);
    QStringList digerleri;
    for (const NumaraliSatir& s : satirlar)
        digerleri << QStringLiteral("%1 %2 (%3)").arg(ogrenci.numara).arg(s.adSoyad, s.sinif);
    return digerleri;
}

void CevrilenOgrenciyiSil(qint32 numara)
{
    SinavDbOturumu oturum;
    Islem islem(sinavDb());
    // The students below him move up; nobody keeps a rank counted with him.
    siralariniBirak(numaraliSatirlar(numara));
    sinavDb().execute(QStringLiteral("delete from cevrim where cev_ogrno = ? and cev_sinavno = ?"),
                      {numara, ctx().AktifSinavNo}, db::FailOnError);
    sinavDb().execute(QStringLiteral("delete from ogrencicevaplari where ogr_numara = ?"), {numara}, db::FailOnError);
    islem.onayla();
}

void CevrilenOgrenciyiSil(const CevrilenOgrenci& ogrenci)
{
    SinavDbOturumu oturum;
    Islem islem(sinavDb());
    const QList<NumaraliSatir> satirlar = numaraliSatirlar(ogrenci.numara);
    const qsizetype kendisi = kendiSatiri(satirlar, ogrenci);
    if (kendisi < 0)
        return;
    siralariniBirak({satirlar[kendisi]});
    sinavDb().execute(QStringLiteral("delete from cevrim where rowid = ?"), {satirlar[kendisi].rowid}, db::FailOnError);
    if (satirlar.size() == 1)
        sinavDb().execute(QStringLiteral("delete from ogrencicevaplari where ogr_numara = ?"), {ogrenci.numara},
                          db::FailOnError);
    islem.onayla();
}
