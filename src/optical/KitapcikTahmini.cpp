#include "optical/KitapcikTahmini.h"

#include "platform/grid/GridTable.h"

QString CevaplardanKitapcikBul(const GridTable& cevaplar, const QString& cevaplarMetni)
{
    int enIyi = 0;
    QString sonuc;
    for (int b = 0; b < 4; ++b) {
        int konum = 0, dogru = 0;
        for (int r = 10 * b + 1; r <= 10 * b + 10; ++r) {
            for (int c = 1; c <= cevaplar.maxCols(); ++c) {
                const QString anahtarHarf = cevaplar.cellText(r, c).trimmed();
                if (anahtarHarf.isEmpty())
                    continue;
                ++konum;
                if (anahtarHarf == QLatin1String("X")
                    || (konum <= cevaplarMetni.size() && anahtarHarf == cevaplarMetni.at(konum - 1)))
                    ++dogru;
            }
        }
        if (dogru > enIyi) {
            enIyi = dogru;
            sonuc = QString(QStringLiteral("ABCD").at(b));
        }
    }
    return sonuc;
}
