#pragma once

#include <QWidget>

class QComboBox;
class QListWidget;

// The drive box `Drive1`, folder box `Dir1` and file list `File1` of the import panels: a new
// drive moves the folder box there, a new folder (double click on it, ".." for its parent)
// refills the file list with the files that match the pattern.
class DosyaPaneli : public QWidget {
    Q_OBJECT
public:
    DosyaPaneli(const QString& desen, QWidget* sahip);

    QString klasor() const { return m_klasor; }
    void setKlasor(const QString& yol);
    // The selected file name (no folder), empty when none is selected.
    QString secilenDosya() const;
    void dosyalariYenile();

    QComboBox* Drive1;
    QListWidget* Dir1;
    QListWidget* File1;

signals:
    void dosyaCiftTiklandi();

private:
    QString m_desen;
    QString m_klasor;
};
