#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

namespace db { class Database; }

// The constants tables of an exam database. Values are read as stored (Null stays Null) and
// written as numbers.

// Tables with one row per course, found by DersKod, with DersAd and the columns Deger1...
struct KodluTablo {
    QString ad;
    int degerSayisi;
};
extern const KodluTablo kDersSabitleri;         // codes 1-6, Deger1..Deger6
extern const KodluTablo kOzelOkulDersSabitleri; // groups 1-5, Deger1..Deger5
// "Türkçe", "Matematik", "Fen Bilgisi", "Sosyal Bilgiler", "Yabancı Dil", "Din Kültürü".
QString SabitDersAdi(int kod);

std::optional<QVariantList> KodluSabitOku(db::Database& vt, const KodluTablo& tablo, int kod);
// Edits the course's row, or adds it with its DersKod and DersAd.
void KodluSabitYaz(db::Database& vt, const KodluTablo& tablo, int kod, const QVector<double>& degerler);

// One-row tables.
extern const QStringList kPuanSabitleri;      // ENBUYUK_TM, ENKUCUK_TM, ENBUYUK_FM, ENKUCUK_FM
extern const QStringList kKisayolTM;          // EK_TM, TRK_TM, MAT_TM, FEN_TM, SOS_TM, DIL_TM
extern const QStringList kOzelOkulSabitleri;  // EK_PUAN, TRK_CARPAN ... DIL_CARPAN
std::optional<QVariantList> IlkSatirOku(db::Database& vt, const QString& tablo, const QStringList& sutunlar);
// Leaves the table one row holding the values: the first row is edited, so the columns the
// caller does not write keep what they held (a table without rows gets a new one).
void TekSatirYaz(db::Database& vt, const QString& tablo, const QStringList& sutunlar, const QVector<double>& degerler);

// The grade's defaults (6, 7 or 8) written into the template, then the template's
// DersSabitleri and PuanSabitleri copied into the target. Both change or neither (a held or
// full database throws PlatformError and leaves both as they were).
void DersSabitleriVarsayilanYukle(db::Database& sablon, db::Database& hedef, int sinif);
// The shortcut defaults written into the template's first row, then the template's rows copied
// into the target, both or neither. Nothing happens when the template's table is empty.
void KisayolVarsayilanYukle(db::Database& sablon, db::Database& hedef);

// Success bands in read order.
struct BasariBandi {
    QVariant alt, ust;
    QString aciklama;
    bool sinir = false;
};
QVector<BasariBandi> BasariSinirlariOku(db::Database& vt);
// Replaces the bands in one transaction.
void BasariSinirlariYaz(db::Database& vt, const QVector<BasariBandi>& bantlar);
