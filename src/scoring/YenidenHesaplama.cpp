#include "scoring/YenidenHesaplama.h"

#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "scoring/Isaretleme.h"
#include "scoring/OgrenciKayit.h"
#include "scoring/Siralama.h"

namespace {

struct KayitliOgrenci {
    qint64 satir = 0;
    GrupSayilari sayilar;
    QString sube, sinif;
    OgrenciPuanlari puan;
};

// The stored group columns of each score group, right then wrong.
constexpr const char* grupSutunlari[grup::Sayisi + 1][2] = {
    {"", ""}, {"tur_d", "tur_y"}, {"mat_d", "mat_y"}, {"fen_d", "fen_y"},
    {"sos_d", "sos_y"}, {"dil_d", "dil_y"}, {"DinKulturu_d", "DinKulturu_Y"}};

QVector<KayitliOgrenci> ogrencileriOku(db::Database& vt, qint32 sinavNo)
{
    auto rs = vt.openRecordset(QStringLiteral("select rowid as satir, * from cevrim where cev_sinavno = ? order by rowid"),
                               {sinavNo}, db::RsType::Snapshot);
    QVector<KayitliOgrenci> ogrenciler;
    for (; !rs->eof(); rs->moveNext()) {
        KayitliOgrenci o;
        o.satir = rs->value(QStringLiteral("satir")).toLongLong();
        for (int g = 1; g <= grup::Sayisi; ++g) {
            o.sayilar.dogru[g] = N_TVALSayi(rs->value(QLatin1String(grupSutunlari[g][0])));
            o.sayilar.yanlis[g] = N_TVALSayi(rs->value(QLatin1String(grupSutunlari[g][1])));
        }
        o.sube = N_TVAR(rs->value(QStringLiteral("cev_Sube")));
        o.sinif = N_TVAR(rs->value(QStringLiteral("cev_ogrsnf")));
        ogrenciler.append(o);
    }
    return ogrenciler;
}

QVector<Siralar> siralar(const QVector<KayitliOgrenci>& ogrenciler, double OgrenciPuanlari::*puan)
{
    QVector<SiraGirdisi> girdiler;
    for (const KayitliOgrenci& o : ogrenciler)
        girdiler.append({o.puan.*puan, o.sube, o.sinif});
    return SiraNumarala(girdiler);
}

} // namespace

QStringList TanimsizKitapcikliOgrenciler(db::Database& vt, qint32 sinavNo)
{
    auto rs = vt.openRecordset(QStringLiteral("select cev_ogrno, cev_ogradsoyad, kitapcinsi from cevrim "
                                              "where cev_sinavno = ? order by cev_ogrno"),
                               {sinavNo}, db::RsType::Snapshot);
    QStringList liste;
    for (; !rs->eof(); rs->moveNext()) {
        const QString kitap = N_TVAR(rs->value(2));
        const int b = KitapcikNumarasi(kitap);
        if (!kitap.isEmpty() && (b == 0 || ctx().KitapcikVar[b] != 1))
            liste << QStringLiteral("%1 %2 %3").arg(N_TVAR(rs->value(0)), N_TVAR(rs->value(1)), kitap);
    }
    return liste;
}

bool SonuclariYenidenHesapla(db::Database& vt, const PuanlamaAyarlari& ayarlar, qint32 sinavNo)
{
    if (!TanimsizKitapcikliOgrenciler(vt, sinavNo).isEmpty())
        return false;
    QVector<KayitliOgrenci> ogrenciler = ogrencileriOku(vt, sinavNo);
    for (KayitliOgrenci& o : ogrenciler) {
        o.puan = OgrenciPuanla(o.sayilar, ayarlar);
        o.puan.tm = std::max(o.puan.tm, 0.0);
        o.puan.fm = std::max(o.puan.fm, 0.0);
    }
    const QVector<Siralar> birinci = siralar(ogrenciler, ayarlar.ktt ? &OgrenciPuanlari::ktt : &OgrenciPuanlari::tm);
    const QVector<Siralar> ikinci = siralar(ogrenciler, &OgrenciPuanlari::fm);
    const QVector<Siralar> ozel = siralar(ogrenciler, &OgrenciPuanlari::ozel);

    Islem islem(vt);
    db::Statement puanlar(vt, QStringLiteral(
        "update cevrim set Toplampuan = ?, Fenpuan = ?, OZLPuan = ?, KTTPuan = ?, cev_der_top = ?, cev_sube_top = ?, "
        "cev_sin_top = ?, cev_der_ozel = ?, cev_sube_ozel = ?, cev_sin_ozel = ? where rowid = ?"));
    db::Statement fen(vt, QStringLiteral("update cevrim set cev_der_fen = ?, cev_sube_fen = ?, cev_sin_fen = ? where rowid = ?"));
    for (int i = 0; i < ogrenciler.size(); ++i) {
        const KayitliOgrenci& o = ogrenciler[i];
        puanlar.execute({o.puan.tm, o.puan.fm, o.puan.ozel, o.puan.ktt, birinci[i].genel, birinci[i].sube,
                         birinci[i].sinif, ozel[i].genel, ozel[i].sube, ozel[i].sinif, o.satir});
        if (!ayarlar.ktt)
            fen.execute({ikinci[i].genel, ikinci[i].sube, ikinci[i].sinif, o.satir});
    }
    islem.onayla();
    return true;
}
