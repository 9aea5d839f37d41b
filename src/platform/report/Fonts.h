#pragma once

#include <QFont>
#include <QString>

namespace report {

// The one place where the font names of the layouts meet the fonts installed here. Each name
// maps to a font of the same widths, so that a box holds the text it was made for: Arial,
// Times New Roman and Courier New to the Liberation fonts (Arial Narrow to Liberation Sans
// pressed to its widths by makeFont), Tahoma and MS Sans Serif to the
// fonts of their widths that Debian's fonts-wine package brings (DejaVu Sans where that
// package is missing). Other names pass through.
QString mapFontFamily(const QString& family);

// A font in points, its family mapped. The font keeps the layout's own name behind the one it
// is drawn with (see designFamily).
QFont makeFont(const QString& family, double pointSize, bool bold = false, bool italic = false,
               bool underline = false);

// The family the layout named for a font of makeFont ("Arial", "Tahoma", …): the name a file
// written for other machines gives, where the font drawn here is only a stand-in.
QString designFamily(const QFont& font);

} // namespace report

namespace report {
// The same font sized in pixels of one twip, for measuring and drawing in twip coordinates.
QFont twipsFont(const QFont& font);
// The twips font as the page renderer draws it (without hinting): the one to measure where a
// text's lines break.
QFont drawingFont(const QFont& font);
// How far the dots and accents of the capitals ("İ", "Ö", "Ğ") reach above the font's ascent, in
// twips: a text placed at the top of its box draws them that far above it. 0 where the ascent
// holds them.
double inkAboveAscent(const QFont& font);
}
