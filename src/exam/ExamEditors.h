#pragma once

#include <QString>

class QWidget;

// The constant, topic, code and SMS editors that the exam windows open. Each takes the database
// path as the editors' FormOpen does: empty means the working exam, another path that file.
void SoruSayilariAc(QWidget* sahip, QString& yol);
void DersSabitleriAc(QWidget* sahip, QString& yol);
void KisayolSabitleriAc(QWidget* sahip, QString& yol);
void YorumlarAc(QWidget* sahip, QString& yol);
void BasariSinirlariAc(QWidget* sahip, QString& yol);
void KonuTanimlamaAc(QWidget* sahip, QString& yol);
void SinavKoduAc(QWidget* sahip, QString& yol);
void SmsSabitleriAc(QWidget* sahip);
