#include "messaging/SMSSession_Kayit.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/Islem.h"
#include "core/WorkingContext.h"
#include "exam/SettingsTextLimits.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"

#include <QDateTime>

namespace {

// A text as the log's column keeps it. The message has already left, so a name longer than the
// log holds is cut rather than leaving the batch out of the log.
QString sutunaGore(db::Database& vt, const QString& sutun, const QString& metin)
{
    const int boy = MetinSutunuBoyu(vt, QStringLiteral("SMSDetay"), sutun);
    return boy > 0 ? metin.left(boy) : metin;
}

bool oturumKayitli(db::Database& vt, const QString& sessionId)
{
    return vt.openRecordset(QStringLiteral("select count(*) from SMSLog where SessionID = ?"), {sessionId})
               ->value(0)
               .toInt() > 0;
}

} // namespace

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
        // A session the service has given before keeps its one row (the column is unique), which
        // then counts this batch's recipients too; each recipient still gets a detail row.
        if (oturumKayitli(vt, sessionId))
            vt.execute(QStringLiteral("update SMSLog set MesajSayisi = MesajSayisi + ? where SessionID = ?"),
                       {static_cast<int>(paket.size()), sessionId}, db::FailOnError);
        else
            vt.execute(QStringLiteral("insert into SMSLog (KayitID, SessionID, MesajTuru, MesajMethod, Tarih, "
                                      "MesajSayisi, ProgramKodu, AktifKurum, AktifDonem, Sonuc) "
                                      "values (?, ?, ?, ?, ?, ?, 3, '', ?, '0')"),
                       {gonderim.kayitId, sessionId, gonderim.mesajTuru, gonderim.yontem,
                        QDateTime::currentDateTime(), static_cast<int>(paket.size()), ctx().AktifYil.trimmed()},
                       db::FailOnError);
        for (const SmsAlicisi& a : paket)
            vt.execute(QStringLiteral("insert into SMSDetay (SessionID, OgrNo, Ad, Soyad, Sinif, VeliStatu, Telefon, "
                                      "Mesaj, Sonuc) values (?, ?, ?, ?, ?, ?, ?, ?, '0')"),
                       {sessionId, a.ogrNo, sutunaGore(vt, QStringLiteral("Ad"), a.ad),
                        sutunaGore(vt, QStringLiteral("Soyad"), a.soyad), sutunaGore(vt, QStringLiteral("Sinif"), a.sinif),
                        sutunaGore(vt, QStringLiteral("VeliStatu"), a.veliStatu),
                        sutunaGore(vt, QStringLiteral("Telefon"), a.telefon), a.mesaj.left(250).trimmed()},
                       db::FailOnError);
        islem.onayla();
        yazildi = true;
    } catch (const PlatformError& e) {
        // The messages have left and the run goes on to its next batch, so no box here may
        // offer to end the program.
        const QString kaydedilmeyen = QStringLiteral("Gönderilen mesajların kaydı");
        if (!KayitHatasiNedeniniGoster(e, kaydedilmeyen, ProgramVeritabaniAdi()))
            showBox(nullptr,
                    ProgramVeritabaniAdi() + QStringLiteral(" yazılamadı (hata %1). ").arg(e.number()) + kaydedilmeyen +
                        QStringLiteral(" kaydedilmedi; mesajlar gönderildi."),
                    QStringLiteral("Dikkat"), Icon::Exclamation);
    }
    if (ctx().StartupDbAcik)
        VeriDosyalariniKapat(STARTUP_DB);
    return yazildi;
}
