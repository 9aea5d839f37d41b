#include "core/SmsTables.h"

#include "core/ErrorReport.h"
#include "core/ProgramSettings.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"

namespace {

db::FieldSpec metin(const QString& ad, int boyut, bool bosOlabilir = true)
{
    db::FieldSpec f;
    f.name = ad;
    f.type = db::Text;
    f.size = boyut;
    f.allowZeroLength = bosOlabilir;
    return f;
}

db::FieldSpec sayi(const QString& ad, int tip, bool sayac = false)
{
    db::FieldSpec f;
    f.name = ad;
    f.type = tip;
    f.autoIncrement = sayac;
    return f;
}

// A hex SHA-256 digest.
db::FieldSpec ozetAlani()
{
    return metin(QString::fromLatin1(SmsMesajOzetiSutunu), 64);
}

} // namespace

bool TabloVarMi(const QString& yol, const QString& tablo)
{
    try {
        db::OpenOptions secenek;
        secenek.connect = QStringLiteral(";PWD=") + KOPLAVERTISNEB();
        auto vt = db::Database::open(yol, secenek);
        const bool var = vt->tableDefs().exists(tablo);
        vt->close();
        return var;
    } catch (const PlatformError& e) {
        if (DepolamaHatasiniGoster(e))
            return false;
        MessageBoxService::instance().show(
            {QStringLiteral("Veri Dosyalarınız açılırken hata oluştu!\r\nHata:(%1) ").arg(e.number()) + e.description(),
             QString(), Buttons::Ok, Icon::Critical});
        return false;
    }
}

void SmsTablolariniOlustur(const QString& yol)
{
    auto vt = db::Database::open(yol);
    auto& tanimlar = vt->tableDefs();

    db::TableSpec log;
    log.name = QStringLiteral("SMSLog");
    log.fields = {metin(QStringLiteral("KayitID"), 40, false),
                  metin(QStringLiteral("SessionID"), 20),
                  metin(QStringLiteral("MesajTuru"), 5),
                  sayi(QStringLiteral("MesajMethod"), db::Byte),
                  sayi(QStringLiteral("Tarih"), db::Date),
                  sayi(QStringLiteral("MesajSayisi"), db::Integer),
                  sayi(QStringLiteral("ProgramKodu"), db::Byte),
                  metin(QStringLiteral("AktifKurum"), 4),
                  metin(QStringLiteral("AktifDonem"), 10),
                  metin(QStringLiteral("Sonuc"), 1)};
    db::IndexSpec indeks;
    indeks.name = QStringLiteral("Index");
    indeks.fields = {QStringLiteral("SessionID")};
    indeks.unique = true;
    log.indexes = {indeks};
    tanimlar.createTable(log);

    db::TableSpec detay;
    detay.name = QStringLiteral("SMSDetay");
    detay.fields = {sayi(QStringLiteral("KayitID"), db::Long, true),
                    metin(QStringLiteral("SessionID"), 20),
                    sayi(QStringLiteral("OgrNo"), db::Long),
                    metin(QStringLiteral("Ad"), 30),
                    metin(QStringLiteral("Soyad"), 30),
                    metin(QStringLiteral("Sinif"), 10),
                    metin(QStringLiteral("VeliStatu"), 1),
                    metin(QStringLiteral("Telefon"), 25),
                    metin(QStringLiteral("Mesaj"), 250),
                    metin(QStringLiteral("Sonuc"), 1),
                    ozetAlani()};
    tanimlar.createTable(detay);

    db::RelationSpec iliski;
    iliski.name = QStringLiteral("SMSSession");
    iliski.table = QStringLiteral("SMSLog");
    iliski.foreignTable = QStringLiteral("SMSDetay");
    iliski.fields = {QStringLiteral("SessionID")};
    iliski.foreignFields = {QStringLiteral("SessionID")};
    iliski.cascadeUpdate = true;
    tanimlar.createRelation(iliski);
    vt->close();
}

void SmsMesajOzetiSutunuEkle(db::Database& vt)
{
    auto& tanimlar = vt.tableDefs();
    for (const db::FieldInfo& f : tanimlar.fields(QStringLiteral("SMSDetay")))
        if (f.name.compare(QLatin1String(SmsMesajOzetiSutunu), Qt::CaseInsensitive) == 0)
            return;
    tanimlar.appendField(QStringLiteral("SMSDetay"), ozetAlani());
}
