#pragma once

#include <QSizeF>

namespace report {

// All report geometry is in twips: 1440 to the inch, 20 to the point, 56.7 to the millimetre.
constexpr double TwipsPerInch = 1440.0;
constexpr double TwipsPerPoint = 20.0;

enum class Orientation { Portrait = 1, Landscape = 2 };

// Paper size codes as the layouts set them.
namespace Paper {
constexpr int Letter = 1;
constexpr int Legal = 5;
constexpr int A3 = 8;
constexpr int A4 = 9;
constexpr int A5 = 11;
constexpr int User = 256; // width and height given by PageSetup::paperWidth/paperHeight
}

struct PageSetup {
    double leftMargin = 1440;
    double topMargin = 1440;
    double rightMargin = 1440;
    double bottomMargin = 1440;
    Orientation orientation = Orientation::Portrait;
    int paperSize = Paper::A4;
    double paperWidth = 0;  // twips, used with Paper::User
    double paperHeight = 0; // twips, used with Paper::User

    // Paper size in twips with the orientation applied (width across, height down).
    QSizeF pageSize() const;
    double printableWidth() const { return pageSize().width() - leftMargin - rightMargin; }
};

// Printer options the report carries for printing; quality -3 medium, -4 high.
struct PrinterSetup {
    int printQuality = -4;
    int renderMode = 1;
};

} // namespace report
