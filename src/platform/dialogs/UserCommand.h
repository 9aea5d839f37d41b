#pragma once

#include <QtGlobal>

// The user's commands as the program sees them: a command begins with a press of a key or a
// mouse button that reaches a widget of the program, other than a box or a dialog of the dialog
// services (answering one is part of the command that asked). Events that a command lets through
// while it works (repaints, timers, the progress of a long run) begin none.
namespace UserCommand {

// The number of the command that runs now; it grows with every command. The presses are counted
// from the first call on (an application-wide event filter).
quint64 current();

} // namespace UserCommand
