#include "platform/db/Extensions.h"

#include <QStringView>
#include <sqlite3.h>

#include <array>
#include <memory>
#include <vector>

namespace db {
namespace {

// ---- Turkish weights ----------------------------------------------------------------------
// A weight orders characters as TRNOCASE does and is equal for the two cases of one letter.
// Blanks and punctuation < digits < letters (Turkish alphabet) < everything else by code point.
constexpr char32_t kAlphabet[] = U"ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ";
constexpr uint32_t kDigitBase = 0x100;
constexpr uint32_t kLetterBase = 0x200;
constexpr uint32_t kOtherBase = 0x10000;

char32_t turkishUpperChar(char32_t c)
{
    if (c == U'i') return U'İ';
    if (c == U'ı') return U'I';
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    if (c > 0xFFFF) return c;
    return QChar::toUpper(c);
}

char32_t turkishLowerChar(char32_t c)
{
    if (c == U'I') return U'ı';
    if (c == U'İ') return U'i';
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c > 0xFFFF) return c;
    return QChar::toLower(c);
}

uint32_t letterIndex(char32_t upper)
{
    for (size_t i = 0; i + 1 < std::size(kAlphabet); ++i)
        if (kAlphabet[i] == upper) return uint32_t(i);
    return UINT32_MAX;
}

uint32_t computeWeight(char32_t c)
{
    if (c >= '0' && c <= '9') return kDigitBase + (c - '0');
    const char32_t up = turkishUpperChar(c);
    const uint32_t li = letterIndex(up);
    if (li != UINT32_MAX) return kLetterBase + li;
    if (c < 0x80) return c;   // blanks and ASCII punctuation
    return kOtherBase + up;
}

const std::array<uint32_t, 0x250>& weightTable()
{
    static const std::array<uint32_t, 0x250> table = [] {
        std::array<uint32_t, 0x250> t{};
        for (char32_t c = 0; c < t.size(); ++c) t[c] = computeWeight(c);
        return t;
    }();
    return table;
}

uint32_t weight(char32_t c)
{
    const auto& t = weightTable();
    return c < t.size() ? t[c] : computeWeight(c);
}

// Decodes one UTF-8 sequence; invalid bytes read as themselves.
char32_t nextUtf8(const unsigned char*& p, const unsigned char* end)
{
    const unsigned char b = *p++;
    if (b < 0x80) return b;
    int extra = (b >= 0xF0) ? 3 : (b >= 0xE0) ? 2 : (b >= 0xC0) ? 1 : 0;
    char32_t c = b & (0x3F >> extra);
    while (extra-- > 0 && p < end && (*p & 0xC0) == 0x80) c = (c << 6) | (*p++ & 0x3F);
    return c;
}

int collate(void*, int n1, const void* s1, int n2, const void* s2)
{
    auto* a = static_cast<const unsigned char*>(s1);
    auto* b = static_cast<const unsigned char*>(s2);
    const auto* ea = a + n1;
    const auto* eb = b + n2;
    while (a < ea && b < eb) {
        const uint32_t wa = weight(nextUtf8(a, ea));
        const uint32_t wb = weight(nextUtf8(b, eb));
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (a < ea) return 1;
    if (b < eb) return -1;
    return 0;
}

// ---- Jet LIKE -----------------------------------------------------------------------------
struct Token {
    enum Kind { Star, Any, Digit, Char, Set };
    Token(Kind k, uint32_t weight = 0) : kind(k), w(weight) {}
    Kind kind;
    uint32_t w = 0;                                  // Char
    bool negated = false;                            // Set
    std::vector<std::pair<uint32_t, uint32_t>> ranges;  // Set: weight ranges
};

bool parsePattern(QStringView p, std::vector<Token>& out)
{
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == u'*') {
            if (out.empty() || out.back().kind != Token::Star) out.push_back(Token(Token::Star));
        } else if (c == u'?') {
            out.push_back(Token(Token::Any));
        } else if (c == u'#') {
            out.push_back(Token(Token::Digit));
        } else if (c == u'[') {
            const qsizetype close = p.indexOf(u']', i + 1);
            if (close < 0) return false;
            QStringView body = p.mid(i + 1, close - i - 1);
            i = close;
            if (body.isEmpty()) continue;            // "[]" matches the empty text
            Token t(Token::Set);
            if (body.front() == u'!' && body.size() > 1) {
                t.negated = true;
                body = body.mid(1);
            }
            for (qsizetype k = 0; k < body.size(); ++k) {
                const uint32_t lo = weight(body[k].unicode());
                if (k + 2 < body.size() && body[k + 1] == u'-') {
                    const uint32_t hi = weight(body[k + 2].unicode());
                    if (hi < lo) return false;
                    t.ranges.push_back({lo, hi});
                    k += 2;
                } else {
                    t.ranges.push_back({lo, lo});
                }
            }
            out.push_back(std::move(t));
        } else {
            out.push_back(Token(Token::Char, weight(c.unicode())));
        }
    }
    return true;
}

bool tokenMatches(const Token& t, char32_t c)
{
    switch (t.kind) {
    case Token::Any: return true;
    case Token::Digit: return c >= '0' && c <= '9';
    case Token::Char: return weight(c) == t.w;
    case Token::Set: {
        const uint32_t w = weight(c);
        bool in = false;
        for (const auto& [lo, hi] : t.ranges)
            if (w >= lo && w <= hi) { in = true; break; }
        return in != t.negated;
    }
    case Token::Star: break;
    }
    return false;
}

// Greedy match with backtracking to the last star: every other token takes one character.
bool matchTokens(const std::vector<Token>& toks, const std::u32string& s)
{
    size_t ti = 0, si = 0, starT = SIZE_MAX, starS = 0;
    while (si < s.size()) {
        if (ti < toks.size() && toks[ti].kind == Token::Star) {
            starT = ti++;
            starS = si;
        } else if (ti < toks.size() && tokenMatches(toks[ti], s[si])) {
            ++ti;
            ++si;
        } else if (starT != SIZE_MAX) {
            ti = starT + 1;
            si = ++starS;
        } else {
            return false;
        }
    }
    while (ti < toks.size() && toks[ti].kind == Token::Star) ++ti;
    return ti == toks.size();
}

QString textArg(sqlite3_value* v)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                             sqlite3_value_bytes(v));
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    const QByteArray u = s.toUtf8();
    sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

void likeFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    // The parsed pattern is kept with the statement while the pattern argument stays the same.
    auto* toks = static_cast<std::vector<Token>*>(sqlite3_get_auxdata(ctx, 0));
    std::unique_ptr<std::vector<Token>> fresh;
    if (!toks) {
        fresh = std::make_unique<std::vector<Token>>();
        const QString pattern = textArg(argv[0]);
        if (!parsePattern(pattern, *fresh)) {
            const QByteArray msg = "jet_pattern: " + pattern.toUtf8();
            return sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
        }
        toks = fresh.get();
    }
    sqlite3_result_int(ctx, matchTokens(*toks, textArg(argv[1]).toStdU32String()));
    if (fresh)   // may be freed at once, so it is handed over last
        sqlite3_set_auxdata(ctx, 0, fresh.release(), [](void* p) { delete static_cast<std::vector<Token>*>(p); });
}

void invalidCall(sqlite3_context* ctx, const char* function)
{
    const QByteArray msg = QByteArray("jet_args: ") + function;
    sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
}

void midFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const sqlite3_int64 start = sqlite3_value_int64(argv[1]);
    const sqlite3_int64 len = argc > 2 ? sqlite3_value_int64(argv[2]) : -1;
    if (start < 1 || (argc > 2 && len < 0)) return invalidCall(ctx, "mid");
    const std::u32string s = textArg(argv[0]).toStdU32String();
    if (start > sqlite3_int64(s.size())) return resultText(ctx, QString());
    const std::u32string part = s.substr(size_t(start - 1), len < 0 ? std::u32string::npos : size_t(len));
    resultText(ctx, QString::fromStdU32String(part));
}

void instrFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    for (int i = 0; i < 3; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const sqlite3_int64 start = sqlite3_value_int64(argv[0]);
    if (start < 1) return invalidCall(ctx, "instr");
    const QString hay = turkishUpper(textArg(argv[1]));
    const QString needle = turkishUpper(textArg(argv[2]));
    if (start > hay.size() + (needle.isEmpty() ? 1 : 0)) return sqlite3_result_int(ctx, 0);
    if (needle.isEmpty()) return sqlite3_result_int64(ctx, start);
    sqlite3_result_int64(ctx, hay.indexOf(needle, start - 1) + 1);
}

// The blanks QString::trimmed takes: every character Qt counts as a blank.
bool isBlank(char32_t c)
{
    return c <= 0xFFFF && QChar::isSpace(c);
}

// The blank a well-formed UTF-8 sequence of two or three bytes at `p` (before `end`) encodes, with
// its length; 0 for any other sequence, which is no blank.
int blankAt(const unsigned char* p, const unsigned char* end)
{
    const auto continues = [end](const unsigned char* q) { return q < end && (*q & 0xC0) == 0x80; };
    if (*p < 0x80) return isBlank(*p) ? 1 : 0;
    if (*p >= 0xC2 && *p < 0xE0 && continues(p + 1))
        return isBlank(char32_t(*p & 0x1F) << 6 | (p[1] & 0x3F)) ? 2 : 0;
    if (*p >= 0xE0 && *p < 0xF0 && continues(p + 1) && continues(p + 2))
        return isBlank(char32_t(*p & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F)) ? 3 : 0;
    return 0;
}

// trimblanks(s): the text of s without the blanks around it, Null as the empty text. A group
// name is compared through it on every row a query reads: it takes the blanks without turning
// the text to characters, and returns a text of the argument's own bytes.
void trimBlanksFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const auto* b = sqlite3_value_text(argv[0]);
    if (!b) return sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
    const auto* e = b + sqlite3_value_bytes(argv[0]);
    while (b < e) {
        const int n = blankAt(b, e);
        if (n == 0) break;
        b += n;
    }
    while (e > b) {
        // The last character starts at the last byte that is no continuation byte.
        const auto* last = e - 1;
        while (last > b && (*last & 0xC0) == 0x80 && e - last < 3) --last;
        if (blankAt(last, e) != e - last) break;
        e = last;
    }
    sqlite3_result_text(ctx, reinterpret_cast<const char*>(b), int(e - b), SQLITE_TRANSIENT);
}

void caseFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const bool upper = sqlite3_user_data(ctx) != nullptr;
    const QString s = textArg(argv[0]);
    resultText(ctx, upper ? turkishUpper(s) : turkishLower(s));
}

QString mapChars(const QString& s, char32_t (*f)(char32_t))
{
    QString out;
    out.reserve(s.size());
    for (const char32_t c : s.toUcs4()) {
        const char32_t m = f(c);
        if (QChar::requiresSurrogates(m)) {
            out.append(QChar(QChar::highSurrogate(m)));
            out.append(QChar(QChar::lowSurrogate(m)));
        } else {
            out.append(QChar(char16_t(m)));
        }
    }
    return out;
}

} // namespace

int compareTurkish(const QString& a, const QString& b)
{
    const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
    return collate(nullptr, int(ua.size()), ua.constData(), int(ub.size()), ub.constData());
}

QString groupedOrderBy(const QString& column)
{
    return column + QStringLiteral(", ") + column + QStringLiteral(" COLLATE BINARY");
}

QString turkishUpper(const QString& s) { return mapChars(s, turkishUpperChar); }
QString turkishLower(const QString& s) { return mapChars(s, turkishLowerChar); }

int jetLike(const QString& value, const QString& pattern)
{
    std::vector<Token> toks;
    if (!parsePattern(pattern, toks)) return -1;
    return matchTokens(toks, value.toStdU32String()) ? 1 : 0;
}

void registerExtensions(sqlite3* c)
{
    constexpr int kText = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    static int upperTag = 1;
    sqlite3_create_collation(c, "TRNOCASE", SQLITE_UTF8, nullptr, collate);
    sqlite3_create_function(c, "like", 2, kText, nullptr, likeFunction, nullptr, nullptr);
    sqlite3_create_function(c, "mid", 2, kText, nullptr, midFunction, nullptr, nullptr);
    sqlite3_create_function(c, "mid", 3, kText, nullptr, midFunction, nullptr, nullptr);
    sqlite3_create_function(c, "instr", 3, kText, nullptr, instrFunction, nullptr, nullptr);
    sqlite3_create_function(c, "ucase", 1, kText, &upperTag, caseFunction, nullptr, nullptr);
    sqlite3_create_function(c, "lcase", 1, kText, nullptr, caseFunction, nullptr, nullptr);
    sqlite3_create_function(c, "trimblanks", 1, kText | SQLITE_INNOCUOUS, nullptr, trimBlanksFunction, nullptr, nullptr);
}

} // namespace db
