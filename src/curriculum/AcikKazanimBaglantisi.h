#pragma once

namespace db { class Database; }

// The catalogue's open shared connection (KazanimBaglantisi). After an open that failed and was
// told, an error that was told (SoylenmisHataNo), so that the work stops with nothing more to
// say; 3704 when it was never opened.
db::Database& AcikKazanimBaglantisi();
