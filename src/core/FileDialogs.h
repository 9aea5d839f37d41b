#pragma once

#include <QString>
#include <QVariant>

class QWidget;

// The folder-browse dialog: the chosen folder, or an empty text when cancelled.
QString KlasorSec(QWidget* sahip, const QString& mesaj);
// The same dialog, its result as a value holding the text.
QVariant DizinSecDialog(QWidget* sahip, const QString& mesaj);

// The file-open dialog with the filter written as "description|pattern|…" (a lone pattern such as
// "*.csv" stands for both), no title of its own: the chosen path without blanks around it, or an
// empty text when cancelled.
QString DosyaAcDialog(QWidget* sahip, const QString& filtre, const QString& baslangicKlasoru,
                      const QString& varsayilanUzanti);
