#pragma once

#include <QString>
#include <vector>

// The comments the institution writes into karne.ini in the data root: one band a line,
// "course key : lower - upper / comment". The first band of the course whose whole-number limits
// hold the net (rounded half to even) wins; a negative net takes the first band that starts at 0.
// A card run reads the file once and asks it for every student.
class KarneAciklamalari {
public:
    // The file as it is now; no bands when it is missing.
    static KarneAciklamalari oku();
    // "name : comment" and a line break, or an empty text when no band fits. A malformed line
    // met before a fitting one is shown by the common error report and gives an empty text.
    QString aciklama(const QString& dersAdi, double net) const;

private:
    struct Satir {
        QString metin;
        QString anahtar; // the course key in upper case
        qsizetype iki;   // the colon after the key; -1 when the line has none
    };
    std::vector<Satir> m_satirlar;
};

// The comment of one course for one net, the file read anew.
QString StrAciklama(const QString& dersAdi, double net);
