#pragma once

#include <QString>
#include <QVariantList>

// The queries of the student windows over the working exam's cevrim rows, with every value bound.
struct OgrenciSorgusu {
    QString sql;
    QVariantList degerler;
};

// The picker's order and narrowing: by number (bounds are numbers, a text that is no number
// counts 0) or by name (bounds as typed; with both bounds the end bound is compared with "}"
// appended, so names that start with it are included). An empty bound is not given. Columns:
// class, number, name.
enum class AramaSirasi { Numara = 0, AdSoyad = 1 };
OgrenciSorgusu OgrenciAramaSorgusu(AramaSirasi sira, const QString& bas, const QString& son);
