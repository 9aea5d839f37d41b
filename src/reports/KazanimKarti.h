#pragma once

#include "reports/KartCercevesi.h"
#include "reports/KartPuanTablosu.h"
#include "reports/KazanimTablosu.h"

// What the two outcome report cards share: every student opens a group on the report field
// `f_no` that starts a page and holds the student block, the score and ranks, the score table
// and the heads of the outcome table; the detail below prints the student's outcome lines, one
// line per outcome in each of eight columns, and goes on over the next page when the lines do
// not fit. The cards differ in their control names and in their score tables.
class KazanimKarti : public KartCercevesi {
    Q_OBJECT
public:
    // The student number printed last; empty before the first row.
    QString OncekiNumara;

    void initialize() override;
    void reportStart() override;

    const KazanimTablosu& kazanimTablosu() const { return m_kazanimlar; }

protected:
    struct Adlar {
        QString sinavSatiri;             // the exam line in the page header
        QString puanBaslik, puanMetni, puan; // the score's caption and field
        QString genelKutu, genel, sinifKutu, sinif; // the rank boxes and fields
    };
    KazanimKarti(const QString& ad, const Adlar& adlar, const PuanTablosuYeri& yer, PuanTablosuDuzeni tablo);
    // The score table under the student block: column heads (name, caption) of the courses and
    // the total's last; courses `genislik` wide from 1365, the total at `toplamSol`, the six row
    // captions from `ilkEtiket` ("lbl" + number) on.
    static PuanTablosuYeri tabloYeri(const QList<std::pair<QString, QString>>& basliklar, double genislik,
                                     double toplamSol, double toplamGenislik, int ilkEtiket, double hucreYukseklik);

    void kartiDoldur() override;

private:
    // Appends the student's outcome lines to the eight detail fields. An outcome text wider
    // than its column goes on in the lines below, and the other columns keep an empty line
    // beside it, so every outcome's figures stay on its first line.
    void OgrenciKazanimAnalizi(qint64 ogrNo);

    Adlar m_adlar;
    PuanTablosuDuzeni m_tablo;
    KazanimTablosu m_kazanimlar;
    report::Section* m_detay;
    // The lines of each outcome text in its column, for the run: every card prints the same texts.
    QHash<QString, QStringList> m_satirlari;
};
