#include "scoring/SinavSiralamasi.h"

#include "core/GrupAdlari.h"
#include "core/SinavaGirenler.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "scoring/Siralama.h"

#include <QSet>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A rank as stored: none for Null, NaN for a text (which no rank equals).
std::optional<double> kayitliSira(sqlite3_stmt* st, int sutun)
{
    switch (sqlite3_column_type(st, sutun)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_column_double(st, sutun);
    default:
        return std::nan("");
    }
}

QString metin(sqlite3_stmt* st, int sutun)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, sutun)), sqlite3_column_bytes(st, sutun));
}

// Which scopes of a row `kapsam` ranks again: bit 0 the whole exam, 1 the branch, 2 the class
// within its branch. Groups compare as GrupAnahtari folds them.
class KapsamBayraklari {
public:
    explicit KapsamBayraklari(const SiraKapsami& k)
        : m_tumu(k.tumu), m_sinav(k.tumu || k.sinav)
    {
        for (const QString& s : k.subeler)
            m_subeler.insert(GrupAnahtari(s));
        for (const auto& [sube, sinif] : k.siniflar)
            m_siniflar.insert({GrupAnahtari(sube), GrupAnahtari(sinif)});
    }

    int operator()(const QString& sube, const QString& sinif) const
    {
        if (m_tumu)
            return 7;
        const QString s = GrupAnahtari(sube);
        return (m_sinav ? 1 : 0) | (m_subeler.contains(s) ? 2 : 0) | (m_siniflar.contains({s, GrupAnahtari(sinif)}) ? 4 : 0);
    }

private:
    bool m_tumu, m_sinav;
    QSet<QString> m_subeler;
    QSet<std::pair<QString, QString>> m_siniflar;
};

// A stored row as read for its ranks.
struct KayitliSatir {
    bool puanli = false;  // holds some score
    std::array<std::optional<double>, 9> siralar;
    int kapsam = 0;       // KapsamBayraklari
};

// The update of a row's ranks in the scopes of `kapsam` (of the first `n` rank columns), of its
// group first where it is to be written (`grupla`) and, for a student without a sheet (`puanSil`),
// of his scores.
QString siraGuncellemesi(int n, int kapsam, bool puanSil, bool grupla)
{
    QStringList atamalar;
    if (grupla)
        atamalar << SinifGrubuAtamasi();
    for (int c = 0; c < n; ++c)
        if (kapsam & (1 << (c % 3)))
            atamalar << QStringLiteral("%1 = ?").arg(QLatin1String(SiraSutunlari[c]));
    if (puanSil)
        // A student without a sheet keeps no score a path stored for him before.
        for (const char* p : {"Toplampuan", "Fenpuan", "OZLPuan", "KTTPuan"})
            atamalar << QStringLiteral("%1 = null").arg(QLatin1String(p));
    return QStringLiteral("update cevrim set %1 where rowid = ?").arg(atamalar.join(QStringLiteral(", ")));
}

// The writes of the ranks, a statement prepared for each kind of row met.
class SiraYazimi {
public:
    SiraYazimi(db::Database& vt, bool ktt) : m_vt(vt), m_n(SiraSutunSayisi(ktt)) {}

    void yaz(qint64 satir, int kapsam, bool puanSil, const OgrenciSiralari* siralar, const SinifGrubu* grup)
    {
        std::optional<db::Statement>& st = m_deyimler[size_t(kapsam * 4 + (puanSil ? 2 : 0) + (grup ? 1 : 0))];
        if (!st)
            st.emplace(m_vt, siraGuncellemesi(m_n, kapsam, puanSil, grup));
        int yer = grup ? SinifGrubuBagla(*st, 1, *grup) : 1;
        for (int c = 0; c < m_n; ++c)
            if (kapsam & (1 << (c % 3))) {
                // A student without a sheet has no rank: the place is left unbound, Null.
                if (siralar)
                    st->bind(yer, (*siralar)[size_t(c)]);
                ++yer;
            }
        st->bind(yer, satir);
        st->run();
    }

private:
    db::Database& m_vt;
    int m_n;
    std::array<std::optional<db::Statement>, 32> m_deyimler;
};

} // namespace

QVector<OgrenciSiralari> SinaviSirala(const QVector<SiralananOgrenci>& ogrenciler)
{
    // Only those who sat are ranked, and count.
    SiraGruplari gruplar;
    QVector<qsizetype> girenler;
    for (qsizetype i = 0; i < ogrenciler.size(); ++i)
        if (ogrenciler[i].girdi) {
            girenler.append(i);
            gruplar.ekle(ogrenciler[i].sube, ogrenciler[i].sinif);
        }
    QVector<OgrenciSiralari> siralar(ogrenciler.size(), OgrenciSiralari{});
    QVector<double> puanlar(girenler.size());
    for (size_t p = 0; p < 3; ++p) {
        for (qsizetype j = 0; j < girenler.size(); ++j)
            puanlar[j] = ogrenciler[girenler[j]].puan[p];
        const QVector<Siralar> s = SiraNumarala(puanlar, gruplar);
        for (qsizetype j = 0; j < girenler.size(); ++j) {
            OgrenciSiralari& o = siralar[girenler[j]];
            o[p * 3] = s[j].genel;
            o[p * 3 + 1] = s[j].sube;
            o[p * 3 + 2] = s[j].sinif;
        }
    }
    return siralar;
}

const OgrenciSiralari* KayitliSiralar::bul(qint64 satir) const
{
    const auto it = std::lower_bound(satirlar.cbegin(), satirlar.cend(), satir);
    if (it == satirlar.cend() || *it != satir || !girdi[it - satirlar.cbegin()])
        return nullptr;
    return &siralar[it - satirlar.cbegin()];
}

KayitliSiralar KayitliSiralariYenile(db::Database& vt, qint32 sinavNo, bool ktt, const SiraKapsami& kapsam,
                                     const QHash<qint64, SinifGrubu>& yazilacakGruplar)
{
    if (kapsam.bos())
        return {};
    const int n = SiraSutunSayisi(ktt);
    QStringList sutunlar;
    for (int c = 0; c < n; ++c)
        sutunlar << QLatin1String(SiraSutunlari[c]);
    // The scores as ranked: one never stored as 0, the first and second of an ordinary exam from 0.
    // The rows are read in the table's own order: through the exam's index they would come in
    // number order, to be sorted again by rowid.
    db::Statement rs(vt, QStringLiteral("select rowid, %1, cev_Sube, cev_ogrsnf, %2, coalesce(OZLPuan, 0), "
                                        "max(coalesce(Fenpuan, 0), 0), "
                                        "coalesce(Toplampuan, Fenpuan, OZLPuan, KTTPuan) is not null, %3 "
                                        "from cevrim where +cev_sinavno = ? order by rowid")
                             .arg(SinavaGirdiKosulu(),
                                  ktt ? QStringLiteral("coalesce(KTTPuan, 0)") : QStringLiteral("max(coalesce(Toplampuan, 0), 0)"),
                                  sutunlar.join(QStringLiteral(", "))));
    sqlite3_stmt* const st = rs.handle();
    const KapsamBayraklari bayraklar(kapsam);
    QVector<SiralananOgrenci> ogrenciler;
    QVector<KayitliSatir> kayitli;
    for (rs.query({sinavNo}); rs.next();) {
        SiralananOgrenci o;
        o.satir = sqlite3_column_int64(st, 0);
        o.girdi = sqlite3_column_int(st, 1) != 0;
        if (const auto g = yazilacakGruplar.constFind(o.satir); g != yazilacakGruplar.cend()) {
            o.sube = g->sube;
            o.sinif = g->sinif;
        } else {
            o.sube = metin(st, 2);
            o.sinif = metin(st, 3);
        }
        for (int p = 0; p < 3; ++p)
            o.puan[size_t(p)] = sqlite3_column_double(st, 4 + p);
        KayitliSatir k;
        k.puanli = sqlite3_column_int(st, 7) != 0;
        for (int c = 0; c < n; ++c)
            k.siralar[size_t(c)] = kayitliSira(st, 8 + c);
        k.kapsam = bayraklar(o.sube, o.sinif);
        ogrenciler.append(std::move(o));
        kayitli.append(k);
    }

    KayitliSiralar sonuc;
    sonuc.siralar = SinaviSirala(ogrenciler);
    SiraYazimi yazim(vt, ktt);
    sonuc.satirlar.reserve(ogrenciler.size());
    sonuc.girdi.reserve(ogrenciler.size());
    for (qsizetype i = 0; i < ogrenciler.size(); ++i) {
        const SiralananOgrenci& o = ogrenciler[i];
        const KayitliSatir& k = kayitli[i];
        sonuc.satirlar.append(o.satir);
        sonuc.girdi.append(o.girdi);
        const auto grup = yazilacakGruplar.constFind(o.satir);
        const SinifGrubu* yazilacakGrup = grup == yazilacakGruplar.cend() ? nullptr : &*grup;
        if (k.kapsam == 0 && !yazilacakGrup)
            continue;
        const OgrenciSiralari& yeni = sonuc.siralar[i];
        const bool puanSil = !o.girdi && k.puanli && k.kapsam != 0;
        bool degisir = puanSil || yazilacakGrup;
        for (int c = 0; c < n && !degisir; ++c)
            if (k.kapsam & (1 << (c % 3)))
                degisir = o.girdi ? k.siralar[size_t(c)] != double(yeni[size_t(c)]) : k.siralar[size_t(c)].has_value();
        if (degisir)
            yazim.yaz(o.satir, k.kapsam, puanSil, o.girdi ? &yeni : nullptr, yazilacakGrup);
    }
    return sonuc;
}
