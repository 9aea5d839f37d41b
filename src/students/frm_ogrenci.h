#pragma once

#include "students/OgrenciPenceresi.h"

class GridTable;

// "Öğrenci Sınav Bilgisi": one student's stored result of the working exam, found with the student
// search: right, wrong and blank answers per course and the exam score, in the exam's family of
// courses. Blanks are not stored; they are the course's question count less the right and wrong
// answers. The window only reads the exam database.
class frm_ogrenci : public OgrenciPenceresi {
    Q_OBJECT
public:
    explicit frm_ogrenci(QWidget* sahip = nullptr);

    // Reads and shows the student whose number is in the number box.
    void OgrenciOku();

private:
    void SoruSayilariGetir();
    void sonuclariBosalt();

    struct DersKutulari {
        QLineEdit *dogru, *yanlis, *bos;
        const char *dogruAlani, *yanlisAlani;
        int sorularSutunu;
    };
    QList<DersKutulari> m_dortDers, m_sekizDers;
    QLineEdit* TxtBesSBSPuan;
    QLineEdit* TxtDokSBSPuan;
    GridTable* sorular;
};
