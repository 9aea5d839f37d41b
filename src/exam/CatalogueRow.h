#pragma once

#include "core/TypedNumbers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"

#include <QString>
#include <QVariant>

#include <array>
#include <memory>

namespace db { class Recordset; }

// The exam's row of the start-up database's catalogue table, ready to be written: the row found
// by year and number is in edit, or a new row in add with its year and number already set.
// `eklendi` tells which. The start-up database must be open.
std::unique_ptr<db::Recordset> SinavlarSatiriniDuzenle(const QString& yil, qint32 sinavNo, bool* eklendi = nullptr);

// The catalogue keeps its dates as date values so that it sorts by date; a dd.mm.yyyy text
// gives that day, anything else Null.
QVariant KatalogTarihi(const QString& tarih);

// Reloads the in-memory catalogue entry of `yil` (the first entry with that year), if any.
void KatalogYiliniYenile(const QString& yil);

// The fields of the exam's settings row that both the new-exam save and the settings save take
// from the working context, and the booklets in use. The row must be in add or edit.
void SabitBilgilerOrtakAlanlari(db::Recordset& rs, const std::array<bool, 4>& kitapcik);

// Takes the exam's date, institution and scoring fields of a window's form into the working
// context, as both the new-exam save and the settings save do before writing the settings row.
template <typename Bilgiler>
void SinavBilgileriniAl(const Bilgiler& b)
{
    auto& c = ctx();
    c.AktifSinavTarihi = b.tarih;
    c.OkulIsmi = b.kurum.trimmed();
    // Checked by the window as a whole number of the column; read by the same rule here.
    c.SinavNetDegeri = static_cast<qint16>(AraliktakiSayi(b.yanlis, TamSayiAraligi).value_or(0));
    c.AktifHesaplamaSekli = static_cast<quint8>(b.hesaplamaSekli);
    c.OkulSehri = b.sehir.trimmed();
    c.OkulIlcesi = b.ilce.trimmed();
    c.OkulMuduru = b.mudur.trimmed();
    c.MudurYardimcisi = b.mudurYardimcisi.trimmed();
    c.SinavSekli = static_cast<quint8>(b.sinavSekli);
}
