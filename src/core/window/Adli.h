#pragma once

#include <QString>

// Gives a control its objectName (the name tests and tools find it by) and hands it back, so a
// window can build, name and place a control in one expression.
template <typename T>
T* adli(T* w, const QString& ad)
{
    w->setObjectName(ad);
    return w;
}
