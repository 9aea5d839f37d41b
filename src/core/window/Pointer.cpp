#include "core/window/Pointer.h"

#include "platform/shell/CursorService.h"

void ImlecNormal()
{
    CursorService::set(Pointer::Default);
}

void ImlecBekle()
{
    CursorService::set(Pointer::Hourglass);
}
