#pragma once

#include "platform/dialogs/MessageBoxService.h"

#include <QString>

class QWidget;

// The expected-condition boxes of the exam windows: titled "Dikkat" unless told otherwise.
Answer DikkatMesaji(QWidget* sahip, const QString& metin, Icon simge, Buttons dugmeler = Buttons::Ok,
                    const QString& baslik = QStringLiteral("Dikkat"));

// Why an answer key, typed or imported, has nowhere to be stored: the exam has no course with
// questions.
QString SorusuOlanDersYok();

// Said by a button whose window or function belongs to a part of the program that is not in this
// build: the box every window shows for it.
void PencereHenuzYok(QWidget* sahip);

// Said by a print button whose list came out empty, instead of an empty preview or nothing:
// "Listelenecek öğrenci bulunamadı." and why, on its own line.
void ListelenecekOgrenciYok(QWidget* sahip, const QString& neden);
