#pragma once

#include <QList>
#include <QSet>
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
// recipient, in one transaction. A text longer than its log column is cut to it; a session
// already in the log adds this batch to that session's row. The start-up database is closed
// afterwards. False after the write's failure is told (a Turkish box; the run goes on), with
// nothing of the batch stored.
bool SMSSession_Kayit(const QString& sessionId, const QList<SmsAlicisi>& paket, const SmsGonderimi& gonderim);

// The recipients (by their place in `alicilar`) whose message the log already holds as accepted:
// the same student, number and text (as the log keeps them) under the same message type in the
// working school year. A log that cannot be read throws PlatformError.
QSet<qsizetype> SmsDahaOnceGonderilenler(const QList<SmsAlicisi>& alicilar, const QString& mesajTuru);
