#pragma once

#include <QDialog>

class GridTable;
class GridView;
class QComboBox;

// The exam picker: one exam of any school year from the in-memory catalogue. The pick is left in
// the working context's `SecilenSinav` (number 0: nothing chosen).
class frm_SinavSecimi : public QDialog {
    Q_OBJECT
public:
    explicit frm_SinavSecimi(QWidget* sahip = nullptr);

    void YillariDoldur();
    void SinavlariDoldur();
    void cmdaktar_Click();

private:
    QComboBox* cmbYil;
    GridTable* SprSinavlarTablo;
    GridView* SprSinavlar;
};
