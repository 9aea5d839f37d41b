#include "students/DigerSinavIletisim.h"

#include "core/AktarimHatasi.h"
#include "core/Databases.h"
#include "core/DigerSinavDb.h"
#include "core/FileHelpers.h"
#include "core/Islem.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QStringList>

namespace {

const char* const sutunlar[IletisimAlanSayisi] = {"TCKimlik", "telefon", "velitelefon", "VeliEMail"};

QStringList seciliSutunlar(const IletisimSecimi& secim)
{
    QStringList s;
    for (int i = 0; i < IletisimAlanSayisi; ++i)
        if (secim[size_t(i)])
            s << QLatin1String(sutunlar[i]);
    return s;
}

} // namespace

QVector<IletisimSatiri> IletisimListesiOku()
{
    SinavDbOturumu oturum;
    QVector<IletisimSatiri> liste;
    auto rs = sinavDb().openRecordset(QStringLiteral("select * from cevrim order by cev_ogrno,cev_ogradsoyad"), db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        IletisimSatiri s;
        s.numara = qint32(N_TVALSayi(rs->value(QStringLiteral("cev_ogrno"))));
        s.adSoyad = N_TVAR(rs->value(QStringLiteral("cev_ogradsoyad")));
        s.sinif = N_TVAR(rs->value(QStringLiteral("cev_ogrsnf")));
        for (int i = 0; i < IletisimAlanSayisi; ++i)
            s.degerler[size_t(i)] = N_TVAR(rs->value(QLatin1String(sutunlar[i])));
        liste.append(s);
    }
    return liste;
}

QVector<std::optional<IletisimDegerleri>> DigerSinavdanIletisimOku(const QString& yol, qint32 sinavNo,
                                                                   const QVector<qint32>& numaralar, const IletisimSecimi& secim)
{
    const QString okunamadi = QStringLiteral("Seçilen sınavın veritabanı okunamadı (%1)").arg(Fs::display(yol));
    if (!DosyaVarMi(yol) && DosyaOkunamiyor(yol))
        AktarimHatasi(PlatformError(75, QString(), yol), okunamadi);
    QVector<std::optional<IletisimDegerleri>> sonuc;
    try {
        auto vt = DigerSinavDbAc(yol);
        const QString sorgu = QStringLiteral("select %1 from cevrim where cev_sinavno = ? and cev_ogrno = ? order by rowid")
                                  .arg(seciliSutunlar(secim).join(QStringLiteral(", ")));
        sonuc.reserve(numaralar.size());
        for (qint32 numara : numaralar) {
            auto rs = vt->openRecordset(sorgu, {sinavNo, numara}, db::RsType::Snapshot);
            if (rs->eof()) {
                sonuc.append(std::nullopt);
                continue;
            }
            IletisimDegerleri d;
            for (int i = 0, alan = 0; i < IletisimAlanSayisi; ++i)
                if (secim[size_t(i)])
                    d[size_t(i)] = N_TVAR(rs->value(alan++));
            sonuc.append(d);
        }
    } catch (const PlatformError& e) {
        AktarimHatasi(e, okunamadi);
    }
    return sonuc;
}

void IletisimBilgileriniKaydet(const QVector<IletisimSatiri>& satirlar, const IletisimSecimi& secim)
{
    SinavDbOturumu oturum;
    Islem islem(sinavDb());
    const QStringList secili = seciliSutunlar(secim);
    const QString guncelle = secili.isEmpty() ? QString()
                                              : QStringLiteral("update cevrim set %1 = ? where rowid = ?")
                                                    .arg(secili.join(QStringLiteral(" = ?, ")));
    for (const IletisimSatiri& s : satirlar) {
        auto rs = sinavDb().openRecordset(QStringLiteral("select rowid from cevrim where cev_sinavno = ? and cev_ogrno = ? order by rowid"),
                                          {ctx().AktifSinavNo, s.numara}, db::RsType::Snapshot);
        if (rs->eof() || guncelle.isEmpty())
            continue;
        QVariantList degerler;
        for (int i = 0; i < IletisimAlanSayisi; ++i)
            if (secim[size_t(i)])
                degerler << s.degerler[size_t(i)].trimmed();
        degerler << rs->value(0);
        try {
            sinavDb().execute(guncelle, degerler, db::FailOnError);
        } catch (const PlatformError& e) {
            AktarimHatasi(e, QStringLiteral("Öğrenci %1 (%2) kaydedilemedi; hiçbir öğrencinin bilgisi değiştirilmedi")
                                 .arg(QString::number(s.numara), s.adSoyad));
        }
    }
    islem.onayla();
}
