#include "platform/report/Fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>

namespace report {

namespace {

// Tahoma and MS Sans Serif have no metric-compatible font in the system's font folders; the
// fonts of their widths come with fonts-wine in a folder of their own, which the program adds.
struct WineFonts {
    bool tahoma = false;
    bool msSansSerif = false;
};

WineFonts loadWineFonts()
{
    WineFonts loaded;
    const QString folder = QStringLiteral("/usr/share/wine/fonts/");
    const auto add = [&](const char* file, const QString& family) {
        const int id = QFontDatabase::addApplicationFont(folder + QLatin1String(file));
        return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(family);
    };
    loaded.tahoma = add("tahoma.ttf", QStringLiteral("Tahoma"));
    add("tahomabd.ttf", QStringLiteral("Tahoma"));
    loaded.msSansSerif = add("ms_sans_serif.ttf", QStringLiteral("MS Sans Serif"));
    return loaded;
}

WineFonts wineFonts()
{
    // The font database needs the application; before it there is nothing to draw with.
    if (!qGuiApp)
        return {};
    static const WineFonts loaded = loadWineFonts();
    return loaded;
}

struct Known {
    const char* name; // as Windows spells it
    const char* drawn;
    int stretch = QFont::Unstretched; // a narrow face drawn as its wide one pressed together
};

// The names the layouts use, in lower case: their own spelling and the font drawn for them.
// Tahoma and MS Sans Serif depend on the fonts found (wineFonts).
const QHash<QString, Known>& knownFonts()
{
    static const QHash<QString, Known> known = {
        {"arial", {"Arial", "Liberation Sans"}},
        // Arial Narrow has Arial's shapes at 82 % of their widths.
        {"arial narrow", {"Arial Narrow", "Liberation Sans", 82}},
        {"arial tur", {"Arial Tur", "Liberation Sans"}},
        {"helvetica", {"Helvetica", "Liberation Sans"}},
        {"times new roman", {"Times New Roman", "Liberation Serif"}},
        {"times new roman tur", {"Times New Roman Tur", "Liberation Serif"}},
        {"times", {"Times", "Liberation Serif"}},
        {"courier new", {"Courier New", "Liberation Mono"}},
        {"courier new tur", {"Courier New Tur", "Liberation Mono"}},
        {"courier", {"Courier", "Liberation Mono"}},
        {"tahoma", {"Tahoma", nullptr}},
        {"ms sans serif", {"MS Sans Serif", nullptr}},
        {"verdana", {"Verdana", "DejaVu Sans"}},
    };
    return known;
}

// A layout's font name without a file extension ("tahoma.ttf").
QString bareName(const QString& family)
{
    const QString name = family.trimmed();
    return name.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive) ? name.chopped(4) : name;
}

// The name as Windows spells it.
QString designName(const QString& family)
{
    const QString name = bareName(family);
    const auto it = knownFonts().constFind(name.toLower());
    return it == knownFonts().constEnd() ? name : QString::fromLatin1(it->name);
}

} // namespace

QString mapFontFamily(const QString& family)
{
    const QString key = bareName(family).toLower();
    if (key == QLatin1String("tahoma"))
        return wineFonts().tahoma ? QStringLiteral("Tahoma") : QStringLiteral("DejaVu Sans");
    if (key == QLatin1String("ms sans serif"))
        return wineFonts().msSansSerif ? QStringLiteral("MS Sans Serif") : QStringLiteral("DejaVu Sans");
    const auto it = knownFonts().constFind(key);
    return it == knownFonts().constEnd() ? family.trimmed() : QString::fromLatin1(it->drawn);
}

QFont makeFont(const QString& family, double pointSize, bool bold, bool italic, bool underline)
{
    QFont f;
    const QString drawn = mapFontFamily(family);
    const QString named = designName(family);
    // The stand-in first, which draws; the layout's name after it, kept for the files.
    f.setFamilies(named.isEmpty() || named == drawn ? QStringList{drawn} : QStringList{drawn, named});
    f.setPointSizeF(pointSize > 0 ? pointSize : 8);
    const auto known = knownFonts().constFind(bareName(family).toLower());
    if (known != knownFonts().constEnd())
        f.setStretch(known->stretch);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

QString designFamily(const QFont& font)
{
    const QStringList families = font.families();
    return families.isEmpty() ? font.family() : families.back();
}

} // namespace report

namespace report {
QFont twipsFont(const QFont& font)
{
    QFont f(font);
    const double pt = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    f.setPixelSize(qMax(1, qRound(pt * 20)));
    return f;
}

QFont drawingFont(const QFont& font)
{
    QFont f = twipsFont(font);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}
}

namespace report {
double inkAboveAscent(const QFont& font)
{
    thread_local QHash<QFont, double> measured;
    const auto it = measured.constFind(font);
    if (it != measured.constEnd())
        return *it;
    const QFontMetricsF fm(drawingFont(font));
    const double above = std::max(0.0, -fm.tightBoundingRect(QStringLiteral("İÖÜĞŞÇÂ")).top() - fm.ascent());
    measured.insert(font, above);
    return above;
}
} // namespace report
