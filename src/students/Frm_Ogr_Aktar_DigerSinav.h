#pragma once

#include <QDialog>
#include <array>

class GridTable;
class GridView;
class QCheckBox;
class QLineEdit;
class QToolButton;

// "Diğer Sınavlardan Bilgi Güncelleme": fills the identity numbers, phones and parents' e-mail
// addresses of the working exam's students from another exam, into the list first and, after the
// user has checked them, into the exam.
class Frm_Ogr_Aktar_DigerSinav : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Ogr_Aktar_DigerSinav(QWidget* sahip = nullptr);
    ~Frm_Ogr_Aktar_DigerSinav() override;

    GridTable& sprgelen() const { return *m_spr; }

    void F10OgrenciListesi();
    void cmdSinavSec_Click();
    void cmdaktar_Click();
    void cmdkaydet_Click();

private:
    std::array<bool, 4> secim() const;
    void hepsiniSec(bool sec);

    GridTable* m_spr;
    GridView* m_sprView;
    QLineEdit *m_txtAktarilacakSinavNo, *m_txtAktarilacakSinavTarihi, *m_txtAktarilacakSinavAciklamasi;
    QToolButton *m_picSelect1, *m_picDeselect1;
    std::array<QCheckBox*, 4> m_kutular{};
};
