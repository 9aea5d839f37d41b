#include "linked/BagliOgrenciler.h"

#include "core/GrupAdlari.h"
#include "core/ValueHelpers.h"
#include "linked/BagliVeritabani.h"
#include "linked/SifreliAlanlar.h"
#include "platform/db/Database.h"

quint8 BagliProgramTuruBul(const QString& yol)
{
    const QString buyuk = yol.toUpper();
    if (buyuk.contains(QLatin1String("DERS")))
        return 1;
    if (buyuk.contains(QLatin1String("OGREN")))
        return 2;
    return 0;
}

QStringList BagliProgramGruplari(const QString& yol, quint8 tur)
{
    auto vt = BagliVeritabaniOku(yol);
    // A value stored with blanks around it ("8-A  ") or in other letter cases belongs to the same
    // group: groups and the queries that fetch their students compare as GrupAnahtari does.
    return tur == 1 ? GrupAdlariniOku(*vt, QStringLiteral("ogr_program_turu"), QStringLiteral("OgrenciGenel"))
                    : GrupAdlariniOku(*vt, QStringLiteral("Ogr_Sinif"), QStringLiteral("OgrenciMAin"));
}

QList<BagliOgrenci> OgrenciGenelOku(const QString& yol, const std::optional<QString>& programTuru)
{
    auto vt = BagliVeritabaniOku(yol);
    auto rs = programTuru ? vt->openRecordset(QStringLiteral("Select * from OgrenciGenel where %1=? "
                                                             "and ogr_kayit_silindi<>'EVET' order by Ogr_Numarasi")
                                                  .arg(GrupSutunu(QStringLiteral("ogr_program_turu"))),
                                              {GrupAdi(*programTuru)}, db::RsType::Snapshot)
                          : vt->openRecordset(QStringLiteral("select * from OgrenciGenel order by Ogr_Numarasi"),
                                              db::RsType::Snapshot);
    QList<BagliOgrenci> ogrenciler;
    for (; !rs->eof(); rs->moveNext()) {
        const auto alan = [&](const char* ad) { return N_TVAR(rs->value(QString::fromLatin1(ad))); };
        ogrenciler << BagliOgrenci{rs->value(QStringLiteral("Ogr_Numarasi")), alan("Ogr_Ad"), alan("Ogr_Soyad"),
                                   alan("Ogr_Sinif"), alan("Ogr_ceptelefon"), alan("Ogr_veli_ceptelefon"),
                                   alan("Ogr_Tc_KimlikNo"), alan("Ogr_Veli_Email"), alan("ogr_program_turu")};
    }
    return ogrenciler;
}

QList<BagliOgrenci> OgrenciMainOku(const QString& yol, const std::optional<QString>& sinif)
{
    auto vt = BagliVeritabaniOku(yol);
    // Updatable, so that the deciphering has an edit buffer; the walk never stores it.
    auto rs = sinif ? vt->openRecordset(QStringLiteral("Select * from OgrenciMain where %1=? order by Ogr_Numarasi")
                                            .arg(GrupSutunu(QStringLiteral("Ogr_Sinif"))),
                                        {GrupAdi(*sinif)}, db::RsType::Dynaset)
                    : vt->openRecordset(QStringLiteral("select * from OgrenciMain order by Ogr_Numarasi"),
                                        db::RsType::Dynaset);
    QList<BagliOgrenci> ogrenciler;
    for (; !rs->eof(); rs->moveNext()) {
        const QVariant numara = rs->value(QStringLiteral("Ogr_Numarasi"));
        SifreliAlanlariCoz(*rs, 1, 1);
        const auto alan = [&](const char* ad) { return N_TVAR(rs->value(QString::fromLatin1(ad))); };
        ogrenciler << BagliOgrenci{numara, alan("Ogr_Adi"), alan("Ogr_Soyadi"), alan("Ogr_Sinif"),
                                   alan("Ogr_ceptelefon"), alan("Ogr_veli_ceptelefon"), alan("Ogr_MernisNo"),
                                   VeliEPostasi(*rs), QString()};
        rs->cancelUpdate();
    }
    return ogrenciler;
}

QString VeliEPostasi(const db::Recordset& kayit)
{
    switch (int(N_TVALSayi(N_TVAR(kayit.value(QStringLiteral("Ogr_VeliTuru")))))) {
    case 1:
        return N_TVAR(kayit.value(QStringLiteral("Ogr_Anne_EMail")));
    case 2:
        return N_TVAR(kayit.value(QStringLiteral("Ogr_Baba_EMail")));
    default:
        return N_TVAR(kayit.value(QStringLiteral("Ogr_Veli_EMail")));
    }
}
