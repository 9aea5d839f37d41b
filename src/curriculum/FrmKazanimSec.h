#pragma once

#include <QDialog>
#include <QSet>
#include <QStringList>

#include <optional>

class GridTable;
class GridView;
class QComboBox;
class QLineEdit;

// "Kazanım Listesi": picks up to five learning outcomes of the catalogue for one question. The
// lists narrow the catalogue (level, course, unit, topic, sub-topic) and the grid shows the
// outcomes of the branch, a heading row before each topic. The chosen outcomes are a set of
// GUIDs kept over the whole opening, so outcomes of a branch not shown stay chosen.
class FrmKazanimSec : public QDialog {
    Q_OBJECT
public:
    // Loads the window: shows the catalogue path and fills the lists for their first entries,
    // or says that the catalogue file is missing.
    explicit FrmKazanimSec(QWidget* parent = nullptr);

    // Chooses the branch of the list's first outcome and ticks the list's outcomes.
    void SetKazanimProperties(const QString& SelectedKazanimIDs);

    // The answer-key window's outcome picker: the new outcome list after "Aktar", else nothing.
    static std::optional<QString> Sec(QWidget* sahip, const QString& guidler);

    bool isTamamButton = false;
    QString KazanimGUIDs;

    GridTable* sprkazanim() const { return m_grid; }

    void SeviyeListesiDoldur();
    void BankaListesiDoldur();
    void UniteListesiDoldur();
    void KonuListesiDoldur();
    void AltKonuListesiDoldur();
    void KazanimDoldur();
    void KazanimAra();

    void Command6_Click();
    void CmdSil_Click();
    void Command4_Click();
    void CmdKazanimDir_Click();

private:
    // Runs one list query on a connection of its own; false after a reported failure.
    template <typename F>
    bool listeSorgusu(const QString& rutin, F&& oku);
    void aramaGit(int satir);
    void isaretDegisti(int c, int r);
    void isaretleriYenile();
    // The chosen outcomes the catalogue holds, in its order, and those it no longer holds.
    struct Secim {
        QStringList bilinen;
        QStringList kayip;
    };
    Secim sirali() const;
    // True when the catalogue can be used; otherwise the box that says why, shown once per opening.
    bool katalogVar();

    QComboBox* m_cmbseviyeler;
    QComboBox* m_cmbDersler;
    QComboBox* m_combo1;
    QComboBox* m_combo2;
    QComboBox* m_combo3;
    GridTable* m_grid;
    GridView* m_view;
    QLineEdit* m_txtArama;
    QLineEdit* m_txtKazanimDir;
    bool m_katalogYokDendi = false;
    int m_aramaSatiri = 1;
    qint32 m_seviye = 0;
    // Upper-case GUIDs of the chosen outcomes.
    QSet<QString> m_secilen;
};
