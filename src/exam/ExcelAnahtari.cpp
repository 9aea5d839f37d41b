#include "exam/ExcelAnahtari.h"

#include "core/ExamRecords.h"
#include "core/GridHelpers.h"
#include "core/TypedNumbers.h"
#include "core/ValueHelpers.h"
#include "exam/CevapAnahtari.h"
#include "exam/SettingsTextLimits.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/grid/GridTable.h"
#include "platform/sheet/SpreadsheetReader.h"

QList<AnahtarDersi> AnahtarDersleri(db::Database& vt)
{
    QList<AnahtarDersi> dersler;
    auto rs = vt.openRecordset(KullanilanDerslerSorgusu(), db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        dersler.append({N_TVAR(rs->value(QStringLiteral("Sr_DersAdi")), true).toString(),
                        int(N_TVALSayi(rs->value(QStringLiteral("Sr_SoruSayisi"))))});
    return dersler;
}

std::array<bool, 5> AyarlardakiKitapciklar(db::Database& vt)
{
    std::array<bool, 5> var{};
    auto rs = vt.openRecordset(QStringLiteral("select * from SabitBilgiler"), db::RsType::Snapshot);
    if (rs->eof())
        return var;
    for (int k = 1; k <= 4; ++k)
        var[k] = N_TVALSayi(rs->value(QStringLiteral("Sb_Kitap%1").arg(QChar(u'A' + k - 1)))) == 1;
    return var;
}

bool ExcelDersleriUyuyor(const SpreadsheetReader& sayfa, const QList<AnahtarDersi>& dersler)
{
    int r = 0;
    for (const AnahtarDersi& d : dersler)
        for (int q = 1; q <= d.soruSayisi; ++q)
            if (sayfa.cell(1, ++r) != d.ad)
                return false;
    return true;
}

namespace {
int toplamSoru(const QList<AnahtarDersi>& dersler)
{
    int toplam = 0;
    for (const AnahtarDersi& d : dersler)
        toplam += d.soruSayisi;
    return toplam;
}
} // namespace

AnahtarSinirlari AnahtarSinirlariniOku(db::Database& vt)
{
    AnahtarSinirlari s;
    s.konu = SikiSinir(MetinSutunuBoyu(vt, QStringLiteral("Kitap"), QStringLiteral("k_konu")),
                       MetinSutunuBoyu(vt, QStringLiteral("Konular"), QStringLiteral("KonuAd")));
    for (int k = 1; k <= 4; ++k)
        s.cevap[k] = MetinSutunuBoyu(vt, QStringLiteral("Kitap"), QStringLiteral("k_cevap_%1").arg(QChar(u'A' + k - 1)));
    return s;
}

QString SigmayanExcelHucresi(const SpreadsheetReader& sayfa, const QList<AnahtarDersi>& dersler,
                             const std::array<bool, 5>& kitapciklar, const AnahtarSinirlari& sinirlar)
{
    // Sheet columns and the characters each may hold: the topic (B) and the letters of the
    // booklets in use (D, F, H, J).
    QList<std::pair<int, int>> sutunlar;
    if (kitapciklar[1])
        sutunlar << std::pair{2, sinirlar.konu} << std::pair{4, sinirlar.cevap[1]};
    for (int k = 2; k <= 4; ++k)
        if (kitapciklar[k])
            sutunlar << std::pair{2 * k + 2, sinirlar.cevap[k]};
    const int toplam = toplamSoru(dersler);
    for (int r = 1; r <= toplam; ++r)
        for (const auto& [c, sinir] : sutunlar)
            if (sinir > 0 && sayfa.cell(c, r).trimmed().size() > sinir) {
                const QChar harf(u'A' + c - 1);
                return QStringLiteral("Excel dosyasının %1%2 hücresi (%2. satır, %1 sütunu) kaydedilemez: en fazla %3 "
                                      "karakter olabilir. Lütfen düzeltip yeniden aktarınız.")
                    .arg(harf)
                    .arg(r)
                    .arg(sinir);
            }
    return QString();
}

namespace {
// Sheet columns of the places of the booklets in use: C for A, then E, G, I.
QList<int> yerSutunlari(const std::array<bool, 5>& kitapciklar)
{
    QList<int> sutunlar;
    for (int k = 1; k <= 4; ++k)
        if (kitapciklar[k])
            sutunlar << 2 * k + 1;
    return sutunlar;
}

// A place as the sheet holds it, read by the one rule of whole numbers: the number in decimal
// digits ("1.000" becomes "1000"), the text unchanged when it is empty or refused.
QString yerMetni(const QString& hucre)
{
    const OkunanSayi yer = TamSayiOku(hucre, TamSayiAraligi);
    return yer.tamam() ? QString::number(yer.sayi) : hucre;
}
} // namespace

QString TamOlmayanExcelYeri(const SpreadsheetReader& sayfa, const QList<AnahtarDersi>& dersler,
                            const std::array<bool, 5>& kitapciklar)
{
    const int toplam = toplamSoru(dersler);
    for (int r = 1; r <= toplam; ++r)
        for (int c : yerSutunlari(kitapciklar)) {
            const QString hucre = sayfa.cell(c, r).trimmed();
            if (hucre.isEmpty())
                continue;
            const OkunanSayi yer = TamSayiOku(hucre, TamSayiAraligi);
            if (yer.tamam())
                continue;
            const QChar harf(u'A' + c - 1);
            return QStringLiteral("Excel dosyasının %1%2 hücresi (%2. satır, %1 sütunu) kaydedilemez: soru sırası \"%3\" %4. "
                                  "Lütfen düzeltip yeniden aktarınız.")
                .arg(harf)
                .arg(r)
                .arg(hucre, SayiRetNedeni(yer, TamSayiAraligi));
        }
    return QString();
}

void ExcelAnahtariniYaz(const SpreadsheetReader& sayfa, const QList<AnahtarDersi>& dersler,
                        const std::array<bool, 5>& kitapciklar, GridTable& grid)
{
    const int toplam = toplamSoru(dersler);
    for (int r = 1; r <= toplam && r <= grid.maxRows(); ++r) {
        if (kitapciklar[1]) {
            const QString konu = sayfa.cell(2, r);
            // A topic name the import changes is the row's new topic: the old topic's code goes,
            // so that the save finds or adds the topic by this name instead of putting the old
            // topic's name back.
            if (konu.trimmed() != GetSprText(grid, r, ck::Konu).trimmed())
                SetSprText(grid, r, ck::KonuKodu, QString());
            SetSprText(grid, r, ck::Konu, konu);
            SetSprText(grid, r, ck::KitapA, yerMetni(sayfa.cell(3, r)));
            SetSprText(grid, r, ck::CevapA, sayfa.cell(4, r));
        }
        for (int k = 2; k <= 4; ++k) {
            if (!kitapciklar[k])
                continue;
            // Booklet k's place and letter stand in sheet columns 2k+1 and 2k+2 (E-F, G-H, I-J).
            SetSprText(grid, r, ck::sira(k), yerMetni(sayfa.cell(2 * k + 1, r)));
            SetSprText(grid, r, ck::sira(k) + 1, sayfa.cell(2 * k + 2, r));
        }
    }
}
