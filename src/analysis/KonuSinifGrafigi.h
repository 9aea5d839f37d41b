#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <random>

class GridTable;

// What one course's chart of the topic success by class shows: the topics along the x axis
// and, per class, the success on each topic as the table's cell reads in the regional format.
struct KonuSinifGrafigi {
    struct Sinif {
        QString ad;
        QList<double> degerler;
    };
    QString ders;
    QStringList konular;
    QList<Sinif> siniflar;
};

// The charts of `konular` sorted by course, class and topic: one per run of rows with the same
// course name, in it one class group per run of rows with the same class. The x labels are
// the topics of the course's last class group.
QList<KonuSinifGrafigi> KonuSinifGrafikleri(const GridTable& konular);

namespace chart {
class XYChart;
}

// The picture box of the printed page the charts go on, in pixels: a chart taller than it is
// split so that each part fits.
inline constexpr int KonuSinifGrafigiEnYuksek = 519;

// The chart: a bar per class at each topic in a colour drawn from `renk`, the value over the
// bar with two decimals ("%66,67"), the class names in a legend. Every topic's name is written
// whole under its bars and every bar carries its value; where the topics' names do not fit one
// picture of the page's height, or their bars stand too close for their values, the topics are
// split in order over as few charts as hold them, each with the whole legend and the classes in
// the same colours.
QList<chart::XYChart> KonuSinifGrafigiKur(const KonuSinifGrafigi& grafik, std::mt19937& renk);
// Those charts as pictures.
QList<QImage> KonuSinifGrafigiCiz(const KonuSinifGrafigi& grafik, std::mt19937& renk);
