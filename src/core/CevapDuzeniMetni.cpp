#include "core/CevapDuzeniMetni.h"

#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QStringList>

#include <algorithm>

QVariant CevapDuzeni(const std::array<int, 11>& soruSayisi)
{
    QStringList l;
    for (int kod = 1; kod <= 10; ++kod) {
        if (soruSayisi[size_t(kod)] < 0)
            return {};
        l << QString::number(soruSayisi[size_t(kod)]);
    }
    return l.join(QLatin1Char(','));
}

std::array<int, 11> BugunkuSoruSayilari(db::Database& vt)
{
    std::array<int, 11> s{};
    auto rs = vt.openRecordset(QStringLiteral("select Sr_DersKodu, Sr_SoruSayisi from SoruSayilari order by Sr_DersKodu"),
                               db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const int kod = int(N_TVALSayi(rs->value(0)));
        if (kod >= 1 && kod <= 10)
            s[size_t(kod)] = std::max(int(N_TVALSayi(rs->value(1))), 0);
    }
    return s;
}

void EskiCevapDuzenleriniKaydet(db::Database& vt)
{
    const std::array<int, 11> sayilar = BugunkuSoruSayilari(vt);
    int toplam = 0;
    for (int n : sayilar)
        toplam += n;
    vt.execute(QStringLiteral("update OgrenciCevaplari set %1 = ? where %1 is null and length(ogr_cevap) = ?")
                   .arg(QLatin1String(CevapDuzeniSutunu)),
               {CevapDuzeni(sayilar), toplam}, db::FailOnError);
}
