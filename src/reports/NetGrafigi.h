#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class RaporGrafigi;

// The comparative net chart of the cards: per course the question count, the institution's
// average net and the student's net, read from what the card printed (the count by its leading
// number, "-" as 0; the net as a regional number, so 12,33 gives 12.33).
struct NetGrafigiSatiri {
    QString etiket;
    QString soru;
    double kurum = 0;
    QString net;
};
// The names of the three series, in the order above, as the chart's own legend shows them.
const QStringList& NetGrafigiSerileri();
// The three series take the names `seriler` (count, institution, student). With `lejant` the
// chart draws its own legend; otherwise the layout's captions of those names, coloured as
// RaporGrafigi::renk gives them, serve as the legend.
void NetGrafigiCiz(RaporGrafigi& kart, const std::vector<NetGrafigiSatiri>& satirlar, const QStringList& seriler,
                   bool lejant);
