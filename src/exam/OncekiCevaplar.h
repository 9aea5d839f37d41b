#pragma once

#include <QString>

namespace db { class Database; }

// Replaces the whole key (every Kitap row) of the exam in `hedef` by the key stored in the
// exam database at `kaynakYol`. All or nothing; PlatformError 3024 when the source is missing.
void CevapAnahtariniKopyala(db::Database& hedef, const QString& kaynakYol);
