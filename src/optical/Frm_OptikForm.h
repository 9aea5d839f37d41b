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
    // The save of the layout shown, its checks first; false when refused or failed.
    bool kaydetKontrollu();
    bool kaydet(const QList<EditorSatiri>& satirlar);
    // The fields of the layout chosen in the list, as stored.
    void formuGoster();
    // Before the fields typed are left (another layout chosen, the window closed): asks whether
    // to save them; true when they may go, false when the save asked for did not run.
    bool duzeltmeleriSor();
    void ParamKaydet(const QList<EditorSatiri>& satirlar);
    void spread_Change(int col, int row);

    qint32 seciliFormId() const;
    QList<EditorSatiri> editorSatirlari() const;

    QComboBox* m_cmbOptikForm;
    GridTable* m_spread;
    GridTable* m_spr;
    int m_gosterilenForm = -1;   // the list entry whose fields the grid shows
    bool m_duzenlendi = false;   // a field typed since they were loaded or saved
};
