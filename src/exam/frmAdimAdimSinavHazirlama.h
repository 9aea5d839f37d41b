#pragma once

#include <QDialog>

#include <functional>

// "Adım Adım Sınav Hazırlama": the eight steps of preparing and evaluating an exam, each
// opening the window that does it.
class frmAdimAdimSinavHazirlama : public QDialog {
    Q_OBJECT
public:
    explicit frmAdimAdimSinavHazirlama(QWidget* sahip = nullptr);

    void lblMenu_Click(int index);

    // Opens the window of a step whose window lies in a later layer (the start-up installs it);
    // false when it has none, and the step says it is not available yet.
    static std::function<bool(QWidget* sahip, int adim)> adimPenceresi;
};
