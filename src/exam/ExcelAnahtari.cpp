#include "exam/ExcelAnahtari.h"

#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "exam/CevapAnahtari.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/grid/GridTable.h"
#include "platform/sheet/SpreadsheetReader.h"

QList<AnahtarDersi> AnahtarDersleri(db::Database& vt)
{
    QList<AnahtarDersi> dersler;
    auto rs = vt.openRecordset(QStringLiteral("select * from SoruSayilari where Sr_SiraNo > 0 order by Sr_SiraNo"),
                               db::RsType::Snapshot);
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

void ExcelAnahtariniYaz(const SpreadsheetReader& sayfa, const QList<AnahtarDersi>& dersler,
                        const std::array<bool, 5>& kitapciklar, GridTable& grid)
{
    int toplam = 0;
    for (const AnahtarDersi& d : dersler)
        toplam += d.soruSayisi;
    for (int r = 1; r <= toplam && r <= grid.maxRows(); ++r) {
        if (kitapciklar[1]) {
            const QString konu = sayfa.cell(2, r);
            // A topic name the import changes is the row's new topic: the old topic's code goes,
            // so that the save finds or adds the topic by this name instead of putting the old
            // topic's name back.
            if (konu.trimmed() != GetSprText(grid, r, ck::Konu).trimmed())
                SetSprText(grid, r, ck::KonuKodu, QString());
            SetSprText(grid, r, ck::Konu, konu);
            SetSprText(grid, r, ck::KitapA, sayfa.cell(3, r));
            SetSprText(grid, r, ck::CevapA, sayfa.cell(4, r));
        }
        for (int k = 2; k <= 4; ++k) {
            if (!kitapciklar[k])
                continue;
            // Booklet k's place and letter stand in sheet columns 2k+1 and 2k+2 (E-F, G-H, I-J).
            SetSprText(grid, r, ck::sira(k), sayfa.cell(2 * k + 1, r));
            SetSprText(grid, r, ck::sira(k) + 1, sayfa.cell(2 * k + 2, r));
        }
    }
}
