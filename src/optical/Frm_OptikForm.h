#pragma once

#include <QDialog>

class GridTable;
class GridView;
class QComboBox;
struct EditorSatiri;

// "Optik Kağıt Tanımları": the catalogue of optical sheet layouts. Lists the layouts, shows the
// chosen one's fields, deletes and copies layouts, shows a sample data file's first line, and
// saves a layout, which becomes the default layout and the working exam's field map.
class Frm_OptikForm : public QDialog {
    Q_OBJECT
public:
    explicit Frm_OptikForm(QWidget* sahip = nullptr);

    void done(int sonuc) override;

private:
    void Form_Load();
    void OptikFormListesiDoldur();
    void cmbOptikForm_Click();
    void temizleSpread();
    void cmd_sil_Click();
    void cmdDosyaAc_Click();
    void cmdKopyala_Click();
    void cmdkaydet_Click();
    bool kaydet(const QList<EditorSatiri>& satirlar);
    void ParamKaydet(const QList<EditorSatiri>& satirlar);
    void spread_Change(int col, int row);

    qint32 seciliFormId() const;
    QList<EditorSatiri> editorSatirlari() const;

    QComboBox* m_cmbOptikForm;
    GridTable* m_spread;
    GridTable* m_spr;
};
