#include "lists/GecmisSinavlar.h"

#include "core/SinavaGirenler.h"
#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/ExamCatalogue.h"
#include "core/FileHelpers.h"
#include "core/GridHelpers.h"
#include "core/GrupAdlari.h"
#include "core/SinifSecenekleri.h"
#include "core/NumberConversions.h"
#include "core/TextHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "core/DigerSinavDb.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <sqlite3.h>

#include <array>

namespace {

const QStringList VPuanBasliklari{
    "Sınav Yılı", "Sınav No", "No",    "Adı Soyadı", "Tür D", "Tür Y", "Tür N", "Mat D", "Mat Y",
    "Mat N",      "Fen D",    "Fen Y", "Fen N",      "Sos D", "Sos Y", "Sos N", "Dil D", "Dil Y",
    "Dil N",      "Din D",    "Din Y", "Din N",      "Toplam Net", "Lgs Puan", "Sınav Açıklaması"};

// The stored column stems of the six course columns of the result grid, by family: a
// nine-course exam shows Matematik, Fizik and Tarih alone under Mat, Fen and Sos.
using DersSutunlari = std::array<const char*, vpuan::DersSayisi>;
const DersSutunlari BesDersSutunlari{"tur", "mat", "fen", "sos", "dil", "DinKulturu"};
const DersSutunlari DokuzDersSutunlari{"tur", "mtm", "fiz", "tar", "dil", "DinKulturu"};
// The nine-course exam's courses without a column of their own; its totals count them too.
const std::array<const char*, 4> DokuzDersSutunsuzlar{"geo", "kim", "bio", "cog"};

// What one past exam's own settings say about its results.
struct SinavAyari {
    bool besDers = true;
    qint16 netDegeri = 3;
};

// An exam's file, its folders looked up once (spelt as the program makes them, any other case
// found too): the check and the open then take the path found.
QString yol(const QString& yil, const QString& sinavNo)
{
    return Fs::resolve(ctx().VeriYolu + QStringLiteral("\\Data\\") + yil + QLatin1Char('\\') + sinavNo
                       + QStringLiteral("\\SINAV.MDB"));
}

// The family and the divisor from the exam's settings row of its year; an exam without that row
// reads as five/six-course with the usual divisor.
SinavAyari ayarOku(db::Database& vt, const QString& yil)
{
    SinavAyari a;
    auto rs = vt.openRecordset(QStringLiteral("Select * from SabitBilgiler where Sb_Yil = ?"), {yil});
    if (!rs->eof()) {
        a.besDers = sayi::bayt(N_TVAL(rs->value(QStringLiteral("Sb_BesDers")))) == 1;
        a.netDegeri = SinavNetDegeriOku(rs->value(QStringLiteral("Sb_SinavNetDegeri")));
    }
    return a;
}

int sayiOku(const db::Recordset& rs, const QString& alan)
{
    return sayi::int16(N_TVAL(rs.value(alan)));
}

double net(int dogru, int yanlis, qint16 netDegeri)
{
    if (netDegeri < 1)
        return dogru;
    return Regional::parseNumber(Regional::format(dogru - double(yanlis) / netDegeri, QStringLiteral("0.00"))).value_or(0);
}

// Appends one result row: columns 1 to 4 as given, the counts and nets of the stored row, the
// score and the description.
void satirEkle(GridTable& VPuan, const db::Recordset& rs, const SinavAyari& ayar, const QString& yilEtiketi,
               const QString& sinavNo, const QString& no, const QString& ad, const QString& aciklama)
{
    const int r = VPuan.maxRows() + 1;
    VPuan.setMaxRows(r);
    SetSprText(VPuan, r, vpuan::SinavYili, yilEtiketi);
    SetSprText(VPuan, r, vpuan::SinavNo, sinavNo);
    SetSprText(VPuan, r, vpuan::No, no);
    SetSprText(VPuan, r, vpuan::AdSoyad, ad);
    const auto sayiMetni = [](int n) { return n > 0 ? QString::number(n) : QString(); };
    const auto dogru = [&](const char* kok) { return sayiOku(rs, QLatin1String(kok) + QStringLiteral("_d")); };
    const auto yanlis = [&](const char* kok) { return sayiOku(rs, QLatin1String(kok) + QStringLiteral("_y")); };
    int toplamD = 0, toplamY = 0;
    if (!ayar.besDers)
        for (const char* kok : DokuzDersSutunsuzlar) {
            toplamD += dogru(kok);
            toplamY += yanlis(kok);
        }
    const DersSutunlari& dersler = ayar.besDers ? BesDersSutunlari : DokuzDersSutunlari;
    for (int g = 0; g < vpuan::DersSayisi; ++g) {
        const int d = dogru(dersler[g]);
        const int y = yanlis(dersler[g]);
        toplamD += d;
        toplamY += y;
        const int c = vpuan::TurD + 3 * g;
        SetSprText(VPuan, r, c, sayiMetni(d));
        SetSprText(VPuan, r, c + 1, sayiMetni(y));
        SetSprText(VPuan, r, c + 2,
                   d + y >= 1 ? Regional::format(net(d, y, ayar.netDegeri), QStringLiteral("0.00")) : QString());
    }
    SetSprText(VPuan, r, vpuan::ToplamNet,
               toplamD + toplamY > 0 ? Regional::format(net(toplamD, toplamY, ayar.netDegeri), QStringLiteral("0.00"))
                                     : QString());
    SetSprText(VPuan, r, vpuan::LgsPuan, PuanMetni(rs.value(QStringLiteral("toplampuan"))));
    SetSprText(VPuan, r, vpuan::Aciklama, aciklama);
}

QString tarihMetni(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    return N_TVAR(v);
}

// The catalogue rows of a year dated up to the working exam, earliest first.
std::unique_ptr<db::Recordset> yilinSinavlari(const QString& yil)
{
    return startupDb().openRecordset(
        QStringLiteral("select * from sinavlar where sinavyil = ? and sinavtarih <= ? order by sinavtarih, sinavno"),
        {N_TVALSayi(yil), QDateTime(CalismaSinaviTarihi(), QTime(0, 0))});
}

} // namespace

void VPuanHazirla(GridTable& VPuan)
{
    VPuan.setMaxCols(vpuan::SutunSayisi);
    for (int c = 1; c <= vpuan::SutunSayisi; ++c)
        VPuan.setHeaderText(c, VPuanBasliklari.at(c - 1));
    VPuan.setMaxRows(0);
}

QString PuanMetni(const QVariant& puan)
{
    const QString m = N_TVAR(puan);
    return Regional::isNumeric(m) ? Regional::format(N_TVALSayi(m), QStringLiteral("##0.000")) : QString();
}

QDate CalismaSinaviTarihi()
{
    const auto& c = ctx();
    return QDate::fromString(SinavTarihiGetir(c.AktifSinavNo, false, c.AktifYil), QStringLiteral("dd.MM.yyyy"));
}

QString SinavYiliEtiketi(const QVariant& yil)
{
    const qint32 y = sayi::int32(N_TVAL(yil));
    return QStringLiteral("%1-%2").arg(y).arg(y + 1);
}

bool OncekiSinavlariGetir(GridTable& VPuan, QList<GecmisSinavKaydi>& liste, qint32 numara, const QString& ad,
                          const QString& yil, bool adIle)
{
    ImlecBekle();
    bool tamam = true;
    try {
        if (!ctx().StartupDbAcik)
            VeriDosyalariniAc(STARTUP_DB);
        auto sinavlar = yilinSinavlari(yil);
        for (; !sinavlar->eof(); sinavlar->moveNext()) {
            const QString sinavNo = N_TVAR(sinavlar->value(QStringLiteral("sinavno")));
            const QString dosya = yol(yil, sinavNo);
            if (!DosyaVarMi(dosya))
                continue;
            auto vt = DigerSinavDbAc(dosya);
            const SinavAyari ayar = ayarOku(*vt, yil);
            // Names compare trimmed of the same white space on both sides, as the student list shows
            // them: a blank, a tab or a no-break space after the name in one exam's sheet is the
            // same student.
            auto rs = adIle ? vt->openRecordset(QStringLiteral("Select * from %1 where cev_ogrno = ? and "
                                                               "trim(cev_ogradsoyad, ?) = ?").arg(SinavaGirenler()),
                                                {numara, KirpilanBosluklar(), ad.trimmed()})
                            : vt->openRecordset(QStringLiteral("Select * from %1 where cev_ogrno = ?").arg(SinavaGirenler()), {numara});
            if (rs->eof() || N_TVALSayi(rs->value(QStringLiteral("KttPuan"))) != 0)
                continue;
            GecmisSinavKaydi k;
            k.AdSoyad = N_TVAR(rs->value(QStringLiteral("cev_ogradsoyad")));
            k.Numara = QString::number(sayi::int32(N_TVAL(rs->value(QStringLiteral("cev_ogrno")))));
            k.SinavNo = sinavNo;
            k.SinavTarih = tarihMetni(sinavlar->value(QStringLiteral("sinavtarih")));
            k.SinavAck = N_TVAR(sinavlar->value(QStringLiteral("SinavAck")));
            k.FenPuan = N_TVAR(rs->value(QStringLiteral("fenpuan")));
            k.TopPuan = N_TVAR(rs->value(QStringLiteral("toplampuan")));
            k.SinavYili = SinavYiliEtiketi(sinavlar->value(QStringLiteral("sinavyil")));
            liste.append(k);
            satirEkle(VPuan, *rs, ayar, k.SinavYili, k.SinavNo, k.Numara, k.AdSoyad, k.SinavAck);
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("OncekiSınavlariGetir"), true);
        tamam = false;
    }
    if (ctx().StartupDbAcik)
        VeriDosyalariniKapat(STARTUP_DB);
    ImlecNormal();
    return tamam;
}

void SeciliSinavBilgileriniGetir(GridTable& VPuan, GridTable& spr2, const QString& numara,
                                 const QList<GecmisSinavKaydi>& liste)
{
    try {
        VPuan.setMaxRows(0);
        const int satirlar = spr2.maxRows();
        for (int r = 1; r <= satirlar; ++r) {
            if (GetSprText(spr2, r, 1) != QLatin1String("1"))
                continue;
            const QString etiket = GetSprText(spr2, r, 2);
            const QString sinavNo = QString::number(sayi::int32(N_TVAL(GetSprText(spr2, r, 3))));
            const QString yil = etiket.left(4).trimmed();
            const QString dosya = yol(yil, sinavNo);
            if (!DosyaVarMi(dosya))
                continue;
            auto vt = DigerSinavDbAc(dosya);
            auto rs = vt->openRecordset(QStringLiteral("Select * from %1 where cev_ogrno = ?").arg(SinavaGirenler()), {N_TVALSayi(numara)});
            if (rs->eof() || N_TVALSayi(rs->value(QStringLiteral("KttPuan"))) != 0)
                continue;
            QString aciklama;
            for (const GecmisSinavKaydi& k : liste)
                if (k.SinavYili == etiket && k.SinavNo == sinavNo) {
                    aciklama = k.SinavAck;
                    break;
                }
            satirEkle(VPuan, *rs, ayarOku(*vt, yil), etiket, GetSprText(spr2, r, 3),
                      QString::number(sayi::int32(N_TVAL(rs->value(QStringLiteral("cev_ogrno"))))),
                      N_TVAR(rs->value(QStringLiteral("cev_ogradsoyad"))), aciklama);
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("SeciliSinavBilgileriniGetir"), true);
    }
}

void SiniflariGetir(GridTable& sprS)
{
    sprS.setMaxRows(0);
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    for (const QString& sinif : SinavSiniflari(sinavDb()).adlar()) {
        const int r = sprS.maxRows() + 1;
        sprS.setMaxRows(r);
        SetSprText(sprS, r, 2, sinif);
    }
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
}

void GecmisOgrenciGetir(GridTable& spr1, GridTable& sprS, const std::function<void(int, int)>& ilerle)
{
    try {
        QStringList siniflar;
        for (int r = 1; r <= sprS.maxRows(); ++r)
            if (GetSprText(sprS, r, 1) == QLatin1String("1"))
                siniflar << GetSprText(sprS, r, 2);
        // With no class ticked the students without a class are asked for.
        if (siniflar.isEmpty())
            siniflar << QString();

        spr1.setMaxRows(0);
        QSet<QString> listede;
        QStringList numaralar, adlar;
        // The ticked names are the working exam's classes (SiniflariGetir); each exam takes them
        // by its own branches: the rows of the classes looked for are read in one pass, each kept
        // under both readings of the ticked names, and those of the reading its branches make
        // (whether it names any branch) are taken.
        std::optional<SinifSecenekleri::DigerSecim> secim;
        const auto ekle = [&](db::Database& vt, bool kttSuz) {
            struct Aday {
                qint64 sira;  // cev_ogrno, Null first
                QString no, ad;
                bool ktt;
                SinifSecenekleri::DigerSecim::Karar karar;
            };
            std::vector<Aday> adaylar;
            // A student's choice by his stored branch and class, worked out once a pair.
            std::unordered_map<std::string, SinifSecenekleri::DigerSecim::Karar> kararlar;
            std::string anahtar;
            // Whether the exam names any branch, which decides the reading of the ticked names.
            bool subeVar = false;
            {
                db::Statement sube(vt, QStringLiteral("select exists (select 1 from cevrim where cev_Sube is not null and %1 <> '')")
                                           .arg(GrupSutunu(QStringLiteral("cev_Sube"))));
                sube.query();
                subeVar = sube.next() && sube.value(0).toBool();
            }
            // Only the rows of the classes looked for are read, in every branch (each row's branch is
            // judged below), as they come: the few rows taken are put in number order below, rather
            // than every row of the exam sorted.
            const QStringList aranan = secim->siniflar();
            QVariantList degerler;
            for (const QString& s : aranan)
                degerler << GrupAdi(s);
            db::Statement rs(vt, QStringLiteral("Select cev_ogrno, cev_ogradsoyad, KttPuan, cev_sube, cev_ogrsnf from cevrim "
                                                "where %1 in (%2)")
                                     .arg(SubelerArasiSinifSutunu(QStringLiteral("cev_ogrsnf")),
                                          QStringLiteral("?, ").repeated(aranan.size()).chopped(2)));
            sqlite3_stmt* st = rs.handle();
            rs.query(degerler);
            while (rs.next()) {
                const int subeBoyu = sqlite3_column_bytes(st, 3);
                const auto* sube = reinterpret_cast<const char*>(sqlite3_column_text(st, 3));
                const int sinifBoyu = sqlite3_column_bytes(st, 4);
                const auto* sinif = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
                anahtar.assign(reinterpret_cast<const char*>(&subeBoyu), sizeof subeBoyu);
                anahtar.append(sube ? sube : "", std::size_t(subeBoyu));
                anahtar.append(sinif ? sinif : "", std::size_t(sinifBoyu));
                auto it = kararlar.find(anahtar);
                if (it == kararlar.end())
                    it = kararlar.emplace(anahtar, (*secim)(rs.text(3), rs.text(4))).first;
                if (!it->second.subeVarsa && !it->second.subeYoksa)
                    continue;
                // The number is an integer or Null (the column's rule).
                const bool noYok = sqlite3_column_type(st, 0) == SQLITE_NULL;
                adaylar.push_back({noYok ? std::numeric_limits<qint64>::min() : sqlite3_column_int64(st, 0),
                                   N_TVAR(rs.value(0)), N_TVAR(rs.value(1)), N_TVALSayi(rs.value(2)) != 0, it->second});
            }
            std::stable_sort(adaylar.begin(), adaylar.end(), [](const Aday& a, const Aday& b) { return a.sira < b.sira; });
            for (const Aday& a : adaylar) {
                if (!(subeVar ? a.karar.subeVarsa : a.karar.subeYoksa))
                    continue;
                if (kttSuz && (listede.contains(a.no) || a.ktt))
                    continue;
                listede.insert(a.no);
                numaralar << a.no;
                adlar << a.ad;
            }
        };
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        secim.emplace(SinavSiniflari(sinavDb()).digerSecim(siniflar));
        ekle(sinavDb(), false);
        // Every student of the working exam is listed by now: its file is not read again below.
        const QString calismaDosyasi = sinavDb().path();
        if (ctx().SinavDbAcik)
            VeriDosyalariniKapat(SINAV_DB);

        if (!ctx().StartupDbAcik)
            VeriDosyalariniAc(STARTUP_DB);
        const QString yil = ctx().AktifYil;
        auto sinavlar = yilinSinavlari(yil);
        const int toplam = sinavlar->recordCount() + 1;
        int sayac = 0;
        for (; !sinavlar->eof(); sinavlar->moveNext()) {
            const QString dosya = yol(yil, N_TVAR(sinavlar->value(QStringLiteral("sinavno"))));
            if (QFileInfo(dosya).absoluteFilePath() != calismaDosyasi && DosyaVarMi(dosya))
                ekle(*DigerSinavDbAc(dosya), true);
            if (ilerle)
                ilerle(++sayac, toplam);
        }
        sinavlar.reset();
        if (ctx().StartupDbAcik)
            VeriDosyalariniKapat(STARTUP_DB);

        spr1.setMaxRows(numaralar.size());
        for (int i = 0; i < numaralar.size(); ++i) {
            spr1.setCellText(i + 1, 1, numaralar.at(i));
            spr1.setCellText(i + 1, 2, adlar.at(i));
        }
        SprSirala(spr1, 2, 1);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("OgrenciGetir"), true);
    }
}

void SinavYillariniGetir(GridTable& sprSinavYillari)
{
    const auto& c = ctx();
    sprSinavYillari.setMaxRows(0);
    const qint32 calisma = sayi::int32(N_TVAL(c.AktifYil));
    for (int i = c.Yillar.size() - 1; i >= 1; --i) {
        if (sayi::int32(N_TVAL(c.Yillar.at(i))) > calisma)
            continue;
        const int r = sprSinavYillari.maxRows() + 1;
        sprSinavYillari.setMaxRows(r);
        SetSprText(sprSinavYillari, r, 2, SinavYiliEtiketi(c.Yillar.at(i)));
        if (c.Yillar.at(i).trimmed() == c.AktifYil.trimmed())
            SetSprText(sprSinavYillari, r, 1, QStringLiteral("1"));
    }
}

void YazdirmaListesiHazirla(GridTable& SPR_LISTE)
{
    SPR_LISTE.setMaxCols(vpuan::GrupAnahtari);
    SPR_LISTE.setMaxRows(0);
}

void YazdirmaListesi::ekle(GridTable& VPuan, bool adIle)
{
    for (int r = 1; r <= VPuan.maxRows(); ++r) {
        const int s = m_liste.maxRows() + 1;
        m_liste.setMaxRows(s);
        for (int c = 1; c <= vpuan::SutunSayisi; ++c)
            m_liste.setCellText(s, c, VPuan.cellText(r, c));
        const QString no = VPuan.cellText(r, vpuan::No);
        m_sonAnahtar = adIle ? no + QLatin1Char('-') + VPuan.cellText(r, vpuan::AdSoyad).trimmed() : no;
        m_liste.setCellText(s, vpuan::GrupAnahtari, m_sonAnahtar);
    }
}

void YazdirmaListesi::blokEkle(GridTable& VPuan, bool adIle)
{
    if (VPuan.maxRows() == 0)
        return;
    if (m_kullanilan > 0 && VPuan.maxRows() + m_kullanilan + BlokSatiri > SayfaSatiri) {
        for (int i = m_kullanilan; i < SayfaSatiri; ++i) {
            const int s = m_liste.maxRows() + 1;
            m_liste.setMaxRows(s);
            m_liste.setCellText(s, vpuan::GrupAnahtari, m_sonAnahtar);
        }
        m_kullanilan = 0;
    }
    m_kullanilan += BlokSatiri + VPuan.maxRows();
    ekle(VPuan, adIle);
}
