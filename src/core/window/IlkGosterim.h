#pragma once

#include <functional>

class QWidget;

// Runs `yukle` once, when the window first becomes the active window after it is shown. A list
// that belongs to the opening is loaded here and not at every activation: a window is activated
// again whenever one of its message boxes closes or the user comes back from another program, and
// a reload then would drop the user's marks, sort and search, or show a failing load's box for ever.
void IlkGosterimdeYukle(QWidget* pencere, std::function<void()> yukle);
