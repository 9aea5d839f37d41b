#include "lists/DersNetListesi.h"

#include "core/ValueHelpers.h"
#include "lists/SatirSiralama.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "reports/DersSutunlari.h"

#include <QCollator>
#include <QColor>
#include <QLocale>
#include <QVariantList>

#include <vector>

using namespace dersnet;

namespace {

const QString OrtalamaNet = QStringLiteral("Ortalama Net");

// A number the lists wrote, with "." or "," as its mark.
double sayisi(const QString& metin)
{
    return Regional::val(QString(metin).replace(QLatin1Char(','), QLatin1Char('.')));
}

// Two decimals with "." as the mark ("15.00").
QString noktali(double v)
{
    return Regional::format(v, QStringLiteral("##0.00")).replace(QLatin1Char(','), QLatin1Char('.'));
}

// The same without trailing zeros ("12.5", "8").
QString kisaNoktali(double v)
{
    QString s = noktali(v);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

// The threshold on right answers of a course of `soru` questions; none when blank or no side chosen.
std::optional<double> esik(const NetListesiSecimi& secim, int soru)
{
    if (secim.yon == NetListesiSecimi::Yok)
        return std::nullopt;
    return soru * Regional::val(secim.sinir.trimmed()) / 100;
}

bool karsilar(const NetListesiSecimi& secim, double dogru, double t)
{
    return secim.yon == NetListesiSecimi::Kucuk ? dogru < t : dogru >= t;
}

QCollator turkceSira()
{
    QCollator c{QLocale(QLocale::Turkish, QLocale::Turkey)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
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
    QString onceki;
    for (const NetDersi& ders : dersler) {
        if (!ders.secili)
            continue;
        const DersSutunlari s = DersCevapSutunlari(ders.kod, sinav.besDers);
        QString sorgu = QStringLiteral("Select cev_ogrno, cev_ogradsoyad, cev_ogrsnf, %1, %2 from cevrim").arg(s.dogru, s.yanlis);
        QStringList kosullar;
        QVariantList degerler;
        const auto kosul = [&](const QString& metin, const QVariant& deger) {
            kosullar << metin;
            degerler << deger;
        };
        if (!secim.sinifBas.isEmpty())
            kosul(QStringLiteral("cev_ogrsnf >= ?"), secim.sinifBas);
        if (!secim.sinifBit.isEmpty())
            kosul(QStringLiteral("cev_ogrsnf <= ?"), secim.sinifBit);
        if (!secim.noBas.isEmpty())
            kosul(QStringLiteral("cev_ogrno >= ?"), Regional::val(secim.noBas));
        if (!secim.noBit.isEmpty())
            kosul(QStringLiteral("cev_ogrno <= ?"), Regional::val(secim.noBit));
        if (!secim.sinir.trimmed().isEmpty())
            if (const auto t = esik(secim, ders.soru))
                kosul(s.dogru + (secim.yon == NetListesiSecimi::Kucuk ? QStringLiteral(" < ?") : QStringLiteral(" >= ?")), *t);
        if (!sinav.puansiz)
            kosullar << QStringLiteral("Toplampuan <> 0 and Fenpuan <> 0");
        if (!kosullar.isEmpty())
            sorgu += QStringLiteral(" where ") + kosullar.join(QStringLiteral(" and "));
        sorgu += QStringLiteral(" order by cev_Sube, cev_ogrsnf, %1 desc, %2").arg(s.dogru, s.yanlis);

        auto rs = vt.openRecordset(sorgu, degerler, db::RsType::Snapshot);
        // The course's lines in one growth of the table.
        int satir = sprOgrenci.maxRows();
        sprOgrenci.setMaxRows(satir + (rs->eof() ? 0 : rs->recordCount()));
        int k = 0;
        double toplam = 0;
        const auto kapat = [&] {
            satirEkle(vaSpread1, {QString(onceki).remove(QLatin1Char('.')),
                                  Regional::format(Regional::roundHalfEven(toplam / k, 2), QStringLiteral("0.00")),
                                  QString::number(k), ders.ad});
            k = 0;
            toplam = 0;
        };
        for (; !rs->eof(); rs->moveNext()) {
            const QString sinif = N_TVAR(rs->value(2));
            if (k > 0 && sinif != onceki)
                kapat();
            onceki = sinif;
            const double d = N_TVALSayi(rs->value(3));
            const double y = N_TVALSayi(rs->value(4));
            const double net = DersNeti(d, y, sinav.netDegeri);
            satirYaz(sprOgrenci, ++satir, {N_TVAR(rs->value(0)), N_TVAR(rs->value(1)), sinif, QString::number(ders.soru),
                                           Regional::str(d), Regional::str(y), Regional::format(net, QStringLiteral("0.00")),
                                           ders.ad, QStringLiteral("%1").arg(99 - ders.kod, 2, 10, QLatin1Char('0'))});
            toplam += net;
            ++k;
        }
        if (k > 0)
            kapat();
    }
}

void OgrenciNetleriniSirala(GridTable& sprOgrenci, bool sinifBazinda)
{
    const QCollator turkce = turkceSira();
    SatirlariSirala(sprOgrenci, [&](const QStringList& a, const QStringList& b) {
        if (a.at(Sira - 1) != b.at(Sira - 1))
            return a.at(Sira - 1) > b.at(Sira - 1);
        if (sinifBazinda)
            if (const int c = turkce.compare(a.at(Sinif - 1), b.at(Sinif - 1)))
                return c < 0;
        return sayisi(a.at(Net - 1)) > sayisi(b.at(Net - 1));
    });
}

void SinifNetListesiHazirla(GridTable& vaSpread1)
{
    const QCollator turkce = turkceSira();
    SatirlariSirala(vaSpread1, [&turkce](const QStringList& a, const QStringList& b) {
        if (const int c = turkce.compare(a.at(VaDers - 1), b.at(VaDers - 1)))
            return c > 0;
        return sayisi(a.at(VaOrtalama - 1)) > sayisi(b.at(VaOrtalama - 1));
    });
    QList<QStringList> liste;
    const int n = vaSpread1.maxRows();
    for (int r = 1; r <= n; ++r) {
        const QString ders = vaSpread1.cellText(r, VaDers);
        if (r > 1 && ders != vaSpread1.cellText(r - 1, VaDers))
            liste << QStringList{OrtalamaNet, QString(), QStringLiteral("0"), vaSpread1.cellText(r - 1, VaDers)};
        liste << QStringList{vaSpread1.cellText(r, VaSinif), noktali(sayisi(vaSpread1.cellText(r, VaOrtalama))),
                             vaSpread1.cellText(r, VaSayi), ders};
    }
    if (n > 0)
        liste << QStringList{OrtalamaNet, QString(), QStringLiteral("0"), vaSpread1.cellText(n, VaDers)};
    vaSpread1.setMaxRows(0);
    double toplam = 0;
    int sayi = 0;
    for (QStringList satir : liste) {
        if (satir.at(0) == OrtalamaNet) {
            satir[VaOrtalama - 1] = noktali(sayi > 0 ? toplam / sayi : 0);
            toplam = 0;
            sayi = 0;
        } else {
            toplam += sayisi(satir.at(VaOrtalama - 1));
            ++sayi;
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
    QString sorgu = QStringLiteral("select %1 from cevrim where cev_sinavno = ?").arg(alanlar.join(QLatin1Char(',')));
    QVariantList degerler{sinav.sinavNo};
    if (!secim.sinifBas.isEmpty()) {
        sorgu += QStringLiteral(" and cev_ogrsnf >= ?");
        degerler << secim.sinifBas;
    }
    if (!secim.sinifBit.isEmpty()) {
        sorgu += QStringLiteral(" and cev_ogrsnf <= ?");
        degerler << secim.sinifBit;
    }
    struct Sayilar {
        double dogru, yanlis;
    };
    std::vector<std::vector<Sayilar>> cevaplar;
    auto rs = vt.openRecordset(sorgu, degerler, db::RsType::Snapshot);
    sprDersKesisim.setMaxRows(rs->eof() ? 0 : rs->recordCount());
    for (int r = 1; !rs->eof(); rs->moveNext(), ++r) {
        for (int c = 1; c <= 3; ++c)
            sprDersKesisim.setCellText(r, c, N_TVAR(rs->value(c - 1)));
        std::vector<Sayilar>& satir = cevaplar.emplace_back();
        for (int k = 0; k < n; ++k) {
            const double dogru = N_TVALSayi(rs->value(3 + 2 * k));
            satir.push_back({dogru, N_TVALSayi(rs->value(4 + 2 * k))});
            const auto t = esik(secim, dersler.at(k).soru);
            if (t && karsilar(secim, dogru, *t))
                sprDersKesisim.setCellText(r, KesisimSabitSutun + 1 + k, Regional::str(dogru));
        }
    }
    rs.reset();

    for (int r = 1; r <= sprDersKesisim.maxRows(); ++r) {
        bool girer = true;
        for (int k = 0; k < n && girer; ++k)
            girer = (sayisi(sprDersKesisim.cellText(r, KesisimSabitSutun + 1 + k)) != 0) == dersler.at(k).secili;
        if (!girer)
            continue;
        for (int c = 1; c <= 2; ++c) {
            sprDersKesisim.setBackColor(r, c, Qt::red);
            sprDersKesisim.setForeColor(r, c, Qt::white);
        }
        for (int k = 0; k < n; ++k) {
            const NetDersi& d = dersler.at(k);
            if (!d.secili)
                continue;
            const Sayilar& s = cevaplar[size_t(r - 1)][size_t(k)];
            satirEkle(sprOgrenci, {sprDersKesisim.cellText(r, 1), sprDersKesisim.cellText(r, 2), sprDersKesisim.cellText(r, 3),
                                   QString::number(d.soru), Regional::str(s.dogru), Regional::str(s.yanlis),
                                   kisaNoktali(DersNeti(s.dogru, s.yanlis, sinav.netDegeri)), d.ad, QString::number(d.kod)});
        }
    }
    SatirlariSirala(sprOgrenci, [](const QStringList& a, const QStringList& b) {
        const double ka = a.at(Sira - 1).toDouble(), kb = b.at(Sira - 1).toDouble();
        if (ka != kb)
            return ka < kb;
        return sayisi(a.at(Net - 1)) > sayisi(b.at(Net - 1));
    });
}
