#pragma once

#include <QDialog>

class QLineEdit;

// "Öğrenci Bilgisi Değiştirme": a new number, a new name or both for one student of the working
// exam, in its result row and its answer row.
class frmOgrenciBilgiDegistir : public QDialog {
    Q_OBJECT
public:
    explicit frmOgrenciBilgiDegistir(QWidget* sahip = nullptr);

    // Shows the dialog modally over `sahip` for the student `numara`; true when a save succeeded,
    // with the new number in `numara`.
    static bool FormOpen(QWidget* sahip, QString& numara);

    QString OgrenciNumarasi;
    bool BilgiDegisti = false;
    bool Kaydedildi = false;

    void getOgrenciBilgileri();
    bool DegisiklikKontrol();
    bool form_post();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void reject() override { cmdCikis_Click(); }

private:
    bool degisti() const;
    // False when the number belongs to another student: the message, and the focus stays.
    bool txtNo_Validate();
    void cmdkaydet_Click();
    void cmdCikis_Click();

    QLineEdit *m_txtNoEski, *m_txtAdSoyadEski, *m_txtNo, *m_txtAdSoyad;
    // The number in the box was refused on leaving it and has not been changed since.
    bool m_noReddedildi = false;
};
