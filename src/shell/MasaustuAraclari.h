#pragma once

#include <QString>

// The desktop tools that the main window's tools menu offers, each started as the nearest
// program this desktop has. False when none of the candidates is installed.
enum class MasaustuAraci { TarihSaat, BolgeselAyarlar, YaziciEkle, KomutIstemi, AgIzleyicisi, Kelime, Tablo };

bool MasaustuAraciniBaslat(MasaustuAraci arac, const QString& calismaKlasoru = {});

// Starts a companion program that lies in the data root (resolved without regard to case).
// False when it is not there or could not be started.
bool YardimciProgramiBaslat(const QString& programAdi, const QStringList& argumanlar);
