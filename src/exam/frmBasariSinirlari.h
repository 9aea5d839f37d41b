#pragma once

#include <QDialog>

class BasariBantPaneli;
namespace db { class Database; }

// "Başarı Sınırları": score bands with their texts; the slider marks the pass band.
class frmBasariSinirlari : public QDialog {
    Q_OBJECT
public:
    explicit frmBasariSinirlari(QWidget* parent = nullptr);

    // dbPath empty: the working exam.
    static void FormOpen(const QString& dbPath);
    void yukle(const QString& dbPath);

    void basarigetir(db::Database& vt);
    // False, after the common error report, when the bands could not be stored (nothing changed).
    bool basariKaydet();
    void cmdkaydet_Click();

private:
    BasariBantPaneli* m_bantlar;
    QString m_yol;
};
