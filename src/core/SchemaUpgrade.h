#pragma once

// Adds the columns that databases of earlier versions lack, each only when it is missing: one in
// the start-up database, eight in the working exam's database. Does nothing while no exam is
// chosen (AktifSinavNo 0). Reports its own failures and never throws.
void YeniAlanEkle();
