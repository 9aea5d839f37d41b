#include "exam/OncekiCevaplar.h"

#include "core/Islem.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {
const char* const kSutunlar = "k_derskodu, k_kitapsira, k_orjsoruno, k_secsoruno, k_kitap_A, k_kitap_B, k_kitap_C, "
                              "k_kitap_D, k_cevap_A, k_cevap_B, k_cevap_C, k_cevap_D, k_konukod, k_konu, k_KazanimGuid";
}

void CevapAnahtariniKopyala(db::Database& hedef, const QString& kaynakYol)
{
    db::OpenOptions saltOkunur;
    saltOkunur.readOnly = true;
    auto kaynak = db::Database::open(kaynakYol, saltOkunur);
    auto rs = kaynak->openRecordset(QStringLiteral("select %1 from Kitap").arg(QLatin1String(kSutunlar)),
                                    db::RsType::Snapshot);
    Islem islem(hedef);
    hedef.execute(QStringLiteral("delete from Kitap"), db::FailOnError);
    const QString ekle = QStringLiteral("insert into Kitap (%1) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                             .arg(QLatin1String(kSutunlar));
    for (; !rs->eof(); rs->moveNext()) {
        QVariantList d;
        for (int i = 0; i < rs->fieldCount(); ++i)
            d << rs->value(i);
        hedef.execute(ekle, d, db::FailOnError);
    }
    islem.onayla();
}
