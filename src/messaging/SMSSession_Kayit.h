#pragma once

#include <QHash>
#include <QList>
#include <QString>

// One recipient of a batch, as the sending window hands it over.
struct SmsAlicisi {
    qint32 ogrNo = 0;
    QString ad, soyad, sinif;
    QString veliStatu; // "V" parent, "O" student, "A" third number
    QString telefon;
    QString mesaj;
    qint32 satir = 0;  // the recipient's row in the sending window's grid
};

// What every batch of one sending run shares.
struct SmsGonderimi {
    QString kayitId;   // the same for every batch of one opening of the sending window
    QString mesajTuru; // "DO" or "DV"
    int yontem = 0;    // 1, 3 or 5
};

// Logs one accepted batch in the start-up database: its SMSLog row and one SMSDetay row per
// recipient (with a digest of the whole text), in one transaction. A text longer than its log
// column is cut to it; a session already in the log adds this batch to that session's row. The
// start-up database is closed afterwards. False after the write's failure is told (a Turkish box;
// the run goes on), with nothing of the batch stored.
bool SMSSession_Kayit(const QString& sessionId, const QList<SmsAlicisi>& paket, const SmsGonderimi& gonderim);

// Logs a batch whose answer never came as SMSSession_Kayit logs an accepted one, under a session
// of its own beginning with "?" and with "?" as its result: the service may have sent it, so a
// later opening of the sending window asks before it goes again.
bool SmsYanitsizPaketKaydi(const QList<SmsAlicisi>& paket, const SmsGonderimi& gonderim);

// What the log holds of a message about to be sent to a number; the first outranks the others.
enum class OncekiGonderim {
    Gonderildi, // the service took this whole text for this student and number
    Belirsiz,   // a batch that held it had no answer in time: it may have gone
    BasiAyni,   // a row logged before the digests keeps only the first 250 characters, and they are this text's
};

// The recipients (by their place in `alicilar`) whose message the log holds under the same message
// type in the working school year, each with what it holds. A log that cannot be read throws
// PlatformError.
QHash<qsizetype, OncekiGonderim> SmsDahaOnceGonderilenler(const QList<SmsAlicisi>& alicilar, const QString& mesajTuru);
