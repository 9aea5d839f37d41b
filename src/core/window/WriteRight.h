#pragma once

class QWidget;

// True when the user may store or delete in the window that asks (`YazmaYetkisi`); otherwise
// false after the common refusal box, owned by `sahip`.
bool YazmaYetkisiVarMi(QWidget* sahip);

// Whether a window asks, as its unsaved changes are left, whether to save them: only a user who
// may store is asked. Another's changes are given up without a question whose Evet could only be
// refused.
bool KaydetmeSorulur();
