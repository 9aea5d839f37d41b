#pragma once

#include <QString>
#include <vector>

// The comments the institution writes into karne.ini in the data root: one band a line,
// "course key : lower - upper / comment". The first band of the course whose whole-number limits
// hold the net (rounded half to even) wins; a negative net takes the first band that starts at 0.
// A card run reads the file once and asks it for every student.
class KarneAciklamalari {
public:
    // The file as it is now; no bands when it is missing. Throws PlatformError naming the file
    // and the cause when it cannot be read, is larger than kEnBuyukDosya or is refused by the
    // decoder.
    static KarneAciklamalari oku();
    // The same for a card run: a file that cannot be read is told once in the user's command,
    // naming the file and the cause, and the cards are made without comments.
    static KarneAciklamalari okuYaDaSoyle();
    // "name : comment" and a line break, or an empty text when no band fits. A malformed line
    // met before a fitting one is shown by the common error report and gives an empty text. A
    // bound that is no whole number within SinirAraligi is told once in the user's command and
    // its band is passed over.
    QString aciklama(const QString& dersAdi, double net) const;

    static constexpr qint64 kEnBuyukDosya = qint64(16) << 20;

private:
    struct Satir {
        int no;          // the line's number in the file, from 1
        QString metin;
        QString anahtar; // the course key in upper case
        qsizetype iki;   // the colon after the key; -1 when the line has none
    };
    std::vector<Satir> m_satirlar;
};

// The comment of one course for one net, the file read anew.
QString StrAciklama(const QString& dersAdi, double net);
