#include "lists/DersNetListesi.h"

#include "core/SinavaGirenler.h"
#include "core/GrupAdlari.h"
#include "core/SatirDegerleri.h"
#include "core/SinifSecenekleri.h"
#include "core/TypedNumbers.h"
#include "core/ValueHelpers.h"
#include "lists/SatirSiralama.h"
#include "platform/db/Database.h"
#include "platform/db/Extensions.h"
#include "platform/db/Statement.h"
#include "platform/grid/GridRedrawPause.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "platform/regional/TextOrder.h"
#include "reports/DersSutunlari.h"

#include <QColor>
#include <QVariantList>

#include <QHash>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

using namespace dersnet;

namespace {

const QString OrtalamaNet = QStringLiteral("Ortalama Net");

// A number the lists wrote, with "." or "," as its mark.
double sayisi(const QString& metin)
{
    return Regional::val(QString(metin).replace(QLatin1Char(','), QLatin1Char('.')));
}

// Two decimals in the regional format ("15,00"), as every number the program prints.
QString ikiOndalikli(double v)
{
    return Regional::format(v, QStringLiteral("##0.00"));
}

// The same without trailing zeros ("12,5", "8").
QString kisaOndalikli(double v)
{
    QString s = ikiOndalikli(v);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char(',')))
        s.chop(1);
    return s;
}

// The threshold on right answers of a course of `soru` questions; none when blank or no side chosen.
// A blank limit is 0; one that is no number (the window refuses it by name first) is NaN, which no
// count meets.
std::optional<double> esik(const NetListesiSecimi& secim, int soru)
{
    if (secim.yon == NetListesiSecimi::Yok)
        return std::nullopt;
    if (secim.sinir.trimmed().isEmpty())
        return 0.0;
    return soru * Regional::parseDecimal(secim.sinir).value_or(std::numeric_limits<double>::quiet_NaN()) / 100;
}

bool karsilar(const NetListesiSecimi& secim, double dogru, double t)
{
    return secim.yon == NetListesiSecimi::Kucuk ? dogru < t : dogru >= t;
}

void satirYaz(GridTable& g, int r, const QStringList& hucreler)
{
    for (int c = 1; c <= hucreler.size(); ++c)
        g.setCellText(r, c, hucreler.at(c - 1));
}

void satirEkle(GridTable& g, const QStringList& hucreler)
{
    g.setMaxRows(g.maxRows() + 1);
    satirYaz(g, g.maxRows(), hucreler);
}

// The few right and wrong counts of a course come back for every student: each pair's net and
// texts are worked out once.
class NetTablosu {
public:
    explicit NetTablosu(int netDegeri) : m_netDegeri(netDegeri) {}

    struct Net {
        double deger;
        QString metin;      // "0.00" with the decimal comma
        QString kisaMetin;  // the same without trailing zeros
        double kisaDeger;   // the short text read back
    };
    const Net& net(double dogru, double yanlis)
    {
        const auto anahtar = std::pair(std::bit_cast<quint64>(dogru), std::bit_cast<quint64>(yanlis));
        auto it = m_netler.find(anahtar);
        if (it == m_netler.end()) {
            const double n = DersNeti(dogru, yanlis, m_netDegeri);
            const QString kisa = kisaOndalikli(n);
            it = m_netler.insert(anahtar, {n, Regional::format(n, QStringLiteral("0.00")), kisa, sayisi(kisa)});
        }
        return *it;
    }
    // Regional::str of a count.
    const QString& metin(double v)
    {
        const quint64 anahtar = std::bit_cast<quint64>(v);
        auto it = m_metinler.find(anahtar);
        if (it == m_metinler.end())
            it = m_metinler.insert(anahtar, Regional::str(v));
        return *it;
    }
    // Whether the count's text reads as a number other than 0.
    bool sifirDegil(double v)
    {
        const quint64 anahtar = std::bit_cast<quint64>(v);
        auto it = m_sifirDegil.find(anahtar);
        if (it == m_sifirDegil.end())
            it = m_sifirDegil.insert(anahtar, sayisi(metin(v)) != 0);
        return *it;
    }

private:
    int m_netDegeri;
    QHash<quint64, bool> m_sifirDegil;
    QHash<std::pair<quint64, quint64>, Net> m_netler;
    QHash<quint64, QString> m_metinler;
};

// A student's class as the list names it and groups it, and its place in the list's order: by
// branch, then class, each by its group's key in the database's text order (as GrupSutunu sorts
// them), classes that compare equal sharing a place.
struct SinifBilgisi {
    QString anahtar;
    QString ad;
    QString subeAnahtari, sinifAnahtari;
    int sira = 0;
};

// A stored count where a query's "order by" puts it: Null first, then numbers by value (a count
// column holds nothing else).
struct SiraDegeri {
    bool bos = true;
    double sayi = 0;

    SiraDegeri(sqlite3_stmt* st, int sutun)
        : bos(sqlite3_column_type(st, sutun) == SQLITE_NULL), sayi(bos ? 0 : sqlite3_column_double(st, sutun))
    {
    }
    // <0, 0, >0.
    friend int karsilastir(const SiraDegeri& a, const SiraDegeri& b)
    {
        if (a.bos != b.bos)
            return a.bos ? -1 : 1;
        return a.sayi < b.sayi ? -1 : a.sayi > b.sayi ? 1 : 0;
    }
};

// A row of a course as read, before it is written into the table.
struct Okunan {
    QString no;
    QString ad;
    const SinifBilgisi* grup;  // his class
    double dogru;
    double yanlis;
    SiraDegeri dogruSirasi, yanlisSirasi;
    qint64 satirNo;  // its row's place in the table
};

// Gives every class its place among all the classes read so far.
void SiniflariSirala(std::unordered_map<std::string, SinifBilgisi>& siniflar)
{
    std::vector<SinifBilgisi*> sirali;
    for (auto& [bayt, sinif] : siniflar)
        sirali.push_back(&sinif);
    const auto karsilastir = [](const SinifBilgisi& a, const SinifBilgisi& b) {
        if (const int c = db::compareTurkish(a.subeAnahtari, b.subeAnahtari))
            return c;
        return db::compareTurkish(a.sinifAnahtari, b.sinifAnahtari);
    };
    std::sort(sirali.begin(), sirali.end(), [&](const SinifBilgisi* a, const SinifBilgisi* b) { return karsilastir(*a, *b) < 0; });
    for (size_t i = 0; i < sirali.size(); ++i)
        sirali[i]->sira = i > 0 && karsilastir(*sirali[i - 1], *sirali[i]) == 0 ? sirali[i - 1]->sira : int(i);
}

// Appends what a stored value is, its kind and its bytes, so that two values give the same bytes
// only when they are the same value.
void SutunBaytlari(sqlite3_stmt* st, int sutun, std::string& bayt)
{
    const int tur = sqlite3_column_type(st, sutun);
    bayt.push_back(char('0' + tur));
    if (tur == SQLITE_FLOAT) {
        const double d = sqlite3_column_double(st, sutun);
        bayt.append(reinterpret_cast<const char*>(&d), sizeof d);
    } else if (const auto* metin = reinterpret_cast<const char*>(sqlite3_column_text(st, sutun))) {
        bayt.append(metin, size_t(sqlite3_column_bytes(st, sutun)));
    }
    bayt.push_back('\x1F');
}

} // namespace

double DersNeti(double dogru, double yanlis, int netDegeri)
{
    return Regional::parseNumber(Regional::format(netDegeri >= 1 ? dogru - yanlis / netDegeri : dogru,
                                                  QStringLiteral("0.00")))
        .value_or(0);
}

void DersNetleriniGetir(GridTable& sprOgrenci, GridTable& vaSpread1, db::Database& vt, const QList<NetDersi>& dersler,
                        const NetListesiSecimi& secim, const NetSinavi& sinav)
{
    sprOgrenci.setMaxCols(SutunSayisi);
    vaSpread1.setMaxCols(VaSutunSayisi);
    sprOgrenci.setMaxRows(0);
    vaSpread1.setMaxRows(0);
    const GridRedrawPause cizimsiz(sprOgrenci);
    NetTablosu netler(sinav.netDegeri);
    // Every student's line names his class as the class lists name it, so that the groups of the
    // list and its class lines are the classes; a class is one within its branch, named after its
    // branch where the students have several.
    const SinifSecenekleri siniflar(vt, SinavaGirenler(), {}, QStringLiteral("cev_Sube"));
    // A row's class, worked out once for each stored class and branch: an exam's thousands of
    // students share a few.
    std::unordered_map<std::string, SinifBilgisi> sinifBilgileri;
    std::string bayt;
    bool yeniSinif = false;
    const auto sinifOku = [&](const db::Statement& rs) -> SinifBilgisi& {
        bayt.clear();
        SutunBaytlari(rs.handle(), 2, bayt);
        SutunBaytlari(rs.handle(), 5, bayt);
        auto bilinen = sinifBilgileri.find(bayt);
        if (bilinen == sinifBilgileri.end()) {
            const QString kayitliSinif = N_TVAR(rs.value(2)), kayitliSube = N_TVAR(rs.value(5));
            bilinen = sinifBilgileri
                          .emplace(bayt, SinifBilgisi{SinifAnahtari(kayitliSube, kayitliSinif),
                                                      siniflar.ad(kayitliSube, kayitliSinif),
                                                      GrupAnahtari(rs.text(5)), GrupAnahtari(rs.text(2))})
                          .first;
            yeniSinif = true;
        }
        return bilinen->second;
    };
    QString onceki, oncekiAnahtar;
    for (const NetDersi& ders : dersler) {
        if (!ders.secili)
            continue;
        const QString soruMetni = QString::number(ders.soru);
        const QString siraMetni = QStringLiteral("%1").arg(99 - ders.kod, 2, 10, QLatin1Char('0'));
        const DersSutunlari s = DersCevapSutunlari(ders.kod, sinav.besDers);
        // Who sat: the numbers of the sheets read, gathered once for the scan and looked up as
        // each row passes.
        QString sorgu = QStringLiteral("Select cev_ogrno, cev_ogradsoyad, cev_ogrsnf, %1, %2, cev_Sube, rowid from cevrim "
                                       "where cev_ogrno in (select girdi.ogr_numara from OgrenciCevaplari as girdi where %3)")
                            .arg(s.dogru, s.yanlis, GirenCevapKosulu(QStringLiteral("girdi")));
        QStringList kosullar;
        QVariantList degerler;
        const auto kosul = [&](const QString& metin, const QVariant& deger) {
            kosullar << metin;
            degerler << deger;
        };
        {
            const SinifKosulu aralik = siniflar.aralik(secim.sinifBas, secim.sinifBit, QStringLiteral("cev_Sube"));
            kosullar << aralik.metin;
            degerler << aralik.degerler;
        }
        if (const auto no = NumaraSiniri(secim.noBas))
            kosul(QStringLiteral("cev_ogrno >= ?"), *no);
        if (const auto no = NumaraSiniri(secim.noBit))
            kosul(QStringLiteral("cev_ogrno <= ?"), *no);
        if (!secim.sinir.trimmed().isEmpty())
            if (const auto t = esik(secim, ders.soru))
                kosul(s.dogru + (secim.yon == NetListesiSecimi::Kucuk ? QStringLiteral(" < ?") : QStringLiteral(" >= ?")), *t);
        if (!sinav.puansiz)
            kosullar << QStringLiteral("Toplampuan <> 0 and Fenpuan <> 0");
        for (const QString& k : std::as_const(kosullar))
            sorgu += QStringLiteral(" and ") + k;

        // The rows read as they come, the table grown once for the course's lines.
        std::vector<Okunan> okunanlar;
        {
            db::Statement rs(vt, sorgu);
            rs.query(degerler);
            while (rs.next())
                okunanlar.push_back({SatirMetni(rs, 0), SatirMetni(rs, 1), &sinifOku(rs), SatirSayisi(rs, 3),
                                     SatirSayisi(rs, 4), SiraDegeri(rs.handle(), 3), SiraDegeri(rs.handle(), 4),
                                     sqlite3_column_int64(rs.handle(), 6)});
        }
        // Each class in one run, whose students make one line of the class averages: by class,
        // right answers down, wrong answers up, equal rows as they were stored.
        if (std::exchange(yeniSinif, false))
            SiniflariSirala(sinifBilgileri);
        std::stable_sort(okunanlar.begin(), okunanlar.end(), [](const Okunan& a, const Okunan& b) {
            if (a.grup->sira != b.grup->sira)
                return a.grup->sira < b.grup->sira;
            if (const int c = karsilastir(a.dogruSirasi, b.dogruSirasi))
                return c > 0;
            if (const int c = karsilastir(a.yanlisSirasi, b.yanlisSirasi))
                return c < 0;
            return a.satirNo < b.satirNo;
        });
        int satir = sprOgrenci.maxRows();
        sprOgrenci.setMaxRows(satir + int(okunanlar.size()));
        int k = 0;
        double toplam = 0;
        const auto kapat = [&] {
            satirEkle(vaSpread1, {QString(onceki).remove(QLatin1Char('.')),
                                  Regional::format(Regional::roundHalfEven(toplam / k, 2), QStringLiteral("0.00")),
                                  QString::number(k), ders.ad});
            k = 0;
            toplam = 0;
        };
        for (const Okunan& o : okunanlar) {
            const QString& anahtar = o.grup->anahtar;
            if (k > 0 && anahtar != oncekiAnahtar)
                kapat();
            const QString& sinif = o.grup->ad;
            onceki = sinif;
            oncekiAnahtar = anahtar;
            const double d = o.dogru;
            const double y = o.yanlis;
            const NetTablosu::Net& net = netler.net(d, y);
            ++satir;
            sprOgrenci.setCellText(satir, No, o.no);
            sprOgrenci.setCellText(satir, AdSoyad, o.ad);
            sprOgrenci.setCellText(satir, Sinif, sinif);
            sprOgrenci.setCellText(satir, Soru, soruMetni);
            sprOgrenci.setCellText(satir, Dogru, netler.metin(d));
            sprOgrenci.setCellText(satir, Yanlis, netler.metin(y));
            sprOgrenci.setCellText(satir, Net, net.metin);
            sprOgrenci.setCellText(satir, DersAdi, ders.ad);
            sprOgrenci.setCellText(satir, Sira, siraMetni);
            toplam += net.deger;
            ++k;
        }
        if (k > 0)
            kapat();
    }
}

void OgrenciNetleriniSirala(GridTable& sprOgrenci, bool sinifBazinda)
{
    // Each row's keys are read once: the course's order text and the class as ranks among their
    // few distinct values, the net as a number. Each class is a group of the list, named one way
    // in all its lines (DersNetleriniGetir).
    const TextOrder sinifSirasi(TextOrder::ExactText);
    const std::vector<int> sira = MetinSiralari(sprOgrenci, Sira, [](const QString& a, const QString& b) { return a < b; });
    const std::vector<int> sinifYeri = sinifBazinda ? MetinSiralari(sprOgrenci, Sinif, sinifSirasi)
                                                    : std::vector<int>(size_t(sprOgrenci.maxRows()), 0);
    // The lines share a few hundred net texts: each is read as a number once.
    std::vector<double> net(size_t(sprOgrenci.maxRows()));
    QHash<QString, double> netDegerleri;
    for (int r = 1; r <= sprOgrenci.maxRows(); ++r) {
        const QString metin = sprOgrenci.cellText(r, Net);
        auto deger = netDegerleri.constFind(metin);
        if (deger == netDegerleri.cend())
            deger = netDegerleri.insert(metin, sayisi(metin));
        net[size_t(r - 1)] = *deger;
    }
    SatirNumarasiylaSirala(sprOgrenci, [&](int a, int b) {
        if (sira[size_t(a)] != sira[size_t(b)])
            return sira[size_t(a)] > sira[size_t(b)];
        if (sinifYeri[size_t(a)] != sinifYeri[size_t(b)])
            return sinifYeri[size_t(a)] < sinifYeri[size_t(b)];
        return net[size_t(a)] > net[size_t(b)];
    });
}

void SinifNetListesiHazirla(GridTable& vaSpread1)
{
    // Each course closes with its own average line: courses equal but for letter case go apart.
    const TextOrder dersSirasi(TextOrder::ExactText);
    SatirlariSirala(vaSpread1, [&dersSirasi](const QStringList& a, const QStringList& b) {
        if (const int c = dersSirasi.compare(a.at(VaDers - 1), b.at(VaDers - 1)))
            return c > 0;
        return sayisi(a.at(VaOrtalama - 1)) > sayisi(b.at(VaOrtalama - 1));
    });
    QList<QStringList> liste;
    const int n = vaSpread1.maxRows();
    for (int r = 1; r <= n; ++r) {
        const QString ders = vaSpread1.cellText(r, VaDers);
        if (r > 1 && ders != vaSpread1.cellText(r - 1, VaDers))
            liste << QStringList{OrtalamaNet, QString(), QString(), vaSpread1.cellText(r - 1, VaDers)};
        liste << QStringList{vaSpread1.cellText(r, VaSinif), ikiOndalikli(sayisi(vaSpread1.cellText(r, VaOrtalama))),
                             vaSpread1.cellText(r, VaSayi), ders};
    }
    if (n > 0)
        liste << QStringList{OrtalamaNet, QString(), QString(), vaSpread1.cellText(n, VaDers)};
    vaSpread1.setMaxRows(0);
    // A course's average line is the plain mean of its classes' averages, over all their students.
    double toplam = 0;
    int sayi = 0;
    qint64 ogrenci = 0;
    for (QStringList satir : liste) {
        if (satir.at(0) == OrtalamaNet) {
            satir[VaOrtalama - 1] = ikiOndalikli(sayi > 0 ? toplam / sayi : 0);
            satir[VaSayi - 1] = QString::number(ogrenci);
            toplam = 0;
            sayi = 0;
            ogrenci = 0;
        } else {
            toplam += sayisi(satir.at(VaOrtalama - 1));
            ++sayi;
            ogrenci += satir.at(VaSayi - 1).toLongLong();
        }
        satirEkle(vaSpread1, satir);
    }
}

void KesisimTablosuHazirla(GridTable& sprDersKesisim, const QList<NetDersi>& dersler)
{
    sprDersKesisim.setMaxRows(0);
    sprDersKesisim.setMaxCols(KesisimSabitSutun + int(dersler.size()));
    for (int k = 0; k < dersler.size(); ++k) {
        sprDersKesisim.setHeaderText(KesisimSabitSutun + 1 + k, dersler.at(k).ad);
        sprDersKesisim.setColWidth(KesisimSabitSutun + 1 + k, 10);
    }
}

bool KesisimeGirdi(const GridTable& sprDersKesisim, int satir)
{
    return sprDersKesisim.backColor(satir, 1) == QColor(Qt::red);
}

void KesisimeGirenleriBul(GridTable& sprDersKesisim, GridTable& sprOgrenci, db::Database& vt,
                          const QList<NetDersi>& dersler, const NetListesiSecimi& secim, const NetSinavi& sinav)
{
    KesisimTablosuHazirla(sprDersKesisim, dersler);
    sprOgrenci.setMaxCols(SutunSayisi);
    sprOgrenci.setMaxRows(0);
    const int n = int(dersler.size());

    // One read of the class range; each course's right and wrong answers kept for the lines.
    QStringList alanlar{QStringLiteral("cev_ogrno"), QStringLiteral("cev_ogradsoyad"), QStringLiteral("cev_ogrsnf")};
    for (const NetDersi& d : dersler) {
        const DersSutunlari s = DersCevapSutunlari(d.kod, sinav.besDers);
        alanlar << s.dogru << s.yanlis;
    }
    QString sorgu = QStringLiteral("select %1 from %2 where cev_sinavno = ?").arg(alanlar.join(QLatin1Char(',')), SinavaGirenler());
    QVariantList degerler{sinav.sinavNo};
    // The exam's classes are read only to place a bound given.
    if (!GrupAdi(secim.sinifBas).isEmpty() || !GrupAdi(secim.sinifBit).isEmpty()) {
        const SinifKosulu aralik =
            SinifSecenekleri(vt, SinavaGirenler(), {}, QStringLiteral("cev_Sube")).aralik(secim.sinifBas, secim.sinifBit, QStringLiteral("cev_Sube"));
        sorgu += QStringLiteral(" and ") + aralik.metin;
        degerler << aralik.degerler;
    }
    struct Sayilar {
        double dogru, yanlis;
    };
    std::vector<std::optional<double>> esikler;
    for (const NetDersi& d : dersler)
        esikler.push_back(esik(secim, d.soru));
    NetTablosu netler(sinav.netDegeri);
    const GridRedrawPause cizimsiz(sprOgrenci);
    const GridRedrawPause tabloCizimsiz(sprDersKesisim);
    std::vector<Sayilar> cevaplar;
    std::vector<char> girenler;
    // The rows read as they come into arrays, and the table filled once they are all read.
    std::vector<std::array<QString, 3>> kimlikler;
    {
        db::Statement rs(vt, sorgu);
        rs.query(degerler);
        while (rs.next()) {
            kimlikler.push_back({SatirMetni(rs, 0), SatirMetni(rs, 1), SatirMetni(rs, 2)});
            for (int k = 0; k < n; ++k)
                cevaplar.push_back({SatirSayisi(rs, 3 + 2 * k), SatirSayisi(rs, 4 + 2 * k)});
        }
    }
    sprDersKesisim.setMaxRows(int(kimlikler.size()));
    for (int r = 1; r <= int(kimlikler.size()); ++r) {
        for (int c = 1; c <= 3; ++c)
            sprDersKesisim.setCellText(r, c, kimlikler[size_t(r - 1)][size_t(c - 1)]);
        // A student enters when the threshold holds, with a right count other than 0, in
        // exactly the ticked courses.
        bool girer = true;
        for (int k = 0; k < n; ++k) {
            const double dogru = cevaplar[size_t(r - 1) * size_t(n) + size_t(k)].dogru;
            const auto& t = esikler[size_t(k)];
            const bool tutar = t && karsilar(secim, dogru, *t);
            if (tutar)
                sprDersKesisim.setCellText(r, KesisimSabitSutun + 1 + k, netler.metin(dogru));
            girer = girer && (tutar && netler.sifirDegil(dogru)) == dersler.at(k).secili;
        }
        girenler.push_back(girer);
    }
    kimlikler.clear();

    // The lines by course code, then by net from the highest; equal keys keep the order of the
    // students and courses.
    struct Satir {
        int ogrenci, ders;
        double net;
    };
    std::vector<Satir> satirlar;
    for (int r = 1; r <= sprDersKesisim.maxRows(); ++r) {
        if (!girenler[size_t(r - 1)])
            continue;
        for (int c = 1; c <= 2; ++c) {
            sprDersKesisim.setBackColor(r, c, Qt::red);
            sprDersKesisim.setForeColor(r, c, Qt::white);
        }
        for (int k = 0; k < n; ++k) {
            if (!dersler.at(k).secili)
                continue;
            const Sayilar& s = cevaplar[size_t(r - 1) * size_t(n) + size_t(k)];
            satirlar.push_back({r, k, netler.net(s.dogru, s.yanlis).kisaDeger});
        }
    }
    std::stable_sort(satirlar.begin(), satirlar.end(), [&](const Satir& a, const Satir& b) {
        const int ka = dersler.at(a.ders).kod, kb = dersler.at(b.ders).kod;
        if (ka != kb)
            return ka < kb;
        return a.net > b.net;
    });
    sprOgrenci.setMaxRows(int(satirlar.size()));
    for (int i = 0; i < int(satirlar.size()); ++i) {
        const Satir& l = satirlar[size_t(i)];
        const NetDersi& d = dersler.at(l.ders);
        const Sayilar& s = cevaplar[size_t(l.ogrenci - 1) * size_t(n) + size_t(l.ders)];
        const int r = i + 1;
        for (int c = 1; c <= 3; ++c)
            sprOgrenci.setCellText(r, c, sprDersKesisim.cellText(l.ogrenci, c));
        sprOgrenci.setCellText(r, Soru, QString::number(d.soru));
        sprOgrenci.setCellText(r, Dogru, netler.metin(s.dogru));
        sprOgrenci.setCellText(r, Yanlis, netler.metin(s.yanlis));
        sprOgrenci.setCellText(r, Net, netler.net(s.dogru, s.yanlis).kisaMetin);
        sprOgrenci.setCellText(r, DersAdi, d.ad);
        sprOgrenci.setCellText(r, Sira, QString::number(d.kod));
    }
}
