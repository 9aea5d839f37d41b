#include "students/OnKayit.h"

#include "core/AktarimHatasi.h"
#include "core/GrupAdlari.h"
#include "core/SinavaGirenler.h"
#include "core/Databases.h"
#include "core/Islem.h"
#include "core/TypedNumbers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/error/PlatformError.h"
#include "scoring/CalismaSiralari.h"
#include "scoring/SinifGrubu.h"

#include <QSet>

#include <optional>

namespace {

void sinavDbAc()
{
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
}

// A row the pre-registration wrote: its rowid and, for a row that was there, the branch and class
// it stood in before.
struct OnKayitSatiri {
    qint64 satir = 0;
    std::optional<std::pair<QString, QString>> eskiGrup;
};

// The statements the pre-registration writes its students' rows with, prepared once for a list.
struct OnKayitDeyimleri {
    std::optional<db::Statement> bul, guncelle, ekle;
};

// Writes the student's row but for his class: the exam's first row of his number, or a new one.
OnKayitSatiri ogrenciYaz(OnKayitDeyimleri& d, const OnKayitliOgrenci& o, qint32 numara)
{
    if (!d.bul) {
        d.bul.emplace(sinavDb(), QStringLiteral("select rowid, cev_Sube, cev_ogrsnf from cevrim where cev_ogrno=? and cev_sinavno=? "
                                                "order by rowid"));
        d.guncelle.emplace(sinavDb(), QStringLiteral("update cevrim set cev_ogradsoyad = ?, telefon = ?, velitelefon = ?, "
                                                     "TCKimlik = ?, VeliEMail = ?, cev_KLASIK = '#' where rowid = ?"));
        d.ekle.emplace(sinavDb(), QStringLiteral("insert into cevrim (cev_ogradsoyad, telefon, velitelefon, TCKimlik, VeliEMail, "
                                                 "cev_KLASIK, cev_ogrno, cev_sinavno) values (?, ?, ?, ?, ?, '#', ?, ?)"));
    }
    QVariantList degerler{(o.ad.trimmed() + QLatin1Char(' ') + o.soyad.trimmed()).left(30), o.cepTelefonu.left(20),
                          o.veliTelefonu.left(20), o.kimlikNo.left(20), o.veliEPosta};
    OnKayitSatiri yazilan;
    d.bul->query({numara, ctx().AktifSinavNo});
    if (d.bul->next()) {
        yazilan.satir = d.bul->value(0).toLongLong();
        yazilan.eskiGrup = std::pair{N_TVAR(d.bul->value(1)), N_TVAR(d.bul->value(2))};
        while (d.bul->next()) {
        }
        d.guncelle->execute(degerler << yazilan.satir);
    } else {
        d.ekle->execute(degerler << numara << ctx().AktifSinavNo);
        yazilan.satir = sinavDb().lastInsertRowId();
    }
    return yazilan;
}

// Puts right the ranks the written rows move: a row added for a number whose sheet was read
// joins the ranking, a row of a student who sat moved to another class leaves his class (and
// branch) for the other; the others move none. One such student moves only the ranks he passes;
// several are ranked again together in the groups they touched, since each one's statement holds
// only while the others stand where their ranks say. A number listed twice is one row, which
// stands in the group written last.
void siralariDuzelt(const QVector<OnKayitSatiri>& satirlar, const QVector<SinifGrubu>& gruplar)
{
    db::Statement girdiMi(sinavDb(), QStringLiteral("select %1 from cevrim where rowid = ?").arg(SinavaGirdiKosulu()));
    QVector<SiraHareketi> hareketler;
    SiraKapsami kapsam;
    QSet<qint64> bakilan;
    for (qsizetype i = std::min(satirlar.size(), gruplar.size()) - 1; i >= 0; --i) {
        const OnKayitSatiri& s = satirlar[i];
        const SinifGrubu& g = gruplar[i];
        if (bakilan.contains(s.satir))
            continue;
        bakilan.insert(s.satir);
        const bool subeDegisti = s.eskiGrup && !AyniGrup(s.eskiGrup->first, g.sube);
        if (s.eskiGrup && !subeDegisti && AyniGrup(s.eskiGrup->second, g.sinif))
            continue;
        girdiMi.query({s.satir});
        if (!girdiMi.next() || !girdiMi.value(0).toBool())
            continue;
        if (!s.eskiGrup) {
            hareketler.append(SiraHareketi::katilan(s.satir));
            kapsam.uyelikDegisti(g.sube, g.sinif);
            continue;
        }
        hareketler.append(SiraHareketi::tasinan(s.satir, s.eskiGrup->first, s.eskiGrup->second, subeDegisti));
        if (!subeDegisti) {
            kapsam.sinifDegisti(g.sube, s.eskiGrup->second, g.sinif);
            continue;
        }
        kapsam.siniflar << *s.eskiGrup << std::pair{g.sube, g.sinif};
        kapsam.subeler << s.eskiGrup->first << g.sube;
    }
    if (hareketler.size() == 1)
        CalismaSinavindaSiraHareketi(sinavDb(), hareketler.constFirst());
    else
        CalismaSinavininSiralariniYenile(sinavDb(), kapsam);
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
    QVector<OnKayitSatiri> satirlar;
    OnKayitDeyimleri deyimler;
    const auto onayla = [&islem, &siniflar, &satirlar] {
        // The linked programs name no branch: a stored one stays where the class is in it, and
        // the class gives it otherwise; no choice is asked of a list.
        const SinifGrubuSonucu gruplar = SinifGruplariniYaz(sinavDb(), ctx().AktifSinavNo, siniflar, false);
        siralariDuzelt(satirlar, gruplar.yazilanlar);
        islem.onayla();
    };
    qint32 sira = 0;
    for (const OnKayitliOgrenci& o : ogrenciler) {
        ilerle(++sira);
        try {
            satirlar.append(ogrenciYaz(deyimler, o, qint32(OgrenciNumarasiOku(o.numara).sayi)));
            siniflar.append({satirlar.constLast().satir, {o.sinif.left(6), {}, {}}});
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
