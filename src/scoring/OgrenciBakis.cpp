#include "scoring/OgrenciBakis.h"

#include "core/Databases.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "scoring/Isaretleme.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <unordered_map>

namespace {

bool numaraYok(const QString& numara)
{
    return numara.isEmpty() || numara == QLatin1String("0");
}

void sinavDbAcikOlsun()
{
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
}

const std::array<QString, 7> kitapcikSutunlari{
    QStringLiteral("ogr_kitap"),          QStringLiteral("KitapcikTuruTurkce"),     QStringLiteral("KitapcikTuruMatematik"),
    QStringLiteral("KitapcikTuruFen"),    QStringLiteral("KitapcikTuruSosyal"),     QStringLiteral("KitapcikTuruYabanciDil"),
    QStringLiteral("KitapcikTuruDinKulturu")};

// The index in kitapcikSutunlari of the course's own booklet column: 0 (ogr_kitap) for code 0,
// nothing at all for codes without one. A nine-course sheet has one booklet for all its courses,
// so there every code reads ogr_kitap: a course column there would mark some courses against
// one letter and the others against another.
std::optional<int> kitapcikSutunu(qint16 dersKodu, bool besDers)
{
    if (!besDers)
        return dersKodu >= 0 && dersKodu <= 10 ? std::optional<int>(0) : std::nullopt;
    switch (dersKodu) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 4: return 3;
    case 7: return 4;
    case 9: return 5;
    case 10: return 6;
    default: return std::nullopt;
    }
}

// The letter from a student's stored booklet columns: the course's own, else ogr_kitap.
QString kitapcikHarfi(const std::array<QString, 7>& harfler, qint16 dersKodu, bool besDers)
{
    return DersKitapcigi(harfler[kitapcikSutunu(dersKodu, besDers).value_or(0)], harfler[0]);
}

// A stored letter column's bytes appended to `baytlar` so that no two rows of different values
// give the same bytes: a mark for Null, else its length, then its bytes.
void harfBaytlari(sqlite3_stmt* st, int sutun, std::string& baytlar)
{
    // Null has no text: one call less for each column of each row.
    const auto* metin = reinterpret_cast<const char*>(sqlite3_column_text(st, sutun));
    if (!metin) {
        baytlar += char(0xFF);
        return;
    }
    const int uzunluk = sqlite3_column_bytes(st, sutun);
    if (uzunluk < 0xFE) {
        baytlar += char(uzunluk);
    } else {
        baytlar += char(0xFE);
        baytlar.append(reinterpret_cast<const char*>(&uzunluk), sizeof uzunluk);
    }
    baytlar.append(metin, size_t(uzunluk));
}

} // namespace

QString OgrenciNumaraListesi(const QStringList& numaralar)
{
    constexpr int Gosterilen = 10;
    QString liste = numaralar.mid(0, Gosterilen).join(QStringLiteral(", "));
    if (numaralar.size() > Gosterilen)
        liste += QStringLiteral(" ve %1 öğrenci daha").arg(numaralar.size() - Gosterilen);
    return liste;
}

QString OkunamayanKitapcikMetni(const QStringList& numaralar)
{
    return QStringLiteral("Kitapçık bilgisi boş, geçersiz ya da cevap anahtarı olmayan bir kitapçık olan öğrenciler: %1.\r\n"
                          "Öğrencilerin kitapçık bilgisi düzeltilmeden değerlendirme yapılamaz.")
        .arg(OgrenciNumaraListesi(numaralar));
}

QString KitapcikTuruSutunu(qint16 dersKodu, bool besDers)
{
    const std::optional<int> sutun = kitapcikSutunu(dersKodu, besDers);
    return sutun && *sutun > 0 ? kitapcikSutunlari[*sutun] : QString();
}

QString KitapcikTuruSutunu(qint16 dersKodu)
{
    return KitapcikTuruSutunu(dersKodu, ctx().BesDers == 1);
}

bool BesDersAilesi(db::Database& vt)
{
    if (ctx().SinavDbAcik && &vt == &sinavDb())
        return ctx().BesDers == 1;
    auto rs = vt.openRecordset(QStringLiteral("select Sb_BesDers from SabitBilgiler"), db::RsType::Snapshot);
    return rs->eof() ? ctx().BesDers == 1 : N_TVALSayi(rs->value(0)) == 1;
}

QString KitapcikTuruGetir(const QString& ogrenciNo, qint16 dersKodu)
{
    const QString numara = ogrenciNo.trimmed();
    if (numaraYok(numara))
        return QStringLiteral("A");
    sinavDbAcikOlsun();
    auto rs = sinavDb().openRecordset(
        QStringLiteral("select * from OgrenciCevaplari where ogr_numara = ? order by rowid"),
        {N_TVALSayi(numara)}, db::RsType::Snapshot);
    if (rs->eof())
        return QStringLiteral("A");
    std::array<QString, 7> harfler;
    for (int i = 0; i < 7; ++i)
        harfler[i] = N_TVAR(rs->value(kitapcikSutunlari[i]));
    rs->close();
    return kitapcikHarfi(harfler, dersKodu, ctx().BesDers == 1);
}

QString KitapcikTurleri::harfSutunlari()
{
    return QStringList(kitapcikSutunlari.begin(), kitapcikSutunlari.end()).join(QLatin1Char(','));
}

size_t KitapcikTurleri::SatirHarfleri::HarfOzeti::operator()(const std::array<QString, 11>& harfler) const
{
    return qHashRange(harfler.begin(), harfler.end());
}

KitapcikTurleri::SatirHarfleri::SatirHarfleri(db::Database& sinavDb)
    // Each course's letter is resolved by the family of the exam the database holds, not the
    // working one's: a past exam is marked as its own sheet was.
    : m_besDers(BesDersAilesi(sinavDb))
{
}

qint32 KitapcikTurleri::SatirHarfleri::oku(sqlite3_stmt* st, int ilkSutun)
{
    // The stored bytes of a row's letters, each set of bytes resolved once: a row of letters
    // already seen costs no text at all.
    m_baytlar.clear();
    for (int i = 0; i < int(kitapcikSutunlari.size()); ++i)
        harfBaytlari(st, ilkSutun + i, m_baytlar);
    const auto okunan = m_okunanlar.find(m_baytlar);
    if (okunan != m_okunanlar.end())
        return okunan->second;
    std::array<QString, 7> kayitli;
    for (int i = 0; i < 7; ++i)
        kayitli[i] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, ilkSutun + i)),
                                       sqlite3_column_bytes(st, ilkSutun + i))
                         .trimmed();
    std::array<QString, 11> harfler;
    std::array<qint8, 11> numaralar{};
    for (qint16 kod = 0; kod <= 10; ++kod) {
        harfler[size_t(kod)] = kitapcikHarfi(kayitli, kod, m_besDers);
        numaralar[size_t(kod)] = qint8(KitapcikNumarasi(harfler[size_t(kod)]));
    }
    // Rows of different bytes with the same letters (a blank course column beside the general
    // letter) share one set.
    const auto ayni = m_farkli.try_emplace(harfler, qint32(m_harfler.size()));
    if (ayni.second) {
        m_harfler.push_back(harfler);
        m_numaralar.push_back(numaralar);
    }
    m_okunanlar.emplace(m_baytlar, ayni.first->second);
    return ayni.first->second;
}

KitapcikTurleri KitapcikTurleri::oku(db::Database& sinavDb)
{
    return oku(sinavDb, {}, {});
}

KitapcikTurleri KitapcikTurleri::oku(db::Database& sinavDb, const QString& ekSutunlar,
                                     const std::function<void(const KitapcikTurleri&, const db::Statement&)>& satir)
{
    KitapcikTurleri t;
    // Read as the rows come, and each set of letters kept once: most students share theirs, and
    // a copy of every row, or a set of letters per student, cost more than the look-ups.
    SatirHarfleri okuyucu(sinavDb);
    db::Statement rs(sinavDb, QStringLiteral("select ogr_numara, %1%2 from OgrenciCevaplari order by rowid")
                                  .arg(harfSutunlari(), ekSutunlar.isEmpty() ? QString() : QLatin1Char(',') + ekSutunlar));
    sqlite3_stmt* const st = rs.handle();
    // The table sized once for the rows there are (their largest row id, within reason) rather
    // than grown through every power of two.
    db::Statement satirlar(sinavDb, QStringLiteral("select max(rowid) from OgrenciCevaplari"));
    satirlar.query();
    if (satirlar.next())
        t.yerleriBuyut(std::clamp<qint64>(sqlite3_column_int64(satirlar.handle(), 0), 0, qint64(1) << 18));
    rs.query();
    while (rs.next()) {
        // Kept as the number's text reads, as the look-up by a student's number text finds it.
        const qint64 numara = qint64(sqlite3_column_type(st, 0) == SQLITE_INTEGER ? double(sqlite3_column_int64(st, 0))
                                                                                 : N_TVALSayi(rs.value(0)));
        if (t.m_yerler.size() < size_t(2 * (t.m_ogrenciSayisi + 1)))
            t.yerleriBuyut(t.m_ogrenciSayisi + 1);
        Yer& yuva = t.yuva(numara);
        if (yuva.yer < 0) {
            yuva = {numara, okuyucu.oku(st, 1)};
            ++t.m_ogrenciSayisi;
        }
        if (satir) {
            // The call finds every student read so far: their sets of letters are in the table.
            if (t.m_harfler.size() != okuyucu.harfler().size())
                t.m_harfler = okuyucu.harfler();
            satir(t, rs);
        }
    }
    t.m_harfler = std::move(okuyucu.harfler());
    db::Statement ilk(sinavDb, QStringLiteral("select min(Sr_DersKodu) from SoruSayilari where Sr_SoruSayisi > 0 "
                                              "and Sr_DersKodu between 1 and 10"));
    ilk.query();
    if (ilk.next())
        t.m_ilkDers = qint16(N_TVALSayi(ilk.value(0)));
    return t;
}

KitapcikTurleri::Ogrenci KitapcikTurleri::bul(const QString& ogrenciNo) const
{
    const QString numara = ogrenciNo.trimmed();
    if (numaraYok(numara))
        return nullptr;
    // A whole number reads the same as the regional parse gives it, without its cost per student.
    bool tamSayi = false;
    const qint64 tam = numara.toLongLong(&tamSayi);
    if (m_yerler.empty())
        return nullptr;
    const Yer& y = yuva(qint64(tamSayi ? double(tam) : N_TVALSayi(numara)));
    return y.yer < 0 ? nullptr : &m_harfler[size_t(y.yer)];
}

const KitapcikTurleri::Yer& KitapcikTurleri::yuva(qint64 numara) const
{
    // Numbers given in order spread over the slots by a multiplicative hash.
    const size_t maske = m_yerler.size() - 1;
    size_t i = size_t((quint64(numara) * 0x9E3779B97F4A7C15ull) >> 32) & maske;
    while (m_yerler[i].yer >= 0 && m_yerler[i].numara != numara)
        i = (i + 1) & maske;
    return m_yerler[i];
}

void KitapcikTurleri::yerleriBuyut(qint64 ogrenciSayisi)
{
    size_t boyut = std::max<size_t>(1024, m_yerler.size());
    while (boyut < size_t(2 * ogrenciSayisi))
        boyut *= 2;
    std::vector<Yer> eski(boyut);
    eski.swap(m_yerler);
    for (const Yer& y : eski)
        if (y.yer >= 0)
            yuva(y.numara) = y;
}

QString KitapcikTurleri::getir(Ogrenci ogrenci, qint16 dersKodu)
{
    if (!ogrenci)
        return QStringLiteral("A");
    return (*ogrenci)[dersKodu >= 0 && dersKodu <= 10 ? size_t(dersKodu) : 0];
}

QString DersKitapcigi(const QString& dersHarfi, const QString& genelHarf)
{
    return dersHarfi.trimmed().isEmpty() ? genelHarf : dersHarfi;
}

int KitapcikTurleri::kitapcik(Ogrenci ogrenci, qint16 dersKodu)
{
    return KitapcikNumarasi(getir(ogrenci, dersKodu));
}

QString YazilanKitapcik(const KitapcikTurleri& kitapciklar, const QString& ogrenciNo, const QString& kitapcinsi)
{
    const KitapcikTurleri::Ogrenci ogrenci = kitapciklar.bul(ogrenciNo);
    return ogrenci ? KitapcikTurleri::getir(ogrenci, kitapciklar.m_ilkDers) : kitapcinsi;
}

QString OgrenciAdSoyadGetir(const QString& ogrenciNo)
{
    const QString numara = ogrenciNo.trimmed();
    if (numaraYok(numara))
        return {};
    sinavDbAcikOlsun();
    auto rs = sinavDb().openRecordset(
        QStringLiteral("select cev_ogradsoyad from cevrim where cev_sinavno = ? and cev_ogrno = ? order by rowid"),
        {ctx().AktifSinavNo, N_TVALSayi(numara)}, db::RsType::Snapshot);
    return rs->eof() ? QString() : N_TVAR(rs->value(0));
}
