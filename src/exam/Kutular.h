#pragma once

#include "core/window/WriteRight.h"

#include <QString>

#include <functional>

class QWidget;
class QLineEdit;

// Message boxes as the exam editors use them.
void BilgiKutusu(QWidget* sahip, const QString& metin, const QString& baslik);
void HataKutusu(QWidget* sahip, const QString& metin, const QString& baslik);
// A Yes/No question; hayirVarsayilan puts the default on No (before deletes).
bool EvetMi(QWidget* sahip, const QString& metin, const QString& baslik, bool hayirVarsayilan = false);


// Runs the routine; a PlatformError goes to the common error report under the label, with the
// request to go on. True when the routine ran to its end.
bool HataYakala(const QString& rutinAdi, const std::function<void()>& rutin);

// A number box of the constants editors: right-aligned, at most 10 characters typed (a stored
// number shows whole).
QLineEdit* SayiKutusuOlustur(const QString& ad, QWidget* sahip);
// Trimmed, through OndalikAyiraciDuzenle where that keeps the number the text is read as, and
// written back; true when it is then empty.
bool SayiKutusuBos(QLineEdit* kutu);
// The box's text as a number, read as every decimal field reads it (Regional::parseDecimal);
// PlatformError 13 when it is not one.
double SayiKutusuDegeri(const QLineEdit* kutu);
// A stored number as the boxes show it: decimal comma, no fixed decimals, Null as empty.
QString SayiMetni(const QVariant& deger);
// Widens `ondalik` to as many "0" as the text has digits after its first comma.
void SayiFormatDuzenle(const QString& metin, QString& ondalik);
// Rewrites the box's number with the pattern "0." + ondalik when ondalik is not empty.
void OndalikHizala(QLineEdit* kutu, const QString& ondalik);

// One check of a number box before a save.
struct SayiKontrolu {
    QLineEdit* kutu;
    QString bosMesaj;
    QString yanlisMesaj;
};
// Normalises every box of the group and reports the first empty one, then the first that is
// not numeric: a critical box titled "Uyarı", the focus on the box. True when all pass.
bool SayiKutulariKontrol(QWidget* sahip, const QList<SayiKontrolu>& grup);
