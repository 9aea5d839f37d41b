#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
namespace db { class Database; }

// Adds one topic to a course or changes one topic's code and name ("Yeni Konu Girişi" /
// "Konu Düzenle"); a change is carried into the topic comments and the answer key.
class frmKonuGiris : public QDialog {
    Q_OBJECT
public:
    explicit frmKonuGiris(QWidget* parent = nullptr);

    // True when the user pressed Kaydet with a name; the owner is the topic list window.
    static bool FormOpen(bool yeni, const QString& dbPath, const QString& konuAdi, const QString& konuKodu,
                         quint8 dersKodu, QWidget* sahip = nullptr);

    // FormOpen's steps before the window is shown.
    void hazirla(bool yeni, const QString& dbPath, const QString& konuAdi, const QString& konuKodu, quint8 dersKodu);
    bool onaylandi() const { return m_onay; }

    void cmdkaydet_Click();
    bool konuVarMi(db::Database& vt);
    void konuEkle(db::Database& vt);
    void konuGuncelle(db::Database& vt);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QGroupBox* m_fraMain;
    QLineEdit* m_txtKod;
    QLineEdit* m_txtAd;
    bool m_yeni = true;
    QString m_yol;
    quint8 m_ders = 0;
    QString m_eskiKod;
    bool m_onay = false;
};
