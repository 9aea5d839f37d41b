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
    if (const int i = KatalogYilSirasi(yil); i > 0)
        YilSinavlariniGetir(i, yil);
}

void SabitBilgilerOrtakAlanlari(db::Recordset& rs, const std::array<bool, 4>& kitapcik)
{
    const auto& c = ctx();
    rs.setValue(QStringLiteral("Sb_Yil"), c.AktifYil);
    rs.setValue(QStringLiteral("Sb_OkulIsim"), c.OkulIsmi);
    rs.setValue(QStringLiteral("Sb_Sehir"), c.OkulSehri);
    rs.setValue(QStringLiteral("Sb_Ilce"), c.OkulIlcesi);
    rs.setValue(QStringLiteral("Sb_OkulMuduru"), c.OkulMuduru);
    rs.setValue(QStringLiteral("Sb_MudurYardimcisi"), c.MudurYardimcisi);
    rs.setValue(QStringLiteral("Sb_SinavNo"), c.AktifSinavNo);
    rs.setValue(QStringLiteral("HesaplamaSekli"), c.AktifHesaplamaSekli);
    rs.setValue(QStringLiteral("Sb_SinavTar"), c.AktifSinavTarihi);
    rs.setValue(QStringLiteral("Sb_SinavAck"), c.AktifSinavAciklamasi);
    rs.setValue(QStringLiteral("Sb_SinavNetDegeri"), c.SinavNetDegeri);
    const char* kitap[] = {"Sb_KitapA", "Sb_KitapB", "Sb_KitapC", "Sb_KitapD"};
    for (int i = 0; i < 4; ++i)
        rs.setValue(QLatin1String(kitap[i]), kitapcik[i] ? 1 : 0);
}
