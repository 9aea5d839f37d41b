#include "core/window/Buttons.h"

#include <QPushButton>

QPushButton* DugmeYap(QWidget* sahip, const QString& ad, const QString& baslik, bool varsayilanOlabilir)
{
    auto* d = new QPushButton(baslik, sahip);
    d->setObjectName(ad);
    d->setAutoDefault(varsayilanOlabilir);
    return d;
}
