#pragma once

#include <QString>

#include <functional>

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

// The SMS settings window lies in a folder above this one; the program puts its opener here at
// start. Unset: the button tells that the function is not available.
extern std::function<void(QWidget*)> SmsSabitleriPenceresi;
