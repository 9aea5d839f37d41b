#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A command button with its caption, found by tests and tools through its objectName.
// A button becomes the window's default only where `varsayilanOlabilir` says so: Qt would
// otherwise make the first button of a dialog its default, and Enter pressed in a box or a
// grid would press it.
QPushButton* DugmeYap(QWidget* sahip, const QString& ad, const QString& baslik, bool varsayilanOlabilir = false);
