#pragma once

#include <QString>
#include <QVariant>

// Opening documents and addresses with the desktop, and plain-Turkish advice for the errors
// such an opening (or the database engine) reports.

// Opens a document or a web address with its default program. A failure of the desktop itself
// gives no message; an error raised on the way goes to HataAciklamasiGoster.
void AdresAc(const QString& adres);

// What the advice for an error number shows and does afterwards.
struct HataTavsiyesi {
    enum class Sonra { Hicbir, ProgramiBitir, CalismaAlaniniKapat };
    QString metin;   // line breaks as single CR
    QString baslik;  // before the proper-case conversion
    int bipSayisi = 0;
    Sonra sonra = Sonra::Hicbir;
};

// The advice row for the error number; the last row quotes `satir`, the line number last handed in.
HataTavsiyesi HataTavsiyesiBul(int hataNo, const QVariant& satir, const QString& aciklama);

// Shows the advice for the error (nothing for 0, only the pointer reset), remembering the line
// number in HataSatiri; then does the row's action. Its own failures are passed over.
void HataAciklamasiGoster(int hataNo, const QVariant& satirNo, const QVariant& aciklama);

// Beeps `bip` times, then shows the text under the title in proper case.
void UyariKutusuGoster(const QString& metin, int dugmeler, const QString& baslik, quint8 bip);

// Closes every database of the process; handles opened before are unusable afterwards.
void CalismaAlaniniKapat();

// The line number handed in with the last advised error (empty at start).
const QVariant& HataSatiri();

// Each word with an upper-case first letter, the rest lower case, in Turkish.
QString BasHarfleriBuyut(const QString& metin);
