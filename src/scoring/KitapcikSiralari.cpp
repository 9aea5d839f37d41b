#include "scoring/KitapcikSiralari.h"

#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr int kGosterilen = 10;

QString satir(const SiraHatasi& h)
{
    if (h.tur == SiraHatasi::Tur::AnahtarYok)
        return QStringLiteral("%1: cevap anahtarı girilmemiş.").arg(h.ders);
    if (h.tur == SiraHatasi::Tur::SorusuzDers)
        return QStringLiteral("%1: soru sayısı 0 olduğu halde cevap anahtarında %2 soru var.")
            .arg(h.ders)
            .arg(h.satirSayisi);
    const QString kitapcik(QChar(u'A' + h.kitapcik - 1));
    if (h.soru == 0)
        return QStringLiteral("%1, %2 kitapçığı: %3. sıra hiçbir soruya verilmemiş.").arg(h.ders, kitapcik).arg(h.yer);
    if (h.yer == 0)
        return QStringLiteral("%1, %2 kitapçığı, %3. soru: sırası verilmemiş.").arg(h.ders, kitapcik).arg(h.soru);
    const QString bas = QStringLiteral("%1, %2 kitapçığı, %3. soru: sırası %4")
                            .arg(h.ders, kitapcik)
                            .arg(h.soru)
                            .arg(h.yer);
    if (h.ayniYerdeki)
        return bas + QStringLiteral(", %1. sorunun sırasıyla aynıdır.").arg(h.ayniYerdeki);
    return bas + QStringLiteral(", 1 ile %1 arasında olmalıdır.").arg(h.soruSayisi);
}

} // namespace

QVector<SiraHatasi> KitapcikSiraHatalari(const QVector<SoruYerleri>& sorular, const QVector<SiraDersi>& dersler,
                                         const std::array<quint8, 5>& kitapcikVar, bool bosSiralar)
{
    QVector<SiraHatasi> hatalar;
    for (const SiraDersi& d : dersler) {
        QVector<int> dersinSorulari;   // indices into `sorular`, in their order
        for (int i = 0; i < sorular.size(); ++i)
            if (sorular.at(i).dersKodu == d.kod)
                dersinSorulari.append(i);
        if (d.soruSayisi <= 0) {
            if (bosSiralar && !dersinSorulari.isEmpty())
                hatalar.append({.ders = d.ad, .dersKodu = d.kod, .tur = SiraHatasi::Tur::SorusuzDers,
                                .satirSayisi = int(dersinSorulari.size())});
            continue;
        }
        if (dersinSorulari.isEmpty()) {
            if (bosSiralar)
                hatalar.append({.ders = d.ad, .soruSayisi = d.soruSayisi, .dersKodu = d.kod,
                                .tur = SiraHatasi::Tur::AnahtarYok});
            continue;
        }
        for (int b = 1; b <= 4; ++b) {
            if (kitapcikVar[b] != 1)
                continue;
            // The typed places claim theirs first, then the filled-in ones; the faults are told
            // in the questions' order.
            QHash<int, int> sahibi;
            QVector<std::pair<int, SiraHatasi>> bulunan;
            bool yeriBos = false;
            for (const bool doldurulan : {false, true})
                for (int i : dersinSorulari) {
                    const SoruYerleri& s = sorular.at(i);
                    if (s.doldurulan[b] != doldurulan)
                        continue;
                    if (!s.yer[b]) {
                        yeriBos = true;
                        continue;
                    }
                    const int p = *s.yer[b];
                    if (p == 0 || (doldurulan && (p < 1 || p > d.soruSayisi || sahibi.contains(p))))
                        bulunan.append({i, {d.ad, b, s.soru, 0, d.soruSayisi, 0, d.kod}});
                    else if (p < 1 || p > d.soruSayisi)
                        bulunan.append({i, {d.ad, b, s.soru, p, d.soruSayisi, 0, d.kod}});
                    else if (const int onceki = sahibi.value(p))
                        bulunan.append({i, {d.ad, b, s.soru, p, d.soruSayisi, onceki, d.kod}});
                    else
                        sahibi.insert(p, s.soru);
                }
            std::stable_sort(bulunan.begin(), bulunan.end(),
                             [](const auto& x, const auto& y) { return x.first < y.first; });
            for (const auto& h : bulunan)
                hatalar.append(h.second);
            if (!bosSiralar || !bulunan.isEmpty() || yeriBos)
                continue;
            for (int p = 1; p <= d.soruSayisi; ++p)
                if (!sahibi.contains(p))
                    hatalar.append({d.ad, b, 0, p, d.soruSayisi, 0, d.kod});
        }
    }
    return hatalar;
}

QString SiraHatalariMetni(const QVector<SiraHatasi>& hatalar)
{
    const bool yalnizSiralar = std::all_of(hatalar.cbegin(), hatalar.cend(),
                                           [](const SiraHatasi& h) { return h.tur == SiraHatasi::Tur::Yer; });
    QString metin = yalnizSiralar
        ? QStringLiteral("Cevap anahtarındaki kitapçık sıraları derslerin soru sayılarına uymuyor:")
        : QStringLiteral("Cevap anahtarı derslerin soru sayılarına uymuyor:");
    for (int i = 0; i < hatalar.size() && i < kGosterilen; ++i)
        metin += QStringLiteral("\r\n") + satir(hatalar.at(i));
    if (hatalar.size() > kGosterilen)
        metin += QStringLiteral("\r\n... ve %1 sıra daha.").arg(hatalar.size() - kGosterilen);
    return metin;
}

QVector<SiraDersi> SiraDersleri(db::Database& vt)
{
    QVector<SiraDersi> dersler;
    auto rs = vt.openRecordset(QStringLiteral("select Sr_DersKodu, Sr_DersAdi, Sr_SoruSayisi from SoruSayilari "
                                              "order by Sr_DersKodu"),
                               db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        dersler.append({int(N_TVALSayi(rs->value(0))), N_TVAR(rs->value(1)), int(N_TVALSayi(rs->value(2)))});
    return dersler;
}

QVector<SoruYerleri> KayitliSoruYerleri(db::Database& vt)
{
    QVector<SoruYerleri> sorular;
    auto rs = vt.openRecordset(QStringLiteral("select k_derskodu, k_orjsoruno, k_kitap_A, k_kitap_B, k_kitap_C, "
                                              "k_kitap_D from Kitap where k_kitapsira = 4 "
                                              "order by k_derskodu, k_orjsoruno"),
                               db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        SoruYerleri s;
        s.dersKodu = int(N_TVALSayi(rs->value(0)));
        s.soru = int(N_TVALSayi(rs->value(1)));
        for (int b = 1; b <= 4; ++b)
            s.yer[b] = int(N_TVALSayi(rs->value(1 + b)));
        sorular.append(s);
    }
    return sorular;
}

QVector<SiraHatasi> KayitliSiraHatalari(db::Database& vt, const std::array<quint8, 5>& kitapcikVar)
{
    return KitapcikSiraHatalari(KayitliSoruYerleri(vt), SiraDersleri(vt), kitapcikVar);
}
