#pragma once

#include <QDialog>

#include <array>

class QLineEdit;
struct SabitlerMetni;
namespace db { class Database; }

// "Hesaplama Sabitleri": the standard-score constants of the six score courses and the score limits.
class frmDersSabitleri : public QDialog {
    Q_OBJECT
public:
    explicit frmDersSabitleri(QWidget* parent = nullptr);

    // dbPath empty: the working exam.
    static void FormOpen(const QString& dbPath);
    void yukle(const QString& dbPath);

    void GetDersSabitleri(db::Database& vt);
    void GetPuanSabitleri(db::Database& vt);
    bool DersSabitleriKontrol();
    void SetDersSabitleri();
    void cmdDefault_Click(int Index);
    void Command1_Click();
    // "&Yazdır": the constants as the boxes show them, saved or not.
    void CmdYazdir_Click();
    SabitlerMetni YazdirilacakMetin() const;

private:
    // Columns of the course table, left to right; each holds six boxes (code - 1).
    enum Sutun { Katsayi1, AritOrt, StdSap, Carpim, Toplam, Katsayi2, SutunSayisi };
    std::array<std::array<QLineEdit*, 6>, SutunSayisi> m_kutu{};
    QLineEdit* m_enYuksek1;
    QLineEdit* m_enDusuk1;
    QLineEdit* m_enYuksek2;
    QLineEdit* m_enDusuk2;
    QString m_yol;
};
