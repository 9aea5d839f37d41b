#include "analysis/GecmisKonuSayimi.h"

#include "core/SinavaGirenler.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "scoring/Isaretleme.h"
#include "scoring/OgrenciBakis.h"

#include <map>

namespace {

// The answer at `konum` against a key already in Turkish upper case, as CevapDurumuBul tells it.
QChar cevapDurumu(qint32 konum, const QString& buyukAnahtar, const QString& cevaplar)
{
    const QChar cevap = konum >= 1 && konum <= cevaplar.size() ? cevaplar.at(konum - 1) : QChar();
    switch (SoruIsaretle(buyukAnahtar, cevap)) {
    case Isaret::Dogru: return QLatin1Char('D');
    case Isaret::Yanlis: return QLatin1Char('Y');
    case Isaret::Bos: return QLatin1Char('B');
    case Isaret::Sayilmaz: break;
    }
    return QLatin1Char('I');
}

// A hash of the text as TurkceBuyukHarf writes it, without writing it: each character by its
// capital, each half of a surrogate pair by one mark (a pair changes only into another pair).
// Texts with the same capitals have the same hash.
size_t buyukHarfOzeti(QStringView metin)
{
    size_t h = size_t(metin.size());
    for (const QChar c : metin) {
        char16_t u = c.unicode();
        if (u < 0x80)
            u = u == u'i' ? u'\u0130' : u >= u'a' && u <= u'z' ? char16_t(u - (u'a' - u'A')) : u;
        else if (c.isSurrogate())
            u = 0xD800;
        else
            u = TurkceBuyukHarfi(c).unicode();
        h = h * 1000003u ^ u;
    }
    return h;
}

} // namespace

QString CevapDurumuBul(qint32 konum, const QString& anahtar, const QString& cevaplar)
{
    return QString(cevapDurumu(konum, TurkceBuyukHarf(anahtar), cevaplar));
}

QString GecmisSinavVerisi::anahtar(const QString& dersAdi, const QString& konu)
{
    return TurkceBuyukHarf(dersAdi) + QChar(0) + TurkceBuyukHarf(konu.trimmed());
}

GecmisSinavVerisi GecmisSinavVerisi::oku(db::Database& sinavDb, const QSet<QString>& adlar)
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

    // The booklet columns of the exam's courses, each read once per student, by the family of
    // this exam, whichever the working one is.
    const bool besDers = BesDersAilesi(sinavDb);
    QStringList kitapcikSutunlari;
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
            // A key imported in lower case marks as its capital, as the answers do.
            s.anahtar[b] = TurkceBuyukHarf(N_TVAR(rs->value(QStringLiteral("k_cevap_") + harf)));
        }
        if (const QString sutun = KitapcikTuruSutunu(s.dersKodu, besDers); !sutun.isEmpty()) {
            if (!kitapcikSutunlari.contains(sutun))
                kitapcikSutunlari << sutun;
            s.kitapcikSutunu = int(kitapcikSutunlari.indexOf(sutun));
        }
        v.m_konular[anahtar(rs->value(1).toString(), N_TVAR(rs->value(QStringLiteral("k_konu"))))].append(
            v.m_sorular.size());
        v.m_sorular.append(s);
    }

    // A few names are sought among all of a large exam's: each stored name is told apart by the
    // hash of its capitals first, and only a name hashed as one sought is written in capitals.
    QSet<QString> arananlar;
    QSet<size_t> ozetler;
    for (const QString& ad : adlar) {
        arananlar.insert(TurkceBuyukHarf(ad));
        ozetler.insert(buyukHarfOzeti(ad));
    }
    db::Statement adlarSorgusu(sinavDb, QStringLiteral("select cevrim.cev_ogradsoyad, OgrenciCevaplari.ogr_numara "
                                                       "from cevrim, OgrenciCevaplari "
                                                       "where cevrim.cev_ogrno = OgrenciCevaplari.ogr_numara and %1")
                                                            .arg(GirenCevapKosulu()));
    adlarSorgusu.query();
    while (adlarSorgusu.next()) {
        const QString okunan = adlarSorgusu.text(0);
        // A stored name that is Null is refused as the capitals of Null are.
        if (!okunan.isNull() && !ozetler.contains(buyukHarfOzeti(okunan)))
            continue;
        const QString ad = TurkceBuyukHarf(okunan.isNull() ? QVariant() : QVariant(okunan));
        if (arananlar.contains(ad) && !v.m_numaralar.contains(ad))
            v.m_numaralar.insert(ad, qint32(N_TVALSayi(adlarSorgusu.value(1))));
    }

    QString sutunlar;
    for (const QString& sutun : std::as_const(kitapcikSutunlari))
        sutunlar += QStringLiteral(", ") + sutun;
    db::Statement cevapSorgusu(sinavDb, QStringLiteral("select ogr_cevap, ogr_kitap%1 from OgrenciCevaplari "
                                                       "where ogr_numara = ? order by rowid")
                                            .arg(sutunlar));
    for (const qint32 numara : std::as_const(v.m_numaralar)) {
        if (v.m_ogrenciler.contains(numara))
            continue;
        cevapSorgusu.query({numara});
        if (!cevapSorgusu.next())
            continue;
        Ogrenci o{CevapDizisi(cevapSorgusu.value(0)), N_TVAR(cevapSorgusu.value(1)), {}};
        for (int i = 0; i < kitapcikSutunlari.size(); ++i)
            o.kitapciklar << N_TVAR(cevapSorgusu.value(2 + i));
        v.m_ogrenciler.insert(numara, o);
    }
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
    const auto ogrenci = m_ogrenciler.constFind(*numara);
    if (ogrenci == m_ogrenciler.cend()) {
        s.durum = GecmisKonuSayimi::Durum::CevapYok;
        return s;
    }
    if (sorular == m_konular.cend())
        return s;
    for (int i : *sorular) {
        const Soru& soru = m_sorular.at(i);
        // The course's own booklet, else the student's, as every path that marks reads it (a
        // student numbered 0 in booklet A). An exam with a booklet that names none is refused
        // before it is read; such a letter marks against no booklet.
        QString harf = QStringLiteral("A");
        if (*numara != 0) {
            harf = soru.kitapcikSutunu >= 0 ? ogrenci->kitapciklar.at(soru.kitapcikSutunu) : QString();
            if (harf.trimmed().isEmpty())
                harf = ogrenci->kitapcik;
        }
        const int b = KitapcikNumarasi(harf);
        const qint32 yer = b == 0 ? 0 : soru.yer[b];
        const QChar durum =
            yer <= 0 ? QLatin1Char('I') : cevapDurumu(yer + soru.ofset, soru.anahtar[b], ogrenci->cevaplar);
        switch (durum.unicode()) {
        case 'D': ++s.dogru; break;
        case 'Y': ++s.yanlis; break;
        case 'B': ++s.bos; break;
        default: ++s.iptal; break;
        }
    }
    return s;
}
