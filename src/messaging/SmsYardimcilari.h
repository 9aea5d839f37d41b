#pragma once

#include <QString>

class GridTable;

// What the message windows share to hand their recipients to the sending window.

// The phone number in the form it is sent in: "00", the country code, the operator prefix and
// the subscriber number, from the digits of the text (the last digits count); empty when it
// cannot be formed (too few digits, a leading "*", a length setting of 0).
QString TelefonNoDuzenle(const QString& telefon);
// Why TelefonNoDuzenle forms no number from the text, in words naming it; empty when it forms one.
QString TelefonKullanilamamaNedeni(const QString& telefon);

// Turkish letters to plain Latin ones; CR LF, apostrophes and "~" to blanks, "\" to "/"; then
// every other control character (a lone CR or LF, a tab) to a blank. Changes the caller's text
// and returns it.
QString SmsMetniDuzenle(QString& metin);

// Recipient choices: 1 the parent, 2 the student, 3 the first usable of parent, student and
// third number, 4 every usable number (a student's or third number equal to the parent's
// dropped), 5 the third number.
// Adds one row to the sending window's grid per usable number of the choice, in the order
// parent, third, student; the window is made on the first call. When no number of the choice is
// usable, adds nothing and returns why (each number looked at with its cause); else empty.
[[nodiscard]] QString SmsListesineEkle(GridTable& kaynak, int secim, int satir, int veliSutunu, int ogrenciSutunu, int ucuncuSutun,
                                       qint32 ogrenciNo, const QString& ad, const QString& soyad,
                                       const QString& sinif, const QString& mesaj);

// The sending window's grid with the rows added so far; nullptr before the first row.
GridTable* SmsGonderimListesi();

// Shows the sending window over the rows added, modally; afterwards the next message starts with
// an empty list. True when a batch was accepted. Without an identifier the run's log rows get
// the date and time (14 digits) followed by the millisecond tick count.
bool SmsGonderFormuAc(qint32 yontem, const QString& mesajTuru, const QString& kayitId = QString(),
                      GridTable* kaynak = nullptr);
