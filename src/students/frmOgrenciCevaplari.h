#pragma once

#include <QDialog>
#include <QMap>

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
    // The letters of the answer grid, one per place, an empty cell a blank.
    QString gosterilenHarfler() const;
    // Keeps the shown course's letters among the corrections when they differ from the stored.
    void duzeltmeyiTut();
    // The question on leaving with corrections not saved: true when the window may close.
    bool kaydedilmemisleriSor();

    GridTable* m_sprDersler;
    GridTable* m_sprCevaplar;
    GridView* m_dersView;
    GridView* m_cevapView;
    QLineEdit *m_txtKitapcik, *m_txtDogru, *m_txtYanlis, *m_txtBos;
    int m_yuklenenDers = 0;
    QString m_kayitliHarfler;          // the shown course's letters as stored
    // The corrected letters of every course not saved yet, by course code: a click on another
    // course keeps them, and Kaydet writes them all.
    QMap<int, QString> m_duzeltilenler;
    QString m_anahtarRed;   // the loaded course's key does not fit: nothing is stored
    bool m_dolduruluyor = false;
};
