#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class KarneRaporu;
struct KarneKaynagi;

// The file name of a student's report card for e-mail: number, name and exam date (its parts
// joined by "-"), separated by "_", then "_SBS_Sinavi_" and the extension. Characters that no
// file name may hold are dropped from the name.
QString KarnePdfAdi(const QString& numara, const QString& adSoyad, const QString& sinavTarihi);
// Runs the card once per student of the list and saves each as its own PDF in `klasor`. Returns
// the files written, one per student; a card that cannot be made or written is reported, ends the
// run, and none of the cards is kept: nothing then.
[[nodiscard]] std::optional<QStringList> KarneleriPdfKaydet(KarneRaporu& kart, KarneKaynagi& kaynak, const QString& klasor);
