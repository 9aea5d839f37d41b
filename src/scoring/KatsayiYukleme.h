#pragma once

#include "scoring/PuanlamaDegerleri.h"

namespace db { class Database; }

// The rows of a course-constant table (DersSabitleri or OzelOkulDersSabitleri) in DersKod
// order, Null values as 0. Errors reach the caller.
QVector<DersSabiti> DersSabitleriniOku(db::Database& veritabani, const QString& tablo);

// Loads the working exam's course constants, private-school course constants and the shortcut
// TM and FM sets into puanlama(), after the exam's courses. Opens the exam database when it is
// closed and leaves it open. Reports its own failure and then throws it as told (SoylenmisHataNo):
// no run goes on with the constants of before.
void GetHesaplamaKatSayilariFromSinavDb();

// Reads the four score limits into puanlama(); true only when all four are above 0. A table
// without rows keeps the earlier values; any other failure gives false, but a failing database
// (DepolamaHatasiniGoster) is told and thrown as told (SoylenmisHataNo), so that the caller says
// nothing of limits. Closes the exam database.
bool PuanSabitleriniOku();
// What a run tells the user when PuanSabitleriniOku gives false (title "Dikkat!").
QString PuanSiniriYokMesaji();

// The question count of every SoruSayilari row, in course-code order, into DersSoruSayisi
// positions 1 to 10. Opens the exam database when it is closed and leaves it open. Reports its
// own failure and then throws it as told (SoylenmisHataNo).
void SoruSayisiKontrolu();
