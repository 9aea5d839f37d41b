#include "analysis/ar_konuanalizi.h"

#include "platform/regional/Regional.h"
#include "reports/RaporKiti.h"

ar_konuanalizi::ar_konuanalizi(OgrenciKonuTablosu konular)
    : OgrenciKonuBloklari(QStringLiteral("ar_konuanalizi"), std::move(konular), {QStringLiteral("Label14")})
{
}

QStringList ar_konuanalizi::ustSatirMetinleri() const
{
    return {SinavBilgiSatiri(true)};
}

QString ar_konuanalizi::yuzde(const KonuSonucSatiri& satir) const
{
    const KonuSayimi& s = satir.sayim;
    return s.dogru + s.yanlis + s.bos > 0 ? Regional::format(s.basariYuzdesi(), QStringLiteral("#0.00"))
                                          : QStringLiteral("0");
}
