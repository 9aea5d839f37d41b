#pragma once

#include "core/window/WindowPlacement.h"

class QWidget;

// Opens a window of type Pencere modally over its owner, centred on the screen, and returns when
// the user has closed it: how a menu, a wizard step or a button opens another subsystem's window.
template <typename Pencere>
void ModalGoster(QWidget* sahip)
{
    Pencere pencere(sahip);
    FormuOrtala(&pencere);
    pencere.exec();
}
