#pragma once

#include <QDialog>

#include <array>

class QLineEdit;
namespace db { class Database; }

// "Kısayol Hesaplama Sabitleri": base score and net multipliers of the shortcut score.
class frmKisayolSabitleri : public QDialog {
    Q_OBJECT
public:
    explicit frmKisayolSabitleri(QWidget* parent = nullptr);

    // dbPath empty: the working exam.
    static void FormOpen(QString& dbPath);
    void yukle(const QString& dbPath);

    void GetKisayolSabitleri(db::Database& vt);
    bool KisayolSabitleriKontrol();
    void SetKisayolSabitleri();
    void cmdDefault_Click();

private:
    std::array<QLineEdit*, 6> m_tm{};
    QString m_yol;
};
