#pragma once

#include <QDialog>

class GridTable;
class GridView;
class QCheckBox;
class QComboBox;

// Copies the whole answer key of an earlier exam (any year, any exam not numbered like the
// working one) into the working exam, when both have the same question counts per course.
class frm_Onceki_cevaplardan_kaydet : public QDialog {
    Q_OBJECT
public:
    explicit frm_Onceki_cevaplardan_kaydet(QWidget* sahip = nullptr);

    // True only after a copy has run to its end; the opener reloads its key then.
    bool XOnay = false;

    GridTable& sinavlar() const { return *m_sinavlar; }
    void CevapKaydet();

private:
    QComboBox* m_cmbYil;
    GridTable* m_sinavlar;
    GridView* m_SprSinavlar;
    QCheckBox* m_chkKonuAktarma;
};
