#pragma once

#include "scoring/SiraKapsami.h"

namespace db { class Database; }

// Ranks the working exam's stored students again from their stored scores, in the groups a change
// touched (every group unless told), as the recalculation ranks them (KayitliSiralariYenile with
// the exam's own topic-scan setting). Every change of who is in the exam or in which branch and
// class he is ranked calls it inside its own transaction, so no stored rank outlives the change;
// a change that touches no group ranks nothing. Errors reach the caller.
void CalismaSinavininSiralariniYenile(db::Database& sinavDb, const SiraKapsami& kapsam = SiraKapsami::hepsi());

// Puts right the stored ranks of the working exam that a student who sat leaves behind (the
// statement of AyrilanSiraDeyimi for his cevrim row), inside the deletion's transaction and before
// his row is deleted. Errors reach the caller.
void CalismaSinavindanAyrilanSiralari(db::Database& sinavDb, qint64 satir);
