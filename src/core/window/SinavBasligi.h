#pragma once

#include <QString>

class QGridLayout;
class QLineEdit;
class QWidget;

// Gives a control its objectName, so tests and tools find it.
template <typename T>
T* adli(T* kontrol, const QString& ad)
{
    kontrol->setObjectName(ad);
    return kontrol;
}

// The working exam's header of the list and analysis windows: three read-only boxes labelled
// " Sınav No", " Sınav Açıklaması" and " Sınav Tarihi" in the first three rows of the layout.
struct SinavBaslikKutulari {
    QLineEdit* txtSinavNo;
    QLineEdit* txtSinavAciklama;
    QLineEdit* txtSinavTarih;
};
SinavBaslikKutulari SinavBaslikKutulariYap(QWidget* sahip, QGridLayout* duzen);
