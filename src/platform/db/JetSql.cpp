#include "platform/db/JetSql.h"

#include <QSet>
#include <QStringList>
#include <vector>

namespace db {
namespace {

struct Tok {
    enum Kind { Space, Str, Name, Word, Num, Op, LParen, RParen, Comma, Amp } kind;
    QString text;
    int depth = 0;
};

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

std::vector<Tok> tokenize(const QString& s)
{
    std::vector<Tok> out;
    int depth = 0;
    qsizetype i = 0;
    const qsizetype n = s.size();
    auto push = [&](Tok::Kind k, qsizetype from, qsizetype to) {
        out.push_back({k, s.mid(from, to - from), depth});
    };
    while (i < n) {
        const QChar c = s[i];
        const qsizetype start = i;
        if (c.isSpace()) {
            while (i < n && s[i].isSpace()) ++i;
            push(Tok::Space, start, i);
        } else if (c == u'\'' || c == u'"') {
            // A quoted literal; the quote doubled inside stands for itself.
            ++i;
            while (i < n) {
                if (s[i] == c) {
                    if (i + 1 < n && s[i + 1] == c) { i += 2; continue; }
                    ++i;
                    break;
                }
                ++i;
            }
            push(Tok::Str, start, i);
        } else if (c == u'[') {
            while (i < n && s[i] != u']') ++i;
            i = qMin(i + 1, n);
            push(Tok::Name, start, i);
        } else if (c.isDigit()) {
            while (i < n && (s[i].isLetterOrNumber() || s[i] == u'.')) ++i;
            push(Tok::Num, start, i);
        } else if (isWordChar(c)) {
            while (i < n && isWordChar(s[i])) ++i;
            push(Tok::Word, start, i);
        } else if (c == u'(') {
            ++i;
            push(Tok::LParen, start, i);
            ++depth;
        } else if (c == u')') {
            --depth;
            ++i;
            push(Tok::RParen, start, i);
        } else if (c == u',') {
            ++i;
            push(Tok::Comma, start, i);
        } else if (c == u'&') {
            ++i;
            push(Tok::Amp, start, i);
        } else {
            static const QStringList twoChar = {"<>", "<=", ">=", "!=", "==", "||"};
            i += twoChar.contains(s.mid(i, 2)) ? 2 : 1;
            push(Tok::Op, start, i);
        }
    }
    return out;
}

// Words and operators that end an operand of "&", which binds looser than arithmetic.
bool endsOperand(const Tok& t)
{
    static const QSet<QString> words = {
        "and", "or", "not", "like", "between", "in", "is", "select", "distinct", "from", "where",
        "group", "by", "order", "having", "as", "on", "set", "values", "when", "then", "else",
        "end", "case", "join", "union", "into", "asc", "desc", "inner", "left", "right", "outer",
        "collate", "escape", "limit", "top"};
    switch (t.kind) {
    case Tok::Comma:
    case Tok::Amp:
        return true;
    case Tok::Op:
        return t.text != u"+" && t.text != u"-" && t.text != u"*" && t.text != u"/"
            && t.text != u"." && t.text != u"%" && t.text != u"||";
    case Tok::Word:
        return words.contains(t.text.toLower());
    default:
        return false;
    }
}

// Left(…) and Right(…) are functions, not the joins of the same name.
bool isFunctionCall(const std::vector<Tok>& t, long i)
{
    if (t[i].text.compare(u"left", Qt::CaseInsensitive) != 0 && t[i].text.compare(u"right", Qt::CaseInsensitive) != 0)
        return false;
    for (size_t j = size_t(i) + 1; j < t.size(); ++j)
        if (t[j].kind != Tok::Space) return t[j].kind == Tok::LParen;
    return false;
}

// Index range [first, last] of the operand before (dir -1) or after (dir +1) the "&" at `amp`;
// first > last when there is none.
std::pair<size_t, size_t> operandRange(const std::vector<Tok>& t, size_t amp, int dir)
{
    const int depth = t[amp].depth;
    const long n = long(t.size());
    long i = long(amp) + dir;
    while (i >= 0 && i < n && t[i].kind == Tok::Space) i += dir;
    if (i < 0 || i >= n) return {1, 0};
    const long edge = i;
    long far = -1;
    while (i >= 0 && i < n) {
        const Tok& k = t[i];
        if (k.depth < depth) break;                                   // the enclosing parenthesis
        if (k.depth == depth && k.kind != Tok::LParen && k.kind != Tok::RParen && endsOperand(k)
            && !isFunctionCall(t, i))
            break;
        if (k.kind != Tok::Space) far = i;
        i += dir;
    }
    if (far < 0) return {1, 0};
    return dir < 0 ? std::pair{size_t(far), size_t(edge)} : std::pair{size_t(edge), size_t(far)};
}

bool isComparison(const Tok& k)
{
    static const QSet<QString> ops = {"=", "==", "<>", "!=", "<", ">", "<=", ">="};
    return k.kind == Tok::Op && ops.contains(k.text);
}

bool isPlainLiteral(const std::vector<Tok>& t, size_t first, size_t last)
{
    return first == last && (t[first].kind == Tok::Str || t[first].kind == Tok::Num);
}

} // namespace

QString JetSql::rewrite(const QString& jetSql)
{
    std::vector<Tok> t = tokenize(jetSql);

    // Double-quoted literals become single-quoted.
    for (Tok& k : t) {
        if (k.kind == Tok::Str && k.text.startsWith(u'"')) {
            QString body = k.text.mid(1, k.text.size() - (k.text.size() > 1 && k.text.endsWith(u'"') ? 2 : 1));
            body.replace(QLatin1String("\"\""), QLatin1String("\""));
            body.replace(QLatin1String("'"), QLatin1String("''"));
            k.text = u'\'' + body + u'\'';
        }
    }

    // DELETE * FROM and DELETE t.* FROM lose the column list.
    auto next = [&](size_t i) { ++i; while (i < t.size() && t[i].kind == Tok::Space) ++i; return i; };
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != Tok::Word || t[i].text.compare(u"delete", Qt::CaseInsensitive) != 0) continue;
        size_t j = next(i);
        size_t k = j;
        if (k < t.size() && (t[k].kind == Tok::Word || t[k].kind == Tok::Name)) {
            const size_t dot = next(k);
            if (dot < t.size() && t[dot].text == u".") k = next(dot);
        }
        if (k < t.size() && t[k].kind == Tok::Op && t[k].text == u"*") {
            const size_t from = next(k);
            if (from < t.size() && t[from].text.compare(u"from", Qt::CaseInsensitive) == 0)
                for (size_t r = j; r < from; ++r) t[r].text.clear();
        }
    }

    // A text literal or a bound value compares as TRNOCASE, as the old engine's comparisons did,
    // unless the other side is a plain column: its own collation applies then, and adding one
    // would keep the column's index from use. This covers trim(x) = 'a', a & b = ?, 'a' = 'A'.
    auto neighbour = [&](long i, int dir) -> long {
        for (long j = i + dir; j >= 0 && j < long(t.size()); j += dir)
            if (t[j].kind != Tok::Space) return j;
        return -1;
    };
    auto isName = [&](long i) { return i >= 0 && (t[i].kind == Tok::Word || t[i].kind == Tok::Name); };
    auto isDot = [&](long i) { return i >= 0 && t[i].kind == Tok::Op && t[i].text == u"."; };
    auto isBoundary = [&](long i) {
        return i < 0 || t[i].kind == Tok::LParen || t[i].kind == Tok::RParen || t[i].kind == Tok::Comma
            || (t[i].kind != Tok::Amp && endsOperand(t[i]));
    };
    auto isPlainColumn = [&](long i) {
        if (!isName(i)) return false;
        long first = i, last = i;
        while (isDot(neighbour(first, -1)) && isName(neighbour(neighbour(first, -1), -1)))
            first = neighbour(neighbour(first, -1), -1);
        while (isDot(neighbour(last, +1)) && isName(neighbour(neighbour(last, +1), +1)))
            last = neighbour(neighbour(last, +1), +1);
        const long after = neighbour(last, +1);
        if (after >= 0 && t[after].kind == Tok::LParen) return false;   // a function call
        return isBoundary(neighbour(first, -1)) && isBoundary(after);
    };
    for (long i = 0; i < long(t.size()); ++i) {
        const bool placeholder = t[i].kind == Tok::Op && t[i].text == u"?";
        if (t[i].kind != Tok::Str && !placeholder) continue;
        const long prev = neighbour(i, -1);
        const long next = neighbour(i, +1);
        const bool comparedBefore = prev >= 0 && isComparison(t[prev]) && !isPlainColumn(neighbour(prev, -1));
        const bool comparedAfter = next >= 0 && isComparison(t[next]) && !isPlainColumn(neighbour(next, +1));
        if (comparedBefore || comparedAfter) t[i].text += QStringLiteral(" COLLATE TRNOCASE");
    }

    // "&" becomes "||"; each operand that may be Null reads as '' as the old engine's "&" does.
    std::vector<QString> before(t.size()), after(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != Tok::Amp) continue;
        t[i].text = QStringLiteral("||");
        for (const int dir : {-1, +1}) {
            const auto [first, last] = operandRange(t, i, dir);
            if (first > last || last >= t.size() || isPlainLiteral(t, first, last)) continue;
            if (t[first].kind == Tok::Amp || t[last].kind == Tok::Amp) continue;
            if (before[first].startsWith(QLatin1String("ifnull("))) continue;   // shared operand of a chain
            before[first] = QStringLiteral("ifnull(") + before[first];
            after[last] += QStringLiteral(",'')");
        }
    }

    QString out;
    out.reserve(jetSql.size() + 16);
    for (size_t i = 0; i < t.size(); ++i) out += before[i] + t[i].text + after[i];
    return out;
}

} // namespace db
