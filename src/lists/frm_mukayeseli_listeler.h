#pragma once

#include <QDialog>
#include <QList>

#include <memory>

class GridTable;
class QAbstractButton;
class QPushButton;
class QWidget;
namespace report {
class Report;
}

// "Ortalama Ders Netlerine Göre Sınıf Başarı Listeleri": the classes of the working exam by the
// average net of their students per course, ranked in every column and ordered by the course
// chosen with the course buttons, printed as a list. The window only reads.
class frm_mukayeseli_listeler : public QDialog {
    Q_OBJECT
public:
    explicit frm_mukayeseli_listeler(QWidget* sahip = nullptr);
    ~frm_mukayeseli_listeler() override;

    GridTable& sprSekizDers() { return *m_sprSekizDers; }
    // The caption of the course button last clicked.
    QString SeciliDers;
    report::Report* rapor() const { return m_rapor.get(); }

    void OPT_Ders_Click(int index);
    void Command1_Click();
    void CmdPrint_Click();

private:
    bool m_besDers;
    int m_secili = 0;
    QList<QPushButton*> OPT_Ders;
    // The course buttons and the three buttons below the grid.
    QList<QWidget*> m_baslaticilar;
    GridTable* m_sprSekizDers;
    std::unique_ptr<report::Report> m_rapor;
};
