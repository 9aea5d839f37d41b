#include "exam/ExamEditors.h"

#include "exam/ExamMessages.h"

// The editors live in other parts of the program; until they are part of this build each button
// says so instead of doing nothing.

void SoruSayilariAc(QWidget* sahip, QString&) { PencereHenuzYok(sahip, QStringLiteral("Soru Sayıları")); }
void DersSabitleriAc(QWidget* sahip, QString&) { PencereHenuzYok(sahip, QStringLiteral("Hesaplama Sabitleri")); }
void KisayolSabitleriAc(QWidget* sahip, QString&)
{
    PencereHenuzYok(sahip, QStringLiteral("Kısayol Hesaplama Sabitleri"));
}
void YorumlarAc(QWidget* sahip, QString&) { PencereHenuzYok(sahip, QStringLiteral("Net Açıklamaları")); }
void BasariSinirlariAc(QWidget* sahip, QString&) { PencereHenuzYok(sahip, QStringLiteral("Başarı Sınırları")); }
void KonuTanimlamaAc(QWidget* sahip, QString&) { PencereHenuzYok(sahip, QStringLiteral("Konu Tanımlama")); }
void SinavKoduAc(QWidget* sahip, QString&) { PencereHenuzYok(sahip, QStringLiteral("Sınav Kodu Girişi")); }
void SmsSabitleriAc(QWidget* sahip) { PencereHenuzYok(sahip, QStringLiteral("SMS Bilgileri")); }
