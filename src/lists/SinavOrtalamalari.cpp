#include "lists/SinavOrtalamalari.h"

#include "core/SinavaGirenler.h"
#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GrupAdlari.h"
#include "core/SinifSecenekleri.h"
#include "core/TypedNumbers.h"
#include "core/FileHelpers.h"
#include "core/GridHelpers.h"
#include "core/NumberConversions.h"
#include "core/TextHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "core/DigerSinavDb.h"
#include "lists/SatirSiralama.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <bit>
#include <optional>
#include <array>
#include <vector>

namespace {

constexpr int DersSayisi = 6;
const std::array<const char*, DersSayisi> DersKokleri{"tur", "mat", "fen", "sos", "dil", "DinKulturu"};

// The columns the gatherings read, in this order: number, name, the two scores, then right and
// wrong of each course.
enum Alan { NoAlani, AdAlani, PuanAlani, FenPuanAlani, DersAlanlari };
QString alanListesi()
{
    QStringList a{"cevrim.cev_ogrno", "cevrim.cev_ogradsoyad", "Toplampuan", "Fenpuan"};
    for (const char* kok : DersKokleri)
        a << QLatin1String(kok) + QStringLiteral("_d") << QLatin1String(kok) + QStringLiteral("_y");
    return a.join(QStringLiteral(", "));
}

// A stored number as it is; anything else read as the program reads a field (0 when Null or
// not a number).
double deger(const db::Statement& rs, int alan)
{
    const QVariant v = rs.value(alan);
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return v.toDouble();
    default:
        return N_TVALSayi(v);
    }
}

// One student's running sums; nets in hundredths, since every exam's net is rounded to two
// decimals before it is added.
struct Birikim {
    QString no;
    QString ad;
    double puan = 0;
    double fenPuan = 0;
    std::array<double, DersSayisi> dogru{};
    std::array<double, DersSayisi> yanlis{};
    std::array<qint64, DersSayisi> net{};
    int sayi = 0;
};

// The students met so far, in order of first appearance, found through an index by number (and
// name when a student is the same number and name).
class Ogrenciler {
public:
    explicit Ogrenciler(bool adIle) : m_adIle(adIle) {}

    Birikim& bul(const db::Statement& rs)
    {
        const QVariant noDegeri = rs.value(NoAlani);
        if (!noDegeri.isValid())
            throw PlatformError(94, QStringLiteral("Invalid use of Null"));
        const QString no = QString::number(sayi::int32(N_TVAL(noDegeri)));
        // Trimmed, as the grid keeps it: a blank after the name in one exam's sheet alone does
        // not make another student.
        const QString ad = N_TVAR(rs.value(AdAlani));
        const QString anahtar = m_adIle ? no + QChar(0x1f) + ad : no;
        auto it = m_dizin.constFind(anahtar);
        if (it != m_dizin.cend())
            return m_liste[*it];
        m_dizin.insert(anahtar, int(m_liste.size()));
        m_liste.push_back(Birikim{no, ad});
        return m_liste.back();
    }
    std::vector<Birikim>& liste() { return m_liste; }

private:
    bool m_adIle;
    QHash<QString, int> m_dizin;
    std::vector<Birikim> m_liste;
};

QString dosyaYolu(const QString& sinavNo)
{
    return ctx().VeriYolu + QStringLiteral("\\DATA\\") + ctx().AktifYil + QLatin1Char('\\') + sinavNo +
           QStringLiteral("\\sinav.mdb");
}

// The student query with the filters bound; the same text serves every exam, but for the class
// range, which each exam's branches decide.
struct OgrenciSorgusu {
    QString sql;
    QVariantList degerler;

    explicit OgrenciSorgusu(const OrtalamaSecimi& s)
    {
        // An exam a student did not sit is no exam of his average, whether the box is ticked or not.
        sql = QStringLiteral("Select ") + alanListesi() + QStringLiteral(" from ") + SinavaGirenler();
        QStringList kosullar;
        const auto ekle = [&](bool var, const QString& kosul, const QVariant& v) {
            if (!var)
                return;
            kosullar << kosul;
            degerler << v;
        };
        const std::optional<QVariant> basNo = NumaraSiniri(s.basNo), bitNo = NumaraSiniri(s.bitNo);
        ekle(basNo.has_value(), QStringLiteral("cev_ogrno >= ?"), basNo.value_or(QVariant()));
        ekle(bitNo.has_value(), QStringLiteral("cev_ogrno <= ?"), bitNo.value_or(QVariant()));
        // The class range names the working exam's classes, as its boxes list them; each exam
        // takes the picked classes by its own branches.
        if (!GrupAdi(s.basSinif).isEmpty() || !GrupAdi(s.bitSinif).isEmpty()) {
            const bool acikti = ctx().SinavDbAcik;
            if (!acikti)
                VeriDosyalariniAc(SINAV_DB);
            siniflar.emplace(sinavDb(), SinavaGirenler());
            if (!acikti && ctx().SinavDbAcik)
                VeriDosyalariniKapat(SINAV_DB);
            basSinif = s.basSinif;
            bitSinif = s.bitSinif;
        }
        sql += QStringLiteral(" where ") + (kosullar.isEmpty() ? QStringLiteral("1") : kosullar.join(QStringLiteral(" and ")));
    }

    std::optional<SinifSecenekleri> siniflar;
    QString basSinif, bitSinif;

    // Runs the query on the exam's database, when there is one, for each result row.
    template <typename F>
    void oku(const QString& sinavNo, F&& satir) const
    {
        const QString dosya = dosyaYolu(sinavNo);
        if (!DosyaVarMi(dosya))
            return;
        auto vt = DigerSinavDbAc(dosya);
        qint16 netDegeri = 3;
        {
            auto ayar = vt->openRecordset(QStringLiteral("SELECT Sb_SinavNetDegeri FROM SabitBilgiler"), db::RsType::Snapshot);
            if (!ayar->eof())
                netDegeri = SinavNetDegeriOku(ayar->value(0));
        }
        QString metin = sql;
        QVariantList baglar = degerler;
        if (siniflar) {
            const SinifKosulu aralik = SinifSecenekleri(*vt, SinavaGirenler()).aralik(*siniflar, basSinif, bitSinif);
            metin += QStringLiteral(" and ") + aralik.metin;
            baglar << aralik.degerler;
        }
        // Row by row as they come: each is added into its student's sums and left.
        db::Statement rs(*vt, metin + QStringLiteral(" order by cev_ogrno"));
        rs.query(baglar);
        while (rs.next())
            satir(rs, netDegeri);
    }
};

qint64 netYuzde(double d, double y, qint16 k)
{
    const double net = k < 1 ? d : d - y / k;
    return qRound64(Regional::parseNumber(Regional::format(net, QStringLiteral("0.00"))).value_or(0) * 100);
}

// The few right and wrong counts of a course come back for every student of every exam: each
// pair's net is worked out once in a gathering.
class NetYuzdeleri {
public:
    qint64 operator()(double d, double y, qint16 k)
    {
        const auto anahtar = std::pair(std::pair(std::bit_cast<quint64>(d), std::bit_cast<quint64>(y)), int(k));
        auto it = m_netler.constFind(anahtar);
        if (it == m_netler.cend())
            it = m_netler.insert(anahtar, netYuzde(d, y, k));
        return *it;
    }

private:
    QHash<std::pair<std::pair<quint64, quint64>, int>, qint64> m_netler;
};

// Adds the row's right and wrong counts; with `netler` also its nets.
void sayilariEkle(Birikim& b, const db::Statement& rs, qint16 netDegeri, NetYuzdeleri* netler)
{
    for (int i = 0; i < DersSayisi; ++i) {
        const double d = deger(rs, DersAlanlari + 2 * i);
        const double y = deger(rs, DersAlanlari + 2 * i + 1);
        b.dogru[i] += d;
        b.yanlis[i] += y;
        if (netler)
            b.net[i] += (*netler)(d, y, netDegeri);
    }
}

QString metin(double v)
{
    return v == 0 ? QString() : Regional::str(v);
}

// Writes the gathered students into the grid; with `son` the finishing pass is made: the score
// sums become averages over the exams counted and zero sums disappear.
void yaz(GridTable& g, std::vector<Birikim>& liste, bool son, bool netli, bool toplamNet)
{
    g.setMaxRows(int(liste.size()));
    for (int r = 1; r <= int(liste.size()); ++r) {
        const Birikim& b = liste[r - 1];
        g.setCellText(r, spogr::No, b.no);
        g.setCellText(r, spogr::AdSoyad, b.ad);
        g.setCellText(r, spogr::Sayi, QString::number(b.sayi));
        const auto puan = [&](double toplam) {
            if (!son)
                return Regional::str(toplam);
            return toplam == 0 || b.sayi < 1 ? QString() : Regional::format(toplam / b.sayi, QStringLiteral("0.000"));
        };
        g.setCellText(r, spogr::Puan, puan(b.puan));
        if (netli)
            g.setCellText(r, spogr::FenPuan, puan(b.fenPuan));
        qint64 toplam = 0;
        for (int i = 0; i < DersSayisi; ++i) {
            const int c = spogr::DersSutunlari[i];
            g.setCellText(r, c, son ? metin(b.dogru[i]) : Regional::str(b.dogru[i]));
            g.setCellText(r, c + 1, son ? metin(b.yanlis[i]) : Regional::str(b.yanlis[i]));
            if (netli)
                g.setCellText(r, c + 2, son ? metin(b.net[i] / 100.0) : Regional::str(b.net[i] / 100.0));
            toplam += b.net[i];
        }
        if (son && toplamNet)
            g.setCellText(r, spogr::ToplamNet, Regional::str(toplam / 100.0));
    }
}

void bosalt(GridTable& g)
{
    g.setMaxCols(spogr::SutunSayisi);
    g.setMaxRows(0);
}

QDate tarih(const QString& metin)
{
    return QDate::fromString(metin.trimmed(), QStringLiteral("dd.MM.yyyy"));
}

} // namespace

void SinavListesiniDoldur(GridTable& sprsinavno)
{
    const auto& c = ctx();
    sprsinavno.setMaxRows(0);
    for (int i = 1; i < c.SinavKatalogu.size(); ++i) {
        if (c.SinavKatalogu.at(i).Yil != c.AktifYil)
            continue;
        const auto& sinavlar = c.SinavKatalogu.at(i).Sinavlar;
        for (int j = 1; j < sinavlar.size(); ++j) {
            if (!DosyaVarMi(sinavlar.at(j).VeriDosyasi))
                continue;
            const int r = sprsinavno.maxRows() + 1;
            sprsinavno.setMaxRows(r);
            sprsinavno.setCellText(r, 1, QStringLiteral("1"));
            sprsinavno.setCellText(r, 2, QString::number(sinavlar.at(j).SinavNo));
            sprsinavno.setCellText(r, 3, sinavlar.at(j).Tarih);
        }
        return;
    }
}

QStringList SinifComboDoldur()
{
    QStringList siniflar{QString()};
    ImlecBekle();
    try {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        siniflar << SinavSiniflari(sinavDb()).adlar(false);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("SinifComboDoldur"), true);
    }
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    ImlecNormal();
    return siniflar;
}

bool OgrenciSinavlariOku(GridTable& spogr, GridTable& sprsinavno, const OrtalamaSecimi& secim,
                         const std::function<void(int, int)>& ilerle)
{
    ImlecBekle();
    bosalt(spogr);
    Ogrenciler ogrenciler(secim.adIle);
    NetYuzdeleri netler;
    try {
        const OgrenciSorgusu sorgu(secim);
        // The ticked exams as they stand at the start: the run lets events through, and a
        // change to the exam grid meanwhile must not add or skip an exam.
        const int n = sprsinavno.maxRows();
        QStringList sinavlar;
        for (int j = 1; j <= n; ++j)
            sinavlar << (GetSprText(sprsinavno, j, 1) == QLatin1String("1")
                             ? QString::number(sayi::int32(N_TVAL(GetSprText(sprsinavno, j, 2))))
                             : QString());
        for (int j = 1; j <= n; ++j) {
            if (ilerle)
                ilerle(j, n);
            if (sinavlar.at(j - 1).isEmpty())
                continue;
            sorgu.oku(sinavlar.at(j - 1), [&](const db::Statement& rs, qint16 netDegeri) {
                Birikim& b = ogrenciler.bul(rs);
                ++b.sayi;
                b.puan += deger(rs, PuanAlani);
                b.fenPuan += deger(rs, FenPuanAlani);
                sayilariEkle(b, rs, netDegeri, &netler);
            });
        }
    } catch (const PlatformError& e) {
        ImlecNormal();
        GenelHataGoster(e.number(), e.description(), QStringLiteral("OgrenciSinavlariOku"), true);
        return false;
    }
    yaz(spogr, ogrenciler.liste(), true, true, !secim.puanSirasi);
    ImlecNormal();
    return true;
}

bool OgrenciGelisimi(GridTable& spogr1, GridTable& spogr, GridTable& sprsinavno, const OrtalamaSecimi& secim)
{
    ImlecBekle();
    // First and last follow the exams' dates, not their text.
    SatirlariSirala(sprsinavno, [](const QStringList& a, const QStringList& b) { return tarih(a.at(2)) < tarih(b.at(2)); });
    bosalt(spogr1);
    bosalt(spogr);
    Ogrenciler sonrakiler(secim.adIle);
    try {
        const OgrenciSorgusu sorgu(secim);
        const auto isaretli = [&](int r) { return GetSprText(sprsinavno, r, 1) == QLatin1String("1"); };
        const auto numara = [&](int r) { return QString::number(sayi::int32(N_TVAL(GetSprText(sprsinavno, r, 2)))); };
        int ilk = 1;
        while (ilk <= sprsinavno.maxRows() && !isaretli(ilk))
            ++ilk;
        if (ilk <= sprsinavno.maxRows())
            sorgu.oku(numara(ilk), [&](const db::Statement& rs, qint16) {
                Birikim b;
                b.no = QString::number(sayi::int32(N_TVAL(rs.value(NoAlani))));
                sayilariEkle(b, rs, 0, nullptr);
                const int r = spogr1.maxRows() + 1;
                spogr1.setMaxRows(r);
                spogr1.setCellText(r, spogr::No, b.no);
                spogr1.setCellText(r, spogr::AdSoyad, N_TVAR(rs.value(AdAlani), true).toString());
                const QString puan = N_TVAR(rs.value(PuanAlani));
                spogr1.setCellText(r, spogr::Puan, Regional::isNumeric(puan)
                                                       ? Regional::format(deger(rs, PuanAlani), QStringLiteral("0.000"))
                                                       : QString());
                for (int i = 0; i < DersSayisi; ++i) {
                    spogr1.setCellText(r, spogr::DersSutunlari[i], Regional::str(b.dogru[i]));
                    spogr1.setCellText(r, spogr::DersSutunlari[i] + 1, Regional::str(b.yanlis[i]));
                }
            });
        int bulunan = 0;
        for (int r = sprsinavno.maxRows(); r >= 2 && bulunan < 3; --r) {
            if (!isaretli(r))
                continue;
            ++bulunan;
            sorgu.oku(numara(r), [&](const db::Statement& rs, qint16) {
                Birikim& b = sonrakiler.bul(rs);
                ++b.sayi;
                b.puan += deger(rs, PuanAlani);
                sayilariEkle(b, rs, 0, nullptr);
            });
        }
    } catch (const PlatformError& e) {
        bosalt(spogr1);
        ImlecNormal();
        GenelHataGoster(e.number(), e.description(), QStringLiteral("OgrenciGelisimi"), true);
        return false;
    }
    yaz(spogr, sonrakiler.liste(), true, false, false);
    ImlecNormal();
    return true;
}

void OrtalamaListesiSirala(GridTable& grid, OrtalamaSirasi sira)
{
    const auto sayi = [](const QString& m) { return Regional::val(StrDegistir(m, QStringLiteral(","), QStringLiteral("."))); };
    switch (sira) {
    case OrtalamaSirasi::Numara:
        SatirlariSirala(grid, [&](const QStringList& a, const QStringList& b) { return sayi(a.at(0)) < sayi(b.at(0)); });
        break;
    case OrtalamaSirasi::Isim:
        SprSirala(grid, spogr::AdSoyad, 1);
        break;
    case OrtalamaSirasi::Puan:
    case OrtalamaSirasi::Net: {
        const int c = (sira == OrtalamaSirasi::Puan ? spogr::Puan : spogr::ToplamNet) - 1;
        SatirlariSirala(grid, [&](const QStringList& a, const QStringList& b) { return sayi(a.at(c)) > sayi(b.at(c)); });
        break;
    }
    }
}
