#pragma once

// The main of a benchmark that makes widgets or paints: one application object, offscreen unless
// a platform is named.

#include "Calistir.h"

#include <QApplication>

inline int ekranliCalistir(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::calistir(argc, argv);
}
