#pragma once

#include <QDialog>

struct BagliOgrenci;
class GridTable;
class GridView;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// "Öğrenci Aktarımı": pre-registers students of the linked programs (the course-management
// program's DERSANE.MDB, the student program's OGRENCI.MDB) into the working exam before its
// sheets are read. The source list holds the linked students, narrowed by program type or class;
// the marked ones move into the target list, which is saved into cevrim with the mark "#".
class Frm_Ogr_Aktar : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Ogr_Aktar(QWidget* sahip = nullptr);

    // The kind (0, 1 course-management, 2 student program) and path of the program loaded last.
    quint8 BagliProgramTuru = 0;
    QString BagliProgramYolu;

    // Activation: the source list again from every selected linked program.
    void Form_Activate();
    void ProgramlardanOgrenciDoldur();
    void OgrenciDoldur(const QString& yol);
    void ProgramDoldur(const QString& yol);
    void Command4_Click();
    void Command5_Click();
    void CMDISARET_Click();
    void cmdaktar_Click();
    void cmdkaydet_Click();
    void cmd_sil_Click();
    void KayitliOgrenciSayisiGoster();

    GridTable& sprgelen() const { return *m_sprgelen; }
    GridTable& spryeni() const { return *m_spryeni; }
    GridTable& vaSpread1() const { return *m_vaSpread1; }
    GridTable& vaSpread2() const { return *m_vaSpread2; }

private:
    void seciliSayisiGoster();
    void kaynakSatiriEkle(const BagliOgrenci& o, const QVariant& numara, bool epostali);
    void kaydetmeDugmeleri(bool acik);

    GridTable *m_sprgelen, *m_spryeni, *m_vaSpread1, *m_vaSpread2;
    QGroupBox *m_frmdersane, *m_frmsinif;
    QCheckBox* m_chkdersane;
    QPushButton *m_CMDISARET, *m_cmdaktar, *m_cmdkaydet, *m_Command1;
    QLabel *m_Label4, *m_Label2;
};
