#pragma once

#include "reports/CevapSatirlari.h"
#include "reports/KartCercevesi.h"
#include "reports/KartPuanTablosu.h"

// What the five/six-course answer-string cards share: the head, the score table of six course
// groups with a total and, for each group, the key of the student's booklet and the student's
// answers as letter lines in blocks of ten under a ruler. The cards differ in the places of the
// answer block, the Din Kültürü captions, the hidden FM line and where "%" stands.
class BesDersCevapKarti : public KartCercevesi {
    Q_OBJECT
protected:
    struct Duzen {
        const char* baslik;    // the card's title
        const char* puanMetni; // the caption of the score line
        double detayYuksekligi;
        double cizgiUst;    // the rule under the answer block
        double cetvelUst;
        double satirUstleri[6]; // key lines; each answer line stands 210 below its key line
        double cevapCercevesiUst, cevapCercevesiYuksekligi;
        double baslikSol, baslikGenisligi; // the captions of the lines
        const char* dinBasliklari[2];      // captions of the Din Kültürü key and answer lines
        bool fmSatiri;
        bool yuzdeOnde;
    };
    BesDersCevapKarti(const QString& ad, Ayarlar ayarlar, const Duzen& duzen);

    void kartiDoldur() override;
    // The names of the score table's fields, column by column (Din Kültürü sixth, the total last).
    QStringList tabloAlanlari(bool dinKulturu) const;
    // Gives the stored fills; `mavi` are the captions printed on pale blue.
    void dolgular(const QStringList& mavi);

    PuanTablosuDuzeni m_tablo;
    report::Section* m_detay;

private:
    CevapSatiriDuzeni m_satirlar;
};
