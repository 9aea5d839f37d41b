#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A command button with its caption, found by tests and tools through its objectName.
// `varsayilanOlabilir` false keeps Enter from pressing it when it has the focus: the data-entry
// windows use Enter to move between boxes.
QPushButton* DugmeYap(QWidget* sahip, const QString& ad, const QString& baslik, bool varsayilanOlabilir = true);
