#pragma once

#include <QString>
#include <QVariant>

class GridTable;

// Formatting routines the report cards share.

// The number a text begins with, read with "." as the only decimal separator: "412,350" reads
// 412, "-" and "" read 0.
double BastakiSayi(const QString& metin);
// The score text itself when its leading number is above 0, else "---".
QString noktacevir(const QString& metin);
// "-" when the value is 0 or no number in the regional format, else the value as text.
QString SifirKontrol(const QVariant& deger);
// Students of the class within its branch in the class-size grid (the group a class rank is taken
// in), the class and branch found by their keys (AyniSinif), so a student whose class is stored in
// another letter case or with other blanks around counts his class; 0 when it is not there.
qint16 SinifSayBul(GridTable& Sinif, const QString& sube, const QString& sinif);
// A net or percentage as the cards print it: "#0.00" with the decimal comma.
QString IkiOndalik(double deger);
// A success percentage: "%" before the number.
QString YuzdeYaz(double deger);
// A success percentage with the sign behind: "12,50%".
QString YuzdeSonaYaz(double deger);
