#include "scoring/OgrenciKayit.h"

#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/error/PlatformError.h"
#include "scoring/CevapDuzeni.h"
#include "scoring/Isaretleme.h"
#include "scoring/KagitIsaretleme.h"
#include "scoring/KontrolListesi.h"
#include "scoring/SinavSiralamasi.h"
#include "platform/regional/Regional.h"
#include "scoring/AlanHaritasi.h"
#include "scoring/SinifGrubu.h"

#include <optional>
#include <span>
#include <tuple>

namespace {

// The stored columns of cevrim, in the order of the values of cevrimDegerleri().
const QStringList cevrimSutunlari = {
    QStringLiteral("cev_ogradsoyad"), QStringLiteral("cev_cinsiyet"), QStringLiteral("kitapcinsi"),
    QStringLiteral("Telefon"), QStringLiteral("VeliTelefon"), QStringLiteral("TCKimlik"),
    QStringLiteral("tur_d"), QStringLiteral("tur_y"), QStringLiteral("mtm_d"), QStringLiteral("mtm_y"),
    QStringLiteral("geo_d"), QStringLiteral("geo_y"), QStringLiteral("fiz_d"), QStringLiteral("fiz_y"),
    QStringLiteral("kim_d"), QStringLiteral("kim_y"), QStringLiteral("bio_d"), QStringLiteral("bio_y"),
    QStringLiteral("tar_d"), QStringLiteral("tar_y"), QStringLiteral("cog_d"), QStringLiteral("cog_y"),
    QStringLiteral("dil_d"), QStringLiteral("dil_y"), QStringLiteral("DinKulturu_d"), QStringLiteral("DinKulturu_Y"),
    QStringLiteral("mat_d"), QStringLiteral("mat_y"), QStringLiteral("fen_d"), QStringLiteral("fen_y"),
    QStringLiteral("sos_d"), QStringLiteral("sos_y"), QStringLiteral("Toplampuan"), QStringLiteral("Fenpuan"),
    QStringLiteral("OZLPuan"), QStringLiteral("KTTPuan")};

const QStringList cevapSutunlari = {
    QStringLiteral("ogr_cevap"), QStringLiteral("ogr_kitap"), QStringLiteral("Sozel"), QStringLiteral("Sayisal"),
    QStringLiteral("KitapcikTuruTurkce"), QStringLiteral("KitapcikTuruMatematik"), QStringLiteral("KitapcikTuruFen"),
    QStringLiteral("KitapcikTuruSosyal"), QStringLiteral("KitapcikTuruYabanciDil"),
    QStringLiteral("KitapcikTuruDinKulturu"), QLatin1String(CevapDuzeniSutunu)};

QString guncelleme(const QString& tablo, const QStringList& sutunlar, const QString& kosul)
{
    return QStringLiteral("update %1 set %2 = ? where %3").arg(tablo, sutunlar.join(QStringLiteral(" = ?, ")), kosul);
}

// An insert of the bound columns, with the columns of `sifirlar` set to 0.
QString ekleme(const QString& tablo, const QStringList& sutunlar, const QStringList& sifirlar = {})
{
    QStringList degerler(sutunlar.size(), QStringLiteral("?"));
    for (qsizetype i = 0; i < sifirlar.size(); ++i)
        degerler << QStringLiteral("0");
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(tablo, (sutunlar + sifirlar).join(QStringLiteral(", ")), degerler.join(QStringLiteral(", ")));
}

// The first stored rowid of a number in one table, and the rows added meanwhile. A long list
// reads every (number, rowid) pair of the table once; a short one, such as the reader's one sheet
// at a time, looks each number up through the table's index instead, so a sheet costs the same
// whatever the exam already holds. Both give the row the lowest rowid of the number.
class IlkSatirlar {
public:
    // `sorgu` gives (number, rowid) rows in rowid order with `degerler` bound first; `tekSorgu`
    // gives the rowids of one number in rowid order, with `degerler` and the number bound.
    IlkSatirlar(db::Database& vt, bool toptan, const QString& sorgu, const QString& tekSorgu, const QVariantList& degerler)
        : m_degerler(degerler)
    {
        if (!toptan) {
            m_tek.emplace(vt, tekSorgu);
            return;
        }
        db::Statement st(vt, sorgu);
        st.query(degerler);
        while (st.next()) {
            const qint64 anahtar = st.value(0).toLongLong();
            if (!m_satirlar.contains(anahtar))
                m_satirlar.insert(anahtar, st.value(1).toLongLong());
        }
    }

    // 0 when the number has no row.
    qint64 bul(qint64 numara)
    {
        const auto it = m_satirlar.constFind(numara);
        if (it != m_satirlar.constEnd() || !m_tek)
            return it == m_satirlar.constEnd() ? 0 : *it;
        QVariantList d = m_degerler;
        d << numara;
        m_tek->query(d);
        const qint64 satir = m_tek->next() ? m_tek->value(0).toLongLong() : 0;
        if (satir != 0)
            m_satirlar.insert(numara, satir);
        return satir;
    }
    void ekle(qint64 numara, qint64 satir) { m_satirlar.insert(numara, satir); }

private:
    QVariantList m_degerler;
    std::optional<db::Statement> m_tek;
    QHash<qint64, qint64> m_satirlar;
};

// Up to this many list rows the numbers are looked up one by one.
constexpr int TekTekAramaSiniri = 32;

QString kitapcikHarfi(const KontrolListesi& liste, int r)
{
    static const QString harfler[] = {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                      QStringLiteral("D")};
    const QString metin = liste.metin(r, 5);
    const int kitapcik = KitapcikNumarasi(metin);
    return kitapcik ? harfler[kitapcik] : TurkceBuyukHarf(metin.trimmed());
}

// The class, branch and school of a list row, as the sheet gives them.
SinifGrubu sinifGrubu(const KontrolListesi& liste, int r)
{
    return {liste.metin(r, 2).left(6), liste.metin(r, 3), liste.metin(r, 53)};
}

// Binds the stored columns of cevrim from 1, in the order of cevrimSutunlari; returns the next place.
int cevrimDegerleri(db::Statement& st, const KontrolListesi& liste, int r, const SatirSonucu& s)
{
    const QString telefon = liste.metin(r, 52);
    const qsizetype tire = telefon.indexOf(QLatin1Char('-'));
    int i = 1;
    st.bind(i++, liste.metin(r, 4));
    st.bind(i++, int(Regional::cint(N_TVALSayi(liste.metin(r, 6)))));
    st.bind(i++, kitapcikHarfi(liste, r));
    st.bind(i++, tire < 0 ? QStringView(telefon) : QStringView(telefon).mid(tire + 1));
    st.bind(i++, tire < 0 ? QStringView() : QStringView(telefon).left(tire));
    st.bind(i++, liste.metin(r, 51));
    for (int kod = 1; kod <= 10; ++kod) {
        st.bind(i++, double(s.dogru[kod]));
        st.bind(i++, double(s.yanlis[kod]));
    }
    const GrupSayilari g = s.grupSayilari();
    for (int grupNo : {grup::Matematik, grup::Fen, grup::Sosyal}) {
        st.bind(i++, g.dogru[grupNo]);
        st.bind(i++, g.yanlis[grupNo]);
    }
    // Scores that the list leaves empty are stored as 0; the %Net keeps its sign and decimals.
    st.bind(i++, s.puan.tm > 0 ? s.puan.tm : 0.0);
    st.bind(i++, s.puan.fm > 0 ? s.puan.fm : 0.0);
    st.bind(i++, s.puan.ozel);
    st.bind(i++, s.puan.ktt);
    return i;
}

// Binds the stored columns of OgrenciCevaplari from 1, in the order of cevapSutunlari; the answer
// string, the one the row was marked from, is put together in `cevap`, which keeps its room from
// row to row.
int cevapDegerleri(db::Statement& st, const KontrolListesi& liste, int r, const KayitAyarlari& k, QString& cevap,
                   const QString& duzen)
{
    SatirCevapDizisi(liste, r, k.soruSayisi, cevap);
    const QString kitap = kitapcikHarfi(liste, r);
    int i = 1;
    st.bind(i++, cevap);
    st.bind(i++, kitap);
    st.bind(i++, int(k.sozel));
    st.bind(i++, int(k.sayisal));
    for (int j = 0; j < 6; ++j)
        st.bind(i++, kitap);
    // The layout the string is cut by; Null (left unbound) when a count is not known.
    if (!duzen.isEmpty())
        st.bind(i, duzen);
    return i + 1;
}

} // namespace

QVector<qint64> ListeyiKaydet(db::Database& vt, const KontrolListesi& liste, const QVector<SatirSonucu>& sonuclar,
                              const KayitAyarlari& kayit, SinifGrubuBellegi* bellek, QHash<qint64, SinifGrubu>* yazilacakGruplar)
{
    if (bellek)
        bellek->denetle(vt, kayit.sinavNo);
    const bool toptan = liste.satirSayisi() > TekTekAramaSiniri;
    IlkSatirlar cevrimSatirlari(vt, toptan,
                                QStringLiteral("select cev_ogrno, rowid from cevrim where cev_sinavno = ? order by rowid"),
                                QStringLiteral("select rowid from cevrim where cev_sinavno = ? and cev_ogrno = ? order by rowid"),
                                {kayit.sinavNo});
    IlkSatirlar cevapSatirlari(vt, toptan, QStringLiteral("select ogr_numara, rowid from OgrenciCevaplari order by rowid"),
                               QStringLiteral("select rowid from OgrenciCevaplari where ogr_numara = ? order by rowid"), {});
    const QString satirKosulu = QStringLiteral("rowid = ?");
    db::Statement cevrimGuncelle(vt, guncelleme(QStringLiteral("cevrim"), cevrimSutunlari, satirKosulu));
    db::Statement cevrimEkle(vt, ekleme(QStringLiteral("cevrim"),
                                        cevrimSutunlari + QStringList{QStringLiteral("cev_sinavno"), QStringLiteral("cev_ogrno")},
                                        {QStringLiteral("cev_dersanede"), QStringLiteral("cev_sinifta")}));
    db::Statement cevapGuncelle(vt, guncelleme(QStringLiteral("OgrenciCevaplari"), cevapSutunlari, satirKosulu));
    db::Statement cevapEkle(vt, ekleme(QStringLiteral("OgrenciCevaplari"), cevapSutunlari + QStringList{QStringLiteral("ogr_numara")}));

    // Edits the first stored row of the number, or adds one and remembers it. `bagla` binds the
    // stored columns and gives the place after them. Returns the row and whether it was added.
    auto kaydet = [&vt](IlkSatirlar& satirlar, db::Statement& guncelle, db::Statement& ekle, qint64 numara, auto&& bagla,
                        auto&& anahtar) {
        if (const qint64 satir = satirlar.bul(numara)) {
            guncelle.bind(bagla(guncelle), satir);
            guncelle.run();
            return std::pair{satir, false};
        }
        anahtar(ekle, bagla(ekle));
        ekle.run();
        const qint64 satir = vt.lastInsertRowId();
        satirlar.ekle(numara, satir);
        return std::pair{satir, true};
    };

    QString cevap;
    const QString duzen = CevapDuzeni(kayit.soruSayisi).toString();
    QVector<qint64> satirlar(liste.satirSayisi());
    QVector<SinifGrubuYazimi> gruplar;
    for (int r = 1; r <= liste.satirSayisi() && r <= sonuclar.size(); ++r) {
        const qint32 numara = OgrenciNumarasi(liste.metin(r, 1));
        if (numara == 0)
            continue;
        bool eklendi = false;
        std::tie(satirlar[r - 1], eklendi) = kaydet(
            cevrimSatirlari, cevrimGuncelle, cevrimEkle, numara,
            [&](db::Statement& st) { return cevrimDegerleri(st, liste, r, sonuclar[r - 1]); },
            [&](db::Statement& st, int i) {
                st.bind(i, kayit.sinavNo);
                st.bind(i + 1, numara);
            });
        kaydet(
            cevapSatirlari, cevapGuncelle, cevapEkle, numara,
            [&](db::Statement& st) { return cevapDegerleri(st, liste, r, kayit, cevap, duzen); },
            [&](db::Statement& st, int i) { st.bind(i, numara); });
        gruplar.append({satirlar[r - 1], sinifGrubu(liste, r), eklendi});
    }
    // A sheet without its branch or school stands in its class's: no choice is asked here.
    if (!yazilacakGruplar) {
        static_cast<void>(SinifGruplariniYaz(vt, kayit.sinavNo, gruplar, false, bellek));
        return satirlar;
    }
    const SinifGrubuSonucu bulunan = SinifGruplariniBul(vt, kayit.sinavNo, gruplar, false, bellek);
    for (qsizetype i = 0; i < gruplar.size(); ++i)
        yazilacakGruplar->insert(gruplar[i].satir, bulunan.yazilanlar[i]);
    return satirlar;
}

namespace {
// The list's rank columns and the ranks they show (places in OgrenciSiralari, as SiraSutunlari
// orders them: a score's whole exam, branch, class).
struct ListeSirasi {
    int sutun;
    size_t sira;
};
constexpr ListeSirasi kttSiralari[] = {{43, 0}, {44, 2}, {45, 1}};
constexpr ListeSirasi siralar[] = {{35, 0}, {36, 2}, {37, 1}, {39, 6}, {40, 8}, {41, 7}};
} // namespace

void SiralariListeyeYaz(KontrolListesi& liste, const QVector<qint64>& satirlar, const KayitliSiralar& kayitli, bool ktt)
{
    const auto sutunlar = ktt ? std::span<const ListeSirasi>(kttSiralari) : std::span<const ListeSirasi>(siralar);
    for (int r = 1; r <= liste.satirSayisi() && r <= satirlar.size(); ++r) {
        if (satirlar[r - 1] == 0)
            continue;
        const OgrenciSiralari* o = kayitli.bul(satirlar[r - 1]);
        for (const ListeSirasi& s : sutunlar)
            liste.yazSayi(r, s.sutun, o ? (*o)[s.sira] : 0);
    }
}
