#include "optical/KitapcikTahmini.h"

#include "scoring/KagitKitapcigi.h"

QString CevaplardanKitapcikBul(const GridTable& cevaplar, const QString& cevaplarMetni)
{
    return CevaplardanKitapcikBul(AnahtarTablosu::gridden(cevaplar), cevaplarMetni);
}
