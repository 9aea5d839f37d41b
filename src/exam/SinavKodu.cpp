#include "exam/SinavKodu.h"

#include "platform/db/Database.h"
#include "platform/regional/Regional.h"

QString AltGrupBicimle(const QString& yazilan)
{
    if (yazilan.isEmpty())
        return {};
    const std::optional<double> number = Regional::parseNumber(yazilan);
    return number ? Regional::format(*number, QStringLiteral("000")) : yazilan;
}

void SinavKoduYaz(db::Database& sinav, const QString& ustGrup, const QString& altGrup)
{
    auto table = sinav.openRecordset(QStringLiteral("SinavKodu"), db::RsType::Table);
    if (table->eof())
        table->addNew();
    else
        table->edit();
    table->setValue(QStringLiteral("Ust_Grup"), ustGrup);
    table->setValue(QStringLiteral("Alt_Grup"), altGrup);
    table->update();
    table->close();
}
