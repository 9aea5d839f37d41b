#include "exam/CatalogueRow.h"

#include "core/Databases.h"
#include "core/ExamCatalogue.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QDateTime>

std::unique_ptr<db::Recordset> SinavlarSatiriniDuzenle(const QString& yil, qint32 sinavNo, bool* eklendi)
{
    auto rs = startupDb().openRecordset(QStringLiteral("select * from sinavlar where sinavyil = ? and sinavno = ?"),
                                        {yil.toInt(), sinavNo}, db::RsType::Dynaset);
    const bool yeni = rs->eof();
    if (yeni) {
        rs->addNew();
        rs->setValue(QStringLiteral("SinavYil"), yil.toInt());
        rs->setValue(QStringLiteral("SinavNo"), sinavNo);
    } else {
        rs->edit();
    }
    if (eklendi)
        *eklendi = yeni;
    return rs;
}

QVariant KatalogTarihi(const QString& tarih)
{
    const QDate gun = QDate::fromString(tarih.trimmed(), QStringLiteral("dd.MM.yyyy"));
    return gun.isValid() ? QVariant(QDateTime(gun, QTime(0, 0))) : QVariant();
}

void KatalogYiliniYenile(const QString& yil)
{
    auto& katalog = ctx().SinavKatalogu;
    for (int i = 1; i < katalog.size(); ++i) {
        if (katalog[i].Yil == yil) {
            YilSinavlariniGetir(i, yil);
            return;
        }
    }
}
