#pragma once

#include "platform/dialogs/MessageBoxService.h"

#include <QString>

class QWidget;

// The expected-condition boxes of the exam windows: titled "Dikkat" unless told otherwise.
Answer DikkatMesaji(QWidget* sahip, const QString& metin, Icon simge, Buttons dugmeler = Buttons::Ok,
                    const QString& baslik = QStringLiteral("Dikkat"));

// Said by a button whose window belongs to a part of the program that is not in this build.
void PencereHenuzYok(QWidget* sahip, const QString& pencereAdi);
