#include "analysis/AnalizYukleme.h"

#include "analysis/BasariIsaretleme.h"
#include "analysis/GecenSiniflar.h"
#include "core/SinavaGirenler.h"
#include "core/ExamRecords.h"
#include "core/GrupAdlari.h"
#include "core/SinifSecenekleri.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/grid/GridTable.h"

#include <QByteArrayView>
#include <QHash>
#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace ag = analizgrid;

namespace {

const QColor AcikMavi(185, 209, 247);
const QColor AcikSari(255, 255, 200);

CellType tamSayi()
{
    return CellType::integer(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
}

// The columns that carry the course's colour.
constexpr int RenkliSutunlar[] = {ag::DersAdi, ag::DersKodu, ag::Konu, 6, 8, 10, 12};

QString yerMetni(const QVariant& deger)
{
    const double yer = N_TVALSayi(deger);
    return yer == 0 ? QString() : QString::number(yer, 'g', 15);
}

} // namespace

void SoruGridiHazirla(GridTable& spread)
{
    GridDesign d;
    const QStringList basliklar{"Ders Adı", "derskodu", "Konu",     "konukod",     "A kitabı",
                                "Doğru Cevap", "B kitabı", "Doğru Cevap", "C kitabı", "Doğru Cevap",
                                "D kitabı", "Doğru Cevap", "DersSiraNo"};
    for (int c = 1; c <= ag::SoruSutunSayisi; ++c) {
        GridColumn s;
        s.header = basliklar.at(c - 1);
        s.hidden = c == ag::DersKodu || c == ag::KonuKod || c == ag::DersSiraNo;
        s.width = c == ag::DersAdi || c == ag::Konu ? 24 : 9;
        if (c == ag::DersKodu || c == ag::DersSiraNo || (c >= 5 && c <= 11 && c % 2 == 1))
            s.type = tamSayi();
        d.columns.append(s);
    }
    spread.applyDesign(d);
}

void OgrenciGridiHazirla(GridTable& ogrenciler)
{
    GridDesign d;
    for (const char* baslik : {"no", "sınıf", "adsoyad", "cevaplar", "kitapçık", ""}) {
        GridColumn s;
        s.header = QString::fromUtf8(baslik);
        d.columns.append(s);
    }
    ogrenciler.applyDesign(d);
}

int SoruSayisiBul(db::Database& sinavDb, GridTable& spread, GridTable* esGrid)
{
    int dersSayisi = 0;
    spread.setMaxRows(0);
    if (esGrid)
        esGrid->setMaxRows(0);
    QColor renk = AcikMavi;
    auto rs = sinavDb.openRecordset(KullanilanDerslerSorgusu(), db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const double soruSayisi = N_TVALSayi(rs->value(QStringLiteral("sr_sorusayisi")));
        if (soruSayisi <= 0)
            continue;
        const QString ad = N_TVAR(rs->value(QStringLiteral("sr_dersadi")));
        const QString kod = N_TVAR(rs->value(QStringLiteral("sr_derskodu")));
        const QString sira = QString::number(dersSayisi + 1);
        const int ilk = spread.maxRows() + 1;
        const int son = spread.maxRows() + int(soruSayisi);
        spread.setMaxRows(son);
        if (esGrid)
            esGrid->setMaxRows(son);
        for (int r = ilk; r <= son; ++r) {
            spread.setCellText(r, ag::DersAdi, ad);
            spread.setCellText(r, ag::DersKodu, kod);
            spread.setCellText(r, ag::DersSiraNo, sira);
            for (int c : RenkliSutunlar)
                spread.setBackColor(r, c, renk);
        }
        renk = renk == AcikMavi ? AcikSari : AcikMavi;
        ++dersSayisi;
    }
    return dersSayisi;
}

namespace {

// One key row into question row r.
void anahtarYaz(GridTable& spread, int r, const QVariant& dersKodu, const QVariant& konu, const QVariant& konuKod,
                const QVariant (&yer)[4], const QVariant (&harf)[4])
{
    spread.setCellText(r, ag::DersKodu, N_TVAR(dersKodu));
    spread.setCellText(r, ag::Konu, N_TVAR(konu));
    spread.setCellText(r, ag::KonuKod, konuKod.isNull() ? QString() : konuKod.toString());
    for (int b = 1; b <= 4; ++b) {
        spread.setCellText(r, ag::YerSutunu(b), yerMetni(yer[b - 1]));
        spread.setCellText(r, ag::AnahtarSutunu(b), N_TVAR(harf[b - 1]));
    }
}

} // namespace

int CevapGetir(db::Database& sinavDb, GridTable& spread, bool yerSirasiyla)
{
    // The key rows read once, each under its course code and number within the course: its
    // question number, the first row of a number winning as a seek on the index would find it;
    // or with `yerSirasiyla` its rank by place in booklet A, so that no row is taken for another
    // course's question.
    struct Anahtar {
        QVariant dersKodu, konu, konuKod;
        QVariant yer[4], harf[4];
    };
    QHash<QPair<qint64, qint64>, Anahtar> anahtarlar;
    QHash<qint64, qint64> siralar;
    auto rs = sinavDb.openRecordset(yerSirasiyla
                                        ? QStringLiteral("select * from Kitap where k_kitapsira = 4 order by k_derskodu, k_kitap_A")
                                        : QStringLiteral("select * from Kitap where k_kitapsira = 4 order by rowid"),
                                    db::RsType::Snapshot);
    int okunan = 0;
    for (; !rs->eof(); rs->moveNext()) {
        ++okunan;
        const qint64 ders = qint64(N_TVALSayi(rs->value(QStringLiteral("k_derskodu"))));
        const QPair<qint64, qint64> anahtar(
            ders, yerSirasiyla ? ++siralar[ders] : qint64(N_TVALSayi(rs->value(QStringLiteral("k_orjsoruno")))));
        if (anahtarlar.contains(anahtar))
            continue;
        Anahtar a{rs->value(QStringLiteral("k_derskodu")), rs->value(QStringLiteral("k_konu")),
                  rs->value(QStringLiteral("k_konukod")), {}, {}};
        for (int b = 0; b < 4; ++b) {
            const QChar L(u'A' + b);
            a.yer[b] = rs->value(QStringLiteral("k_kitap_") + L);
            a.harf[b] = rs->value(QStringLiteral("k_cevap_") + L);
        }
        anahtarlar.insert(anahtar, a);
    }
    rs->close();

    QString oncekiKod;
    int sayac = 0;
    for (int r = 1; r <= spread.maxRows(); ++r) {
        const QString kod = spread.cellText(r, ag::DersKodu);
        if (r == 1 || kod != oncekiKod)
            sayac = 1;
        oncekiKod = kod;
        const auto it = anahtarlar.constFind({qint64(N_TVALSayi(kod)), sayac});
        ++sayac;
        if (it != anahtarlar.cend())
            anahtarYaz(spread, r, it->dersKodu, it->konu, it->konuKod, it->yer, it->harf);
    }
    return okunan;
}

namespace {

// One student row as the student grid shows it.
struct OgrenciSatiri {
    QString no, sinif, adSoyad, cevaplar, kitapcik;
    QByteArrayView cevapBaytlari;  // the stored answers' UTF-8 for the counts, valid during the call
    QString sinifAnahtari;  // GrupAnahtari of the class, Null as empty
};

// The joined rows of the students, read in one pass through a statement rather than copied
// whole into a record set first. Only the columns asked for are read: for the grid
// (`izgaraIcin`) the name, the booklet and the answers as text; for the success counts, which need
// neither, the answers as their stored bytes.
void ogrencileriOku(db::Database& sinavDb, const QString& kosul, const QVariantList& degerler,
                    const std::function<bool(const QString&)>& sinifSecili, bool izgaraIcin,
                    const std::function<void(OgrenciSatiri&&)>& al)
{
    db::Statement rs(sinavDb, QStringLiteral("select cev_ogrno, cev_ogrsnf, ogr_cevap%1, cev_sube "
                                             "from cevrim,OgrenciCevaplari where cev_ogrno=ogr_numara and %2")
                                      .arg(izgaraIcin ? QStringLiteral(", cev_ogradsoyad, ogr_kitap") : QString(), GirenCevapKosulu()) +
                                  kosul);
    rs.query(degerler);
    sqlite3_stmt* const st = rs.handle();
    const int subeSutunu = izgaraIcin ? 5 : 3;
    // A class is one within its branch, named as the class lists name it (SinifAdlariniOku): the
    // rows are read in one pass, each under its stored class, and handed on once the pass has
    // seen every class the list is made of. The answers' bytes are kept together meanwhile.
    struct Bekleyen {
        OgrenciSatiri o;
        size_t ciftYeri;
        size_t cevapBasi = 0;
    };
    std::vector<Bekleyen> bekleyenler;
    std::string cevaplar;
    GecenSiniflar gecen;
    while (rs.next()) {
        Bekleyen b;
        b.ciftYeri = gecen.yer(st, subeSutunu, 1);
        OgrenciSatiri& o = b.o;
        o.no = sqlite3_column_type(st, 0) == SQLITE_INTEGER ? QString::number(sqlite3_column_int64(st, 0))
                                                            : rs.value(0).toString();
        if (izgaraIcin) {
            o.cevaplar = rs.text(2);
            o.adSoyad = rs.text(3).trimmed();
            o.kitapcik = rs.text(4).trimmed();
            if (o.kitapcik.isEmpty())
                o.kitapcik = QStringLiteral("A");
        } else {
            const auto* metin = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            const int uzunluk = sqlite3_column_bytes(st, 2);
            b.cevapBasi = cevaplar.size();
            cevaplar.append(metin, size_t(uzunluk));
            o.cevapBaytlari = QByteArrayView(static_cast<const char*>(nullptr), uzunluk);
        }
        bekleyenler.push_back(std::move(b));
    }
    const SinifSecenekleri sinifListesi = gecen.secenekler();
    std::vector<std::pair<QString, QString>> adlar(gecen.sayi());
    std::vector<char> alinir(gecen.sayi());
    for (size_t i = 0; i < gecen.sayi(); ++i) {
        const QString ad = sinifListesi.ad(gecen.cift(i).first, gecen.cift(i).second);
        adlar[i] = {ad, GrupAnahtari(ad)};
        alinir[i] = !sinifSecili || sinifSecili(ad);
    }
    for (Bekleyen& b : bekleyenler) {
        if (!alinir[b.ciftYeri])
            continue;
        OgrenciSatiri& o = b.o;
        std::tie(o.sinif, o.sinifAnahtari) = adlar[b.ciftYeri];
        if (!izgaraIcin)
            o.cevapBaytlari = QByteArrayView(cevaplar.data() + b.cevapBasi, o.cevapBaytlari.size());
        al(std::move(o));
    }
}

void satirYaz(GridTable& ogrenciler, const OgrenciSatiri& o)
{
    const int r = ogrenciler.maxRows() + 1;
    ogrenciler.setMaxRows(r);
    ogrenciler.setCellText(r, ag::No, o.no);
    ogrenciler.setCellText(r, ag::Sinif, o.sinif);
    ogrenciler.setCellText(r, ag::AdSoyad, o.adSoyad);
    ogrenciler.setCellText(r, ag::Cevaplar, o.cevaplar);
    ogrenciler.setCellText(r, ag::Kitapcik, o.kitapcik);
}

// The students in class order, each class within its branch in one run whatever spellings it is
// stored in.
QString sinifSirasi()
{
    return QStringLiteral(" order by ") + SinifSutunlari(QStringLiteral("cev_sube"), QStringLiteral("cev_ogrsnf"));
}

} // namespace

void OgrenciGetir(db::Database& sinavDb, GridTable& ogrenciler, const QString& sinif,
                  const std::function<bool(const QString& sinif)>& sinifSecili)
{
    ogrenciler.setMaxRows(0);
    const auto yaz = [&](OgrenciSatiri&& o) { satirYaz(ogrenciler, o); };
    if (sinif.trimmed().isEmpty())
        ogrencileriOku(sinavDb, sinifSirasi(), {}, sinifSecili, true, yaz);
    else {
        // The class is named as the class lists name it, within its branch where there are several.
        const QString aranan = GrupAnahtari(QString(sinif).remove(QLatin1Char('%')));
        ogrencileriOku(
            sinavDb, sinifSirasi(), {},
            [&](const QString& s) { return GrupAnahtari(s) == aranan && (!sinifSecili || sinifSecili(s)); }, true,
            yaz);
    }
}

QVector<BasariOgrencisi> BasariOgrencileriniGetir(db::Database& sinavDb,
                                                 const std::function<bool(const QString& sinif)>& sinifSecili,
                                                 bool siniflaSirali)
{
    QVector<BasariOgrencisi> ogrenciler;
    CevapBloklari bloklar;
    ogrencileriOku(sinavDb, siniflaSirali ? sinifSirasi() : QString(), {}, sinifSecili, false,
                   [&](OgrenciSatiri&& o) { ogrenciler.append(bloklar.ogrenci(o.no, o.sinif, o.cevapBaytlari)); });
    return ogrenciler;
}

void SinifSinifOgrenciGetir(db::Database& sinavDb, const QStringList& siniflar,
                            const std::function<bool(const QString& sinif)>& sinifSecili,
                            const std::function<void(const QString& sinif, const QVector<BasariOgrencisi>& ogrenciler)>& her)
{
    // Read once, kept by group in the order read: each class gets the students the class query
    // of OgrenciGetir gives it, without a copy of each.
    QHash<QString, QVector<BasariOgrencisi>> gruplar;
    CevapBloklari bloklar;
    ogrencileriOku(sinavDb, QString(), {}, sinifSecili, false, [&](OgrenciSatiri&& o) {
        gruplar[o.sinifAnahtari].append(bloklar.ogrenci(o.no, o.sinif, o.cevapBaytlari));
    });
    for (const QString& sinif : siniflar)
        her(sinif, gruplar.value(GrupAnahtari(QString(sinif).remove(QLatin1Char('%')))));
}
