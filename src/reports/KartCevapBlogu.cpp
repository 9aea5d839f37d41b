#include "reports/KartCevapBlogu.h"

#include "platform/report/Control.h"
#include "platform/report/Fonts.h"
#include "platform/report/Section.h"
#include "platform/report/TextWrap.h"

#include <QFontMetricsF>

QString Cetvel(int yer, bool bloklu)
{
    QString s;
    for (int i = 1; i <= yer; ++i) {
        if (bloklu && i > 1 && i % 10 == 1)
            s += QLatin1Char(' ');
        s += QChar(u'0' + i % 10);
    }
    return s;
}

void SabitYaziyiSigdir(const std::vector<report::Control*>& kutular, qsizetype enUzun, double enBuyuk)
{
    if (kutular.empty())
        return;
    double genislik = kutular.front()->rect.width();
    for (const report::Control* k : kutular)
        genislik = std::min(genislik, k->rect.width());
    QFont f = kutular.front()->font;
    double punto = enBuyuk;
    for (; punto > 6; punto -= 0.5) {
        f.setPointSizeF(punto);
        if (QFontMetricsF(report::twipsFont(f)).horizontalAdvance(QString(enUzun, QLatin1Char('0'))) <= genislik)
            break;
    }
    for (report::Control* k : kutular)
        k->font.setPointSizeF(punto);
}

QString KutudakiCetvel(const report::Control& kutu, int yer, bool bloklu)
{
    return report::placesWithin(kutu.font, Cetvel(yer, bloklu), kutu.rect.size(), kutu.alignment);
}

report::Control& SabitYerKutusu(report::Section& bolum, const QString& ad, QRectF yer, double punto, const QString& metin)
{
    report::Control& kutu = bolum.addTextBox(ad, yer, metin);
    kutu.setFont(QStringLiteral("Courier New"), punto);
    kutu.fixedPlaces = true;
    return kutu;
}
