#pragma once

// A fixture's writes to one database file: while the guard of topluYaz() lives they go through one
// connection; a connection's close settles its journal into the file, which a fixture built
// statement by statement would pay for every row it stores.

#include "platform/db/Database.h"

#include <QString>
#include <QVariantList>

#include <memory>

class TopluYazim {
public:
    [[nodiscard]] std::shared_ptr<void> topluYaz(const QString& dosya) const
    {
        if (m_acik)
            return {}; // an outer guard's connection goes on
        m_acik = db::Database::open(dosya);
        return std::shared_ptr<void>(nullptr, [this](void*) { m_acik.reset(); });
    }
    void sql(const QString& dosya, const QString& komut, const QVariantList& degerler) const
    {
        if (m_acik)
            m_acik->execute(komut, degerler, db::FailOnError);
        else
            db::Database::open(dosya)->execute(komut, degerler, db::FailOnError);
    }

private:
    mutable std::unique_ptr<db::Database> m_acik;
};
