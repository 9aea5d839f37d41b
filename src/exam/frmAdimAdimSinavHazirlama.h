#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

// "Adım Adım Sınav Hazırlama": the eight steps of preparing and evaluating an exam, each
// opening the window that does it.
class frmAdimAdimSinavHazirlama : public QDialog {
    Q_OBJECT
public:
    explicit frmAdimAdimSinavHazirlama(QWidget* sahip = nullptr);

    void lblMenu_Click(int index);

    // The menu key whose work each step does, in the steps' order: a step is the same function as
    // the menu's entry of that key ("C2" defines an exam wherever it is opened from).
    static const QStringList& AdimAnahtarlari();

    // Opens the window of the step's menu key as the menu opens it, weighed by that key's rights
    // (the start-up installs it); false when the build has no window for the key, and the step
    // says it is not available yet.
    static std::function<bool(QWidget* sahip, const QString& anahtar)> adimPenceresi;
};
