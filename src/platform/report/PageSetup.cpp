#include "platform/report/PageSetup.h"

namespace report {

namespace {
QSizeF portraitSize(const PageSetup& s)
{
    switch (s.paperSize) {
    case Paper::Letter: return {12240, 15840};
    case Paper::Legal: return {12240, 20160};
    case Paper::A3: return {16838, 23811};
    case Paper::A5: return {8391, 11906};
    case Paper::User:
        if (s.paperWidth > 0 && s.paperHeight > 0)
            return {s.paperWidth, s.paperHeight};
        break;
    default: break;
    }
    return {11906, 16838}; // A4, also for codes this engine does not know
}
}

QSizeF PageSetup::pageSize() const
{
    const QSizeF p = portraitSize(*this);
    // A user-defined size is taken as given; named sizes are stored portrait and turned.
    if (paperSize == Paper::User && paperWidth > 0 && paperHeight > 0)
        return orientation == Orientation::Landscape && p.width() < p.height() ? p.transposed() : p;
    return orientation == Orientation::Landscape ? p.transposed() : p;
}

} // namespace report
