#include "analysis/KonuAnalizi.h"

#include "analysis/AnalizYukleme.h"
#include "core/GrupAdlari.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/TextOrder.h"
#include "scoring/PuanFormulleri.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>

#include <algorithm>
#include <optional>
#include <tuple>
#include <numeric>
#include <vector>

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

OgrenciKonuTablosu::OgrenciKonuTablosu(const QVector<KonuSonucSatiri>& satirlar)
{
    m_ogrenciler.reserve(satirlar.size());
    m_konular.reserve(satirlar.size());
    m_satirlar.reserve(satirlar.size());
    for (const KonuSonucSatiri& k : satirlar) {
        const qint32 i = qint32(m_satirlar.size());
        m_ogrenciler.append({k.numara, k.sinif, k.adSoyad, {}, {}});
        m_konular.append({k.ders, k.dersKodu, k.konu, k.dersBaslangici});
        m_satirlar.append({i, i, k.sayim});
    }
}

KonuSonucSatiri OgrenciKonuTablosu::operator[](qsizetype i) const
{
    const Satir& s = m_satirlar.at(i);
    const Konu& k = m_konular.at(s.konu);
    const AnalizOgrencisi& o = m_ogrenciler.at(s.ogrenci);
    return {k.ders, k.dersKodu, k.konu, s.sayim, o.numara, o.adSoyad, o.sinif, k.dersBaslangici};
}

OgrenciKonuTablosu::operator QVector<KonuSonucSatiri>() const
{
    return QVector<KonuSonucSatiri>(begin(), end());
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

    // Each distinct key marks the answer characters below 128 once, through the one marking rule.
    QHash<QString, qint32> anahtarNo;
    m_isaretNo.resize(m_sorular.size());
    for (int i = 0; i < m_sorular.size(); ++i)
        for (int b = 1; b <= 4; ++b) {
            const QString& anahtar = m_sorular[i].anahtar[b];
            auto it = anahtarNo.constFind(anahtar);
            if (it == anahtarNo.cend()) {
                IsaretTablosu t;
                for (char16_t c = 0; c < 128; ++c)
                    t[c] = SoruIsaretle(anahtar, QChar(c));
                m_isaretler.append(t);
                it = anahtarNo.insert(anahtar, qint32(m_isaretler.size() - 1));
            }
            m_isaretNo[i][b] = *it;
        }

    // A topic line is a run of one exact topic name, so names equal but for letter case follow
    // one another instead of mixing by place.
    const TextOrder konuSirasi(TextOrder::ExactText);
    QVector<TextOrder::Key> konuAnahtari;
    for (const AnalizSorusu& s : m_sorular)
        konuAnahtari.append(konuSirasi.key(s.konu));
    // The topic lines of each booklet's walking order: a line begins where the course or the
    // topic changes, a course where the course name changes. Lines of the same course start,
    // course, code and topic share the table's topic.
    QHash<QString, qint32> konuNo;
    for (int b = 1; b <= 4; ++b) {
        Yurume& y = m_yurume[b];
        y.sira.resize(m_sorular.size());
        std::iota(y.sira.begin(), y.sira.end(), 0);
        std::stable_sort(y.sira.begin(), y.sira.end(), [&](int x, int z) {
            const AnalizSorusu &a = m_sorular[x], &c = m_sorular[z];
            if (a.siraNo != c.siraNo)
                return a.siraNo < c.siraNo;
            if (const int k = konuSirasi.compare(konuAnahtari[x], konuAnahtari[z]); k != 0)
                return k < 0;
            return a.yer[b] < c.yer[b];
        });
        const AnalizSorusu* onceki = nullptr;
        int baslangic = 0;
        for (int p = 0; p < y.sira.size(); ++p) {
            const AnalizSorusu& s = m_sorular[y.sira[p]];
            if (!onceki || s.dersAdi != onceki->dersAdi)
                baslangic = p + 1;
            if (!onceki || s.dersAdi != onceki->dersAdi || s.konu != onceki->konu) {
                onceki = &s;
                const QString anahtar = QString::number(baslangic) + QChar(0) + QString::number(s.dersKodu) +
                                        QChar(0) + s.dersAdi + QChar(0) + s.konu;
                auto it = konuNo.constFind(anahtar);
                if (it == konuNo.cend()) {
                    m_konular.append({s.dersAdi, s.dersKodu, s.konu, baslangic});
                    it = konuNo.insert(anahtar, qint32(m_konular.size() - 1));
                }
                y.konu.append(*it);
            }
            y.satir.append(int(y.konu.size() - 1));
        }
    }
}

OgrenciKonuTablosu KonuAnalizi::OgrenciKonulari(const std::function<void(int, int)>& ilerle) const
{
    QVector<OgrenciKonuTablosu::Satir> satirlar;
    qsizetype enCok = 0;
    for (int b = 1; b <= 4; ++b)
        enCok = std::max(enCok, m_yurume[b].konu.size());
    satirlar.reserve(m_ogrenciler.size() * enCok);
    for (int o = 0; o < m_ogrenciler.size(); ++o) {
        if (ilerle)
            ilerle(o + 1, m_ogrenciler.size());
        const AnalizOgrencisi& ogr = m_ogrenciler[o];
        int kitapcik = KitapcikSutunNo(ogr.kitapcik);
        const Yurume& y = m_yurume[kitapcik];
        const qsizetype ilk = satirlar.size();
        for (qint32 konu : y.konu)
            satirlar.append({qint32(o), konu, {}});
        OgrenciKonuTablosu::Satir* satir = satirlar.data() + ilk;
        const QChar* cevaplar = ogr.cevaplar.constData();
        const int uzunluk = int(ogr.cevaplar.size());
        // The booklet of each course asked once per student, as every marking path reads it; a
        // letter that names no booklet in use (refused before the run) marks nothing.
        std::array<int, 11> dersKitapcigi{};
        std::optional<KitapcikTurleri::Ogrenci> kitaplari;  // looked up at the first course asked
        for (int p = 0; p < y.sira.size(); ++p) {
            const int i = y.sira[p];
            const AnalizSorusu& s = m_sorular[i];
            const bool kodIcinde = s.dersKodu >= 0 && s.dersKodu <= 10;
            int harfNo = kodIcinde ? dersKitapcigi[s.dersKodu] : 0;
            if (harfNo == 0) {
                if (!kitaplari)
                    kitaplari = m_kitapciklar.bul(ogr.numara);
                harfNo = KitapcikTurleri::kitapcik(*kitaplari, s.dersKodu);
                if (harfNo == 0)
                    harfNo = -1;
                if (kodIcinde)
                    dersKitapcigi[s.dersKodu] = harfNo;
            }
            if (harfNo < 0)
                continue;
            kitapcik = harfNo;
            const int yer = s.yer[kitapcik];
            if (yer <= 0)
                continue;
            const int konum = yer + (s.dersKodu >= 1 && s.dersKodu <= 10 ? m_ofset[s.dersKodu] : 0);
            const QChar cevap = konum <= uzunluk ? cevaplar[konum - 1] : QChar();
            const Isaret isaret = cevap.unicode() < 128 ? m_isaretler[m_isaretNo[i][kitapcik]][cevap.unicode()]
                                                        : SoruIsaretle(s.anahtar[kitapcik], cevap);
            satir[y.satir[p]].sayim.ekle(isaret);
        }
    }
    return OgrenciKonuTablosu(m_ogrenciler, m_konular, std::move(satirlar));
}

double SinirDegeri(const QString& kutuMetni)
{
    static const QRegularExpression sayi(QStringLiteral("^\\s*[-+]?(\\d*(\\.\\d*)?)"));
    const QString bas = sayi.match(kutuMetni).captured(0).trimmed();
    bool tamam = false;
    const double deger = bas.toDouble(&tamam);
    return tamam ? std::round(deger * 100) / 100 : 0;
}

OgrenciKonuTablosu NetSecimi(const OgrenciKonuTablosu& konular, const TaramaSecimi& secim)
{
    const auto secildi = [&](const OgrenciKonuTablosu::Konu& k) {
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
    // Whether a topic is chosen is asked once per topic, not per line.
    QVector<char> konuSecildi;
    konuSecildi.reserve(konular.konular().size());
    for (const OgrenciKonuTablosu::Konu& k : konular.konular())
        konuSecildi.append(secildi(k));
    // Room for every line at once, so the selection never grows by copying.
    QVector<OgrenciKonuTablosu::Satir> secilen;
    secilen.reserve(konular.size());
    for (const OgrenciKonuTablosu::Satir& s : konular.satirlar()) {
        const double p = s.sayim.basariYuzdesi();
        if (konuSecildi[s.konu] && (secim.kucuk ? p < secim.sinir : p >= secim.sinir))
            secilen.append(s);
    }
    return OgrenciKonuTablosu(konular.ogrenciler(), konular.konular(), std::move(secilen));
}

QVector<SinifKonuSatiri> SinifKonulari(const OgrenciKonuTablosu& konular, qint16 netDegeri)
{
    // Groups by course start, class, course and topic: the table's topics of equal course
    // start, course and topic are one group topic, and the students' classes are numbered, so
    // that the lines add up in an array.
    QHash<QString, int> grupNo;
    QVector<int> konuGrubu;
    QVector<const OgrenciKonuTablosu::Konu*> grupKonusu;
    for (const OgrenciKonuTablosu::Konu& k : konular.konular()) {
        const QString anahtar = QString::number(k.dersBaslangici) + QChar(0) + k.ders + QChar(0) + k.konu;
        auto it = grupNo.constFind(anahtar);
        if (it == grupNo.cend()) {
            grupKonusu.append(&k);
            it = grupNo.insert(anahtar, int(grupKonusu.size() - 1));
        }
        konuGrubu.append(*it);
    }
    // A class is one group by its key, whatever spellings its students are stored in, and is
    // named as the class lists name it.
    QStringList kayitlilar;
    kayitlilar.reserve(konular.ogrenciler().size());
    for (const AnalizOgrencisi& o : konular.ogrenciler())
        kayitlilar.append(o.sinif);
    const GrupAdlandirma sinifAdi(kayitlilar);
    QHash<QString, int> sinifNo;
    QVector<QString> siniflar;
    QVector<int> ogrenciSinifi;
    ogrenciSinifi.reserve(konular.ogrenciler().size());
    for (const AnalizOgrencisi& o : konular.ogrenciler()) {
        const QString anahtar = GrupAnahtari(o.sinif);
        auto it = sinifNo.constFind(anahtar);
        if (it == sinifNo.cend()) {
            siniflar.append(sinifAdi(o.sinif));
            it = sinifNo.insert(anahtar, int(siniflar.size() - 1));
        }
        ogrenciSinifi.append(*it);
    }
    const qsizetype sinifSayisi = siniflar.size();
    std::vector<KonuSayimi> toplamlar(size_t(grupKonusu.size() * sinifSayisi));
    std::vector<char> var(toplamlar.size());
    for (const OgrenciKonuTablosu::Satir& s : konular.satirlar()) {
        const size_t g = size_t(konuGrubu[s.konu] * sinifSayisi + ogrenciSinifi[s.ogrenci]);
        toplamlar[g] += s.sayim;
        var[g] = 1;
    }
    using Anahtar = std::tuple<int, QString, QString, QString>;
    std::vector<std::pair<Anahtar, size_t>> gruplar;
    for (size_t g = 0; g < var.size(); ++g)
        if (var[g]) {
            const OgrenciKonuTablosu::Konu& k = *grupKonusu[qsizetype(g) / sinifSayisi];
            gruplar.push_back({{k.dersBaslangici, siniflar[qsizetype(g) % sinifSayisi], k.ders, k.konu}, g});
        }
    std::sort(gruplar.begin(), gruplar.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QVector<SinifKonuSatiri> satirlar;
    satirlar.reserve(qsizetype(gruplar.size()));
    for (const auto& [anahtar, g] : gruplar) {
        const KonuSayimi& sayim = toplamlar[g];
        const int toplam = sayim.dogru + sayim.yanlis + sayim.bos;
        const double yuzde = toplam > 0 ? std::round(sayim.net(netDegeri) * 100 / toplam * 100) / 100 : 0;
        satirlar.append({std::get<2>(anahtar), std::get<3>(anahtar), sayim, yuzde, std::get<1>(anahtar),
                         std::get<0>(anahtar)});
    }
    // The ranks start again at each exact topic name, so each name's classes stay together.
    const TextOrder konuSirasi(TextOrder::ExactText);
    std::stable_sort(satirlar.begin(), satirlar.end(), [&](const SinifKonuSatiri& a, const SinifKonuSatiri& b) {
        if (a.dersBaslangici != b.dersBaslangici)
            return a.dersBaslangici < b.dersBaslangici;
        if (const int k = konuSirasi.compare(a.konu, b.konu); k != 0)
            return k < 0;
        return a.yuzde > b.yuzde;
    });
    return satirlar;
}
