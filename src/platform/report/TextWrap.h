#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

namespace report {

// The text with a line feed wherever the page renderer breaks it within `width` twips, in a
// font of drawingFont. Lines break at blanks; a run without blanks that is wider than the
// line (a list of numbers "1,2,3,…") breaks after its last comma that fits. A run with
// neither stays whole and is clipped. A text that needs no break comes back as it is.
QString wrapText(const QFont& drawing, const QString& text, double width);

// The room a wrapping text of a design font takes within `width` twips, laid out as drawn.
QSizeF wrappedSize(const QFont& font, const QString& text, double width, int alignment);

// The lines of a wrapping text of a design font that a box shows: as many whole lines as its
// height holds, the first one always, so a text too long for its box ends at a word.
QString linesWithin(const QFont& font, const QString& text, QSizeF box, int alignment);

} // namespace report
