#include "scoring/Degerlendirme.h"

#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "scoring/KontrolListesi.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "scoring/Isaretleme.h"
#include "scoring/KagitIsaretleme.h"
#include "scoring/OgrenciKayit.h"
#include "scoring/OrtalamaSapma.h"
#include "scoring/SinavSiralamasi.h"

#include <QHash>

namespace {

int dogruSutunu(int dersKodu)
{
    return dersKodu == 10 ? 49 : 14 + 2 * dersKodu;
}

} // namespace

GrupSayilari SatirSonucu::grupSayilari() const
{
    // The group of each course code, as GrupDersKodlari lists them.
    static constexpr int gruplar[11] = {0, grup::Turkce, grup::Matematik, grup::Matematik, grup::Fen, grup::Fen,
                                        grup::Fen, grup::Sosyal, grup::Sosyal, grup::YabanciDil, grup::DinKulturu};
    GrupSayilari g;
    for (int kod = 1; kod <= 10; ++kod) {
        g.dogru[gruplar[kod]] += dogru[kod];
        g.yanlis[gruplar[kod]] += yanlis[kod];
    }
    return g;
}

namespace {
constexpr SayiAraligi listeNumaralari{0, UzunSayiAraligi.enCok};
} // namespace

OkunanSayi ListeNumarasi(const QString& metin)
{
    return metin.trimmed().isEmpty() ? OkunanSayi{} : TamSayiOku(metin, listeNumaralari);
}

QString ListeNumarasiReddi(const QString& metin)
{
    const OkunanSayi numara = ListeNumarasi(metin);
    return numara.tamam() ? QString()
                          : QStringLiteral("Öğrenci numarası \"%1\" %2.").arg(metin.trimmed(), SayiRetNedeni(numara, listeNumaralari));
}

qint32 OgrenciNumarasi(const QString& metin)
{
    if (const QString red = ListeNumarasiReddi(metin); !red.isEmpty())
        throw PlatformError(13, red);
    return qint32(ListeNumarasi(metin).sayi);
}

QString ListeNumaraHatasi(const KontrolListesi& liste)
{
    QHash<qint64, int> satirlar;  // number -> the first row that holds it
    for (int r = 1; r <= liste.satirSayisi(); ++r) {
        const QString metin = liste.metin(r, 1).trimmed();
        const OkunanSayi numara = ListeNumarasi(metin);
        if (!numara.tamam())
            return QStringLiteral("%1. satırdaki öğrenci numarası \"%2\" %3.\r\nLütfen numarayı düzeltiniz; hiçbir sonuç "
                                  "kaydedilmedi.")
                .arg(r)
                .arg(metin, SayiRetNedeni(numara, listeNumaralari));
        if (numara.sayi == 0)
            continue;
        if (const int ilk = satirlar.value(numara.sayi); ilk != 0)
            return QStringLiteral("%1. satırdaki öğrenci numarası \"%2\" ile %3. satırdaki \"%4\" aynı öğrenci "
                                  "numarasıdır (%5).\r\nLütfen numarayı düzeltiniz; hiçbir sonuç kaydedilmedi.")
                .arg(r)
                .arg(metin)
                .arg(ilk)
                .arg(liste.metin(ilk, 1).trimmed())
                .arg(numara.sayi);
        satirlar.insert(numara.sayi, r);
    }
    return {};
}

QVector<SatirSonucu> ListeyiIsaretle(KontrolListesi& liste, const AnahtarTablosu& anahtarlar,
                                     const std::array<int, 11>& soruSayilari)
{
    QVector<SatirSonucu> sonuclar(liste.satirSayisi());
    QString cevap;
    for (int r = 1; r <= liste.satirSayisi(); ++r) {
        SatirCevapDizisi(liste, r, soruSayilari, cevap);
        std::array<int, 11> kitapciklar;
        kitapciklar.fill(KitapcikNumarasi(liste.metin(r, 5)));
        SatirSonucu& s = sonuclar[r - 1];
        s = CevapDizisiniIsaretle(anahtarlar, soruSayilari, kitapciklar, cevap);
        for (int kod = 1; kod <= 10; ++kod) {
            liste.yazSayi(r, dogruSutunu(kod), s.dogru[kod]);
            liste.yazSayi(r, dogruSutunu(kod) + 1, s.yanlis[kod]);
        }
    }
    return sonuclar;
}

void ListeyiPuanla(KontrolListesi& liste, QVector<SatirSonucu>& sonuclar, const PuanlamaAyarlari& ayarlar)
{
    int aktifGrup = 0;
    for (int r = 1; r <= liste.satirSayisi() && r <= sonuclar.size(); ++r) {
        OgrenciPuanlari& p = sonuclar[r - 1].puan;
        p = OgrenciPuanla(sonuclar[r - 1].grupSayilari(), ayarlar);
        liste.yazSayi(r, 34, p.tm);
        liste.yazSayi(r, 38, p.fm);
        liste.yazSayi(r, 42, p.ktt);
        liste.yazSayi(r, 46, int(p.kttDogru));
        liste.yazSayi(r, 47, int(p.kttYanlis));
        if (p.aktifGrup)
            aktifGrup = p.aktifGrup;
    }
    AktifDersiYaz(aktifGrup, ayarlar);
}

KayitAyarlari CalismaKayitAyarlari(qint16 sozel, qint16 sayisal, bool ktt)
{
    KayitAyarlari k;
    k.sinavNo = ctx().AktifSinavNo;
    for (const DersKaydi& d : ctx().SinavDersleri)
        if (d.DersKodu >= 1 && d.DersKodu <= 10 && d.DersAdi.trimmed() != QLatin1String("GENEL"))
            k.soruSayisi[d.DersKodu] = d.SoruSayisi;
    k.sozel = sozel;
    k.sayisal = sayisal;
    k.ktt = ktt;
    return k;
}

void ListeyiDegerlendir(KontrolListesi& liste, const AnahtarTablosu& anahtarlar, PuanlamaAyarlari ayarlar,
                        const KayitAyarlari& kayit, db::Database& sinavDb, bool ortalamaSapma)
{
    if (const QString hata = ListeNumaraHatasi(liste); !hata.isEmpty())
        throw PlatformError(13, hata);
    QVector<SatirSonucu> sonuclar = ListeyiIsaretle(liste, anahtarlar, kayit.soruSayisi);
    QVector<qint32> numaralar(liste.satirSayisi());
    for (int r = 1; r <= liste.satirSayisi(); ++r)
        numaralar[r - 1] = OgrenciNumarasi(liste.metin(r, 1));
    if (ortalamaSapma) {
        QVector<GrupSayilari> kaydedilenler;
        for (int i = 0; i < sonuclar.size(); ++i)
            if (numaralar[i] != 0)
                kaydedilenler.append(sonuclar[i].grupSayilari());
        OrtalamaSapmaHesapla(kaydedilenler, ayarlar);
    }
    ListeyiPuanla(liste, sonuclar, ayarlar);

    Islem islem(sinavDb);
    if (kayit.oncekiCevrimiSil) {
        sinavDb.execute(QStringLiteral("delete * from cevrim where cev_sinavno=?"), {kayit.sinavNo}, db::FailOnError);
        sinavDb.execute(QStringLiteral("delete from ogrencicevaplari"), db::FailOnError);
    }
    // Each stored row's class group is written with its ranks, in one update of the row.
    QHash<qint64, SinifGrubu> gruplar;
    const QVector<qint64> satirlar = ListeyiKaydet(sinavDb, liste, sonuclar, kayit, nullptr, &gruplar);
    // A row not stored is ranked within the list; sheets added to an evaluated exam are ranked
    // with the students stored before them, and those with them, and the list shows the ranks the
    // exam now holds.
    ListeSiralariniNumarala(liste, kayit.ktt);
    SiralariListeyeYaz(liste, satirlar, KayitliSiralariYenile(sinavDb, kayit.sinavNo, kayit.ktt, SiraKapsami::hepsi(), gruplar),
                       kayit.ktt);
    islem.onayla();
    ListeyiPuanaGoreDiz(liste, kayit.ktt);
}
