#include "messaging/SMSSession_Kayit.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/Islem.h"
#include "core/WorkingContext.h"
#include "exam/SettingsTextLimits.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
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

// The three texts of a recipient's detail row that tell one message from another, as the log
// stores them.
QString mesajKaydi(const QString& mesaj)
{
    return mesaj.left(250).trimmed();
}

QString gonderimAnahtari(qint32 ogrNo, const QString& telefon, const QString& mesaj)
{
    return QString::number(ogrNo) + QChar(0) + telefon + QChar(0) + mesaj;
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
                        sutunaGore(vt, QStringLiteral("Telefon"), a.telefon), mesajKaydi(a.mesaj)},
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

QSet<qsizetype> SmsDahaOnceGonderilenler(const QList<SmsAlicisi>& alicilar, const QString& mesajTuru)
{
    QSet<qsizetype> gonderilenler;
    if (alicilar.isEmpty())
        return gonderilenler;
    // The sending window holds the start-up database open while it waits; a look leaves it so.
    struct Acik {
        bool acikti = ctx().StartupDbAcik;
        Acik() { if (!acikti) VeriDosyalariniAc(STARTUP_DB); }
        ~Acik() { if (!acikti && ctx().StartupDbAcik) VeriDosyalariniKapat(STARTUP_DB); }
    } acik;
    db::Database& vt = startupDb();
    QSet<QString> kayitli;
    auto rs = vt.openRecordset(QStringLiteral("select d.OgrNo, d.Telefon, d.Mesaj from SMSDetay d inner join SMSLog l "
                                              "on l.SessionID = d.SessionID where l.MesajTuru = ? and l.AktifDonem = ?"),
                               {mesajTuru, ctx().AktifYil.trimmed()}, db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        kayitli.insert(gonderimAnahtari(rs->value(0).toInt(), rs->value(1).toString(), rs->value(2).toString()));
    const int telefonBoyu = MetinSutunuBoyu(vt, QStringLiteral("SMSDetay"), QStringLiteral("Telefon"));
    for (qsizetype i = 0; i < alicilar.size(); ++i) {
        const SmsAlicisi& a = alicilar.at(i);
        const QString telefon = telefonBoyu > 0 ? a.telefon.left(telefonBoyu) : a.telefon;
        if (kayitli.contains(gonderimAnahtari(a.ogrNo, telefon, mesajKaydi(a.mesaj))))
            gonderilenler.insert(i);
    }
    return gonderilenler;
}
