#pragma once

#include <QDialog>

// "Adım Adım Sınav Hazırlama": the eight steps of preparing and evaluating an exam, each
// opening the window that does it.
class frmAdimAdimSinavHazirlama : public QDialog {
    Q_OBJECT
public:
    explicit frmAdimAdimSinavHazirlama(QWidget* sahip = nullptr);

    void lblMenu_Click(int index);
};
