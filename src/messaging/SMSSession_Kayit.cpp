#include "messaging/SMSSession_Kayit.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/Islem.h"
#include "core/SmsTables.h"
#include "core/WorkingContext.h"
#include "exam/SettingsTextLimits.h"
#include "messaging/SMSWebService.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QUuid>

#include <optional>

namespace {

// What a batch's log rows say of it.
const QString kKabul = QStringLiteral("0");
const QString kYanitsiz = QStringLiteral("?");

// How much of a text the log's text column keeps.
constexpr int kMesajKaydiBoyu = 250;

// A text as the log's column keeps it. The message has already left, so a name longer than the
// log holds is cut rather than leaving the batch out of the log.
QString sutunaGore(db::Database& vt, const QString& sutun, const QString& metin)
{
    const int boy = MetinSutunuBoyu(vt, QStringLiteral("SMSDetay"), sutun);
    return boy > 0 ? metin.left(boy) : metin;
}

QString mesajKaydi(const QString& mesaj)
{
    return mesaj.left(kMesajKaydiBoyu).trimmed();
}

// The whole text as the service got it, to the last character.
QString mesajOzeti(const QString& mesaj)
{
    return QString::fromLatin1(QCryptographicHash::hash(mesaj.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString aliciAnahtari(qint32 ogrNo, const QString& telefon)
{
    return QString::number(ogrNo) + QChar(0) + telefon;
}

bool oturumKayitli(db::Database& vt, const QString& sessionId)
{
    return vt.openRecordset(QStringLiteral("select count(*) from SMSLog where SessionID = ?"), {sessionId})
               ->value(0)
               .toInt() > 0;
}

// Both loggers' one write: the batch's row, or its recipients added to the row of a session the
// service has given before (the column is unique), and a detail row per recipient.
bool paketiKaydet(const QString& sessionId, const QList<SmsAlicisi>& paket, const SmsGonderimi& gonderim,
                  const QString& sonuc)
{
    if (paket.isEmpty())
        return true;
    bool yazildi = false;
    try {
        if (!ctx().StartupDbAcik)
            VeriDosyalariniAc(STARTUP_DB);
        db::Database& vt = startupDb();
        Islem islem(vt);
        SmsMesajOzetiSutunuEkle(vt);
        if (oturumKayitli(vt, sessionId))
            vt.execute(QStringLiteral("update SMSLog set MesajSayisi = MesajSayisi + ? where SessionID = ?"),
                       {static_cast<int>(paket.size()), sessionId}, db::FailOnError);
        else
            vt.execute(QStringLiteral("insert into SMSLog (KayitID, SessionID, MesajTuru, MesajMethod, Tarih, "
                                      "MesajSayisi, ProgramKodu, AktifKurum, AktifDonem, Sonuc) "
                                      "values (?, ?, ?, ?, ?, ?, 3, '', ?, ?)"),
                       {gonderim.kayitId, sessionId, gonderim.mesajTuru, gonderim.yontem,
                        QDateTime::currentDateTime(), static_cast<int>(paket.size()), ctx().AktifYil.trimmed(), sonuc},
                       db::FailOnError);
        for (const SmsAlicisi& a : paket)
            vt.execute(QStringLiteral("insert into SMSDetay (SessionID, OgrNo, Ad, Soyad, Sinif, VeliStatu, Telefon, "
                                      "Mesaj, Sonuc, %1) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                           .arg(QLatin1String(SmsMesajOzetiSutunu)),
                       {sessionId, a.ogrNo, sutunaGore(vt, QStringLiteral("Ad"), a.ad),
                        sutunaGore(vt, QStringLiteral("Soyad"), a.soyad), sutunaGore(vt, QStringLiteral("Sinif"), a.sinif),
                        sutunaGore(vt, QStringLiteral("VeliStatu"), a.veliStatu),
                        sutunaGore(vt, QStringLiteral("Telefon"), a.telefon), mesajKaydi(a.mesaj), sonuc,
                        mesajOzeti(a.mesaj)},
                       db::FailOnError);
        islem.onayla();
        yazildi = true;
    } catch (const PlatformError& e) {
        // The messages have left (or may have) and the run goes on to its next batch, so no box
        // here may offer to end the program.
        const QString kaydedilmeyen = QStringLiteral("Gönderilen mesajların kaydı");
        if (!KayitHatasiNedeniniGoster(e, kaydedilmeyen, ProgramVeritabaniAdi()))
            showBox(nullptr,
                    ProgramVeritabaniAdi() + QStringLiteral(" yazılamadı (hata %1). ").arg(e.number()) + kaydedilmeyen +
                        (sonuc == kYanitsiz ? QStringLiteral(" kaydedilmedi; mesajlar gönderilmiş olabilir.")
                                            : QStringLiteral(" kaydedilmedi; mesajlar gönderildi.")),
                    QStringLiteral("Dikkat"), Icon::Exclamation);
    }
    if (ctx().StartupDbAcik)
        VeriDosyalariniKapat(STARTUP_DB);
    return yazildi;
}

} // namespace

bool SMSSession_Kayit(const QString& sessionId, const QList<SmsAlicisi>& paket, const SmsGonderimi& gonderim)
{
    return paketiKaydet(sessionId, paket, gonderim, kKabul);
}

bool SmsYanitsizPaketKaydi(const QList<SmsAlicisi>& paket, const SmsGonderimi& gonderim)
{
    // The service gave no session; one of our own that no answer of the service takes the form of.
    const QString oturum = kYanitsiz + QUuid::createUuid().toString(QUuid::Id128).left(SmsOturumEnUzun - 1);
    return paketiKaydet(oturum, paket, gonderim, kYanitsiz);
}

QHash<qsizetype, OncekiGonderim> SmsDahaOnceGonderilenler(const QList<SmsAlicisi>& alicilar, const QString& mesajTuru)
{
    QHash<qsizetype, OncekiGonderim> oncekiler;
    if (alicilar.isEmpty())
        return oncekiler;
    // The sending window holds the start-up database open while it waits; a look leaves it so.
    struct Acik {
        bool acikti = ctx().StartupDbAcik;
        Acik() { if (!acikti) VeriDosyalariniAc(STARTUP_DB); }
        ~Acik() { if (!acikti && ctx().StartupDbAcik) VeriDosyalariniKapat(STARTUP_DB); }
    } acik;
    db::Database& vt = startupDb();
    struct Kayit {
        QString ozet;  // empty on a row logged before the digests
        QString mesaj; // the first 250 characters, trimmed
        bool yanitsiz;
    };
    QMultiHash<QString, Kayit> kayitli;
    // A log no batch was written to since the digests came has no column for them yet.
    const bool ozetli = MetinSutunuBoyu(vt, QStringLiteral("SMSDetay"), QLatin1String(SmsMesajOzetiSutunu)) > 0;
    auto rs = vt.openRecordset(QStringLiteral("select d.OgrNo, d.Telefon, d.Mesaj, d.Sonuc, %1 from SMSDetay d "
                                              "inner join SMSLog l on l.SessionID = d.SessionID "
                                              "where l.MesajTuru = ? and l.AktifDonem = ?")
                                   .arg(ozetli ? QStringLiteral("d.") + QLatin1String(SmsMesajOzetiSutunu)
                                               : QStringLiteral("''")),
                               {mesajTuru, ctx().AktifYil.trimmed()}, db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        kayitli.insert(aliciAnahtari(rs->value(0).toInt(), rs->value(1).toString()),
                       {rs->value(4).toString(), rs->value(2).toString(), rs->value(3).toString() == kYanitsiz});
    const int telefonBoyu = MetinSutunuBoyu(vt, QStringLiteral("SMSDetay"), QStringLiteral("Telefon"));
    for (qsizetype i = 0; i < alicilar.size(); ++i) {
        const SmsAlicisi& a = alicilar.at(i);
        const QString telefon = telefonBoyu > 0 ? a.telefon.left(telefonBoyu) : a.telefon;
        const QString ozet = mesajOzeti(a.mesaj);
        std::optional<OncekiGonderim> en;
        const auto [ilk, son] = kayitli.equal_range(aliciAnahtari(a.ogrNo, telefon));
        for (auto it = ilk; it != son; ++it) {
            const Kayit& k = it.value();
            const OncekiGonderim ayni = k.yanitsiz ? OncekiGonderim::Belirsiz : OncekiGonderim::Gonderildi;
            std::optional<OncekiGonderim> bu;
            if (!k.ozet.isEmpty())
                bu = k.ozet == ozet ? std::optional(ayni) : std::nullopt;
            // A row of an earlier version: what it keeps is the whole text only when the text
            // ends within the column.
            else if (k.mesaj == a.mesaj.trimmed())
                bu = ayni;
            else if (k.mesaj == mesajKaydi(a.mesaj))
                bu = OncekiGonderim::BasiAyni;
            if (bu && (!en || *bu < *en))
                en = bu;
        }
        if (en)
            oncekiler.insert(i, *en);
    }
    return oncekiler;
}
