#include "reports/KonuAnalizi.h"

#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "reports/CevapSatirlari.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/regional/Regional.h"
#include "scoring/Isaretleme.h"
#include "scoring/OgrenciBakis.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// The booklet's column letter as every marking path reads the booklet (KitapcikNumarasi); empty
// for a letter that names none, whose questions are none.
QString kitapcikHarfi(const QString& kitapcik)
{
    const int b = KitapcikNumarasi(kitapcik);
    return b == 0 ? QString() : QString(QChar(u'A' + b - 1));
}

double ikiOndalik(double deger)
{
    return Regional::toDouble(Regional::format(deger, QStringLiteral("0.00")));
}

// Net = right − wrong ÷ net divisor (right alone below 1); the percentage is net × 100 ÷
// questions, 0 without questions; both at two decimals.
void netVeYuzde(KonuSonucu& r, int netDegeri)
{
    r.net = ikiOndalik(netDegeri >= 1 ? r.dogru - double(r.yanlis) / netDegeri : r.dogru);
    r.yuzde = r.soru > 0 ? ikiOndalik(r.net * 100 / r.soru) : 0;
}

// Where a pair stands in the lists: the column of its code and its row there, or -1.
std::pair<int, int> yeri(const KonuListeleri& l, const KonuAdi& ad)
{
    for (size_t s = 0; s < l.kodlar.size(); ++s) {
        if (std::find(l.kodlar[s].begin(), l.kodlar[s].end(), ad.kod) == l.kodlar[s].end())
            continue;
        const auto& sutun = l.sutunlar[s];
        const auto it = std::find(sutun.begin(), sutun.end(), ad);
        return it == sutun.end() ? std::pair{-1, -1} : std::pair{int(s), int(it - sutun.begin())};
    }
    return {-1, -1};
}

} // namespace

QString KonuDersAdi(int dersKodu)
{
    static const char* const Adlar[10] = {"TÜRKÇE", "MATEMATİK", "GEOMETRİ", "FEN", "KİMYA",
                                          "BİYOLOJİ", "SOSYAL", "COĞRAFYA", "Y.DİL", "DİN K."};
    return dersKodu >= 1 && dersKodu <= 10 ? QString::fromUtf8(Adlar[dersKodu - 1]) : QString();
}

void KonuListeleri::oku()
{
    sutunlar.assign(kodlar.size(), {});
    for (size_t s = 0; s < kodlar.size(); ++s) {
        QStringList yerler;
        QVariantList kodDegerleri;
        for (int kod : kodlar[s]) {
            yerler << QStringLiteral("?");
            kodDegerleri << kod;
        }
        if (yerler.isEmpty())
            continue;
        auto rs = sinavDb().openRecordset(QStringLiteral("SELECT k_derskodu, k_konu FROM Kitap WHERE k_derskodu in (%1) "
                                                         "ORDER BY k_derskodu, k_konu")
                                              .arg(yerler.join(QLatin1Char(','))),
                                          kodDegerleri, db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const QString konu = rs->value(1).toString().trimmed();
            if (konu.isEmpty())
                continue;
            const KonuAdi ad{rs->value(0).toInt(), konu};
            if (std::find(sutunlar[s].begin(), sutunlar[s].end(), ad) == sutunlar[s].end())
                sutunlar[s].push_back(ad);
        }
    }
}

std::vector<KonuSorusu> KonuSorulariniOku(const KonuListeleri& listeler, const QString& kitapcik)
{
    const QString h = kitapcikHarfi(kitapcik);
    if (h.isEmpty())
        return {};
    auto rs = sinavDb().openRecordset(QStringLiteral("SELECT k_derskodu, k_konu, k_kitap_%1, k_cevap_%1 FROM Kitap "
                                                     "ORDER BY k_derskodu, k_kitap_%1")
                                          .arg(h),
                                      {}, db::RsType::Snapshot);
    std::vector<KonuSorusu> sorular;
    std::map<int, int> oncekiler; // course code -> questions of the lower codes
    for (; !rs->eof(); rs->moveNext()) {
        const int kod = rs->value(0).toInt();
        const auto [sutun, satir] = yeri(listeler, {kod, rs->value(1).toString().trimmed()});
        if (sutun < 0)
            continue;
        const QString anahtar = rs->value(3).toString().trimmed();
        if (anahtar.isEmpty() || anahtar == QLatin1String("I") || anahtar == QStringLiteral("İ"))
            continue;
        const int yer = rs->value(2).toInt();
        if (yer < 1 || yer > DersSoruSayisi(kod))
            continue;
        auto it = oncekiler.find(kod);
        if (it == oncekiler.end())
            it = oncekiler.emplace(kod, DersOncesiSoruSayisi(kod)).first;
        sorular.push_back({sutun, satir, anahtar.front(), it->second + yer, kod});
    }
    return sorular;
}

std::vector<std::vector<KonuSonucu>> KonuAnaliziSay(const KonuListeleri& listeler, const std::vector<KonuSorusu>& sorular,
                                                    const QString& cevap, int netDegeri)
{
    std::vector<std::vector<KonuSonucu>> sonuc;
    for (const auto& sutun : listeler.sutunlar)
        sonuc.emplace_back(sutun.size());
    for (const KonuSorusu& s : sorular) {
        KonuSonucu& r = sonuc[size_t(s.sutun)][size_t(s.satir)];
        ++r.soru;
        const QChar c = s.yer <= cevap.size() ? cevap.at(s.yer - 1) : QLatin1Char(' ');
        if (s.anahtar == QLatin1Char('X') || c == s.anahtar)
            ++r.dogru;
        else if (c.isSpace())
            ++r.bos;
        else
            ++r.yanlis;
    }
    for (auto& sutun : sonuc)
        for (KonuSonucu& r : sutun)
            netVeYuzde(r, netDegeri);
    return sonuc;
}

std::vector<KonuSatiri> KonuSatirlari(const std::vector<KonuAdi>& konular, const std::vector<KonuSonucu>& sonuc, size_t yer,
                                      int netDegeri)
{
    const size_t n = std::min(konular.size(), sonuc.size());
    std::vector<KonuSatiri> satirlar;
    for (size_t k = 0; k < n && k < yer; ++k)
        satirlar.push_back({konular[k], sonuc[k]});
    if (yer == 0 || n <= yer)
        return satirlar;
    // The last place stands for its own topic and every one after it.
    KonuSatiri& son = satirlar.back();
    son.konu.konu = QStringLiteral("Diğer %1 konu").arg(n - yer + 1);
    for (size_t k = yer; k < n; ++k) {
        const KonuSonucu& r = sonuc[k];
        son.sonuc.soru += r.soru;
        son.sonuc.dogru += r.dogru;
        son.sonuc.yanlis += r.yanlis;
        son.sonuc.bos += r.bos;
        if (konular[k].kod != son.konu.kod)
            son.konu.kod = 0; // of several courses: no one course's name
    }
    netVeYuzde(son.sonuc, netDegeri);
    return satirlar;
}

QString OgrenciCevapMetni(const QString& numara)
{
    bool tamam = false;
    const qint64 no = numara.trimmed().toLongLong(&tamam);
    if (!tamam)
        return {};
    auto rs = sinavDb().openRecordset(QStringLiteral("Select ogr_cevap from OgrenciCevaplari where ogr_numara=?"), {no},
                                      db::RsType::Snapshot);
    return rs->eof() ? QString() : CevapDizisi(rs->value(0));
}

QString KonuSayisi(double deger)
{
    return Regional::str(deger);
}

const std::vector<KonuSorusu>& KonuSorulari::kitapcik(const QString& harf)
{
    const QString h = kitapcikHarfi(harf);
    auto it = m_kitapciklar.find(h);
    if (it == m_kitapciklar.end())
        it = m_kitapciklar.emplace(h, KonuSorulariniOku(m_listeler, h)).first;
    return it->second;
}

std::vector<KonuSorusu> KonuSorulari::ogrenci(const QString& numara, const KitapcikTurleri& kitapciklar)
{
    const KitapcikTurleri::Ogrenci ogrenci = kitapciklar.bul(numara);
    std::array<QString, 11> harfler;
    for (int kod = 1; kod <= 10; ++kod)
        harfler[size_t(kod)] = kitapcikHarfi(KitapcikTurleri::getir(ogrenci, qint16(kod)));
    std::vector<KonuSorusu> sorular;
    QStringList okunan;
    for (int kod = 1; kod <= 10; ++kod) {
        const QString& h = harfler[size_t(kod)];
        if (h.isEmpty() || okunan.contains(h))
            continue;
        okunan << h;
        for (const KonuSorusu& s : kitapcik(h))
            if (s.kod >= 1 && s.kod <= 10 && harfler[size_t(s.kod)] == h)
                sorular.push_back(s);
    }
    // In the answer text's order, as one booklet's questions come.
    std::stable_sort(sorular.begin(), sorular.end(), [](const KonuSorusu& a, const KonuSorusu& b) { return a.kod < b.kod; });
    return sorular;
}
