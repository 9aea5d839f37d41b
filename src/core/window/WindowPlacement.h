#pragma once

class QWidget;

// The common look of the system's windows: centred on the screen as they open, the main window
// without a close command, frames that let what lies behind them show through.

// Places the window on the screen it opens on once its layout has sized it: at its first show (at
// once when it is already shown), and again whenever a change of its size leaves part of it off
// that screen. It is centred within the screen's available area where it fits; a window wider or
// taller than that area is made as small as its controls allow and starts at the area's left or
// top edge, and where its controls need more room than the area has, they are shown in a scrolled
// area as large as the screen: its title bar and every control can be reached.
void FormuOrtala(QWidget* form);

// Keeps the window in its normal state: a minimise or maximise puts it back at once, as the fixed
// windows of the system were laid out for one size.
void NormalDurumdaTut(QWidget* form);

// Takes away the title bar's close button; the program then ends only through its own exit command.
void KapatMenusunuKaldir(QWidget* form);

// Stops the frame from painting its own background, so the controls behind it show through.
void CerceveyiSeffafYap(QWidget* frame);
