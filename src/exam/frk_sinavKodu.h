#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// "Sınav Kodu Girişi": the small editor of an exam's code. Opened through FormOpen for the
// working exam (empty path) or for the database of an exam being defined; shown directly, it
// starts empty and saves into the working exam's database.
class frk_sinavKodu : public QDialog {
    Q_OBJECT
public:
    explicit frk_sinavKodu(QWidget* owner = nullptr);

    // Loads the code of the database at `yol` (the working exam's when empty) into the working
    // context and the boxes, shows the window modally and returns when it closes.
    static void FormOpen(QString& yol, QWidget* owner = nullptr);

    // The save behind "&Kaydet".
    void setSinavKodu();

    QLineEdit* txt_sinav(int index) const { return m_txtSinav[index]; }

private:
    QString dbYolu;
    QLineEdit* m_txtSinav[2];
    QPushButton* cmd_kaydet;
    QPushButton* cmd_cikis;
};
