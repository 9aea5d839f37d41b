#pragma once

#include <QDialog>

class GridTable;
class GridView;
class QGroupBox;
class QLineEdit;
class QPushButton;

// "Konu Listesi": the working exam's topic pool of one course. Lists it, narrows it by the start
// of a code or a name, adds, renames and deletes topics (deletes take the topics' comments and
// clear them from the answer key) and hands the chosen topic back to the answer-key window.
class frmKonuF12 : public QDialog {
    Q_OBJECT
public:
    explicit frmKonuF12(QWidget* parent = nullptr);

    // Shows the pool of the course over the owner; true with the chosen topic's code and name in
    // the two texts, false (texts unchanged) when cancelled. A name passed in presets the search.
    static bool FormOpen(QWidget* sahip, const QString& dersKodu, const QString& dersAdi, QString& konuKodu,
                         QString& konuAdi);
    // FormOpen's steps before the window is shown.
    void hazirla(const QString& dersKodu, const QString& dersAdi, const QString& konuKodu, const QString& konuAdi);

    GridTable* sprKonular() const { return m_grid; }
    bool sonuc() const { return m_sonuc; }

    // aramaKutusu: 0 the whole pool, 1 codes starting with txtKod, 2 names starting with txtAd.
    void KonulariDoldur(bool arama, int aramaKutusu = 0);
    bool KonuVarMi(const QString& konuAdi);
    void yeniKonuEkle(const QString& konuAdi);
    void CevapAnahtariFormunuTazele();

    void cmdKaydet_Click();
    void cmdDuzenle_Click();
    void cmdSil_Click();
    void cmdHepsiniSil_Click();
    void cmdTamam_Click();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    int ders() const;
    QString aktifHucre(int sutun) const;
    void satiraGit(int satir);
    // The open answer-key window's rows of the course (of every topic, or of the one code) lose
    // their topic, so that its refresh does not add a deleted topic back.
    void anahtardanKaldir(bool hepsi, const QString& konuKodu);

    QGroupBox* m_frmKonular;
    QLineEdit* m_txtKod;
    QLineEdit* m_txtAd;
    GridTable* m_grid;
    GridView* m_view;
    QPushButton* m_kaydet;
    QPushButton* m_sil;
    QString m_dersKodu;
    QString m_dersAdi;
    bool m_sonuc = false;
};
