#include "optical/KimlikKaynaklari.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/FileHelpers.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "linked/BagliVeritabani.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"

namespace {

const QString sinavCinsi = QStringLiteral("ANADOLU ve FEN LİSESİ");

void hata(const PlatformError& e, const char* rutin)
{
    ImlecNormal();
    GenelHataGoster(e.number(), e.description(), QString::fromUtf8(rutin), true);
}

} // namespace

QString KimlikKaynaklari::AdSoyadVeSubeBilgisiGetir(qint32 no)
{
    BulunanSinif.clear();
    BulunanSube.clear();
    BulunanOkul.clear();
    BulunanVeliTelefonu.clear();
    BulunanOgrenciTelefonu.clear();
    BulunanIsaret.clear();
    if (no == 0 || !ctx().DersaneBaglantisi || ctx().DersaneYolu.trimmed().isEmpty()
        || !DosyaVarMi(ctx().DersaneYolu.trimmed(), true) || !DosyaVarMi(DersaneDosyasi()))
        return {};
    ImlecBekle();
    QString sonuc;
    try {
        auto vt = BagliVeritabaniOku(DersaneDosyasi());
        auto rs = vt->openRecordset(QStringLiteral("ogrencigenel"), db::RsType::Table);
        rs->setIndex(QStringLiteral("indexim"));
        rs->seek(QStringLiteral("="), {no});
        if (!rs->noMatch() && rs->value(QStringLiteral("ogr_sinav_cinsi")).toString() == sinavCinsi) {
            sonuc = N_TVAR(rs->value(QStringLiteral("ogr_ad"))) + QLatin1Char(' ') + N_TVAR(rs->value(QStringLiteral("ogr_soyad")));
            BulunanSinif = N_TVAR(rs->value(QStringLiteral("ogr_sinif")));
            BulunanIsaret = N_TVAR(rs->value(QStringLiteral("ogr_isaretli")));
            BulunanVeliTelefonu = N_TVAR(rs->value(QStringLiteral("Ogr_Veli_CepTelefon")));
            BulunanOgrenciTelefonu = N_TVAR(rs->value(QStringLiteral("Ogr_CepTelefon")));
        }
    } catch (const PlatformError& e) {
        hata(e, "Adsoyad ve Şube Bilgisi Getir");
    }
    ImlecNormal();
    return sonuc;
}

void KimlikKaynaklari::KlasikKontrolEt()
{
    ImlecBekle();
    KlasikKayitVar = false;
    try {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        auto rs = sinavDb().openRecordset(QStringLiteral("select count(cev_KLASIK) as sayi from cevrim"),
                                          db::RsType::Snapshot);
        KlasikKayitVar = rs->value(QStringLiteral("sayi")).toInt() > 0;
    } catch (const PlatformError& e) {
        hata(e, "Klasik Kontrol Et");
    }
    ImlecNormal();
}

QString KimlikKaynaklari::KlasikKontrol(qint32 no)
{
    ImlecBekle();
    BulunanSinif.clear();
    BulunanSube.clear();
    BulunanOkul.clear();
    BulunanVeliTelefonu.clear();
    BulunanOgrenciTelefonu.clear();
    QString sonuc;
    try {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        auto rs = sinavDb().openRecordset(
            QStringLiteral("SELECT cev_ogradsoyad,cev_ogrsnf,cev_Sube,cev_OKUL,VeliTelefon,Telefon FROM cevrim WHERE cev_sinavno=? AND cev_ogrno=?"),
            {ctx().AktifSinavNo, no}, db::RsType::Snapshot);
        if (!rs->eof()) {
            sonuc = N_TVAR(rs->value(QStringLiteral("cev_ogradsoyad")));
            BulunanSinif = N_TVAR(rs->value(QStringLiteral("cev_ogrsnf")));
            BulunanSube = N_TVAR(rs->value(QStringLiteral("cev_Sube")));
            BulunanOkul = N_TVAR(rs->value(QStringLiteral("cev_OKUL")));
            BulunanVeliTelefonu = N_TVAR(rs->value(QStringLiteral("VeliTelefon")));
            BulunanOgrenciTelefonu = N_TVAR(rs->value(QStringLiteral("Telefon")));
        }
    } catch (const PlatformError& e) {
        hata(e, "Klasik Kontrol");
    }
    ImlecNormal();
    return sonuc;
}

KayitliKimlik KimlikKaynaklari::OnKayitli(qint32 no)
{
    const QString ad = KlasikKontrol(no).trimmed();
    return {ad, BulunanSinif.trimmed(), BulunanSube.trimmed(), BulunanOkul.trimmed()};
}

QList<QStringList> DershaneOgrencileri(OgrenciFiltresi filtre, const QString& metin)
{
    // The filter is matched here rather than by LIKE, which folds the case of ASCII letters only.
    const QString aranan = TurkceBuyukHarf(metin);
    auto vt = BagliVeritabaniOku(DersaneDosyasi());
    auto rs = vt->openRecordset(QStringLiteral("Select ogr_numarasi,ogr_ad,ogr_soyad,ogr_sinif from ogrencigenel "
                                               "where ogr_sinav_cinsi=? order by ogr_soyad"),
                                {sinavCinsi}, db::RsType::Snapshot);
    QList<QStringList> satirlar;
    for (; !rs->eof(); rs->moveNext()) {
        const QVariant alan = rs->value(int(filtre));
        if (!alan.isValid() || !TurkceBuyukHarf(alan.toString()).contains(aranan))
            continue;
        satirlar << QStringList{N_TVAR(rs->value(0)), N_TVAR(rs->value(1)), N_TVAR(rs->value(2)), N_TVAR(rs->value(3))};
    }
    return satirlar;
}
