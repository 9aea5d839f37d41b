#pragma once

#include "platform/report/Page.h"

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringView>

namespace report {

// The text with a line feed wherever the page renderer breaks it within `width` twips, in a
// font of drawingFont. Lines break at blanks; a run without blanks that is wider than the
// line (a list of numbers "1,2,3,…") breaks after its last comma that fits, and a word wider
// than the line after its last letter that fits. A value without commas (a number, a date, a
// code "8-A") stays whole and is clipped. A text that needs no break comes back as it is.
QString wrapText(const QFont& drawing, const QString& text, double width);

// Whether a text holds words: a run between blanks with a letter and no digit (a name, a class
// "MERKEZ / 8C", a topic, a comment), not values alone (a number, a date, a rank, a code "8-A").
bool holdsWords(QStringView text);

// Whether a text of one line is no wider than `width` twips in a font of drawingFont.
bool fitsOneLine(const QFont& drawing, const QString& text, double width);

// The room a wrapping text of a design font takes within `width` twips, laid out as drawn.
QSizeF wrappedSize(const QFont& font, const QString& text, double width, int alignment);

// What a box shows of a text, and the font it is drawn in.
struct BoxText {
    QString text;
    QFont font;
};

// The text of a design font as a box shows it: as many lines as its height holds (the first one
// always, however short the box), the last of them carrying on with the rest of its paragraph
// up to the box's right edge, so that a name too long for its box shows every letter that fits.
// A value (a number, digits with their separators and a sign: a score, a percentage, a date, a
// rank "1234/2345", a year range, a range of dates, a code or phone of digits "2026-2027-0001-01",
// "0532-123-45-67"; and any run that holds a digit among letters or other marks, a class "8-A",
// an exam code "LGS2026-DENEME-03", "2026–2027–0001") is never shown in part unmarked and never
// drawn over the text beside it: it is left to the next line whole, and where the box cannot
// show every value of the text whole, or leaves out a line of the text's own whole, the text is
// drawn in the largest smaller size, half a point at a time, at which it can (down to half the
// size). Where not even that size can, the box shows what fits at that size and ends with "…"
// where the text is cut, so that no reader takes the part for the whole. A list of numbers may
// end after a comma. A run without a digit, a name, is cut at the box's edge. With `wraps` off
// the text's own lines are not broken further.
BoxText textInBox(const QFont& font, const QString& text, QSizeF box, int alignment, bool wraps = true);

// The text as a box of a fixed layout shows it, every letter within the box and none over another
// field: in the box's own font where it fits; else in the largest smaller size, half a point at a
// time down to two thirds of its own, that holds it in the lines the box was designed for; else
// in more lines within the box, down to half its size; else, at that size, what fits with "…"
// where the text is cut.
BoxText fittedInBox(const QFont& font, const QString& text, QSizeF box, int alignment, bool wraps = true);

// A row of fixed places (answer and key lines, rulers) as a box shows it: the lines its height
// holds (the first one always), each with every character, blanks included, that fits before the
// box's right edge; never broken, never folded, no run kept whole. A row that goes on past the
// box ends in "…" in its last place shown.
QString placesWithin(const QFont& font, const QString& text, QSizeF box, int alignment);

// What a text run of a page shows within its box, and the font it is drawn in: a row of fixed
// places as placesWithin, a box of a fixed layout as fittedInBox, any other as textInBox. Every
// output of a page (the drawing for preview, printer, PDF and pictures, and the Word export) takes
// a box's text from here, so each writes the size and the lines the page shows.
BoxText shownText(const TextItem& item);

} // namespace report
