#include "analysis/GecmisKonuSayimi.h"

#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "scoring/Isaretleme.h"

#include <map>

QString CevapDurumuBul(qint32 konum, const QString& anahtar, const QString& cevaplar)
{
    const QChar cevap = konum >= 1 && konum <= cevaplar.size() ? cevaplar.at(konum - 1) : QChar();
    switch (SoruIsaretle(anahtar, cevap)) {
    case Isaret::Dogru: return QStringLiteral("D");
    case Isaret::Yanlis: return QStringLiteral("Y");
    case Isaret::Bos: return QStringLiteral("B");
    case Isaret::Sayilmaz: break;
    }
    return QStringLiteral("I");
}

QString GecmisSinavVerisi::anahtar(const QString& dersAdi, const QString& konu)
{
    return TurkceBuyukHarf(dersAdi) + QChar(0) + TurkceBuyukHarf(konu.trimmed());
}

GecmisSinavVerisi GecmisSinavVerisi::oku(db::Database& sinavDb)
{
    GecmisSinavVerisi v;
    // A course's answers follow those of every lower course code.
    std::map<qint16, qint32> soruSayilari;
    auto rs = sinavDb.openRecordset(QStringLiteral("select Sr_DersKodu, Sr_SoruSayisi from SoruSayilari"),
                                    db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        soruSayilari[qint16(N_TVALSayi(rs->value(0)))] += qint32(N_TVALSayi(rs->value(1)));
    const auto ofset = [&](qint16 kod) {
        qint32 toplam = 0;
        for (auto it = soruSayilari.cbegin(); it != soruSayilari.cend() && it->first < kod; ++it)
            toplam += it->second;
        return toplam;
    };

    rs = sinavDb.openRecordset(
        QStringLiteral("select SoruSayilari.Sr_DersKodu, SoruSayilari.Sr_DersAdi, Kitap.* from SoruSayilari, Kitap "
                       "where Kitap.k_kitapsira = 4 and SoruSayilari.Sr_DersKodu = Kitap.k_derskodu "
                       "order by SoruSayilari.Sr_DersKodu, Kitap.k_derskodu"),
        db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        Soru s;
        s.dersKodu = qint16(N_TVALSayi(rs->value(0)));
        s.ofset = ofset(s.dersKodu);
        for (int b = 1; b <= 4; ++b) {
            const QChar harf(u'A' + b - 1);
            s.yer[b] = qint32(N_TVALSayi(rs->value(QStringLiteral("k_kitap_") + harf)));
            s.anahtar[b] = N_TVAR(rs->value(QStringLiteral("k_cevap_") + harf));
        }
        v.m_konular[anahtar(rs->value(1).toString(), N_TVAR(rs->value(QStringLiteral("k_konu"))))].append(
            v.m_sorular.size());
        v.m_sorular.append(s);
    }

    rs = sinavDb.openRecordset(QStringLiteral("select cevrim.cev_ogradsoyad, OgrenciCevaplari.ogr_numara "
                                              "from cevrim, OgrenciCevaplari "
                                              "where cevrim.cev_ogrno = OgrenciCevaplari.ogr_numara"),
                               db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const QString ad = TurkceBuyukHarf(rs->value(0));
        if (!v.m_numaralar.contains(ad))
            v.m_numaralar.insert(ad, qint32(N_TVALSayi(rs->value(1))));
    }
    rs = sinavDb.openRecordset(QStringLiteral("select ogr_numara, ogr_cevap from OgrenciCevaplari order by rowid"),
                               db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const qint64 numara = qint64(N_TVALSayi(rs->value(0)));
        if (!v.m_cevaplar.contains(numara))
            v.m_cevaplar.insert(numara, rs->value(1).toString());
    }
    v.m_kitapciklar = KitapcikTurleri::oku(sinavDb);
    return v;
}

qint32 GecmisSinavVerisi::KonuSoruSayisi(const QString& dersAdi, const QString& konu) const
{
    return qint32(m_konular.value(anahtar(dersAdi, konu)).size());
}

GecmisKonuSayimi GecmisSinavVerisi::say(const QString& adSoyad, const QString& dersAdi, const QString& konu) const
{
    GecmisKonuSayimi s;
    const auto sorular = m_konular.constFind(anahtar(dersAdi, konu));
    if (sorular != m_konular.cend())
        s.soruSayisi = qint32(sorular->size());
    const auto numara = m_numaralar.constFind(TurkceBuyukHarf(adSoyad));
    if (numara == m_numaralar.cend()) {
        s.durum = GecmisKonuSayimi::Durum::AdYok;
        return s;
    }
    const auto cevaplar = m_cevaplar.constFind(*numara);
    if (cevaplar == m_cevaplar.cend()) {
        s.durum = GecmisKonuSayimi::Durum::CevapYok;
        return s;
    }
    if (sorular == m_konular.cend())
        return s;
    const QString no = QString::number(*numara);
    std::array<int, 11> kitapcik{};  // per course code 0..10, asked once
    for (int i : *sorular) {
        const Soru& soru = m_sorular.at(i);
        int b = 0;
        if (soru.dersKodu >= 0 && soru.dersKodu <= 10)
            b = kitapcik[soru.dersKodu];
        if (b == 0) {
            // An empty or unknown letter marks against booklet A.
            b = std::max(1, KitapcikNumarasi(m_kitapciklar.getir(no, soru.dersKodu)));
            if (soru.dersKodu >= 0 && soru.dersKodu <= 10)
                kitapcik[soru.dersKodu] = b;
        }
        const qint32 yer = soru.yer[b];
        const QChar durum = yer <= 0 ? QLatin1Char('I')
                                     : CevapDurumuBul(yer + soru.ofset, soru.anahtar[b], *cevaplar).at(0);
        switch (durum.unicode()) {
        case 'D': ++s.dogru; break;
        case 'Y': ++s.yanlis; break;
        case 'B': ++s.bos; break;
        default: ++s.iptal; break;
        }
    }
    return s;
}
