#include "reports/KartKontrolleri.h"

#include "platform/report/Section.h"

void KartKontrolleriEkle(report::Section& bolum, const std::vector<KartKontrolu>& kontroller, double punto)
{
    for (const KartKontrolu& k : kontroller) {
        const QString ad = QString::fromLatin1(k.ad);
        const QString metin = QString::fromUtf8(k.metin);
        report::Control& c = k.tur == KartKontrolu::Etiket ? bolum.addLabel(ad, k.yer, metin) : bolum.addTextBox(ad, k.yer, metin);
        c.setFont(QStringLiteral("Tahoma"), punto, k.kalin);
        if (k.tur == KartKontrolu::Kutu)
            c.border.width = 10;
        c.visible = k.tur != KartKontrolu::Gizli;
        if (metin == QLatin1String(":"))
            c.alignment = Qt::AlignHCenter | Qt::AlignTop;
    }
}
