#pragma once

#include <QString>

namespace db { class Database; }

// A key or a scoring setting changed under results already stored leaves them as the old one
// scored them, and the students sheets add later are scored by the new one: every save of what
// scores the students ends its success box with the line that asks for the recalculation.

// Whether the exam database holds evaluated students (a first score stored).
bool DegerlendirilmisOgrenciVar(db::Database& sinavDb);

// The line itself, with its line break.
QString YenidenHesaplamaSatiri();

// YenidenHesaplamaSatiri when the exam holds evaluated students, else empty.
QString YenidenHesaplamaUyarisi(db::Database& sinavDb);
