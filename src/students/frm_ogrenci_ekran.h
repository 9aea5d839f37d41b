#pragma once

#include "students/OgrenciPenceresi.h"

// "Ekrandan Puan Hesaplama": right and wrong counts typed in per course for a student called up
// with the student search are scored with the weighted-score formula of the scoring engine, and
// the screen can be printed. Nothing is stored. A change of the student or of any count empties
// the score and takes back "&Yazdır" until the next "&Hesapla", so a printout never shows a score
// beside other counts or another student than those it was computed for.
class frm_ogrenci_ekran : public OgrenciPenceresi {
    Q_OBJECT
public:
    explicit frm_ogrenci_ekran(QWidget* sahip = nullptr);

    void hesapla_Click();
    void yazdir_Click();
    void EkranTemizle();

    // What the printouts print: the texts of the named boxes as they stand.
    QString kutuMetni(const QString& ad) const;

private:
    struct Ders {
        QString ad;         // as the messages name it
        QLineEdit *dogru, *yanlis;
        int dersKodu;       // whose question count bounds the pair
        int grup;           // the score group the pair is added into
    };

    bool DogruYanlisKontrol();
    bool Hesaplabakalim();
    void puaniBosalt();
    const QList<Ders>& gosterilen() const;
    QLineEdit* puanKutusu() const;

    QList<Ders> m_dortDers, m_sekizDers;
    QLineEdit *TxtDinBesDogru, *TxtDinBesYanlis;
    QLineEdit *TxtSBSPuaniBes, *TxtSBSPuaniDokuz;
    QPushButton *hesapla, *yazdir, *Command2;
};
