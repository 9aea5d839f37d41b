#pragma once

#include <QDialog>

class GridTable;
class QMenu;

// "Ders Bazında Net Değerlerine Göre Durum Değerlendirme Aralıkları": per course (and "GENEL")
// a list of net ranges, each with its comment.
class frmYorumlar : public QDialog {
    Q_OBJECT
public:
    explicit frmYorumlar(QWidget* sahip = nullptr);

    // dbPath empty: the working exam; otherwise that exam database file.
    static void FormOpen(QString& dbPath);
    void yukle(const QString& dbPath);

    GridTable* sprDersler() const { return m_dersler; }
    GridTable* sprYorumlar() const { return m_yorumlar; }
    int seciliDers() const { return m_secili; }

    void GetYorumlar(const QString& dersKodu);
    // True when the list was stored (a failure has gone to the error report).
    bool SetYorumlar(const QString& dersKodu);
    bool AraliklariKontrolEt();
    void cmdkaydet_Click();
    void dersSec(int r);
    void mnuSatirEkle_Click();
    void mnuSatirSil_Click();

private:
    void yorumTusu(int& key);
    void dersTusu(int& key);
    QString hucre(GridTable* g, int r, int c) const;

    GridTable* m_dersler;
    GridTable* m_yorumlar;
    QMenu* m_menu;
    QString m_yol;
    int m_secili = 1;
    int m_sagTikSatiri = 0;
};
