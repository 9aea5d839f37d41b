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

// The chart as a picture: a bar per class at each topic in a colour drawn from `renk`, the
// value over the bar with two decimals ("%66,67"), the class names in a legend.
QImage KonuSinifGrafigiCiz(const KonuSinifGrafigi& grafik, std::mt19937& renk);
