#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class GridTable;
class GridView;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
namespace mail { class vbSendMail; }

// "E-MAİL GÖNDER": mails each student's saved PDF report card to the parents, one message per
// marked row of the result-document window's list. Addresses come from the list, the linked
// program or a CSV file. Writes nothing but its own grid, and closes two seconds after a run.
class Frm_TopluEMail : public QDialog {
    Q_OBJECT
public:
    // `liste` is the result-document window's working list (columns 1, 3, 35 and 36 are read)
    // and `sinavTarihi` its exam-date text; both stay with their window while this one is open.
    Frm_TopluEMail(const GridTable& liste, const QString& sinavTarihi, QWidget* owner = nullptr);
    ~Frm_TopluEMail() override;

    void EMail_Ayarla();

    // The pause between the end of a run and the window's close; tests make it return at once.
    static std::function<void(int milisaniye)> bekle;

    // The status pictures of column 1.
    static QString gonderiliyorResmi();
    static QString basarisizResmi();
    static QString gonderildiResmi();

    GridTable& vaSpread1() { return *m_grid; }

protected:
    void reject() override;

private:
    void AliciListesiDoldur();
    void BaglantiliProgramdanEMailAl();
    void TopluEMailGonder();
    void Command2_Click();
    void Command3_Click(int index);
    void Command5_Click();
    void cmdexcelAktar_Click();
    void csvPaneli(bool goster);
    void belgeAc(int satir);
    void durumEkle(const QString& satir);

    void poSendMail_Progress(long lPercentCompete);
    void poSendMail_SendFailed(const QString& Explanation);
    void poSendMail_SendSuccesful();
    void poSendMail_Status(const QString& Status);

    const GridTable& m_liste;
    QString m_sinavTarihi;
    mail::vbSendMail* poSendMail;
    GridTable* m_grid;
    GridView* m_view;
    long GonderilenSatir = 0;
    long ToplamEMail = 0;
    long GonderilenEMail = 0;

    QListWidget* Lst_Status;
    QProgressBar* ProgressBar1;
    QFrame* Frm_Aciklama;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QFrame* fraCikis;
    QFrame* Fra_Buttons;
    QFrame* fraIsaret;
    QFrame* fraexcel;
    QLineEdit* txtExcel;
    QCheckBox* chkexcelIlkSatir;
    QPushButton* cmdexcelAktar;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* CmdEMailAl;
};
