#pragma once

#include <QDialog>
#include <QList>

#include <memory>

class GridTable;
class GridView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TempFolder;
class YedekAnimasyonu;

// "Bilgilerin Yedeklenmesi": backs the working school year's databases up into named zip
// archives in a backup folder, lists the archives there and renames them. Locked until the
// login password is typed again.
class frmYedekAl : public QDialog {
    Q_OBJECT
public:
    explicit frmYedekAl(QWidget* sahip = nullptr);
    ~frmYedekAl() override;

    QString yedekKlasoru() const { return m_klasor; }
    void kaydet(int slot);
    void YedekGoster();

private:
    void Form_Load();
    void sifreDenetle(const QString& girilen);
    void kilitle(bool kilitli);
    void cmdVarsayilanYol_Click();
    void Command1_Click();
    bool tempdirkontrol();
    // Takes the backup; false when it failed, which it has told.
    bool harddiskyedek(int slot);
    void konumMesaji();
    void vaSpread1_EditMode(int c, int r, int mod);
    QString varsayilanKlasor() const;
    int bugununSlotu() const;

    QLabel* m_lblSifre;
    QLineEdit* m_txtSifre;
    QGroupBox* m_fraPath;
    QLineEdit* m_txtPath;
    QGroupBox* m_frame2;
    QList<QPushButton*> m_slotlar;
    GridTable* m_liste;
    GridView* m_listeGorunumu;
    QPushButton* m_cmdCikis;
    YedekAnimasyonu* m_anim;
    QLabel* m_lblYuzde;
    QString m_klasor;
    // The stored folder of the last backup when it no longer exists: told at the next backup.
    QString m_kaybolanKlasor;
    QString m_eskiAd;
    std::unique_ptr<TempFolder> m_gecici;
};
