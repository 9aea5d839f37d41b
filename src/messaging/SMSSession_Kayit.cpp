#include "messaging/SMSSession_Kayit.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/Islem.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"

#include <QDateTime>

bool SMSSession_Kayit(const QString& sessionId, const QList<SmsAlicisi>& paket, const SmsGonderimi& gonderim)
{
    if (paket.isEmpty())
        return true;
    bool yazildi = false;
    try {
        if (!ctx().StartupDbAcik)
            VeriDosyalariniAc(STARTUP_DB);
        db::Database& vt = startupDb();
        Islem islem(vt);
        vt.execute(QStringLiteral("insert into SMSLog (KayitID, SessionID, MesajTuru, MesajMethod, Tarih, MesajSayisi, "
                                  "ProgramKodu, AktifKurum, AktifDonem, Sonuc) values (?, ?, ?, ?, ?, ?, 3, '', ?, '0')"),
                   {gonderim.kayitId, sessionId, gonderim.mesajTuru, gonderim.yontem, QDateTime::currentDateTime(),
                    static_cast<int>(paket.size()), ctx().AktifYil.trimmed()},
                   db::FailOnError);
        for (const SmsAlicisi& a : paket)
            vt.execute(QStringLiteral("insert into SMSDetay (SessionID, OgrNo, Ad, Soyad, Sinif, VeliStatu, Telefon, "
                                      "Mesaj, Sonuc) values (?, ?, ?, ?, ?, ?, ?, ?, '0')"),
                       {sessionId, a.ogrNo, a.ad, a.soyad, a.sinif, a.veliStatu, a.telefon, a.mesaj.left(250).trimmed()},
                       db::FailOnError);
        islem.onayla();
        yazildi = true;
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("SMSSession_Kayit"), true);
    }
    if (ctx().StartupDbAcik)
        VeriDosyalariniKapat(STARTUP_DB);
    return yazildi;
}
