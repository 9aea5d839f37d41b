#include "analysis/ar_net2konuanalizi.h"

#include "reports/RaporKiti.h"

ar_net2konuanalizi::ar_net2konuanalizi(OgrenciKonuTablosu netkonular, QString baslik)
    : OgrenciKonuBloklari(QStringLiteral("ar_net2konuanalizi"), std::move(netkonular),
                          {QStringLiteral("Label14"), QStringLiteral("Label15")}),
      m_baslik(std::move(baslik))
{
}

QStringList ar_net2konuanalizi::ustSatirMetinleri() const
{
    return {m_baslik, SinavBilgiSatiri(true)};
}
