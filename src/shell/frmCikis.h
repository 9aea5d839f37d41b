#pragma once

#include <QDialog>

class QCheckBox;

// Asks the user to confirm leaving the program, optionally compacts the working exam's database,
// records the working year and exam in kurum.ini and ends the program.
class frmCikis : public QDialog {
    Q_OBJECT
public:
    explicit frmCikis(QWidget* parent = nullptr);

    void cmdEvet_Click();
    void cmdHayir_Click();

protected:
    void changeEvent(QEvent* olay) override;

private:
    QCheckBox* m_check1;
};
