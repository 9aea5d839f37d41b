#pragma once

#include <QFont>
#include <QString>

namespace report {

// The one place where the font names of the layouts meet the fonts installed here:
// Arial, Times New Roman and Courier New map to the metric-compatible Liberation fonts,
// Tahoma and MS Sans Serif to DejaVu Sans. Other names pass through.
QString mapFontFamily(const QString& family);

// A font in points, its family mapped.
QFont makeFont(const QString& family, double pointSize, bool bold = false, bool italic = false,
               bool underline = false);

} // namespace report

namespace report {
// The same font sized in pixels of one twip, for measuring and drawing in twip coordinates.
QFont twipsFont(const QFont& font);
}
