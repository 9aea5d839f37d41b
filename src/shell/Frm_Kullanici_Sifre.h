#pragma once

#include <QDialog>

class GridTable;
class PlatformError;
class GridView;
class QLabel;
class QMenu;
class QPushButton;

// "Kullanıcı Belirleme": the users of the system and their read and write rights per function.
// The users grid never shows a stored password: its password column shows "*" for a password
// typed in this session, which is saved as a salted hash; an empty cell keeps the stored one.
class Frm_Kullanici_Sifre : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Kullanici_Sifre(QWidget* owner = nullptr);
    ~Frm_Kullanici_Sifre() override;

    // Columns of the users grid and of the rights grid.
    // ColKayitliAd (hidden) holds the name under which the row's user is stored; empty for a row
    // not saved yet.
    enum { ColKullanici = 1, ColSifre = 2, ColYeniSifre = 3, ColKayitliAd = 4 };
    enum { ColBaslik = 1, ColOkuma = 2, ColYazma = 3, ColKod = 4, ColGizli = 5 };

    GridTable* vaSpread1() const { return m_users; }
    GridTable* vaSpread2() const { return m_rights; }

    void YetkileriOku(int row);
    void YetkileriYaz();

    void KayitTus_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Satir_Ekle_Click();
    void Satir_Sil_Click();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void buildRightsGrid();
    void saveRow(int row);
    // A failed delete: its cause in Turkish (held, full, foreign database), else its own box.
    void silmeHatasiGoster(const PlatformError& error);
    void usersGridChanged(int col, int row);
    void usersGridLeftCell(int col, int row, int newCol, int newRow);
    void usersGridKeyDown(int& key, int shift);
    void toggleColumn(QPushButton* button, int col, const QString& checkCaption, const QString& clearCaption);
    void removeActiveUserRow();
    bool isCheckRow(int row) const;
    // Whether a row other than `row` holds the name, letter case aside as at the login.
    bool baskaSatirdaVar(int row, const QString& name) const;
    // The stored user the row shows: its name when the row was loaded or saved under it and
    // still shows it; otherwise empty.
    QString kayitliAd(int row) const;
    // Whether the stored user is the only one who can grant rights (see BaskaYetkiVereniVar).
    bool sonYetkiVeren(const QString& name);
    // False, after saying why, when deleting the stored user would leave nobody who grants rights.
    bool silinebilir(const QString& name);

    GridTable* m_users;
    GridTable* m_rights;
    GridView* m_usersView;
    GridView* m_rightsView;
    QLabel* wkul;
    QPushButton* KayitTus;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command5;
    QPushButton* Command6;
    QMenu* Satir_Islemi;
    bool m_versionAdded = false;
    bool m_filling = false;
};
