#include "scoring/KitapcikSiralari.h"

#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QHash>

namespace {

constexpr int kGosterilen = 10;

QString satir(const SiraHatasi& h)
{
    const QString bas = QStringLiteral("%1, %2 kitapçığı, %3. soru: sırası %4")
                            .arg(h.ders, QString(QChar(u'A' + h.kitapcik - 1)))
                            .arg(h.soru)
                            .arg(h.yer);
    if (h.ayniYerdeki)
        return bas + QStringLiteral(", %1. sorunun sırasıyla aynıdır.").arg(h.ayniYerdeki);
    return bas + QStringLiteral(", 1 ile %1 arasında olmalıdır.").arg(h.soruSayisi);
}

} // namespace

QVector<SiraHatasi> KitapcikSiraHatalari(const QVector<SoruYerleri>& sorular, const QVector<SiraDersi>& dersler,
                                         const std::array<quint8, 5>& kitapcikVar)
{
    QVector<SiraHatasi> hatalar;
    for (const SiraDersi& d : dersler) {
        if (d.soruSayisi <= 0)
            continue;
        for (int b = 1; b <= 4; ++b) {
            if (kitapcikVar[b] != 1)
                continue;
            QHash<int, int> sahibi;
            for (const SoruYerleri& s : sorular) {
                if (s.dersKodu != d.kod || !s.yer[b])
                    continue;
                const int p = *s.yer[b];
                if (p < 1 || p > d.soruSayisi)
                    hatalar.append({d.ad, b, s.soru, p, d.soruSayisi, 0});
                else if (const int onceki = sahibi.value(p))
                    hatalar.append({d.ad, b, s.soru, p, d.soruSayisi, onceki});
                else
                    sahibi.insert(p, s.soru);
            }
        }
    }
    return hatalar;
}

QString SiraHatalariMetni(const QVector<SiraHatasi>& hatalar)
{
    QString metin = QStringLiteral("Cevap anahtarındaki kitapçık sıraları derslerin soru sayılarına uymuyor:");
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
                                              "where Sr_SoruSayisi > 0 order by Sr_DersKodu"),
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
