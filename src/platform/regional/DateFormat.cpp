#include "platform/regional/Regional.h"

#include <QRegularExpression>
#include <array>

namespace {

const std::array<const char*, 7> kDays = {
    "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};
const std::array<const char*, 7> kShortDays = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
const std::array<const char*, 12> kMonths = {
    "Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
    "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};
const std::array<const char*, 12> kShortMonths = {
    "Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};

struct Token {
    QChar letter;  // lower-case pattern letter, or null for literal text
    int count = 0;
    QString literal;
};

QList<Token> tokenize(const QString& pattern)
{
    static const QString letters = QStringLiteral("dmyhns");
    QList<Token> tokens;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i).toLower();
        qsizetype j = i + 1;
        if (letters.contains(c)) {
            while (j < pattern.size() && pattern.at(j).toLower() == c)
                ++j;
            tokens.append({c, int(j - i), {}});
        } else {
            tokens.append({QChar(), 0, QString(pattern.at(i))});
        }
        i = j;
    }
    return tokens;
}

// "m"/"mm" mean minutes right after an hour or right before seconds (literals between allowed).
bool isMinute(const QList<Token>& tokens, qsizetype at)
{
    for (qsizetype i = at - 1; i >= 0; --i)
        if (!tokens[i].letter.isNull())
            return tokens[i].letter == QLatin1Char('h');
    for (qsizetype i = at + 1; i < tokens.size(); ++i)
        if (!tokens[i].letter.isNull())
            return tokens[i].letter == QLatin1Char('s');
    return false;
}

QString number(int value, int count) { return QString::number(value).rightJustified(count >= 2 ? 2 : 1, QLatin1Char('0')); }

} // namespace

QString Regional::formatDate(const QDateTime& value, const QString& pattern)
{
    const QDate date = value.date();
    const QTime time = value.time();
    const QList<Token> tokens = tokenize(pattern);
    QString out;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        switch (t.letter.unicode()) {
        case 'd':
            out += t.count <= 2 ? number(date.day(), t.count)
                 : QString::fromUtf8((t.count == 3 ? kShortDays : kDays)[date.dayOfWeek() - 1]);
            break;
        case 'm':
            if (t.count <= 2 && isMinute(tokens, i))
                out += number(time.minute(), t.count);
            else
                out += t.count <= 2 ? number(date.month(), t.count)
                     : QString::fromUtf8((t.count == 3 ? kShortMonths : kMonths)[date.month() - 1]);
            break;
        case 'y':
            out += t.count >= 3 ? QString::number(date.year())
                 : t.count == 2 ? number(date.year() % 100, 2)
                                : QString::number(date.dayOfYear());
            break;
        case 'h': out += number(time.hour(), t.count); break;
        case 'n': out += number(time.minute(), t.count); break;
        case 's': out += number(time.second(), t.count); break;
        default: out += t.literal; break;
        }
    }
    return out;
}

std::optional<QDate> Regional::toDate(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})[./-](\\d{1,2})[./-](\\d{2}|\\d{4})$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    int year = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        year += year < 30 ? 2000 : 1900;
    const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}
