#include "students/OgrenciKaydi.h"

#include "core/Databases.h"
#include "core/GrupAdlari.h"
#include "core/Islem.h"
#include "core/SinavaGirenler.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/regional/Regional.h"
#include "scoring/CalismaSiralari.h"
#include "scoring/CevapDuzeni.h"
#include "scoring/Isaretleme.h"
#include "scoring/OgrenciBakis.h"
#include "scoring/SinifGrubu.h"
#include "students/CevapDuzeltme.h"

#include <optional>

namespace {

struct DersSatiriTanimi {
    const char* baslik;
    const char* dogru;
    const char* yanlis;
    int dersKodu;
};

const DersSatiriTanimi besDersSatirlari[] = {
    {"TÜRKÇE", "tur_d", "tur_y", 1},  {"MATEMATİK", "mat_d", "mat_y", 2}, {"FEN", "fen_d", "fen_y", 4},
    {"SOSYAL", "sos_d", "sos_y", 7},  {"Y.DİL", "dil_d", "dil_y", 9},     {"DİN KÜLTÜRÜ", "DinKulturu_d", "DinKulturu_Y", 10}};

const DersSatiriTanimi dokuzDersSatirlari[] = {
    {"TÜRKÇE", "tur_d", "tur_y", 1},    {"MATEMATİK", "mtm_d", "mtm_y", 2},      {"GEOMETRİ", "geo_d", "geo_y", 3},
    {"FİZİK / FEN", "fiz_d", "fiz_y", 4}, {"KİMYA", "kim_d", "kim_y", 5},        {"BİYOLOJİ", "bio_d", "bio_y", 6},
    {"TARİH / SOSYAL", "tar_d", "tar_y", 7}, {"COĞRAFYA", "cog_d", "cog_y", 8}, {"Y.DİL", "dil_d", "dil_y", 9}};

// The net as the grid shows it: two places, a half away from zero.
double ikiBasamak(double deger)
{
    return Regional::parseNumber(Regional::format(deger, QStringLiteral("#00.00"))).value_or(0.0);
}

qint64 sayi(const QString& sorgu, const QVariantList& degerler)
{
    auto rs = sinavDb().openRecordset(sorgu, degerler, db::RsType::Snapshot);
    return rs->eof() ? 0 : qint64(N_TVALSayi(rs->value(0)));
}

// Every column of the answers row that holds the student's booklet: the general one and each
// course's own. They are written together, so every path that marks reads the one booklet.
const QStringList cevapKitapcikSutunlari = {
    QStringLiteral("ogr_kitap"),          QStringLiteral("KitapcikTuruTurkce"), QStringLiteral("KitapcikTuruMatematik"),
    QStringLiteral("KitapcikTuruFen"),    QStringLiteral("KitapcikTuruSosyal"), QStringLiteral("KitapcikTuruYabanciDil"),
    QStringLiteral("KitapcikTuruDinKulturu")};

void cevapSatiriEkle(const OgrenciGirisi& g)
{
    int soru = 0;
    std::array<int, 11> sayilar{};
    for (int kod = 1; kod <= 10; ++kod) {
        sayilar[size_t(kod)] = CevapDersSoruSayisi(kod);
        soru += sayilar[size_t(kod)];
    }
    // No answer string until his sheet is read or his answers are typed: a student without a sheet
    // is in no result (SinavaGirenler).
    QVariantList degerler{g.numara, QVariant(), CevapDuzeni(sayilar),
                          CevapDersSoruSayisi(1) + CevapDersSoruSayisi(4), CevapDersSoruSayisi(2) + CevapDersSoruSayisi(3)};
    for (qsizetype i = 0; i < cevapKitapcikSutunlari.size(); ++i)
        degerler << g.kitapcik;
    sinavDb().execute(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, %1, Sozel, Sayisal, %2) "
                                     "values (?, ?, ?, ?, ?%3)")
                          .arg(QLatin1String(CevapDuzeniSutunu), cevapKitapcikSutunlari.join(QStringLiteral(", ")),
                               QStringLiteral(", ?").repeated(cevapKitapcikSutunlari.size())),
                      degerler, db::FailOnError);
}

// Adds the student's row, his class left to SinifGruplariniYaz; returns its rowid.
qint64 yeniCevrimSatiri(const OgrenciGirisi& g)
{
    static const QStringList sifirlar = [] {
        QStringList s;
        for (const char* d : {"tur", "mat", "fen", "sos", "dil", "mtm", "geo", "fiz", "kim", "bio", "tar", "cog"})
            s << QStringLiteral("%1_d").arg(QLatin1String(d)) << QStringLiteral("%1_y").arg(QLatin1String(d));
        // His scores and ranks stay Null: a student without a sheet has none (SinavaGirenler).
        s << QStringLiteral("tercihcinsi") << QStringLiteral("cev_dersanede") << QStringLiteral("cev_sinifta");
        return s;
    }();
    sinavDb().execute(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, kitapcinsi, "
                                     "Telefon, VeliTelefon, VeliEMail, %1) values (?, ?, ?, ?, ?, ?, ?%2)")
                          .arg(sifirlar.join(QStringLiteral(", ")), QStringLiteral(", 0").repeated(sifirlar.size())),
                      {ctx().AktifSinavNo, g.numara, g.adSoyad, g.kitapcik, g.telefon, g.veliTelefon, g.veliEMail},
                      db::FailOnError);
    return sinavDb().lastInsertRowId();
}

} // namespace

OgrenciSonucu OgrenciSonucunuOku(qint32 numara)
{
    SinavDbOturumu oturum;
    OgrenciSonucu s;
    {
        auto rs = sinavDb().openRecordset(QStringLiteral("select * from cevrim where cev_ogrno = ?"), {numara},
                                          db::RsType::Snapshot);
        if (rs->eof())
            return s;
        auto metin = [&](const char* sutun) { return N_TVAR(rs->value(QLatin1String(sutun))); };
        auto sayiMetni = [&](const char* sutun) { return N_TVAL(rs->value(QLatin1String(sutun))).toString(); };
        s.bulundu = true;
        s.numara = sayiMetni("cev_ogrno");
        s.adSoyad = metin("cev_ogradsoyad");
        s.sinif = metin("cev_ogrsnf");
        s.sube = metin("cev_sube");
        s.telefon = metin("Telefon");
        s.veliTelefon = metin("VeliTelefon");
        s.veliEMail = metin("VeliEMail");
        // The letter his answers are marked in, as every printed letter reads it.
        s.kitapcik = TurkceBuyukHarf(YazilanKitapcik(KitapcikTurleri::oku(sinavDb()), s.numara, metin("kitapcinsi")));
        const bool besDers = ctx().BesDers == 1;
        const auto* ilk = besDers ? std::begin(besDersSatirlari) : std::begin(dokuzDersSatirlari);
        const auto* son = besDers ? std::end(besDersSatirlari) : std::end(dokuzDersSatirlari);
        const int k = ctx().SinavNetDegeri;
        for (const auto* t = ilk; t != son; ++t) {
            const double d = N_TVALSayi(rs->value(QLatin1String(t->dogru)));
            const double y = N_TVALSayi(rs->value(QLatin1String(t->yanlis)));
            s.dersler.append({QString::fromUtf8(t->baslik), sayiMetni(t->dogru), sayiMetni(t->yanlis),
                              CevapDersSoruSayisi(t->dersKodu) - d - y, ikiBasamak(k < 1 ? d : d - y / k)});
        }
        s.puan = N_TVALSayi(rs->value(QStringLiteral("Toplampuan")));
        s.genelSira = sayiMetni("cev_der_top");
        s.sinifSira = sayiMetni("cev_sin_top");
    }
    s.genelToplam = sayi(QStringLiteral("select count(*) as sayi from %1").arg(SinavaGirenler()), {});
    // The group the class rank is taken in: the class within the student's branch.
    s.sinifToplam = sayi(QStringLiteral("select count(*) as sayi from %1 where ").arg(SinavaGirenler()) +
                             SinifGrubuKosulu(QStringLiteral("cev_sube"), QStringLiteral("cev_ogrsnf")),
                         {GrupAdi(s.sube), GrupAdi(s.sinif)});
    auto cevap = sinavDb().openRecordset(QStringLiteral("select ogr_kitap,ogr_cevap from ogrencicevaplari where ogr_numara = ?"),
                                         {numara}, db::RsType::Snapshot);
    s.cevapVar = !cevap->eof();
    return s;
}

QStringList OgrenciSubeleri()
{
    SinavDbOturumu oturum;
    QStringList l = GrupAdlariniOku(sinavDb(), QStringLiteral("cev_Sube"), QStringLiteral("cevrim where cev_sinavno = ?"),
                                    {ctx().AktifSinavNo});
    l.removeAll(QString());
    return l;
}

NumaraSayimi OgrenciNumarasiniSay(qint32 numara)
{
    SinavDbOturumu oturum;
    NumaraSayimi n;
    auto rs = sinavDb().openRecordset(QStringLiteral("select cev_ogrno from cevrim where cevrim.cev_ogrno = ?"), {numara},
                                      db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        if (n.satir++ == 0)
            n.numara = N_TVAR(rs->value(0));
    }
    return n;
}

OgrenciKayitSonucu OgrenciyiKaydet(const OgrenciGirisi& g, bool yeni, QStringList* secilecekSubeler)
{
    if (const int b = KitapcikNumarasi(g.kitapcik); b == 0 || ctx().KitapcikVar[size_t(b)] != 1)
        return OgrenciKayitSonucu::KitapcikYok;
    SinavDbOturumu oturum;
    Islem islem(sinavDb());
    // A student who sat, added or moved to another class, moves the ranks he passes in the groups
    // he leaves and joins: they are put right before the save is committed; a phone or a student
    // without a sheet moves none.
    std::optional<SiraHareketi> hareket;
    const auto onayla = [&islem, &hareket] {
        if (hareket)
            CalismaSinavindaSiraHareketi(sinavDb(), *hareket);
        islem.onayla();
    };
    qint64 satir = 0;
    QVariant eskiKitapcik;
    bool girdi = false, sinavda = false;
    QString sube, eskiSinif;
    {
        auto rs = sinavDb().openRecordset(QStringLiteral("select rowid, kitapcinsi, %1, cev_Sube, cev_ogrsnf, cev_sinavno = ? "
                                                         "from cevrim where cev_ogrno = ? order by rowid")
                                              .arg(SinavaGirdiKosulu()),
                                          {ctx().AktifSinavNo, g.numara}, db::RsType::Snapshot);
        if (!rs->eof()) {
            satir = rs->value(0).toLongLong();
            eskiKitapcik = rs->value(1);
            girdi = rs->value(2).toBool();
            sube = N_TVAR(rs->value(3));
            eskiSinif = N_TVAR(rs->value(4));
            sinavda = rs->value(5).toBool();
        }
    }
    // His class, branch and school, written together: nothing is saved while the branch of a class
    // held in several is to be picked for a student new or moved; one who stays in his class is not
    // asked.
    SinifGrubu grup;
    const auto sinifiYaz = [&](qint64 cevrimSatiri) {
        const SinifGrubuSonucu yazilan = SinifGruplariniYaz(sinavDb(), ctx().AktifSinavNo, {{cevrimSatiri, {g.sinif, g.sube, {}}}},
                                                            yeni || !AyniGrup(eskiSinif, g.sinif));
        if (secilecekSubeler)
            *secilecekSubeler = yazilan.secilecekSubeler;
        if (yazilan.yazildi())
            grup = yazilan.yazilanlar.constFirst();
        return yazilan.yazildi();
    };
    if (yeni) {
        if (satir != 0)
            return OgrenciKayitSonucu::NumaraVar;
        const qint64 yeniSatir = yeniCevrimSatiri(g);
        if (!sinifiYaz(yeniSatir))
            return OgrenciKayitSonucu::SubeSecilmeli;
        cevapSatiriEkle(g);
        // An answers row of his number left with a sheet makes him one who sat.
        if (sayi(QStringLiteral("select count(*) from OgrenciCevaplari where ogr_numara = ? and %1").arg(GirenCevapKosulu()),
                 {g.numara})
            > 0)
            hareket = SiraHareketi::katilan(yeniSatir);
        onayla();
        return OgrenciKayitSonucu::Kaydedildi;
    }
    // An answers row without its student would be taken over by a later student of the number.
    if (satir == 0)
        return OgrenciKayitSonucu::Bulunamadi;
    sinavDb().execute(QStringLiteral("update cevrim set cev_sinavno = ?, Telefon = ?, VeliTelefon = ?, "
                                     "VeliEMail = ? where rowid = ?"),
                      {ctx().AktifSinavNo, g.telefon, g.veliTelefon, g.veliEMail, satir}, db::FailOnError);
    if (!sinifiYaz(satir))
        return OgrenciKayitSonucu::SubeSecilmeli;
    if (girdi && !sinavda) {
        hareket = SiraHareketi::katilan(satir);
    } else if (girdi && (!AyniGrup(sube, grup.sube) || !AyniGrup(eskiSinif, grup.sinif))) {
        // Into another class, of his branch or of another: he leaves his class (and branch) and
        // joins the other.
        hareket = SiraHareketi::tasinan(satir, sube, eskiSinif, !AyniGrup(sube, grup.sube));
    }
    // A stored letter other than the new one (Null and blank are no letter) is a booklet change.
    bool degisti = !eskiKitapcik.isNull() && eskiKitapcik.toString() != g.kitapcik;
    qint64 cevapSatiri = 0;
    {
        auto rs = sinavDb().openRecordset(QStringLiteral("select rowid, %1 from ogrencicevaplari where ogr_numara = ? order by rowid")
                                              .arg(cevapKitapcikSutunlari.join(QStringLiteral(", "))),
                                          {g.numara}, db::RsType::Snapshot);
        if (!rs->eof()) {
            cevapSatiri = rs->value(0).toLongLong();
            for (int i = 1; i <= cevapKitapcikSutunlari.size(); ++i) {
                const QVariant eski = rs->value(i);
                if (!eski.isNull() && !eski.toString().trimmed().isEmpty() && eski.toString().trimmed() != g.kitapcik)
                    degisti = true;
            }
        }
    }
    // A booklet the user left as shown keeps every stored column: a student whose courses are in
    // different booklets would otherwise have them all made one.
    if (!g.kitapcikDegisti && cevapSatiri != 0) {
        onayla();
        return OgrenciKayitSonucu::Kaydedildi;
    }
    sinavDb().execute(QStringLiteral("update cevrim set kitapcinsi = ? where rowid = ?"), {g.kitapcik, satir}, db::FailOnError);
    if (cevapSatiri != 0) {
        QVariantList degerler;
        for (qsizetype i = 0; i < cevapKitapcikSutunlari.size(); ++i)
            degerler << g.kitapcik;
        degerler << cevapSatiri;
        sinavDb().execute(QStringLiteral("update ogrencicevaplari set %1 = ? where rowid = ?")
                              .arg(cevapKitapcikSutunlari.join(QStringLiteral(" = ?, "))),
                          degerler, db::FailOnError);
    } else {
        cevapSatiriEkle(g);
    }
    onayla();
    return degisti ? OgrenciKayitSonucu::KitapcikDegisti : OgrenciKayitSonucu::Kaydedildi;
}
