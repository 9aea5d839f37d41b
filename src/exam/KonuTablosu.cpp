#include "exam/KonuTablosu.h"

#include "core/Islem.h"
#include "core/TextHelpers.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"

#include <algorithm>

namespace {

// Whether a code is taken: one that differs only in letter case takes it too, so that no new
// twin is made.
QString kodAlinmis(const QString& sutun)
{
    return QStringLiteral("trim(") + sutun + QStringLiteral(") collate TRNOCASE = ?");
}

} // namespace

QVector<SoruluDers> SoruluDersler(db::Database& vt)
{
    QVector<SoruluDers> dersler;
    auto rs = vt.openRecordset(
        QStringLiteral("Select Sr_DersKodu,Sr_DersAdi from SoruSayilari WHERE Sr_SoruSayisi > 0 order by Sr_DersKodu"),
        db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        dersler.append({int(N_TVALSayi(rs->value(0))), N_TVAR(rs->value(1))});
    return dersler;
}

QVector<KonuSatiri> DersKonulari(db::Database& vt, int dersKodu)
{
    QVector<KonuSatiri> konular;
    auto rs = vt.openRecordset(QStringLiteral("Select KonuKod,KonuAd From Konular Where DersKod = ?"), {dersKodu});
    for (; !rs->eof(); rs->moveNext())
        konular.append({N_TVAR(rs->value(0), true).toString(), N_TVAR(rs->value(1), true).toString()});
    return konular;
}

void KonuSil(db::Database& vt, int dersKodu, const QString& konuKodu)
{
    const QString kod = konuKodu.trimmed();
    Islem islem(vt);
    vt.execute(QStringLiteral("delete * from konular where derskod = ? and ") + KonuKoduKosulu(QStringLiteral("konukod")),
               {dersKodu, kod}, db::FailOnError);
    vt.execute(QStringLiteral("delete * from konuyorum where derskodu = ? and ") + KonuKoduKosulu(QStringLiteral("konukodu")),
               {dersKodu, kod}, db::FailOnError);
    vt.execute(QStringLiteral("update kitap set k_konukod = '0',k_konu='' where k_derskodu = ? and ")
                   + KonuKoduKosulu(QStringLiteral("k_konukod")),
               {dersKodu, kod}, db::FailOnError);
    islem.onayla();
}

void DersKonulariniSil(db::Database& vt, int dersKodu)
{
    Islem islem(vt);
    vt.execute(QStringLiteral("delete from konular where DersKod = ?"), {dersKodu}, db::FailOnError);
    vt.execute(QStringLiteral("delete from KonuYorum where derskodu = ?"), {dersKodu}, db::FailOnError);
    vt.execute(QStringLiteral("update kitap set k_konukod = '0',k_konu='' where k_derskodu = ?"), {dersKodu},
               db::FailOnError);
    islem.onayla();
}

bool KonuKoduVar(db::Database& vt, int dersKodu, const QString& konuKodu)
{
    const QVariantList p{dersKodu, TirnakDuzelt(konuKodu.trimmed())};
    const auto bulundu = [&](const QString& tablo, const QString& ders, const QString& kod) {
        return !vt.openRecordset(QStringLiteral("select %2 from %1 where %2 = ? and ").arg(tablo, ders) + kodAlinmis(kod), p,
                                 db::RsType::Snapshot)
                    ->eof();
    };
    return bulundu(QStringLiteral("konular"), QStringLiteral("derskod"), QStringLiteral("konukod"))
           || bulundu(QStringLiteral("kitap"), QStringLiteral("k_derskodu"), QStringLiteral("k_konukod"))
           || bulundu(QStringLiteral("konuyorum"), QStringLiteral("derskodu"), QStringLiteral("konukodu"));
}

QString YeniKonuKodu(db::Database& vt, int dersKodu, const QString& onek, const QString& istenen)
{
    // "0" stands for no topic in the key.
    const auto bos = [&](const QString& kod) {
        return !kod.trimmed().isEmpty() && kod.trimmed() != QLatin1String("0") && !KonuKoduVar(vt, dersKodu, kod);
    };
    if (bos(istenen))
        return TirnakDuzelt(istenen.trimmed());
    auto rs = vt.openRecordset(QStringLiteral("select count(konukod) from konular where derskod = ?"), {dersKodu},
                               db::RsType::Snapshot);
    for (qint64 m = qint64(N_TVALSayi(rs->value(0))) + 1;; ++m) {
        const QString sayi = QString::number(m);
        const QString kod = TirnakDuzelt(onek.left(std::max<qsizetype>(0, 10 - sayi.size()))) + sayi;
        if (bos(kod))
            return kod;
    }
}

QString GelenKonuKodu(db::Database& vt, int dersKodu, const QString& onek, const QString& konuKodu,
                      const QString& konuAdi)
{
    const QString kod = konuKodu.trimmed();
    if (kod.isEmpty() || kod == QLatin1String("0"))
        return konuKodu;
    const QString ad = TirnakDuzelt(konuAdi.trimmed());
    const auto ilki = [&](const QString& kosul, const QString& deger) {
        auto rs = vt.openRecordset(QStringLiteral("select KonuKod from konular where derskod = ? and ") + kosul
                                       + QStringLiteral(" order by konukod"),
                                   {dersKodu, deger}, db::RsType::Snapshot);
        return rs->eof() ? QString() : N_TVAR(rs->value(0));
    };
    if (const QString adla = ilki(QStringLiteral("konuad = ?"), ad); !adla.isEmpty())
        return adla;
    const bool alinmis = !ilki(kodAlinmis(QStringLiteral("konukod")), TirnakDuzelt(kod)).isEmpty();
    const QString yeni = alinmis ? YeniKonuKodu(vt, dersKodu, onek) : TirnakDuzelt(kod);
    vt.execute(QStringLiteral("insert into Konular (DersKod, KonuKod, KonuAd) values (?, ?, ?)"), {dersKodu, yeni, ad},
               db::FailOnError);
    return yeni;
}

void KonuKaydet(db::Database& vt, int dersKodu, const QString& konuKodu, const QString& konuAdi)
{
    if (KonuKoduVar(vt, dersKodu, konuKodu))
        return;
    vt.execute(QStringLiteral("insert into Konular (DersKod, KonuKod, KonuAd) values (?, ?, ?)"),
               {dersKodu, TirnakDuzelt(konuKodu.trimmed()), TirnakDuzelt(konuAdi)}, db::FailOnError);
}

void KonuDegistir(db::Database& vt, int dersKodu, const QString& eskiKod, const QString& yeniKod,
                  const QString& konuAdi)
{
    const QString ad = TirnakDuzelt(konuAdi), kod = TirnakDuzelt(yeniKod.trimmed()), eski = eskiKod.trimmed();
    Islem islem(vt);
    vt.execute(QStringLiteral("update konular set konuad = ?,konukod = ? where derskod = ? and ")
                   + KonuKoduKosulu(QStringLiteral("konukod")),
               {ad, kod, dersKodu, eski}, db::FailOnError);
    vt.execute(QStringLiteral("update konuyorum set konu = ?,konukodu = ? where derskodu = ? and ")
                   + KonuKoduKosulu(QStringLiteral("konukodu")),
               {ad, kod, dersKodu, eski}, db::FailOnError);
    vt.execute(QStringLiteral("update kitap set k_konu = ?,k_konukod = ? where k_derskodu = ? and ")
                   + KonuKoduKosulu(QStringLiteral("k_konukod")),
               {ad, kod, dersKodu, eski}, db::FailOnError);
    islem.onayla();
}
