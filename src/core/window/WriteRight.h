#pragma once

class QWidget;

// True when the user may store or delete in the window that asks (`YazmaYetkisi`); otherwise
// false after the common refusal box, owned by `sahip`.
bool YazmaYetkisiVarMi(QWidget* sahip);
