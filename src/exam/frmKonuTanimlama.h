#pragma once

#include <QDialog>

class GridTable;
class GridView;
class QComboBox;
namespace db { class Database; }
struct KonuSatiri;

// "Konu Tanımlama": the topics of each course with questions; add, rename, delete one, delete all.
class frmKonuTanimlama : public QDialog {
    Q_OBJECT
public:
    explicit frmKonuTanimlama(QWidget* parent = nullptr);

    // dbPath empty: the working exam.
    static void FormOpen(const QString& dbPath);
    // FormOpen's loading, without showing the window.
    void yukle(const QString& dbPath);

    void SetDerslerToCombo(db::Database& vt);
    void SetKonularToSpread();

    void cmdYeni_Click();
    void cmdDuzenle_Click();
    void CmdSil_Click();
    void cmdHepsiniSil_Click();

private:
    void konulariGoster(const QVector<KonuSatiri>& konular);
    int seciliDers() const;
    QString seciliKod() const;

    QComboBox* m_cmbDersler;
    GridTable* m_grid;
    GridView* m_view;
    QString m_yol;
};
