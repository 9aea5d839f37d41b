#pragma once

#include <QPushButton>

// A button of the conversion window and its panels, found by its objectName.
inline QPushButton* cevrimDugmesi(QWidget* sahip, const QString& ad, const QString& baslik)
{
    auto* b = new QPushButton(baslik, sahip);
    b->setObjectName(ad);
    return b;
}
