#pragma once

#include <QDialog>
#include <QList>
#include <QPair>

#include <QStringList>

#include <memory>

class FileState;
class GridTable;
class GridView;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TempFolder;
class YedekAnimasyonu;
enum class AgacBicimi;

// "Yedeklenen Bilgilerin Geri Çağrılması": lists the backup folder or the floppy drive and
// restores the archive of the chosen row into the program folder and the year's data folder.
// Locked until the login password, or the answer to the caption's challenge, is typed.
class frmyedekac : public QDialog {
    Q_OBJECT
public:
    explicit frmyedekac(QWidget* sahip = nullptr);
    ~frmyedekac() override;

    QString meydanOkuma() const { return m_meydanOkuma; }
    void cmdYedekAc_Click();
    void cmdYedekAl_Click(int indeks);
    // An archive that is there but cannot be read (no read right, held, a folder in its place):
    // told by its cause, naming it; nothing is restored.
    void okunamadi(const FileState& arsiv);

private:
    void Form_Load();
    void sifreDenetle(const QString& girilen);
    void kilitle(bool kilitli);
    void listele(const QString& klasor);
    void Option2_Click();
    void Option3_Click();
    void Command1_Click();
    bool findyedekindir(const QString& klasor);
    bool tempdircontrol();
    QString DisketYedeginiOku();
    void YedegiGeriYukle(const QString& arsiv, const QString& listelenenAd);
    // How a restore ended: placed whole, with the replaced files that could not be removed after
    // it, or refused, with what the user has to know beyond the common message, or given up by the
    // user before anything was replaced.
    struct Sonuc {
        bool yerlesti = false;
        QStringList kalanlar = {};
        QString neden = {};
        bool vazgecildi = false;
    };
    Sonuc arjGeriYukle(const QString& arsiv);
    Sonuc zipGeriYukle(const QString& arsiv, const QString& listelenenAd);
    // Why the disks lack room for all that restoring these files writes (their sizes by their
    // names in the tree), or an empty text when they have it.
    QString yerYetmiyor(const QList<QPair<QString, quint64>>& boyutlar, AgacBicimi bicim) const;
    // Asks the user about what the restore replaces with other data and what it leaves as it is
    // (exams whose data differs, years and exams the archive does not bring back, the users, SMS
    // records and optical forms, another school's archive), then keeps in the archive's start-up
    // database, still in the unpacked tree, the catalogue of what the archive does not bring back;
    // false when the user gives the restore up. A step that cannot be made throws
    // GeriYuklemeReddi, naming it and its cause, before anything is replaced.
    bool soruVeKatalog(const QString& agac, AgacBicimi bicim, const QString& yil);
    void restoreDugmesiniAyarla();

    QLineEdit* m_txtSifre;
    QRadioButton* m_option2;
    QRadioButton* m_option3;
    QLineEdit* m_txtPath;
    QPushButton* m_command1;
    GridTable* m_liste;
    GridView* m_listeGorunumu;
    QPushButton* m_cmdYedekAc;
    QList<QPushButton*> m_gunler;
    QPushButton* m_cmdCikis;
    QLabel* m_label4;
    YedekAnimasyonu* m_anim;
    QWidget* m_frmMain;
    QString m_yedekKlasoru;
    std::unique_ptr<TempFolder> m_gecici;
    QString m_tempdir;
    QString m_meydanOkuma;
    QString m_servisCevabi;
};
