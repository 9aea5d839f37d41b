#pragma once

#include <QString>

class QWidget;

// Boxes that many windows show in the same words.

// "Bu işlev henüz kullanılamıyor.": a command whose work comes with a later version.
QString KullanilamayanIslevMesaji();
void IslevHenuzYok(QWidget* sahip);

// The write right of the working user; without it the common refusal, titled "Uyarı", and false.
bool YazmaYetkisiKontrol(QWidget* sahip);

// The write right of the working user for the pre-registration and contact-data windows; without
// it "Programa kaydetme yetkiniz yok!" and, below, "Sistem yetkilisiyle görüşünüz.", titled with
// the window's caption, and false.
bool KaydetmeYetkisiKontrol(QWidget* sahip, const QString& baslik);
