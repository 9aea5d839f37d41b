#include "students/OnKayit.h"

#include "core/AktarimHatasi.h"
#include "core/Databases.h"
#include "core/Islem.h"
#include "core/TypedNumbers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "scoring/CalismaSiralari.h"
#include "scoring/SinifGrubu.h"

namespace {

void sinavDbAc()
{
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
}

// Writes the student's row but for his class; returns its rowid.
qint64 ogrenciYaz(const OnKayitliOgrenci& o, qint32 numara)
{
    auto rs = sinavDb().openRecordset(QStringLiteral("select * from cevrim where cev_ogrno=? and cev_sinavno=?"),
                                      {numara, ctx().AktifSinavNo}, db::RsType::Dynaset);
    if (rs->eof())
        rs->addNew();
    else
        rs->edit();
    rs->setValue(QStringLiteral("cev_ogrno"), numara);
    rs->setValue(QStringLiteral("cev_ogradsoyad"), (o.ad.trimmed() + QLatin1Char(' ') + o.soyad.trimmed()).left(30));
    rs->setValue(QStringLiteral("cev_sinavno"), ctx().AktifSinavNo);
    rs->setValue(QStringLiteral("telefon"), o.cepTelefonu.left(20));
    rs->setValue(QStringLiteral("velitelefon"), o.veliTelefonu.left(20));
    rs->setValue(QStringLiteral("TCKimlik"), o.kimlikNo.left(20));
    rs->setValue(QStringLiteral("VeliEMail"), o.veliEPosta);
    rs->setValue(QStringLiteral("cev_KLASIK"), QStringLiteral("#"));
    rs->update();
    return rs->lastModifiedRowId();
}


QString ogrenciAdi(qint32 sira, const OnKayitliOgrenci& o)
{
    return QStringLiteral("%1. öğrenci (No %2, %3 %4) kaydedilemedi")
        .arg(QString::number(sira), o.numara.trimmed(), o.ad.trimmed(), o.soyad.trimmed());
}

} // namespace

QString OnKayitNumaraHatasi(const QList<OnKayitliOgrenci>& ogrenciler)
{
    qint32 sira = 0;
    for (const OnKayitliOgrenci& o : ogrenciler) {
        ++sira;
        const OkunanSayi numara = OgrenciNumarasiOku(o.numara);
        if (!numara.tamam())
            return ogrenciAdi(sira, o) + QStringLiteral(": öğrenci numarası ") + SayiRetNedeni(numara, OgrenciNumarasiAraligi);
    }
    return {};
}

void OnKayitlariYaz(const QList<OnKayitliOgrenci>& ogrenciler, const std::function<void(qint32)>& ilerle)
{
    // A number that is not a student's own is refused before any student is written: rounded or
    // cut, it would land on another student.
    if (const QString hata = OnKayitNumaraHatasi(ogrenciler); !hata.isEmpty())
        throw PlatformError(13, hata);
    sinavDbAc();
    // A student registered again over his stored row may change class: the students written are
    // ranked again with them before they are committed, the run stopped by a failure too.
    Islem islem(sinavDb());
    QVector<SinifGrubuYazimi> siniflar;
    const auto onayla = [&islem, &siniflar] {
        // The linked programs name no branch: a stored one stays where the class is in it, and
        // the class gives it otherwise; no choice is asked of a list.
        static_cast<void>(SinifGruplariniYaz(sinavDb(), ctx().AktifSinavNo, siniflar, false));
        CalismaSinavininSiralariniYenile(sinavDb());
        islem.onayla();
    };
    qint32 sira = 0;
    for (const OnKayitliOgrenci& o : ogrenciler) {
        ilerle(++sira);
        try {
            siniflar.append({ogrenciYaz(o, qint32(OgrenciNumarasiOku(o.numara).sayi)), {o.sinif.left(6), {}, {}}});
        } catch (const PlatformError& e) {
            const PlatformError hata = AktarimHatasiYap(e, ogrenciAdi(sira, o));
            onayla();
            throw hata;
        }
    }
    onayla();
}

void TumOgrencileriSil()
{
    sinavDbAc();
    // The answer rows go too: left behind, they would attach to a later student of that number.
    Islem islem(sinavDb());
    sinavDb().execute(QStringLiteral("delete * from cevrim"), db::FailOnError);
    sinavDb().execute(QStringLiteral("delete * from OgrenciCevaplari"), db::FailOnError);
    islem.onayla();
}

qint32 KayitliOgrenciSayisi()
{
    sinavDbAc();
    auto rs = sinavDb().openRecordset(QStringLiteral("select count(cev_ogrno) as say from cevrim"), db::RsType::Snapshot);
    return rs->eof() ? 0 : qint32(N_TVALSayi(rs->value(QStringLiteral("say"))));
}
