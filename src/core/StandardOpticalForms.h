#pragma once

// Adds each of the three standard optical layouts (with its 19 field rows) to the start-up
// database when no layout of that name is there. Works on a connection of its own; reports its
// own failures and never throws.
void SetOptikFormAlanlarForStartupDb();
