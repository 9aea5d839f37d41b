#pragma once

#include "students/OgrenciBulPaneli.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QGroupBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

// What the two single-student windows share: the main frame `Frame1` ("Öğrenci Bilgisi ") with the
// student search, two course frames on one spot of which the exam's family shows one
// (`frmDortDers` when BesDers is 1, else `frmSekizDers`), the buttons `help` and `cmd_cikis`, the
// help frame `yardim` with its read-only text and the label `kapat`. The window keeps its normal
// size, and closes the exam database when it closes.
class OgrenciPenceresi : public QDialog {
    Q_OBJECT
public:
    OgrenciBulPaneli& panel() const { return *m_panel; }

protected:
    OgrenciPenceresi(QWidget* sahip, const QString& ad, const QString& baslik, OgrenciBulAyarlari ayarlar,
                     const QString& yardimKutusu, const QString& yardimMetni, const QString& dersCercevesiBasligi);

    // One box per course and row label in a course frame: the course labels above their column,
    // the row labels ("D", "Y", "B") before their row; boxes named by `ad(course, row)`.
    // Result [course][row].
    QList<QList<QLineEdit*>> dersKutulari(QGroupBox* cerceve, const QStringList& dersler, const QStringList& satirlar,
                                          const std::function<QString(int ders, int satir)>& ad);
    // A labelled box below a course frame's table (the score box).
    QLineEdit* altKutu(QGroupBox* cerceve, const QString& etiket, const QString& ad);

    void help_Click();
    void kapat_Click();

    void changeEvent(QEvent* olay) override;
    void done(int sonuc) override;

    QGroupBox* Frame1;
    QGroupBox* frmDortDers;
    QGroupBox* frmSekizDers;
    QHBoxLayout* m_dugmeler; // the window's buttons, in Frame1 under the course frames
    QPushButton* help;
    QPushButton* cmd_cikis;
    QGroupBox* yardim;

private:
    OgrenciBulPaneli* m_panel;
};
