#pragma once

#include "scoring/SiraKapsami.h"

namespace db { class Database; }

// Ranks the working exam's stored students again from their stored scores, in the groups a change
// touched (every group unless told), as the recalculation ranks them (KayitliSiralariYenile with
// the exam's own topic-scan setting). Every change of who is in the exam or in which branch and
// class he is ranked calls it inside its own transaction, so no stored rank outlives the change;
// a change that touches no group ranks nothing. Errors reach the caller.
void CalismaSinavininSiralariniYenile(db::Database& sinavDb, const SiraKapsami& kapsam = SiraKapsami::hepsi());

// Puts right the stored ranks of the working exam that one student's change moves (the statement
// of SiraHareketiDeyimi), inside the change's transaction: a leaver's before his row is deleted,
// a joiner's or a mover's once his row holds his groups and scores. Errors reach the caller.
void CalismaSinavindaSiraHareketi(db::Database& sinavDb, const SiraHareketi& hareket);
