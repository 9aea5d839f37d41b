#include "analysis/BasariSayimi.h"

#include "analysis/BasariIsaretleme.h"
#include "analysis/GecenSiniflar.h"
#include "core/SinavaGirenler.h"
#include "core/GrupAdlari.h"
#include "core/SinifSecenekleri.h"
#include "core/TurkishLetters.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "scoring/OgrenciBakis.h"

#include <QLatin1StringView>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <optional>

namespace {

// A question as a count marks it: per booklet number 0 to 4 the answer's place (-1 for booklet
// 0, which names no booklet, and for a question without a place in the booklet) and marking, and
// the course code whose booklet the student had (a code beyond 10 reads the general letter).
struct Isaretlenen {
    std::array<qint32, 5> konum{-1, -1, -1, -1, -1};
    std::array<const IsaretTablosu*, 5> tablo{};
    qint8 kod = 0;
    qint32 grup = 0;  // the run of questions of one course and topic it is counted in
};

using Kitaplar = std::array<qint8, 11>;

// The booklet numbers of a student without letters of his own: booklet A for every course.
constexpr Kitaplar aKitapcigi{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

Kitaplar kitaplar(KitapcikTurleri::Ogrenci ogrenci)
{
    Kitaplar k{};
    for (qint16 kod = 0; kod <= 10; ++kod)
        k[size_t(kod)] = qint8(KitapcikTurleri::kitapcik(ogrenci, kod));
    return k;
}

// A question as a student's booklets mark it: his answer's place (-1 for none) and marking.
struct Adim {
    qint32 konum = -1;
    qint32 grup = 0;
    const IsaretTablosu* tablo = nullptr;
};
using Plan = std::vector<Adim>;

// The plans of the sets of booklets the students have: most students share a few.
class Planlar {
public:
    explicit Planlar(const std::vector<Isaretlenen>& sorular) : m_sorular(sorular) {}
    const Plan& plan(const Kitaplar& kitap)
    {
        auto it = m_planlar.find(kitap);
        if (it == m_planlar.end()) {
            Plan p;
            p.reserve(m_sorular.size());
            for (const Isaretlenen& s : m_sorular) {
                const size_t b = size_t(kitap[size_t(s.kod)]);
                p.push_back({s.konum[b], s.grup, s.tablo[b]});
            }
            it = m_planlar.emplace(kitap, std::move(p)).first;
        }
        return it->second;
    }

private:
    const std::vector<Isaretlenen>& m_sorular;
    std::map<Kitaplar, Plan> m_planlar;
};

template <typename Cevap> void isaretle(const Plan& plan, Cevap cevap, std::vector<std::array<qint32, 4>>& sayi)
{
    for (const Adim& a : plan)
        ++sayi[size_t(a.grup)][size_t(a.konum < 0 ? Isaret::Sayilmaz : a.tablo->isaretle(cevap, a.konum))];
}

} // namespace

BasariSayimi::BasariSayimi(db::Database& sinavDb, const QVector<BasariSorusu>& sorular,
                           const std::function<bool(const QString&)>& sinifSecili,
                           const std::function<void(int, int)>& ilerle)
    : m_soruSayisi(int(sorular.size()))
{
    std::vector<Isaretlenen> isaretlenen(sorular.size());
    for (qsizetype j = 0; j < sorular.size(); ++j) {
        const BasariSorusu& s = sorular.at(j);
        Isaretlenen& i = isaretlenen[size_t(j)];
        if (j == 0 || s.dersAdi != sorular.at(j - 1).dersAdi || s.konu != sorular.at(j - 1).konu)
            m_grupBaslari.push_back(qint32(j));
        i.grup = qint32(m_grupBaslari.size() - 1);
        i.kod = qint8(s.dersKodu >= 0 && s.dersKodu <= 10 ? s.dersKodu : 0);
        for (int b = 1; b <= 4; ++b) {
            i.konum[size_t(b)] = s.konum[size_t(b)];
            i.tablo[size_t(b)] = s.isaret[size_t(b)].get();
        }
    }

    // A student's letters are those of his first answer row. The results rows are the outer
    // loop, each joined to its number's answer rows in the order of their index, that is of
    // their row ids: the first row joined to a number holds the letters of all its rows. A
    // number that is not a whole number as stored is looked up as every marking path looks it up.
    KitapcikTurleri::SatirHarfleri harfler(sinavDb);
    std::optional<KitapcikTurleri> tablo;

    // The progress is told against the answer rows there are (their largest row id).
    qint64 tahmin = 0;
    {
        db::Statement satirlar(sinavDb, QStringLiteral("select max(rowid) from OgrenciCevaplari"));
        satirlar.query();
        if (satirlar.next())
            tahmin = sqlite3_column_int64(satirlar.handle(), 0);
    }
    const int n = m_soruSayisi;
    const qint64 adim = std::max<qint64>(1, tahmin / std::max(1, n));
    int gosterilen = 0;
    qint64 okunan = 0;

    db::Statement rs(sinavDb, QStringLiteral("select cev_ogrno, cev_ogrsnf, ogr_cevap, %1, cev_sube "
                                             "from cevrim cross join OgrenciCevaplari where cev_ogrno=ogr_numara and %2")
                                  .arg(KitapcikTurleri::harfSutunlari(), GirenCevapKosulu()));
    rs.query();
    sqlite3_stmt* const st = rs.handle();
    const int subeSutunu = sqlite3_column_count(st) - 1;
    // Every stored class is counted as the rows pass, each under its stored bytes and its
    // branch's: an exam's thousands of students share a few. Its name, as the class lists name
    // it within its branch, and whether the run takes it, are known once the pass has seen them all.
    GecenSiniflar gecen;
    Planlar planlar(isaretlenen);
    // Per set of stored letters, the plan of its booklets, made the first time it is read.
    std::vector<const Plan*> harfPlanlari;
    const Plan* plan = nullptr;
    qint64 oncekiNumara = 0;  // whose letters `plan` marks by, while `kitapOkundu`
    bool kitapOkundu = false;
    while (rs.next()) {
        if (ilerle && okunan++ % adim == 0 && gosterilen < n)
            ilerle(++gosterilen, n);
        const size_t yer = gecen.yer(st, subeSutunu, 1);
        if (yer == m_siniflar.size()) {
            m_siniflar.emplace_back();
            m_siniflar.back().sayi.resize(m_grupBaslari.size());
        }
        Sinif& sinif = m_siniflar[yer];
        ++sinif.ogrenci;

        if (sqlite3_column_type(st, 0) != SQLITE_INTEGER) {
            if (!tablo)
                tablo = KitapcikTurleri::oku(sinavDb);
            plan = &planlar.plan(kitaplar(tablo->bul(rs.value(0).toString())));
            kitapOkundu = false;
        } else if (const qint64 numara = sqlite3_column_int64(st, 0); !kitapOkundu || numara != oncekiNumara) {
            if (numara == 0) {
                plan = &planlar.plan(aKitapcigi);
            } else {
                const size_t yer = size_t(harfler.oku(st, 3));
                if (yer >= harfPlanlari.size())
                    harfPlanlari.resize(yer + 1);
                if (!harfPlanlari[yer])
                    harfPlanlari[yer] = &planlar.plan(harfler.numaralar()[yer]);
                plan = harfPlanlari[yer];
            }
            oncekiNumara = numara;
            kitapOkundu = true;
        }

        const auto* cevap = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        const int uzunluk = sqlite3_column_bytes(st, 2);
        if (std::all_of(cevap, cevap + uzunluk, [](char c) { return uchar(c) < 0x80; })) {
            isaretle(*plan, QLatin1StringView(cevap, uzunluk), sinif.sayi);
        } else {
            // Other letters than ASCII are upper-cased whole, one character for one, as the
            // students' view keeps them.
            const QString metin = TurkceBuyukHarf(QString::fromUtf8(cevap, uzunluk));
            isaretle(*plan, QStringView(metin), sinif.sayi);
        }
    }
    const SinifSecenekleri sinifListesi = gecen.secenekler();
    for (size_t yer = 0; yer < m_siniflar.size(); ++yer) {
        const QString ad = sinifListesi.ad(gecen.cift(yer).first, gecen.cift(yer).second);
        m_siniflar[yer].anahtar = GrupAnahtari(ad);
        m_siniflar[yer].secili = !sinifSecili || sinifSecili(ad);
    }
    if (ilerle)
        for (int j = gosterilen + 1; j <= n; ++j)
            ilerle(j, n);
}

void BasariSayimi::ekle(BasariToplami& toplam, const Sinif& s) const
{
    toplam.sayilan += s.ogrenci;
    for (size_t g = 0; g < s.sayi.size(); ++g)
        for (size_t i = 0; i < 4; ++i)
            toplam.sorular[size_t(m_grupBaslari[g])].sayi[i] += s.sayi[g][i];
}

BasariToplami BasariSayimi::hepsi() const
{
    BasariToplami t;
    t.sorular.resize(size_t(m_soruSayisi));
    for (const Sinif& s : m_siniflar)
        if (s.secili)
            ekle(t, s);
    t.ogrenci = t.sayilan;
    return t;
}

BasariToplami BasariSayimi::sinif(const QString& sinif) const
{
    BasariToplami t;
    t.sorular.resize(size_t(m_soruSayisi));
    const QString aranan = GrupAnahtari(QString(sinif).remove(QLatin1Char('%')));
    for (const Sinif& s : m_siniflar)
        if (s.secili && s.anahtar == aranan)
            ekle(t, s);
    t.ogrenci = t.sayilan;
    return t;
}
