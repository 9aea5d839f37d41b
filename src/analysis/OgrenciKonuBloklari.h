#pragma once

#include "analysis/KonuRaporu.h"

#include <QStringList>

// A block per student: header lines (the exam line among them), the student's number, name and
// class and the column headings; then a line per course and topic.
class OgrenciKonuBloklari : public KonuRaporu {
    Q_OBJECT
public:
    void initialize() override;
    void reportStart() override;

protected:
    // `ustSatirlar`: the names of the header's text lines, top down.
    OgrenciKonuBloklari(const QString& ad, OgrenciKonuTablosu satirlar, QStringList ustSatirlar);
    // Their texts at the start of the report.
    virtual QStringList ustSatirMetinleri() const = 0;
    // A new student starts a new block.
    void satirYazildi(const KonuSonucSatiri& satir, int satirNo) override;

private:
    QStringList m_ustSatirlar;
};
