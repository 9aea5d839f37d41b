#pragma once

// The texts of a page as the page renderer puts them on paper: each run of text that a line
// of a box comes out as, with the start of its baseline and its width in twips. A text that the
// renderer breaks into lines shows here line by line; one that runs past its box shows as wide
// as it is drawn, before the box clips it.

#include "platform/report/Fonts.h"
#include "platform/report/Render.h"
#include "platform/report/TextWrap.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

struct CizilenMetin {
    QString metin;
    QPointF taban; // the start of the baseline
    double genislik = 0;
    QRectF kirpma; // the clip it was drawn within; empty when it was not clipped
    QFont yazi;    // the font it was drawn in, in twips
    QPointF son;   // the end of the baseline, where a turned text ends
};

class MetinKaydedici : public QPaintEngine {
public:
    MetinKaydedici() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    // Filled boxes (a chart's bars and its legend's swatches), with the colour they are filled in.
    void drawRects(const QRectF* rects, int n) override
    {
        const QBrush b = painter()->brush();
        for (int i = 0; i < n && b.style() == Qt::SolidPattern; ++i)
            kutular.push_back({painter()->transform().mapRect(rects[i]), b.color()});
    }
    void drawTextItem(const QPointF& p, const QTextItem& ti) override
    {
        // Runs of glyphs placed one by one (single lines that fit their box) carry no text.
        if (!ti.text().isEmpty())
            metinler.push_back({ti.text(), painter()->transform().map(p), ti.width(),
                                painter()->hasClipping()
                                    ? painter()->transform().mapRect(painter()->clipBoundingRect())
                                    : QRectF(),
                                ti.font(), painter()->transform().map(p + QPointF(ti.width(), 0))});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<CizilenMetin> metinler;
    struct Kutu {
        QRectF yer;
        QColor renk;
    };
    std::vector<Kutu> kutular;
};

// A device of twips, 1440 to the inch, that keeps what is drawn on it; or of pixels of another
// resolution (a chart's picture, 96 to the inch).
class MetinSayfasi : public QPaintDevice {
public:
    explicit MetinSayfasi(QSizeF boyut, int dpi = 1440) : m_boyut(boyut.toSize()), m_dpi(dpi) {}
    QPaintEngine* paintEngine() const override { return &m_kaydedici; }
    const std::vector<CizilenMetin>& metinler() const { return m_kaydedici.metinler; }
    const std::vector<MetinKaydedici::Kutu>& kutular() const { return m_kaydedici.kutular; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_boyut.width();
        case PdmHeight: return m_boyut.height();
        case PdmWidthMM: return qRound(m_boyut.width() * 25.4 / m_dpi);
        case PdmHeightMM: return qRound(m_boyut.height() * 25.4 / m_dpi);
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return m_dpi;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize m_boyut;
    int m_dpi;
    mutable MetinKaydedici m_kaydedici;
};

// The runs of text a page comes out as.
inline std::vector<CizilenMetin> cizilenMetinler(const report::Page& sayfa)
{
    MetinSayfasi aygit(sayfa.size);
    QPainter p(&aygit);
    report::renderPage(sayfa, p, 1);
    p.end();
    return aygit.metinler();
}

// The lines of text drawn inside `kutu` (their baselines within it), each joined from its runs
// in the order drawn, with those that run past the box's right or left edge left out: what a
// reader finds in the box.
inline QStringList kutudakiSatirlar(const std::vector<CizilenMetin>& metinler, const QRectF& kutu)
{
    QStringList satirlar;
    double sonTaban = -1;
    bool tasti = false;
    QString satir;
    const auto bitir = [&] {
        if (!satir.isEmpty() && !tasti)
            satirlar << satir;
        satir.clear();
        tasti = false;
    };
    for (const CizilenMetin& m : metinler) {
        if (m.taban.y() < kutu.top() || m.taban.y() > kutu.bottom() || m.taban.x() < kutu.left() - 1 ||
            m.taban.x() > kutu.right())
            continue;
        if (qAbs(m.taban.y() - sonTaban) > 1)
            bitir();
        sonTaban = m.taban.y();
        satir += m.metin;
        tasti = tasti || m.taban.x() + m.genislik > kutu.right() + 1;
    }
    bitir();
    return satirlar;
}

// The room a text run of a page takes as the page renderer draws it: its one line, or the lines
// it wraps into within the run's width.
inline QSizeF cizilenBoyut(const report::TextItem& t)
{
    const QFontMetricsF fm(report::drawingFont(t.style->font));
    const double tekSatir = fm.horizontalAdvance(t.text);
    const double genislik = report::textArea(t).width();
    const bool sigar = !t.text.contains(QLatin1Char('\n')) && tekSatir <= genislik + 0.5;
    if (t.style->wrap && !sigar)
        return report::wrappedSize(t.style->font, t.text, genislik, t.style->alignment);
    return {tekSatir, 0}; // one line is drawn whole however tall its box
}

// How the text runs past its box ("" when it is drawn within it): its font, size and room
// against its box.
inline QString tasma(const report::TextItem& t)
{
    const QSizeF boyut = cizilenBoyut(t);
    const QRectF alan = report::textArea(t);
    if (boyut.width() <= alan.width() + 0.5 && boyut.height() <= alan.height() + 0.5)
        return {};
    return QStringLiteral("\"%1\" (%2 %3): %4 x %5 in %6 x %7")
        .arg(t.text, report::designFamily(t.style->font))
        .arg(t.style->font.pointSizeF())
        .arg(boyut.width())
        .arg(boyut.height())
        .arg(alan.width())
        .arg(alan.height());
}

// The texts of the page that run past their boxes.
inline QStringList tasanMetinler(const report::Page& sayfa)
{
    QStringList tasanlar;
    for (const report::TextItem* t : sayfa.texts())
        if (const QString neden = tasma(*t); !neden.isEmpty())
            tasanlar << neden;
    tasanlar.removeDuplicates();
    return tasanlar;
}

// The lines of a text of fixed pitch as the page renderer draws them, place by place: each drawn
// character at the place its position gives (one place a character's width from the box's left
// edge), a blank where nothing is drawn, blanks after a line's last character left out. What is
// drawn past the box's right edge counts too, so a line wider than its box shows as wide. A line
// that fits its box may be drawn as placed glyphs, which carry no text: it is taken whole.
inline QStringList cizilenYerler(const report::Page& sayfa, const report::TextItem& t)
{
    report::Page tek;
    tek.size = sayfa.size;
    tek.items.emplace_back(t);
    const QFontMetricsF fm(report::drawingFont(t.style->font));
    const double yer = fm.horizontalAdvance(QLatin1Char('0'));
    const std::vector<CizilenMetin> metinler = cizilenMetinler(tek);
    if (metinler.empty() && !t.text.contains(QLatin1Char('\n')) &&
        fm.horizontalAdvance(t.text) <= report::textArea(t).width() + 0.5)
        return {t.text};
    QStringList satirlar;
    double sonTaban = 0;
    for (const CizilenMetin& m : metinler) {
        if (satirlar.isEmpty() || qAbs(m.taban.y() - sonTaban) > 1)
            satirlar << QString();
        sonTaban = m.taban.y();
        QString& satir = satirlar.last();
        const qsizetype bas = qRound((m.taban.x() - report::textArea(t).left()) / yer);
        for (qsizetype i = 0; i < m.metin.size(); ++i) {
            if (bas + i >= satir.size())
                satir.resize(bas + i + 1, QLatin1Char(' '));
            if (bas + i >= 0 && m.metin[i] != QLatin1Char(' '))
                satir[bas + i] = m.metin[i];
        }
    }
    for (QString& satir : satirlar)
        while (satir.endsWith(QLatin1Char(' ')))
            satir.chop(1);
    return satirlar;
}
