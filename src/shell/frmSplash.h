#pragma once

#include <QWidget>

// The borderless start-up picture shown while the catalogue is prepared.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
};
