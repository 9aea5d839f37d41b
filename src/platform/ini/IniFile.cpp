#include "platform/ini/IniFile.h"

#include "platform/codepage/OutsideText.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/FileState.h"
#include "platform/fs/Fs.h"

#include <QFile>
#include <cerrno>
#include <optional>

namespace {

// One line of the file: its text as read (without "\n") and what it says.
struct Line {
    QString raw;
    enum Kind { Other, Section, Key } kind = Other;
    QString name;   // section or key name, trimmed
    QString value;  // key value, trimmed
};

Line parse(const QString& raw)
{
    Line line{raw, Line::Other, {}, {}};
    const QString text = (raw.endsWith(u'\r') ? raw.chopped(1) : raw).trimmed();
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        line.kind = Line::Section;
        line.name = text.mid(1, close < 0 ? -1 : close - 1).trimmed();
    } else if (const qsizetype eq = text.indexOf(QLatin1Char('=')); eq >= 0) {
        line.kind = Line::Key;
        line.name = text.left(eq).trimmed();
        line.value = text.mid(eq + 1).trimmed();
    }
    return line;
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString unquoted(const QString& v)
{
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')))
        return v.mid(1, v.size() - 2);
    return v;
}

QString cut(const QString& text, int bufSize) { return text.left(qMax(0, bufSize - 1)); }

struct IniLines {
    QList<Line> lines;
    bool endsWithNewline = true;
    QString eol = QStringLiteral("\r\n");
    // A file another editor saved in UTF-8 or UTF-16 is written back as it was read.
    codepage::Coding coding = codepage::Coding::Cp1254;
};

// The file's lines, decoded by the one decoder of outside text; none, and why in `refusal`, when
// the file cannot be read, is too large or is in a coding the program does not read (it is then
// neither read nor rewritten).
std::optional<IniLines> load(const QString& path, QString& refusal)
{
    IniLines ini;
    // Only a file that is not there gives the defaults unsaid; a folder of its name, a file that
    // cannot be read and one too large are refused with their cause.
    const FileState state = FileState::of(path, IniFile::kLargestFile);
    if (state.missing())
        return ini;
    QFile f(path);
    if (!state.readable() || !f.open(QIODevice::ReadOnly)) {
        refusal = state.readable() ? QStringLiteral("okuma izni yok ya da dosya kullanımda") : state.reason();
        return std::nullopt;
    }
    // A file that grows while it is read is held to the same limit.
    const QByteArray bytes = f.read(IniFile::kLargestFile + 1);
    if (bytes.size() > IniFile::kLargestFile) {
        refusal = QStringLiteral("dosya okunamayacak kadar büyük: en fazla %1 bayt okunur").arg(IniFile::kLargestFile);
        return std::nullopt;
    }
    if (bytes.isEmpty())
        return ini;
    const codepage::OutsideText decoded = codepage::decodeOutside(bytes);
    if (!decoded.refusal.isEmpty()) {
        refusal = decoded.refusal;
        return std::nullopt;
    }
    ini.coding = decoded.coding;
    const QString& data = decoded.text;
    QStringList raws = data.split(u'\n');
    ini.endsWithNewline = data.endsWith(u'\n');
    if (ini.endsWithNewline)
        raws.removeLast();
    if (!raws.isEmpty() && !raws.first().endsWith(u'\r') && data.contains(u'\n'))
        ini.eol = QStringLiteral("\n");
    for (const QString& r : raws)
        ini.lines.append(parse(r));
    return ini;
}

// Index of the first line of the first matching section, or -1.
qsizetype findSection(const QList<Line>& lines, const QString& section)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].kind == Line::Section && same(lines[i].name, section))
            return i;
    return -1;
}

bool breaksLines(const QString& s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

} // namespace

QString IniFile::read(const QString& path, const QString& section, const QString& key,
                      const QString& def, int bufSize, QString* refusal)
{
    QString why;
    const auto ini = load(Fs::resolve(path), why);
    if (refusal)
        *refusal = why;
    if (!ini)
        return cut(def, bufSize);
    const auto& lines = ini->lines;
    const qsizetype start = findSection(lines, section);
    if (start >= 0) {
        for (qsizetype i = start + 1; i < lines.size() && lines[i].kind != Line::Section; ++i)
            if (lines[i].kind == Line::Key && same(lines[i].name, key))
                return cut(unquoted(lines[i].value), bufSize);
    }
    return cut(def, bufSize);
}

QString IniFile::unreadable(const QString& path)
{
    QString why;
    (void)load(Fs::resolve(path), why);
    return why;
}

bool IniFile::write(const QString& path, const QString& section, const QString& key,
                    const QString& value)
{
    return write(path, section, {{key, value}});
}

bool IniFile::write(const QString& path, const QString& section,
                    const QList<std::pair<QString, QString>>& entries)
{
    // A name or a value refused is no failure of the disk: no system error tells it.
    errno = 0;
    if (section.trimmed().isEmpty() || breaksLines(section) || section.contains(QLatin1Char(']')))
        return false;
    for (const auto& [key, value] : entries)
        if (key.trimmed().isEmpty() || breaksLines(key) || breaksLines(value) || key.contains(QLatin1Char('=')))
            return false;
    const QString file = Fs::resolve(path);
    QString why;
    auto ini = load(file, why);
    if (!ini)
        return false;
    auto& lines = ini->lines;
    // A line added at the end of the file ends with a line break even where the old last line had none.
    QStringList keyLines;
    for (const auto& [key, value] : entries) {
        const qsizetype start = findSection(lines, section);
        const QString keyLine = key.trimmed() + QLatin1Char('=') + value;
        keyLines.append(keyLine);
        if (start < 0) {
            lines.append(parse(QLatin1Char('[') + section.trimmed() + QLatin1Char(']')));
            lines.append(parse(keyLine));
            continue;
        }
        qsizetype lastFilled = start;
        qsizetype i = start + 1;
        for (; i < lines.size() && lines[i].kind != Line::Section; ++i) {
            if (lines[i].kind == Line::Key && same(lines[i].name, key))
                break;
            if (!lines[i].raw.trimmed().isEmpty())
                lastFilled = i;
        }
        if (i < lines.size() && lines[i].kind == Line::Key) {
            const bool cr = lines[i].raw.endsWith(u'\r');
            lines[i] = parse(lines[i].name + QLatin1Char('=') + value + (cr ? QStringLiteral("\r") : QString()));
        } else {
            lines.insert(lastFilled + 1, parse(keyLine));
        }
    }

    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& raw = lines[i].raw;
        out += raw;
        const bool last = i == lines.size() - 1;
        if (!last || ini->endsWithNewline || keyLines.contains(raw))
            out += raw.endsWith(u'\r') ? QStringLiteral("\n") : ini->eol;
    }
    try {
        Fs::writeFileAtomic(file, codepage::encodeOutside(out, ini->coding));
    } catch (const PlatformError&) {
        // errno tells the cause, as writeError left it.
        return false;
    }
    return true;
}
