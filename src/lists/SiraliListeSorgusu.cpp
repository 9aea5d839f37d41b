#include "lists/SiraliListeSorgusu.h"

#include "core/SinavaGirenler.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GrupAdlari.h"
#include "core/SinifSecenekleri.h"
#include "core/TypedNumbers.h"
#include "core/FileHelpers.h"
#include "core/GridHelpers.h"
#include "core/PersonNames.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "linked/BagliVeritabani.h"
#include "lists/SatirSiralama.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"

#include <algorithm>
#include <array>
#include <limits>

namespace sl = siraliliste;

namespace {

// A course's right and wrong columns in the grid and the result columns they come from.
struct DersSutunu {
    int sutun;
    const char* alan;
};

// Right-count columns of each layout; the wrong count lies in the next column of both.
constexpr std::array<DersSutunu, 6> dortDers{{{4, "tur"}, {6, "sos"}, {10, "mat"}, {31, "fen"}, {39, "dil"},
                                              {41, "DinKulturu"}}};
constexpr std::array<DersSutunu, 9> sekizDers{{{4, "tur"}, {6, "tar"}, {8, "cog"}, {10, "mtm"}, {29, "geo"},
                                               {31, "fiz"}, {33, "kim"}, {35, "bio"}, {39, "dil"}}};

// The ten courses the total net always adds, whatever the layout.
constexpr std::array<const char*, 10> netDersleri{"tur", "tar", "cog", "mtm", "geo", "fiz", "kim", "bio", "dil",
                                                  "DinKulturu"};

// Fields of the linked program's student record, by the phone choice's index.
constexpr std::array<const char*, 9> bagliTelefonAlanlari{
    "Ogr_Veli_Ev_Telefon",  "Ogr_Veli_Is_Telefon",   "Ogr_Veli_CepTelefon",
    "ogr_Anne_is_telefonu", "ogr_Anne_cep_telefonu", "ogr_Baba_is_telefonu",
    "ogr_Baba_cep_telefonu", "Ogr_Telefon",          "Ogr_CepTelefon"};

QString sayiMetni(const QVariant& v)
{
    return N_TVAL(v).toString();
}

double yuvarla(double deger, const QString& bicim)
{
    return Regional::parseNumber(Regional::format(deger, bicim)).value_or(0);
}

// The classes of the working exam's students who sat, as the class boxes list them.
SinifSecenekleri sinavSiniflari()
{
    return SinavSiniflari(sinavDb(), ctx().AktifSinavNo);
}

// The query of the working exam with the window's bounds, every value bound as a parameter.
std::pair<QString, QVariantList> sorgu(const SiraliListeSecimi& s, bool filtresiz)
{
    QString metin;
    if (!s.sinavaGirmeyenler)
        metin = QStringLiteral("select cevrim.* from %1 where cevrim.cev_sinavno = ?").arg(SinavaGirenler());
    else
        metin = QStringLiteral("select cevrim.*, not %1 as SinavaGirmedi from cevrim where cevrim.cev_sinavno=?")
                    .arg(SinavaGirdiKosulu());
    QVariantList degerler{ctx().AktifSinavNo};
    if (filtresiz)
        return {metin, degerler};

    const auto sinir = [&](const QString& kosul, const QVariant& deger) {
        metin += kosul;
        degerler << deger;
    };
    if (const auto no = NumaraSiniri(s.basNo))
        sinir(QStringLiteral(" and cevrim.cev_ogrno>=?"), *no);
    if (const auto no = NumaraSiniri(s.bitNo))
        sinir(QStringLiteral(" and cevrim.cev_ogrno<=?"), *no);
    // The class range over the classes the class boxes list, each within its branch.
    if (!GrupAdi(s.basSinif).isEmpty() || !GrupAdi(s.bitSinif).isEmpty()) {
        const SinifKosulu k = sinavSiniflari().aralik(s.basSinif, s.bitSinif, QStringLiteral("cevrim.cev_sube"),
                                                       QStringLiteral("cevrim.cev_ogrsnf"));
        metin += QStringLiteral(" and ") + k.metin;
        degerler << k.degerler;
    }
    const QString puanAlani = s.fmPuani ? QStringLiteral("cevrim.Fenpuan") : QStringLiteral("cevrim.Toplampuan");
    if (s.fmPuani || s.tmPuani) {
        if (const double p = N_TVALSayi(s.basPuan); p != 0)
            sinir(QStringLiteral(" And ") + puanAlani + QStringLiteral(">=?"), p);
        if (const double p = N_TVALSayi(s.bitPuan); p != 0)
            sinir(QStringLiteral(" And ") + puanAlani + QStringLiteral("<=?"), p);
    }
    return {metin, degerler};
}

// The linked program's student table, open for the run when the phone list asks for it.
struct BagliTelefonlar {
    std::unique_ptr<db::Database> vt;
    std::unique_ptr<db::Recordset> tablo;

    void ac(const SiraliListeSecimi& s)
    {
        const QString dosya = ctx().DersaneYolu + QStringLiteral("\\Zuvorid.Mdb");
        if (!ctx().DersaneBaglantisi || !s.telefonSecimi || !DosyaVarMi(dosya))
            return;
        vt = BagliVeritabaniOku(dosya);
        tablo = vt->openRecordset(QStringLiteral("OgrenciGenel"), db::RsType::Table);
        tablo->setIndex(QStringLiteral("indexim"));
    }
    QString telefon(const db::Recordset& satir, int kaynak)
    {
        const QString sinavdaki = N_TVAR(satir.value(QStringLiteral("Telefon")));
        if (!tablo)
            return sinavdaki;
        tablo->seek(QStringLiteral("="), {satir.value(QStringLiteral("cev_ogrno"))});
        if (tablo->noMatch() || kaynak < 0 || kaynak >= int(bagliTelefonAlanlari.size()))
            return sinavdaki;
        return N_TVAR(tablo->value(QString::fromLatin1(bagliTelefonAlanlari[kaynak])));
    }
    void kapat()
    {
        if (tablo)
            tablo->close();
        if (vt)
            vt->close();
        tablo.reset();
        vt.reset();
    }
};

// The class, school and branch of every line named as the class lists name them, so that the
// list's groups, sorts and class boxes take a class stored in other spellings as one.
struct SatirGruplari {
    GrupAdlandirma sinif, okul, sube;
    explicit SatirGruplari(db::Database& vt)
        : sinif(vt, QStringLiteral("cev_ogrsnf"), QStringLiteral("cevrim")),
          okul(vt, QStringLiteral("cev_okul"), QStringLiteral("cevrim")),
          sube(vt, QStringLiteral("cev_sube"), QStringLiteral("cevrim"))
    {
    }
};

void satirYaz(GridTable& g, int r, const db::Recordset& rs, const SiraliListeSecimi& s, BagliTelefonlar& bagli,
              const SatirGruplari& gruplar)
{
    const auto alan = [&](const QString& ad) { return rs.value(ad); };
    const auto grup = [&](int c, const QString& ad, const GrupAdlandirma& adlar) {
        SetSprText(g, r, c, adlar(N_TVAR(alan(ad))));
    };
    const auto sayi = [&](int c, const QString& ad) { SetSprText(g, r, c, sayiMetni(alan(ad))); };
    const auto puan = [&](int c, const QVariant& deger, const QString& bicim) {
        g.setFloat(r, c, yuvarla(N_TVALSayi(deger), bicim));
    };

    const QString adSoyad = N_TVAR(alan(QStringLiteral("cev_ogradsoyad")));
    AdSoyadAyir(adSoyad);
    sayi(sl::No, QStringLiteral("cev_ogrno"));
    grup(sl::Sinif, QStringLiteral("cev_ogrsnf"), gruplar.sinif);
    SetSprText(g, r, sl::AdSoyad, s.soyadOnce ? AyrilanSoyad + QLatin1Char(' ') + AyrilanAd : adSoyad);

    const auto dersYaz = [&](const DersSutunu& d) {
        const QString onek = QString::fromLatin1(d.alan);
        sayi(d.sutun, onek + QStringLiteral("_d"));
        sayi(d.sutun + 1, onek + QStringLiteral("_y"));
    };
    if (s.sekizDers)
        std::for_each(sekizDers.begin(), sekizDers.end(), dersYaz);
    else
        std::for_each(dortDers.begin(), dortDers.end(), dersYaz);

    puan(sl::FmPuan, alan(QStringLiteral("fenpuan")), QStringLiteral("#000.000"));
    puan(sl::TmPuan, alan(QStringLiteral("toplampuan")), QStringLiteral("#000.000"));
    SetSprText(g, r, sl::ToplamNet,
               ToplamNetMetni([&](const QString& ad) { return N_TVALSayi(alan(ad)); }, ctx().SinavNetDegeri));

    sayi(sl::SinifSiraFm, QStringLiteral("cev_sin_fen"));
    sayi(sl::SinifSiraTm, QStringLiteral("cev_sin_top"));
    if (!s.genelSiraYok) {
        sayi(sl::SinifSiraFm + 1, QStringLiteral("cev_der_fen"));
        sayi(sl::SinifSiraTm + 1, QStringLiteral("cev_der_top"));
        sayi(26, QStringLiteral("cev_sube_fen"));
        sayi(27, QStringLiteral("cev_sube_top"));
    }
    grup(sl::Okul, QStringLiteral("cev_okul"), gruplar.okul);
    SetSprText(g, r, sl::Soyad, AyrilanSoyad);

    const QVariant ktt = alan(QStringLiteral("kttpuan"));
    if (N_TVALSayi(ktt) > 0) {
        puan(sl::KttPuan, ktt, QStringLiteral("#000.000"));
    } else {
        // Not a number cell: the text "000" stands for a score that was never given.
        g.setCellType(r, sl::KttPuan, CellType::text());
        SetSprText(g, r, sl::KttPuan, Regional::format(N_TVALSayi(ktt), QStringLiteral("#000")));
    }
    grup(sl::Sube, QStringLiteral("cev_sube"), gruplar.sube);
    if (const QVariant ozel = alan(QStringLiteral("ozlpuan")); N_TVALSayi(ozel) > 0)
        puan(sl::OzelPuan, ozel, QStringLiteral("#00.000"));
    SetSprText(g, r, sl::Telefon, bagli.telefon(rs, s.telefonKaynagi));
    if (s.sinavaGirmeyenler && N_TVALSayi(alan(QStringLiteral("SinavaGirmedi"))) != 0)
        SetSprText(g, r, sl::Girmedi, QStringLiteral("1"));
}

} // namespace

QStringList TelefonKaynaklari()
{
    return {QStringLiteral("Veli Ev Telefonu"),    QStringLiteral("Veli İş Telefonu"),
            QStringLiteral("Veli Cep Telefonu"),   QStringLiteral("Anne İş Telefonu"),
            QStringLiteral("Anne Cep Telefonu"),   QStringLiteral("Baba İş Telefonu"),
            QStringLiteral("Baba Cep Telefonu"),   QStringLiteral("Öğrenci Ev Telefonu"),
            QStringLiteral("Öğrenci Cep Telefonu"), QStringLiteral("Sınavda Kayıtlı Telefon")};
}

void SiraliListeTablosuHazirla(GridTable& spread)
{
    spread.setMaxCols(sl::SutunSayisi);
    spread.setMaxRows(0);
    TamSayiSutunu(spread, sl::No);
    for (int c : {sl::FmPuan, sl::TmPuan, sl::KttPuan, sl::OzelPuan})
        spread.setCellType(-1, c, CellType::floating(3));
    spread.setCellType(-1, sl::ToplamNet, CellType::floating(1));
}

QString ToplamNetMetni(const std::function<double(const QString& alan)>& sayi, int netDegeri)
{
    double toplam = 0;
    for (const char* ders : netDersleri) {
        const QString onek = QString::fromLatin1(ders);
        const double d = sayi(onek + QStringLiteral("_d"));
        const double y = sayi(onek + (onek == QLatin1String("DinKulturu") ? QStringLiteral("_Y") : QStringLiteral("_y")));
        toplam += yuvarla(netDegeri >= 1 ? d - y / netDegeri : d, QStringLiteral("#0.#"));
    }
    return Regional::format(toplam, QStringLiteral("#0.#"));
}

QStringList SiraliListeSiniflari()
{
    QStringList adlar;
    try {
        SinavDbOturumu oturum;
        adlar = sinavSiniflari().adlar(false);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("SiraliListeSiniflari"), true);
    }
    return adlar;
}

void Ogrencigetir(GridTable& spread, const SiraliListeSecimi& secim, bool filtresiz, const std::function<void()>& ilerle)
{
    ImlecBekle();
    spread.setMaxRows(0);
    BagliTelefonlar bagli;
    try {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        const auto [metin, degerler] = sorgu(secim, filtresiz);
        auto rs = sinavDb().openRecordset(metin, degerler, db::RsType::Snapshot);
        if (!rs->eof()) {
            bagli.ac(secim);
            const SatirGruplari gruplar(sinavDb());
            for (; !rs->eof(); rs->moveNext()) {
                const int r = spread.maxRows() + 1;
                spread.setMaxRows(r);
                if (ilerle)
                    ilerle();
                satirYaz(spread, r, *rs, secim, bagli, gruplar);
            }
            bagli.kapat();
        }
        rs->close();
        if (ctx().SinavDbAcik)
            VeriDosyalariniKapat(SINAV_DB);
    } catch (const PlatformError& e) {
        bagli.kapat();
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Ogrencigetir"), true);
    }
    ImlecNormal();
}
