#pragma once

#include <QDialog>

#include <functional>

class GridTable;
class GridView;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// What the two SMS windows share: the class list `spr1`, the student list with its ticks and
// phone corrections, the text boxes with their common 450-character typing limit and counter
// `say`, the recipient options and the send that hands one recipient row per usable phone to
// the sending window.
class SmsMesajPenceresi : public QDialog {
    Q_OBJECT
public:
    // Student list columns of the two phones: `veliSutunu` holds `VeliTelefon`,
    // `ogrenciSutunu` `Telefon`.
    struct Yapi {
        QString ad;
        QString baslik;
        QString ogrenciListesiAdi;
        int veliSutunu;
        int ogrenciSutunu;
        bool kapanisKutusu;  // `txtSON` after the message
    };
    SmsMesajPenceresi(const Yapi& yapi, QWidget* sahip);

    GridTable& spr1() { return *m_siniflar; }
    GridTable& ogrenciler() { return *m_ogrenciler; }

    // Sum of the boxes' lengths, a line break counting as two characters.
    void KarakterSay();

protected:
    void done(int sonuc) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

    // The class list filled from the exam, every class ticked or none.
    void siniflariDoldur(bool isaretli, const QString& rutinAdi);
    // "1" becomes "0", anything else "1".
    static void isaretDegistir(GridTable& g, int satir, int sutun = 1);
    // Every student with a phone gets the tick, the others none.
    void ogrencileriIsaretle(bool isaretli);
    bool telefonuVar(int satir);

    // The box's text with its line breaks as CR LF, and the other way.
    static QString kutuMetni(const QPlainTextEdit* kutu);
    static void kutuyaYaz(QPlainTextEdit* kutu, const QString& metin);

    // Reloads the working exam's settings, adds the recipients of every ticked student with the
    // text `metin` gives for its row and opens the sending window; "Dikkat !" when nobody
    // qualifies.
    void smsGonder(const std::function<QString(int satir)>& metin, qint32 yontem, const QString& mesajTuru);

    // Called for a row the student list's active cell moves to (not while loading).
    virtual void ogrenciSatirinaGelindi(int /*satir*/) {}
    virtual void siniflarTiklandi(int satir, bool cift) = 0;

    bool m_yukleniyor = false;
    QVBoxLayout* m_solPanel;
    QVBoxLayout* m_ortaPanel;
    QVBoxLayout* m_sagPanel;
    GridView* m_sinifGorunumu;
    GridView* m_ogrenciGorunumu;
    QPlainTextEdit* basliktxt;
    QPlainTextEdit* mesajtxt;
    QPlainTextEdit* txtSON = nullptr;
    QLineEdit* say;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QPushButton* Command2;
    QPushButton* Command1;

private:
    void NumaraKaydet(int sutun, int satir);
    QList<QPlainTextEdit*> kutular() const;

    Yapi m_yapi;
    GridTable* m_siniflar;
    GridTable* m_ogrenciler;
    bool m_dolu = false;
};
