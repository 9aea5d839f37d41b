#pragma once

class QWidget;

// The common look of the system's windows: centred on the screen as they open, the main window
// without a close command, frames that let what lies behind them show through.

// Centres the window on its screen (on the primary screen before it has one). A window larger than
// the screen gets negative edges, so its centre still lies at the screen's centre.
void FormuOrtala(QWidget* form);

// Keeps the window in its normal state: a minimise or maximise puts it back at once, as the fixed
// windows of the system were laid out for one size.
void NormalDurumdaTut(QWidget* form);

// Takes away the title bar's close button; the program then ends only through its own exit command.
void KapatMenusunuKaldir(QWidget* form);

// Stops the frame from painting its own background, so the controls behind it show through.
void CerceveyiSeffafYap(QWidget* frame);
