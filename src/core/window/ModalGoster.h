#pragma once

class QWidget;

// Opens a window of type Pencere modally over its owner and returns when the user has closed it:
// how a menu, a wizard step or a button opens another subsystem's window.
template <typename Pencere>
void ModalGoster(QWidget* sahip)
{
    Pencere pencere(sahip);
    pencere.exec();
}
