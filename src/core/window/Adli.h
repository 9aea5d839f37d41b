#pragma once

#include <QString>

// Gives a control its objectName (the name tests and tools find it by) and returns it, so a
// window can name a control where it creates it.
template <typename T>
T* adli(T* w, const QString& ad)
{
    w->setObjectName(ad);
    return w;
}
