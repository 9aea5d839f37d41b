#include "analysis/KonuAnalizi.h"

#include "analysis/AnalizYukleme.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/grid/GridTable.h"
#include "scoring/PuanFormulleri.h"

#include <QCollator>
#include <QSet>
#include <QRegularExpression>

#include <cmath>

#include <algorithm>
#include <map>
#include <tuple>
#include <numeric>

namespace ag = analizgrid;

void KonuSayimi::ekle(Isaret isaret)
{
    switch (isaret) {
    case Isaret::Dogru: ++dogru; break;
    case Isaret::Yanlis: ++yanlis; break;
    case Isaret::Bos: ++bos; break;
    case Isaret::Sayilmaz: break;
    }
}

KonuSayimi& KonuSayimi::operator+=(const KonuSayimi& diger)
{
    dogru += diger.dogru;
    yanlis += diger.yanlis;
    bos += diger.bos;
    return *this;
}

double KonuSayimi::net(qint16 netDegeri) const
{
    return NetHesapla(dogru, yanlis, netDegeri);
}

double KonuSayimi::basariYuzdesi() const
{
    const int toplam = dogru + yanlis + bos;
    return toplam > 0 ? dogru * 100.0 / toplam : 0;
}

int KitapcikSutunNo(const QString& harf)
{
    const QString h = harf.trimmed().toUpper();
    if (h == QLatin1String("B"))
        return 2;
    if (h == QLatin1String("C"))
        return 3;
    if (h == QLatin1String("D"))
        return 4;
    return 1;
}

KonuAnalizi::KonuAnalizi(const GridTable& spread, const GridTable& ogrenciler, KitapcikTurleri kitapciklar,
                         const QList<DersKaydi>& dersler)
    : m_kitapciklar(std::move(kitapciklar))
{
    m_sorular.reserve(spread.maxRows());
    for (int r = 1; r <= spread.maxRows(); ++r) {
        AnalizSorusu s;
        s.dersAdi = spread.cellText(r, ag::DersAdi);
        s.dersKodu = qint16(N_TVALSayi(spread.cellText(r, ag::DersKodu)));
        s.konu = spread.cellText(r, ag::Konu);
        for (int b = 1; b <= 4; ++b) {
            s.yer[b] = int(N_TVALSayi(spread.cellText(r, ag::YerSutunu(b))));
            s.anahtar[b] = TurkceBuyukHarf(spread.cellText(r, ag::AnahtarSutunu(b)).trimmed());
        }
        s.siraNo = N_TVALSayi(spread.cellText(r, ag::DersSiraNo));
        m_sorular.append(s);
    }
    m_ogrenciler.reserve(ogrenciler.maxRows());
    for (int r = 1; r <= ogrenciler.maxRows(); ++r)
        m_ogrenciler.append({ogrenciler.cellText(r, ag::No), ogrenciler.cellText(r, ag::Sinif),
                             ogrenciler.cellText(r, ag::AdSoyad), ogrenciler.cellText(r, ag::Cevaplar),
                             ogrenciler.cellText(r, ag::Kitapcik)});

    // Course code c starts after the questions of the first c - 1 courses of the exam.
    int toplam = 0;
    for (int kod = 1; kod <= 10; ++kod) {
        m_ofset[kod] = toplam;
        if (kod - 1 < dersler.size() - 1)
            toplam += dersler.at(kod - 1).SoruSayisi;
    }

    QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QVector<QCollatorSortKey> konuAnahtari;
    for (const AnalizSorusu& s : m_sorular)
        konuAnahtari.append(collator.sortKey(s.konu));
    for (int b = 1; b <= 4; ++b) {
        QVector<int>& sira = m_sira[b];
        sira.resize(m_sorular.size());
        std::iota(sira.begin(), sira.end(), 0);
        std::stable_sort(sira.begin(), sira.end(), [&](int x, int y) {
            const AnalizSorusu &a = m_sorular[x], &c = m_sorular[y];
            if (a.siraNo != c.siraNo)
                return a.siraNo < c.siraNo;
            if (const int k = konuAnahtari[x].compare(konuAnahtari[y]); k != 0)
                return k < 0;
            return a.yer[b] < c.yer[b];
        });
    }
}

const QVector<int>& KonuAnalizi::sira(const AnalizOgrencisi& ogrenci) const
{
    return m_sira[KitapcikSutunNo(ogrenci.kitapcik)];
}

void KonuAnalizi::isaretle(const AnalizOgrencisi& ogrenci, const std::function<void(int, Isaret)>& f) const
{
    // The booklet of each course asked once per student; a letter other than the capitals A
    // to D keeps the booklet of the question before.
    std::array<int, 11> dersKitapcigi{};
    int kitapcik = KitapcikSutunNo(ogrenci.kitapcik);
    for (int i : sira(ogrenci)) {
        const AnalizSorusu& s = m_sorular[i];
        const bool kodIcinde = s.dersKodu >= 0 && s.dersKodu <= 10;
        int harfNo = kodIcinde ? dersKitapcigi[s.dersKodu] : 0;
        if (harfNo == 0) {
            const QString harf = m_kitapciklar.getir(ogrenci.numara, s.dersKodu);
            harfNo = harf.size() == 1 && harf[0] >= u'A' && harf[0] <= u'D' ? harf[0].unicode() - u'A' + 1 : -1;
            if (kodIcinde)
                dersKitapcigi[s.dersKodu] = harfNo;
        }
        if (harfNo > 0)
            kitapcik = harfNo;
        const int yer = s.yer[kitapcik];
        if (yer <= 0) {
            f(i, Isaret::Sayilmaz);
            continue;
        }
        const int konum = yer + (s.dersKodu >= 1 && s.dersKodu <= 10 ? m_ofset[s.dersKodu] : 0);
        const QChar cevap = konum <= ogrenci.cevaplar.size() ? ogrenci.cevaplar[konum - 1] : QChar();
        f(i, SoruIsaretle(s.anahtar[kitapcik], cevap));
    }
}

QVector<KonuSonucSatiri> KonuAnalizi::OgrenciKonulari(const std::function<void(int, int)>& ilerle) const
{
    // A line per student and topic: room for them all at once, so the table never grows by copying.
    QSet<QPair<QString, QString>> konular;
    for (const AnalizSorusu& s : m_sorular)
        konular.insert({s.dersAdi, s.konu});
    QVector<KonuSonucSatiri> satirlar;
    satirlar.reserve(qsizetype(m_ogrenciler.size()) * konular.size());
    for (int o = 0; o < m_ogrenciler.size(); ++o) {
        if (ilerle)
            ilerle(o + 1, m_ogrenciler.size());
        const AnalizOgrencisi& ogr = m_ogrenciler[o];
        const QString* ders = nullptr;
        const QString* konu = nullptr;
        int sira = 0, baslangic = 0;
        isaretle(ogr, [&](int i, Isaret isaret) {
            const AnalizSorusu& s = m_sorular[i];
            ++sira;
            if (!ders || s.dersAdi != *ders)
                baslangic = sira;
            if (!ders || s.dersAdi != *ders || s.konu != *konu) {
                ders = &s.dersAdi;
                konu = &s.konu;
                satirlar.append({s.dersAdi, s.dersKodu, s.konu, {}, ogr.numara, ogr.adSoyad, ogr.sinif, baslangic});
            }
            satirlar.last().sayim.ekle(isaret);
        });
    }
    return satirlar;
}

double SinirDegeri(const QString& kutuMetni)
{
    static const QRegularExpression sayi(QStringLiteral("^\\s*[-+]?(\\d*(\\.\\d*)?)"));
    const QString bas = sayi.match(kutuMetni).captured(0).trimmed();
    bool tamam = false;
    const double deger = bas.toDouble(&tamam);
    return tamam ? std::round(deger * 100) / 100 : 0;
}

QVector<KonuSonucSatiri> NetSecimi(const QVector<KonuSonucSatiri>& konular, const TaramaSecimi& secim)
{
    const auto uygun = [&](const KonuSonucSatiri& k) {
        const double p = k.sayim.basariYuzdesi();
        return secim.kucuk ? p < secim.sinir : p >= secim.sinir;
    };
    const auto secildi = [&](const KonuSonucSatiri& k) {
        switch (secim.gruplama) {
        case TaramaGruplamasi::OgrenciBazinda:
            return true;
        case TaramaGruplamasi::KonuBazinda:
            return !secim.konular.isEmpty() && secim.konular.first().dersKodu == k.dersKodu &&
                   secim.konular.first().konu == k.konu.trimmed();
        case TaramaGruplamasi::SecilenKonular:
            return std::any_of(secim.konular.cbegin(), secim.konular.cend(), [&](const SecilenKonu& s) {
                return s.dersKodu == k.dersKodu && s.konu == k.konu.trimmed();
            });
        }
        return false;
    };
    QVector<KonuSonucSatiri> secilen;
    for (const KonuSonucSatiri& k : konular)
        if (secildi(k) && uygun(k))
            secilen.append(k);
    return secilen;
}

QVector<SinifKonuSatiri> SinifKonulari(const QVector<KonuSonucSatiri>& konular, qint16 netDegeri)
{
    // Groups by course start, class, course and topic.
    using Anahtar = std::tuple<int, QString, QString, QString>;
    std::map<Anahtar, KonuSayimi> gruplar;
    for (const KonuSonucSatiri& k : konular)
        gruplar[{k.dersBaslangici, k.sinif, k.ders, k.konu}] += k.sayim;
    QVector<SinifKonuSatiri> satirlar;
    for (const auto& [anahtar, sayim] : gruplar) {
        const int toplam = sayim.dogru + sayim.yanlis + sayim.bos;
        const double yuzde = toplam > 0 ? std::round(sayim.net(netDegeri) * 100 / toplam * 100) / 100 : 0;
        satirlar.append({std::get<2>(anahtar), std::get<3>(anahtar), sayim, yuzde, std::get<1>(anahtar),
                         std::get<0>(anahtar)});
    }
    QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(satirlar.begin(), satirlar.end(), [&](const SinifKonuSatiri& a, const SinifKonuSatiri& b) {
        if (a.dersBaslangici != b.dersBaslangici)
            return a.dersBaslangici < b.dersBaslangici;
        if (const int k = collator.compare(a.konu, b.konu); k != 0)
            return k < 0;
        return a.yuzde > b.yuzde;
    });
    return satirlar;
}
