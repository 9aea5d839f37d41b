#include "reports/SonucListesi.h"

#include "core/SinavaGirenler.h"

#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GrupAdlari.h"
#include "core/SinifSecenekleri.h"
#include "core/TypedNumbers.h"
#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/error/PlatformError.h"
#include "platform/regional/Regional.h"
#include "reports/DersSutunlari.h"
#include "scoring/SprOrtalama.h"
#include "scoring/IsaretlemeAnahtari.h"
#include "scoring/OgrenciBakis.h"

#include <array>

namespace {

constexpr int ListeSutunu = 38;
constexpr int KitapcikSutunu = 26;
constexpr int SubeSutunu = 28;

// Where each list column comes from: a stored column by name, or the right (or wrong) answers of
// a course code, whose column depends on the course family.
struct Kaynak {
    int sutun;
    const char* ad;
    int dersKodu = 0;
    bool yanlis = false;
};
enum class Yazim { Sayi, Metin, Puan, Ktt, BuyukHarf };
struct Sutun {
    Kaynak kaynak;
    Yazim yazim;
};

constexpr std::array<Sutun, 37> Sutunlar{{
    {{1, "cev_ogrno"}, Yazim::Sayi},        {{2, "cev_ogrsnf"}, Yazim::Metin},
    {{3, "cev_ogradsoyad"}, Yazim::Metin},  {{4, nullptr, 1}, Yazim::Sayi},
    {{5, nullptr, 1, true}, Yazim::Sayi},   {{6, nullptr, 2}, Yazim::Sayi},
    {{7, nullptr, 2, true}, Yazim::Sayi},   {{8, nullptr, 3}, Yazim::Sayi},
    {{9, nullptr, 3, true}, Yazim::Sayi},   {{10, nullptr, 4}, Yazim::Sayi},
    {{11, nullptr, 4, true}, Yazim::Sayi},  {{12, nullptr, 5}, Yazim::Sayi},
    {{13, nullptr, 5, true}, Yazim::Sayi},  {{14, nullptr, 6}, Yazim::Sayi},
    {{15, nullptr, 6, true}, Yazim::Sayi},  {{16, nullptr, 7}, Yazim::Sayi},
    {{17, nullptr, 7, true}, Yazim::Sayi},  {{18, nullptr, 8}, Yazim::Sayi},
    {{19, nullptr, 8, true}, Yazim::Sayi},  {{20, nullptr, 9}, Yazim::Sayi},
    {{21, nullptr, 9, true}, Yazim::Sayi},  {{22, "toplampuan"}, Yazim::Puan},
    {{23, "fenpuan"}, Yazim::Puan},         {{24, "ozlpuan"}, Yazim::Puan},
    {{25, "kttpuan"}, Yazim::Ktt},          {{26, "kitapcinsi"}, Yazim::BuyukHarf},
    {{27, "tercihcinsi"}, Yazim::Metin},    {{28, "cev_sube"}, Yazim::Metin},
    {{29, "cev_der_top"}, Yazim::Sayi},     {{30, "cev_sin_top"}, Yazim::Sayi},
    {{31, "cev_sube_top"}, Yazim::Sayi},    {{32, "cev_der_fen"}, Yazim::Sayi},
    {{33, "cev_sin_fen"}, Yazim::Sayi},     {{34, "cev_sube_fen"}, Yazim::Sayi},
    {{36, "VeliEMail"}, Yazim::Metin},      {{37, nullptr, 10}, Yazim::Sayi},
    {{38, nullptr, 10, true}, Yazim::Sayi},
}};

// Column ordinals of the recordset, looked up once per fill.
std::array<int, Sutunlar.size()> sutunSiralari(const db::Recordset& rs, bool besDers)
{
    std::array<int, Sutunlar.size()> siralar{};
    for (size_t i = 0; i < Sutunlar.size(); ++i) {
        const Kaynak& k = Sutunlar[i].kaynak;
        const DersSutunlari ders = DersCevapSutunlari(k.dersKodu, besDers);
        const QString ad = k.dersKodu ? (k.yanlis ? ders.yanlis : ders.dogru) : QString::fromLatin1(k.ad);
        siralar[i] = -1;
        for (int f = 0; f < rs.fieldCount(); ++f)
            if (rs.fieldName(f).compare(ad, Qt::CaseInsensitive) == 0) {
                siralar[i] = f;
                break;
            }
        if (siralar[i] < 0)
            throw PlatformError(3265, QStringLiteral("Item not found in this collection."));
    }
    return siralar;
}

void hucreYaz(GridTable& g, int satir, const Sutun& s, const QVariant& v)
{
    const int c = s.kaynak.sutun;
    switch (s.yazim) {
    case Yazim::Sayi:
        g.setCellText(satir, c, N_TVAL(v).toString());
        break;
    case Yazim::Metin:
        g.setCellText(satir, c, N_TVAR(v));
        break;
    case Yazim::Puan:
        if (N_TVALSayi(v) > 0)
            g.setFloat(satir, c, Regional::toDouble(Regional::format(N_TVALSayi(v), QStringLiteral("#00.000"))));
        break;
    case Yazim::Ktt: {
        const double puan = N_TVALSayi(v);
        if (puan > 0) {
            g.setFloat(satir, c, Regional::toDouble(Regional::format(puan, QStringLiteral("#000.000"))));
        } else {
            g.setCellType(satir, c, CellType::text());
            g.setCellText(satir, c, Regional::format(puan, QStringLiteral("#000")));
        }
        break;
    }
    case Yazim::BuyukHarf:
        g.setCellText(satir, c, N_TVAR(v, true).toString().toUpper());
        break;
    }
}

// Appends one row per record; the e-mail column only when `eposta`.
void satirlariYaz(GridTable& spread, db::Recordset& rs, bool eposta, const std::function<void()>& ilerle)
{
    const auto siralar = sutunSiralari(rs, ctx().BesDers == 1);
    // The booklet printed is the one the answers are marked in.
    const KitapcikTurleri kitapciklar = KitapcikTurleri::oku(sinavDb());
    for (; !rs.eof(); rs.moveNext()) {
        const int satir = spread.maxRows() + 1;
        spread.setMaxRows(satir);
        if (ilerle)
            ilerle();
        for (size_t i = 0; i < Sutunlar.size(); ++i)
            if (eposta || Sutunlar[i].kaynak.sutun != 36)
                hucreYaz(spread, satir, Sutunlar[i], rs.value(siralar[i]));
        spread.setCellText(satir, KitapcikSutunu,
                           YazilanKitapcik(kitapciklar, spread.cellText(satir, 1), spread.cellText(satir, KitapcikSutunu)).toUpper());
    }
}

void sinavDbAc()
{
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
}

void sinavDbKapat()
{
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
}

void listeyiHazirla(GridTable& spread)
{
    spread.setMaxCols(ListeSutunu);
    spread.setMaxRows(0);
    // Numbers and scores sort as numbers; the rest as Turkish text.
    spread.setCellType(-1, 1, CellType::integer(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
    for (int c : {22, 23, 24, 25})
        spread.setCellType(-1, c, CellType::floating(3));
}

} // namespace

KarneKaynagi::KarneKaynagi()
{
    listeyiHazirla(spread);
    dersler.setMaxCols(10);
    Sinif.setMaxCols(3);
    cevaplar.setMaxCols(1);
}

void CevaplariGetir(GridTable& cevaplar)
{
    ImlecBekle();
    try {
        sinavDbAc();
        cevaplar.setMaxRows(40);
        // A key whose places do not fit leaves the grid empty; the card run refuses it.
        IsaretlemeAnahtariniOku(sinavDb(), ctx().KitapcikVar).tablo.izgarayaYaz(cevaplar);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("CevaplarıGetir"), true);
    }
    ImlecNormal();
    sinavDbKapat();
}

void DersleriGetir(GridTable& dersler)
{
    ImlecBekle();
    dersler.setMaxRows(0);
    dersler.setMaxRows(1);
    try {
        sinavDbAc();
        auto dersRs = sinavDb().openRecordset(
            QStringLiteral("Select sr_derskodu,sr_dersadi,sr_sorusayisi from SoruSayilari order by sr_derskodu"),
            db::RsType::Snapshot);
        for (; !dersRs->eof(); dersRs->moveNext()) {
            const int c = int(N_TVALSayi(dersRs->value(0)));
            auto rs = sinavDb().openRecordset(
                QStringLiteral("SELECT k_cevap_a FROM Kitap WHERE k_derskodu = ? ORDER BY k_kitap_A"), {c},
                db::RsType::Snapshot);
            int sayi = 0;
            for (; !rs->eof(); rs->moveNext()) {
                const QString anahtar = N_TVAR(rs->value(0));
                if (!anahtar.isEmpty() && anahtar != QLatin1String("I"))
                    ++sayi;
            }
            SetSprText(dersler, 1, c, sayi);
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("DersleriGetir"), true);
    }
    ImlecNormal();
}

void Ogrencigetir(GridTable& spread, bool tumSinav, const OgrenciSecimi& secim, const std::function<void()>& ilerle)
{
    ImlecBekle();
    listeyiHazirla(spread);
    try {
        sinavDbAc();
        QString sorgu = QStringLiteral("select cevrim.* from %1 where cevrim.cev_sinavno = ?").arg(SinavaGirenler());
        QVariantList degerler{ctx().AktifSinavNo};
        if (!tumSinav) {
            // Every bound is bound as a parameter: the class texts come straight from the user.
            const auto sinir = [&](const QString& kosul, const QVariant& deger) {
                sorgu += kosul;
                degerler << deger;
            };
            if (const auto no = NumaraSiniri(secim.basNumara))
                sinir(QStringLiteral(" And cevrim.cev_ogrno>=?"), *no);
            if (const auto no = NumaraSiniri(secim.bitisNumara))
                sinir(QStringLiteral(" And cevrim.cev_ogrno<=?"), *no);
            // The class range over the classes SinifListesi lists, each within its branch.
            if (!GrupAdi(secim.basSinif).isEmpty() || !GrupAdi(secim.bitisSinif).isEmpty()) {
                const SinifKosulu aralik =
                    SinavSiniflari(sinavDb(), ctx().AktifSinavNo).aralik(secim.basSinif, secim.bitisSinif, QStringLiteral("cevrim.cev_sube"),
                                QStringLiteral("cevrim.cev_ogrsnf"));
                sorgu += QStringLiteral(" And ") + aralik.metin;
                degerler << aralik.degerler;
            }
        }
        auto rs = sinavDb().openRecordset(sorgu, degerler, db::RsType::Snapshot);
        satirlariYaz(spread, *rs, true, ilerle);
        rs->close();
        sinavDbKapat();
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Ogrencigetir"), true);
    }
    ImlecNormal();
}

void tumOgrencigetir(GridTable& spread)
{
    ImlecBekle();
    listeyiHazirla(spread);
    try {
        sinavDbAc();
        auto rs = sinavDb().openRecordset(QStringLiteral("Select * From %1 where cev_sinavno=?").arg(SinavaGirenler()),
                                          {ctx().AktifSinavNo}, db::RsType::Snapshot);
        satirlariYaz(spread, *rs, false, {});
        rs->close();
        sinavDbKapat();
        SprOrtalamaHesapla(spread);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("tumOgrencigetir"), true);
    }
    ImlecNormal();
}

void SinifSayilariGetir(GridTable& spread, GridTable& Sinif)
{
    Sinif.setMaxRows(0);
    Sinif.setMaxCols(std::max(Sinif.maxCols(), 4));
    spread.sort(1, -1, {SortKey{2, 1, true}});
    // Each class within its branch counted once, as the class ranks are taken, in the order the
    // classes come; a row's names are its group's (GosterilenGrupAdi of its spellings).
    QHash<QString, int> satirlar;
    for (int i = 1; i <= spread.maxRows(); ++i) {
        const QString sinif = spread.cellText(i, 2);
        const QString sube = spread.cellText(i, SubeSutunu);
        auto it = satirlar.find(SinifAnahtari(sube, sinif));
        if (it == satirlar.end()) {
            it = satirlar.insert(SinifAnahtari(sube, sinif), Sinif.maxRows() + 1);
            Sinif.setMaxRows(*it);
            Sinif.setCellText(*it, 1, GrupAdi(sinif));
            Sinif.setCellText(*it, 4, GrupAdi(sube));
        }
        const int r = *it;
        Sinif.setCellText(r, 1, GosterilenGrupAdi(Sinif.cellText(r, 1), sinif));
        Sinif.setCellText(r, 4, GosterilenGrupAdi(Sinif.cellText(r, 4), sube));
        Sinif.setCellText(r, 2, QString::number(Sinif.cellText(r, 2).toInt() + 1));
    }
    if (Sinif.maxRows() < 1)
        Sinif.setMaxRows(1);
    Sinif.setCellText(1, 3, QString::number(spread.maxRows()));
}

void GridSirala(GridTable& grid, int keyColumn, int startRow, int order)
{
    grid.sort(startRow, grid.maxRows(), {SortKey{keyColumn, order}});
}

QStringList SinifListesi(GridTable& spread)
{
    QList<std::pair<QString, QString>> kayitlilar;
    for (int i = 1; i <= spread.maxRows(); ++i)
        kayitlilar.append({spread.cellText(i, SubeSutunu), spread.cellText(i, 2)});
    return QStringList{QString()} + SinifSecenekleri(kayitlilar).adlar(false);
}

SortKey KarneSiraAnahtari(KarneSirasi sira, bool kttSinavi, bool option1, bool option2)
{
    switch (sira) {
    case KarneSirasi::Numara:
        return {1, 1};
    case KarneSirasi::Sinif:
        return {2, 1};
    case KarneSirasi::AdSoyad:
        return {3, 1};
    case KarneSirasi::Puan:
        break;
    }
    if (kttSinavi)
        return {25, 2};
    if (option1)
        return {23, 2};
    return {option2 ? 22 : 0, 2};
}

bool KarneListesiHazirla(KarneKaynagi& kaynak, const OgrenciSecimi& secim, KarneSirasi sira, bool kttSinavi,
                         const std::function<void()>& ilerle)
{
    tumOgrencigetir(kaynak.spread);
    Ogrencigetir(kaynak.spread, false, secim, ilerle);
    const SortKey anahtar = KarneSiraAnahtari(sira, kttSinavi, kaynak.Option1, kaynak.Option2);
    if (anahtar.col > 0)
        GridSirala(kaynak.spread, anahtar.col, 1, anahtar.order);
    return kaynak.spread.maxRows() > 0;
}

void KarneKaynagiYukle(KarneKaynagi& kaynak)
{
    CevaplariGetir(kaynak.cevaplar);
    DersleriGetir(kaynak.dersler);
    Ogrencigetir(kaynak.spread, true);
    SinifSayilariGetir(kaynak.spread, kaynak.Sinif);
    try {
        sinavDbAc();
        SoruSayilariniYukle();
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("SoruSayilariniYukle"), true);
    }
    sinavDbKapat();
}
