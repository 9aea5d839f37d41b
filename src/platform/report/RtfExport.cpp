#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/fs/WholeFile.h"
#include "platform/report/Export.h"
#include "platform/report/Fonts.h"
#include "platform/report/TextWrap.h"


namespace report {

namespace {

// Collects fonts and colours as they are met, for the tables at the head of the document.
class RtfTables {
public:
    int font(const QString& family)
    {
        int i = int(m_fonts.indexOf(family));
        if (i < 0) {
            m_fonts << family;
            i = int(m_fonts.size()) - 1;
        }
        return i;
    }
    int color(const QColor& c)
    {
        int i = int(m_colors.indexOf(c.rgb()));
        if (i < 0) {
            m_colors << c.rgb();
            i = int(m_colors.size()) - 1;
        }
        return i + 1; // colour 0 is the automatic colour
    }
    QByteArray header() const
    {
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1254\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i)
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset162 " + escaped(m_fonts[i]) + ";}";
        out += "}\n{\\colortbl;";
        for (QRgb c : m_colors)
            out += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) + "\\blue" +
                   QByteArray::number(qBlue(c)) + ";";
        return out + "}\n";
    }

    static QByteArray escaped(const QString& text)
    {
        QByteArray out;
        for (QChar ch : text) {
            const char16_t u = ch.unicode();
            if (u == '\\' || u == '{' || u == '}')
                out += '\\' + QByteArray(1, char(u));
            else if (u == '\n')
                out += "\\line ";
            else if (u == '\t')
                out += "\\tab ";
            else if (u >= 0x20 && u < 0x80)
                out += char(u);
            else if (u >= 0x20)
                out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
        return out;
    }

private:
    QStringList m_fonts;
    QList<QRgb> m_colors;
};

QByteArray n(double twips)
{
    return QByteArray::number(qRound(twips));
}

// A text run as a frame of exactly its box (a negative height is an exact one, so a word processor
// never lets it grow onto the row below), holding the lines the page shows in the size it shows
// them: a fitted or shrunk text at its fitted size, a cut text as cut.
QByteArray frame(const TextItem& item, RtfTables& tables)
{
    const TextStyle& t = *item.style;
    const BoxText shown = shownText(item);
    QByteArray out = "{\\pard\\plain\\pvpg\\phpg\\posx" + n(item.rect.left()) + "\\posy" + n(item.rect.top()) +
                     "\\absw" + n(item.rect.width()) + "\\absh-" + n(item.rect.height());
    if (t.alignment & Qt::AlignHCenter)
        out += "\\qc";
    else if (t.alignment & Qt::AlignRight)
        out += "\\qr";
    if (t.border.width > 0)
        out += "\\box\\brdrs\\brdrw" + n(std::min(t.border.width, 75.0));
    if (t.opaque)
        out += "\\cbpat" + QByteArray::number(tables.color(t.backColor));
    out += "\\f" + QByteArray::number(tables.font(designFamily(t.font))) + "\\fs" +
           QByteArray::number(qRound(shown.font.pointSizeF() * 2)) + "\\cf" + QByteArray::number(tables.color(t.foreColor));
    if (t.font.bold())
        out += "\\b";
    if (t.font.italic())
        out += "\\i";
    if (t.font.underline())
        out += "\\ul";
    return out + ' ' + RtfTables::escaped(shown.text) + "\\par}\n";
}

} // namespace

void exportRtf(const PageList& pages, const QString& path)
{
    RtfTables tables;
    QByteArray body;
    for (int i = 0; i < pages.count(); ++i) {
        const Page& page = pages.at(i);
        if (i > 0)
            body += "\\sect";
        body += "\\sectd\\sbkpage\\pgwsxn" + n(page.size.width()) + "\\pghsxn" + n(page.size.height()) +
                (page.size.width() > page.size.height() ? "\\lndscpsxn" : "") +
                "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0\n";
        for (const TextItem* t : page.texts())
            if (!t->text.isEmpty())
                body += frame(*t, tables);
        body += "\\pard\\plain\\par\n";
    }
    const QByteArray doc = tables.header() + body + "}\n";

    WholeFile file(path);
    if (!file.open() || !file.write(doc) || !file.commit())
        throw Fs::writeError(path, file.systemError(), file.reason());
}

} // namespace report
