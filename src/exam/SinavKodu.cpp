#include "exam/SinavKodu.h"

#include "platform/db/Database.h"

std::optional<QString> AltGrupBicimle(const QString& yazilan)
{
    if (yazilan.size() > 3)
        return std::nullopt;
    for (const QChar c : yazilan)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return yazilan.isEmpty() ? QString() : yazilan.rightJustified(3, u'0');
}

QString AltGrupReddi()
{
    return QStringLiteral("Sınav Alt Grubu en çok üç rakamdan oluşmalıdır.");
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
