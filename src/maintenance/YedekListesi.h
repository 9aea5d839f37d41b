#pragma once

#include "platform/grid/GridTypes.h"

#include <QString>
#include <QStringList>

#include <functional>

class GridTable;

// The list of archives that the backup and restore windows show: column 1 the file name,
// 2 the size (as the window writes it), 3 the last-written date and time, 4 (hidden) the
// same as 14 digits, by which the rows are sorted newest first.
GridDesign YedekListesiTasarimi();

// Fills the grid from the folder's files matching the patterns (letter case ignored). Throws
// PlatformError 76 when the folder cannot be listed; the rows filled so far stay.
void YedekListesiDoldur(GridTable& liste, const QString& klasor, const QStringList& desenler,
                        const std::function<QString(qint64)>& boyutMetni);
