#pragma once

#include <QMainWindow>
#include <QList>

class GridTable;
class GridView;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QStackedWidget;
class QStatusBar;
class QTextBrowser;
class QToolButton;
class QTreeWidget;

// The main window: side menus with the six menu trees, the year and exam menus, the captions of
// the working exam, the announcements frames and the tools menu. Every function is a window
// opened modally over it; when one closes, the working exam is reloaded.
class Frm_Anaform : public QMainWindow {
    Q_OBJECT
public:
    explicit Frm_Anaform(const QString& komutSatiri, QWidget* parent = nullptr);
    ~Frm_Anaform() override;

    // Loading. On the command-line road it runs the one function and ends the program.
    void Form_Load();
    // Runs whenever the main window becomes the active window again after the login or after
    // a window opened over it has closed: reloads the working exam and rebuilds the menus.
    void Form_Activate();
    void Form_Unload();

    // Menu trees and the dispatch.
    void MenuAgaciniOlustur();
    void ExpandTreeView();
    void Treeview1_Click(int index);
    void Treeview1_KeyDown(int index, int tusKodu);

    // Year and exam menus.
    void MenudeYillarOlustur();
    void MenudeSinavOlustur();
    void FindSinavNolari();
    void Mnu_Ders_Yili_Click(int index);
    void mnu_sinavno_Click(int index);

    // Captions, exam list, announcements.
    void BaslikBilgisiYaz();
    void SinavSatirinaGit();
    void Image4_Click();
    void Image2_Click();
    void Spr_No_DblClick(int col, int row);
    void DuyuruSayfasiAc(QFrame* kap);
    void Img_Duyuru_Cikis_Click(int index);
    void Img_EkraniKapla_Click(int index);
    void mnuMarunHaber_Click();
    void Img_Exit_Click();

    // Side menus.
    void RenkBelirle(int k);
    void Label1_Click(int index);
    void Label1_MouseMove(int index);
    void Text2_GotFocus(int index);
    void Text2_KeyDown(int index, int tusKodu);

    // Tools and picture buttons.
    void Mnu_Yedeleri_Geriye_Yukle_Click();
    // Opens an ownerless window of the table with this window disabled until it closes.
    void sahipsizAc(const QString& anahtar);
    void mnu_BilgileriDuzovorGonder_Click();
    void Img_Yedekle_Click();
    void imgder_Click();
    void Menu_Yazici_Ekle_Click();
    bool OpenMsWord();
    bool OpenExcel();
    void GeciciDosyalariSil();
    void AllControlsEnabled(bool deger);

    // The logged-in flag: StatusBar1 enabled.
    bool girisYapildi() const;

    bool MenuKilitli = false;
    int AktifMenuIndeksi = 0;
    int SonUzerindekiMenu = -1;
    int WebYok = 0;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;
    void changeEvent(QEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

private:
    void arayuzuKur();
    void menuCubugunuKur();
    void yanMenuyuKur(QWidget* panel);
    void resimDugmeleriniKur(QWidget* panel);
    void duyuruCerceveleriniKur(QWidget* merkez);
    void durumCubugunuKur();
    void dersaneResmiGuncelle();
    void okuyucuKutuphaneleriniKaydet();
    // Opens a window over the main window and reloads the working context once it has closed.
    void pencereAcVeYenile(const QString& anahtar);
    void aracYok(const QString& arac);
    void surumGuncelle(bool internet);
    void komutIstemi();
    void agIzleyicisi();

    QString m_komutSatiri;
    bool m_aktiflesiyor = false;

    QList<QTreeWidget*> m_agaclar;
    QList<QLabel*> m_etiketler;
    QList<QLineEdit*> m_odakKutulari;
    QStackedWidget* m_agacYigini = nullptr;
    QFrame* m_shape1 = nullptr;
    QLabel* m_imgKilit = nullptr;

    QStatusBar* m_statusBar1 = nullptr;
    QList<QLabel*> m_paneller;
    QLabel* m_lblVersiyon = nullptr;
    QLabel* m_lblYil = nullptr;
    QLabel* m_lblSinavAciklamasi = nullptr;
    QToolButton* m_imgder = nullptr;
    QLabel* m_lblder = nullptr;

    GridTable* m_sprNoTablo = nullptr;
    GridView* m_sprNo = nullptr;

    QFrame* m_fraDuyuru = nullptr;
    QFrame* m_frame1 = nullptr;
    QFrame* m_fraDuyuruBuyuk = nullptr;
    QFrame* m_frame3 = nullptr;
    QTextBrowser* m_duyuruTarayicisi = nullptr;

    QMenu* m_yilSec = nullptr;
    QMenu* m_sinavNoSec = nullptr;
    QList<QAction*> m_yilOgeleri;
    QList<QAction*> m_sinavOgeleri;
};
