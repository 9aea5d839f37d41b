#pragma once

#include <QDialog>

class GridTable;
class GridView;
class QPushButton;
class QRadioButton;
namespace db { class Database; }

// "Soru Sayıları": the exam's courses, their question counts and the course family.
class frmSoruSayilari : public QDialog {
    Q_OBJECT
public:
    explicit frmSoruSayilari(QWidget* parent = nullptr);

    // dbPath empty: the working exam. True when the user saved during the visit; besDers is
    // then 1 when "6 Ders" was selected at close, else 0 (left alone otherwise).
    static bool FormOpen(const QString& dbPath, quint8& besDers);

    // The loading steps of FormOpen, without showing the window.
    void yukle(const QString& dbPath);
    bool kaydedildi() const { return m_kaydedildi; }
    bool altiDersSecili() const;

    void setDBToSpread(db::Database& vt, quint8 aile);
    // The whole save in one transaction; false, after the common error report, when it failed.
    bool setSpreadToDB();

private:
    // The line asking for the recalculation after the last save, when it landed on evaluated students.
    QString m_hesaplamaUyarisi;
    void cmdkaydet_Click();
    // Every count fits the answer key's places (at most 255 questions a course); else the first
    // course over it is named and nothing is saved.
    bool sayilarSigar();
    void optBesDers_Click();
    void optDokuzDers_Click();
    void aileSatirlari(bool alti);

    GridTable* m_grid;
    GridView* m_view;
    QRadioButton* m_optBesDers;
    QRadioButton* m_optDokuzDers;
    QString m_yol;
    quint8 m_aile = 0;
    bool m_kaydedildi = false;
};
