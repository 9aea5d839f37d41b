#pragma once

#include <QDialog>

class GridTable;
class GridView;
class QLineEdit;

// "Öğrenci Cevapları": one student's answers course by course against the key of the student's
// booklet, wrong and blank answers in colour, and the correction of a course's letters.
class frmOgrenciCevaplari : public QDialog {
    Q_OBJECT
public:
    explicit frmOgrenciCevaplari(QWidget* sahip = nullptr);

    // Shows the student's answers modally over `sahip`; true when a save ran to its end.
    static bool FormOpen(QWidget* sahip, const QString& ogrenciNo);

    QString OgrenciNo;
    bool CevapKaydedildi = false;
    QChar EskiCevap = QLatin1Char(' ');

    GridTable& sprDersler() const { return *m_sprDersler; }
    GridTable& sprCevaplar() const { return *m_sprCevaplar; }

    void DersListesiniDoldur();
    void getOgrenciCevaplariAndCevapAnahtari(int dersKodu);
    void CevaplariYenidenSay();
    void setOgrenciCevaplari();

protected:
    void reject() override;

private:
    int aktifDers() const;
    void cevapDuzenlendi(int r);

    GridTable* m_sprDersler;
    GridTable* m_sprCevaplar;
    GridView* m_dersView;
    GridView* m_cevapView;
    QLineEdit *m_txtKitapcik, *m_txtDogru, *m_txtYanlis, *m_txtBos;
    int m_yuklenenDers = 0;
    QString m_anahtarRed;   // the loaded course's key does not fit: nothing is stored
    bool m_dolduruluyor = false;
};
