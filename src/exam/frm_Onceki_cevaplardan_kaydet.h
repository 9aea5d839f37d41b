#pragma once

#include <QDialog>

class QListWidget;

// Copies the answer key of an exam the user picks (any year) into the working exam.
class frm_Onceki_cevaplardan_kaydet : public QDialog {
    Q_OBJECT
public:
    explicit frm_Onceki_cevaplardan_kaydet(QWidget* sahip = nullptr);

    // True only after a copy has completed.
    bool XOnay = false;

    void cmdAktar_Click();

private:
    QListWidget* m_sinavlar;
};
