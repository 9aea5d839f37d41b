#pragma once

#include "exam/SabitTablolari.h"

#include <QWidget>

class GridTable;
class GridView;
class QLineEdit;
class QSlider;

// The success bands as the band editors show them: a grid of lower and upper limits with their
// texts (the fourth, hidden column holds -1 on the pass band), and the slider " Başarı
// Sınırlaması " whose position v marks grid row v + 1, its range shown beside it. Down or Enter
// in the last row's text adds a row.
class BasariBantPaneli : public QWidget {
    Q_OBJECT
public:
    enum { ALT = 1, UST = 2, ACIKLAMA = 3, SINIR = 4 };

    // The limits are number cells; with `sinirBicimi` (a number format such as "0000.000") they
    // are texts, loaded in that format.
    BasariBantPaneli(QWidget* sahip, const QString& tabloAdi, const QString& kutuAdi, const QString& sinirBicimi = {});

    GridTable& tablo() { return *m_grid; }
    GridView* gorunum() { return m_gorunum; }
    QSlider* surgu() { return m_slider; }

    // The bands in read order; the slider on the first marked one. Returns that row, 0 when no
    // band is marked; an empty list leaves one empty row.
    int yukle(const QVector<BasariBandi>& bantlar);
    // The rows that make a band (the whole part of the lower limit above 0, that of the upper
    // limit not 0), the slider's row marked as the pass band.
    QVector<BasariBandi> bantlar();
    // The refusal of the first limit typed into a text cell that is no number ("2. satır, Alt Sınır
    // sütunu: Girdiğiniz metin bir sayı değil."), as the number cells refuse it; empty when every
    // limit is blank or a number. bantlar() would leave such a row out without a word.
    QString sayiOlmayanSinir() const;
    // "alt - üst" of a grid row, as the grid shows it.
    QString aralik(int satir);

private:
    GridTable* m_grid;
    GridView* m_gorunum;
    QSlider* m_slider;
    QLineEdit* m_kutu;
    QString m_sinirBicimi;
};
