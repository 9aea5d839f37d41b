#pragma once

// The captions of a layout as it was laid out: every label or text box that carries a text of
// its own (not a field's value, not a page number), measured in the font it is drawn with by the
// page renderer's own measure. A caption shows whole: on one line within its box's width, or, in
// a box that wraps, in lines within its height.

#include "platform/report/Fonts.h"
#include "platform/report/Report.h"
#include "platform/report/Section.h"
#include "platform/report/TextWrap.h"

#include <QFontMetricsF>
#include <QStringList>

// How the caption of `c` runs past its box ("" when it shows whole).
inline QString basligiTasar(const report::Control& c)
{
    const QString metin = c.text;
    const QFontMetricsF fm(report::drawingFont(c.font));
    const double tekSatir = fm.horizontalAdvance(metin);
    if (!metin.contains(QLatin1Char('\n')) && tekSatir <= c.rect.width() + 0.5)
        return {};
    const QSizeF boyut = (c.multiLine || c.canGrow) ? report::wrappedSize(c.font, metin, c.rect.width(), c.alignment)
                                                    : QSizeF(tekSatir, 0);
    if (boyut.width() <= c.rect.width() + 0.5 && boyut.height() <= c.rect.height() + 0.5)
        return {};
    return QStringLiteral("%1 \"%2\" (%3 %4%5): %6 x %7 in %8 x %9")
        .arg(c.name, metin, report::designFamily(c.font))
        .arg(c.font.pointSizeF())
        .arg(c.font.bold() ? QStringLiteral(" bold") : QString())
        .arg(boyut.width())
        .arg(boyut.height())
        .arg(c.rect.width())
        .arg(c.rect.height());
}

// The visible captions of the layout that do not show whole.
inline QStringList sigmayanBasliklar(const report::Report& rapor)
{
    QStringList sigmayanlar;
    for (const auto& bolum : rapor.sections())
        for (const auto& c : bolum->controls())
            if (c->visible && c->isText() && c->dataField.isEmpty() && c->pageFormat.isEmpty() &&
                !c->text.trimmed().isEmpty())
                if (const QString neden = basligiTasar(*c); !neden.isEmpty())
                    sigmayanlar << neden;
    return sigmayanlar;
}
