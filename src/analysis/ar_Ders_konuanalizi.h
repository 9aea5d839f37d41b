#pragma once

#include "analysis/KonuRaporu.h"

// "Konular Bazında Sınıfların %Net Başarı Sıralaması": per course and topic the classes ranked by
// net success percentage, each with a bar of 81 twips per whole percentage point. The class column
// is as wide as its longest name on one line ("KARŞIYAKA / 8E"); the bars give up that room.
class ar_Ders_konuanalizi : public KonuRaporuTemeli {
    Q_OBJECT
public:
    explicit ar_Ders_konuanalizi(const QVector<SinifKonuSatiri>& konularX);

    void initialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void sectionFormat(report::Section& bolum) override;

    // The bar's width for the printed percentage text: the whole number after "%", 0 when negative,
    // in a bar area `alan` twips wide for 100 %.
    static double CubukGenisligi(const QString& yuzdeMetni, double alan = 8100);

private:
    const QVector<SinifKonuSatiri>& m_satirlar;
    qint32 m_satir = 1;
    QString m_ders, m_konu;
    qint16 m_sira = 1;
    double m_cubukAlani;  // twips of the bar area for 100 %
};
