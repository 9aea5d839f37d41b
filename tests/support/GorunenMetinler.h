#pragma once

// What a reader finds of each text of a rendered page, and what is wrong with it: the layout
// sweeps run every layout with ordinary and with long values and hold every text of every page
// to the same rules.
//  - What a box shows is the start of its text, its ink within the box (measured in the font it
//    is drawn in, which is smaller where the box could not show its numbers whole otherwise). A
//    number (digits with their separators and a sign) drawn past its box is a fault of the
//    layout, which a wider box mends ("box:").
//  - Every number (a score, a count, a percentage, a date, a rank) is shown whole.
//  - A caption (a text the layout was laid out with) is shown whole.
//  - A text its box cannot hold shows all that fits with a blank between it and the edge it is
//    drawn towards (both, when centred), so that it never runs into the text beside it: no
//    further letter, and no further line. A row of fixed places (answer lines) that goes on past
//    its box, and a number cut where not even half size holds it, end in the mark of the cut
//    "…"; a number cut so is still a fault of its box, a code or phone of digits is not.
//  - No text's ink meets another text's ink, a line, a frame or a box's border.

#include "support/CizilenMetinler.h"
#include "support/UzunDegerler.h"

#include "platform/report/Report.h"
#include "platform/report/Section.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <limits>

// A run of text as far as its clip lets it be read: the letters drawn wholly within it.
inline CizilenMetin kirpilmis(const CizilenMetin& m)
{
    if (m.kirpma.isEmpty())
        return m;
    const QFontMetricsF fm(m.yazi);
    qsizetype bas = 0, son = m.metin.size();
    while (bas < son && m.taban.x() + fm.horizontalAdvance(m.metin.left(bas)) < m.kirpma.left() - 0.5)
        ++bas;
    while (son > bas && m.taban.x() + fm.horizontalAdvance(m.metin.left(son)) > m.kirpma.right() + 0.5)
        --son;
    const double x = m.taban.x() + fm.horizontalAdvance(m.metin.left(bas));
    return {m.metin.mid(bas, son - bas), {x, m.taban.y()}, fm.horizontalAdvance(m.metin.mid(bas, son - bas)), {}, m.yazi};
}

// The lines of one text of a page as they are drawn and can be read, each with the start of its
// baseline, its width and the font it is drawn in. A line that fits its box is drawn as placed
// glyphs, which carry no text: it is taken whole, where its alignment puts it, in its own font.
inline std::vector<CizilenMetin> metninSatirlari(const report::Page& sayfa, const report::TextItem& t)
{
    report::Page tek;
    tek.size = sayfa.size;
    tek.items.emplace_back(t);
    const QFontMetricsF fm(report::drawingFont(t.style->font));
    std::vector<CizilenMetin> parcalar;
    for (const CizilenMetin& m : cizilenMetinler(tek))
        parcalar.push_back(kirpilmis(m));
    if (parcalar.empty() && !t.text.contains(QLatin1Char('\n')) &&
        fm.horizontalAdvance(t.text) <= report::textArea(t).width() + 0.5) {
        const double w = fm.horizontalAdvance(t.text);
        const int hiza = t.style->alignment;
        const QRectF alan = report::textArea(t);
        const double x = hiza & Qt::AlignRight     ? alan.right() - w
                         : hiza & Qt::AlignHCenter ? alan.left() + (alan.width() - w) / 2
                                                   : alan.left();
        const double y = hiza & Qt::AlignBottom ? alan.bottom() - fm.descent()
                         : hiza & Qt::AlignVCenter
                             ? alan.top() + (alan.height() - fm.ascent() - fm.descent()) / 2 + fm.ascent()
                             : alan.top() + fm.ascent();
        parcalar.push_back({t.text, {x, y}, w, {}, report::drawingFont(t.style->font)});
    }
    std::vector<CizilenMetin> satirlar;
    for (const CizilenMetin& p : parcalar) {
        if (!satirlar.empty() && qAbs(satirlar.back().taban.y() - p.taban.y()) <= 1) {
            CizilenMetin& s = satirlar.back();
            const double sag = std::max(s.taban.x() + s.genislik, p.taban.x() + p.genislik);
            s.taban.setX(std::min(s.taban.x(), p.taban.x()));
            s.genislik = sag - s.taban.x();
            s.metin += p.metin;
        } else {
            satirlar.push_back(p);
        }
    }
    return satirlar;
}

// Every line of text of a page as it can be read, with the end of its baseline.
inline std::vector<CizilenMetin> okunanSatirlar(const report::Page& sayfa)
{
    std::vector<CizilenMetin> satirlar;
    for (const report::TextItem* t : sayfa.texts())
        for (CizilenMetin m : metninSatirlari(sayfa, *t)) {
            m.son = m.taban + QPointF(m.genislik, 0);
            satirlar.push_back(m);
        }
    return satirlar;
}

// A number as a reader takes it: digits with the separators . , / : - between them, a sign
// before, "%" before or after ("-123,67", "%45", "12.12.2026", "1234/2345", "2026-2027",
// "01.10.2026-15.10.2026"), and a code or phone of digits in parts joined by dashes
// ("2026-2027-0001-01", "0532-123-45-67"), any part of which reads as another value.
inline bool sayiMi(QStringView parca)
{
    static const QRegularExpression sayi(
        QStringLiteral("^[-+\\x{2212}]?%?[0-9.,/:]*(-[0-9.,/:]*)*%?$"));
    static const QRegularExpression rakam(QStringLiteral("[0-9]"));
    return sayi.match(parca).hasMatch() && rakam.match(parca).hasMatch();
}

// The ink of a line of text: one rectangle per letter, as the font draws it (the dot of "İ" and
// the accents above the letter included), each placed on the line's baseline.
inline std::vector<QRectF> murekkebi(const CizilenMetin& s)
{
    const QFontMetricsF fm(s.yazi);
    std::vector<QRectF> harfler;
    for (qsizetype i = 0; i < s.metin.size(); ++i) {
        const qsizetype n = s.metin[i].isHighSurrogate() && i + 1 < s.metin.size() ? 2 : 1;
        const QString harf = s.metin.mid(i, n);
        const QRectF r = fm.tightBoundingRect(harf);
        // The letter ends where the text up to it ends: a kerned pair ("11") draws it nearer.
        if (!harf.trimmed().isEmpty() && !r.isEmpty())
            harfler.push_back(r.translated(s.taban.x() + fm.horizontalAdvance(s.metin.left(i + n)) - fm.horizontalAdvance(harf),
                                           s.taban.y()));
        i += n - 1;
    }
    return harfler;
}

inline QRectF kaplayan(const std::vector<QRectF>& harfler)
{
    QRectF r;
    for (const QRectF& h : harfler)
        r = r.united(h);
    return r;
}

// Two inks have something in common (a twip's touch is left to rounding).
inline bool ortakMi(const QRectF& a, const QRectF& b)
{
    const QRectF o = a.intersected(b);
    return o.width() > 1 && o.height() > 1;
}

// The straight lines of a page as drawn: lines across or down, the sides of frames and of text
// boxes with a border, each as the strip its pen covers, with the place it is drawn in the page's
// order.
struct Serit {
    QRectF yer;
    size_t sira;
};

inline std::vector<Serit> cizgiler(const report::Page& sayfa)
{
    std::vector<Serit> seritler;
    size_t sira = 0;
    const auto kenarlar = [&](const QRectF& r, double kalinlik) {
        const double y = kalinlik / 2;
        seritler.push_back({QRectF(r.left() - y, r.top() - y, r.width() + kalinlik, kalinlik), sira});
        seritler.push_back({QRectF(r.left() - y, r.bottom() - y, r.width() + kalinlik, kalinlik), sira});
        seritler.push_back({QRectF(r.left() - y, r.top() - y, kalinlik, r.height() + kalinlik), sira});
        seritler.push_back({QRectF(r.right() - y, r.top() - y, kalinlik, r.height() + kalinlik), sira});
    };
    for (; sira < sayfa.items.size(); ++sira) {
        const report::PageItem& oge = sayfa.items[sira];
        if (const auto* l = std::get_if<report::LineItem>(&oge)) {
            if (l->width <= 0 || (l->line.dx() != 0 && l->line.dy() != 0))
                continue;
            const double y = std::max(l->width, 1.0) / 2;
            seritler.push_back({QRectF(l->line.p1(), l->line.p2()).normalized().adjusted(-y, -y, y, y), sira});
        } else if (const auto* b = std::get_if<report::ShapeItem>(&oge)) {
            if (b->kind != report::ShapeKind::Ellipse && b->lineColor.isValid() && b->lineWidth > 0)
                kenarlar(b->rect, b->lineWidth);
        } else if (const auto* t = std::get_if<report::TextItem>(&oge)) {
            if (t->style->border.width > 0)
                kenarlar(t->rect, t->style->border.width);
        }
    }
    return seritler;
}

// The place of a text in the page's order.
inline size_t sirasi(const report::Page& sayfa, const report::TextItem* t)
{
    for (size_t i = 0; i < sayfa.items.size(); ++i)
        if (std::get_if<report::TextItem>(&sayfa.items[i]) == t)
            return i;
    return sayfa.items.size();
}

// The texts a layout is laid out with (its captions), each with its box's size: the labels'
// texts, or with `alanlar` every text a text box holds before a run as well.
using Basliklar = QList<std::pair<QString, QSizeF>>;

inline Basliklar basliklar(const report::Report& rapor, bool alanlar = false)
{
    Basliklar liste;
    for (const auto& bolum : rapor.sections())
        for (const auto& c : bolum->controls())
            if ((c->kind == report::ControlKind::Label || (alanlar && c->isText())) && c->dataField.isEmpty() &&
                c->pageFormat.isEmpty() && !c->text.trimmed().isEmpty())
                liste.push_back({c->text, c->rect.size()});
    return liste;
}

// What is wrong with the texts of a page, one line each. A fault that only a larger box mends
// (a caption or a number its box cannot show) starts with "box:".
inline QStringList metinHatalari(const report::Page& sayfa, const Basliklar& sabitler = {})
{
    struct Murekkep {
        const report::TextItem* metin;
        QString satir;
        QRectF kaplayan;
        std::vector<QRectF> harfler;
    };
    std::vector<Murekkep> murekkepler;
    QStringList hatalar;
    for (const report::TextItem* t : sayfa.texts()) {
        const QString butun = QString(t->text).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
        if (butun.isEmpty())
            continue;
        const QFontMetricsF fm(report::drawingFont(t->style->font));
        const QRectF kutu = report::textArea(*t); // where the box draws its text
        const QString adi = QStringLiteral("\"%1\" (%2 %3, %4 x %5)")
                                .arg(t->text, report::designFamily(t->style->font))
                                .arg(t->style->font.pointSizeF())
                                .arg(kutu.width())
                                .arg(kutu.height());
        const std::vector<CizilenMetin> satirlar = metninSatirlari(sayfa, *t);
        QStringList gorunenler;
        for (const CizilenMetin& s : satirlar) {
            gorunenler << s.metin;
            Murekkep m{t, s.metin, {}, murekkebi(s)};
            m.kaplayan = kaplayan(m.harfler);
            if (m.harfler.empty())
                continue;
            const bool tasar = m.kaplayan.left() < kutu.left() - 1 || m.kaplayan.right() > kutu.right() + 1;
            if (tasar)
                hatalar << (sayiMi(s.metin.trimmed()) ? QStringLiteral("box: ") : QString()) + adi +
                               QStringLiteral(": \"%1\" runs past its box (ink %2 to %3 in %4 to %5)")
                                   .arg(s.metin)
                                     .arg(m.kaplayan.left())
                                     .arg(m.kaplayan.right())
                                     .arg(kutu.left())
                                     .arg(kutu.right());
            murekkepler.push_back(std::move(m));
        }
        // A cut marked "…" at its end: what stands before the mark is the start of the text.
        // The lines joined as the text runs on: with a blank where a line broke at one, none where
        // a run without blanks (numbers joined by commas) was broken.
        QString gorunen;
        for (const QString& g : std::as_const(gorunenler)) {
            const QString satir = g.simplified();
            if (satir.isEmpty())
                continue;
            if (!gorunen.isEmpty() && !(butun.startsWith(gorunen) && QStringView(butun).mid(gorunen.size()).startsWith(satir)))
                gorunen += QLatin1Char(' ');
            gorunen += satir;
        }
        const bool isaretli = gorunen.endsWith(QChar(0x2026));
        if (isaretli)
            gorunen = gorunen.chopped(1).trimmed();
        if (!butun.startsWith(gorunen)) {
            hatalar << adi + QStringLiteral(": shows \"%1\", not the start of its text").arg(gorunen);
            continue;
        }
        if (gorunen == butun && !isaretli)
            continue;
        if (t->style->fixedPlaces && !isaretli) // a row of places goes on past its box unsaid
            hatalar << adi + QStringLiteral(": shows \"%1\" of its places, the cut unmarked").arg(gorunen);
        const bool baslik = std::any_of(sabitler.begin(), sabitler.end(), [&](const auto& b) {
            return b.first == t->text && qAbs(b.second.width() - t->rect.width()) < 1;
        });
        if (baslik)
            hatalar << QStringLiteral("box: ") + adi + QStringLiteral(": caption shows \"%1\"").arg(gorunen);
        // The numbers of the text: each whole within what is shown.
        static const QRegularExpression parcalar(QStringLiteral("\\S+"));
        for (auto m = parcalar.globalMatch(butun); m.hasNext();) {
            const QRegularExpressionMatch p = m.next();
            if (!sayiMi(p.capturedView()) || p.capturedEnd() <= gorunen.size())
                continue;
            // A code or phone whose box cannot show it whole even at half size may be shown in
            // part with its cut marked; a number never.
            if (isaretli && p.captured().count(QLatin1Char('-')) >= 2)
                continue;
            if (isaretli)
                hatalar << QStringLiteral("box: ") + adi + QStringLiteral(": \"%1\" cut, the cut marked").arg(p.captured());
            else if (p.capturedStart() < gorunen.size())
                hatalar << adi + QStringLiteral(": shows part of \"%1\"").arg(p.captured());
            else if (!baslik)
                hatalar << QStringLiteral("box: ") + adi + QStringLiteral(": \"%1\" not shown").arg(p.captured());
        }
        // Nothing more would fit: neither the next letter (or the next number whole) on the last
        // line, nor a further line.
        const QString sonraki = butun.mid(gorunen.size());
        const QString kelime = sonraki.trimmed().section(QLatin1Char(' '), 0, 0);
        const QString ek = sonraki.left(sonraki.size() - sonraki.trimmed().size()) +
                           (sayiMi(kelime) ? kelime : kelime.left(1));
        const QString son = satirlar.empty() ? QString() : satirlar.back().metin;
        const double bosluklar = t->style->alignment & Qt::AlignHCenter ? 2 : 1;
        if (!isaretli && fm.horizontalAdvance(son + ek) + bosluklar * fm.horizontalAdvance(QLatin1Char(' ')) <= kutu.width())
            hatalar << adi + QStringLiteral(": shows \"%1\", leaving out \"%2\" that fits").arg(gorunen, ek);
        const QString fazlaSatir = QStringList(qsizetype(satirlar.size()) + 1, QStringLiteral("X")).join(QLatin1Char('\n'));
        if (QFontMetricsF(report::twipsFont(t->style->font)).boundingRect(QRectF(0, 0, kutu.width(), 1e7), 0, fazlaSatir)
                .height() <= kutu.height() + 0.5)
            hatalar << adi + QStringLiteral(": shows \"%1\" on %2 lines where its box holds more")
                                 .arg(gorunen)
                                 .arg(satirlar.size());
    }
    // No ink over another text's, the same text drawn twice in the same place aside.
    const auto harfOrtak = [](const Murekkep& a, const Murekkep& b) {
        for (const QRectF& x : a.harfler)
            if (ortakMi(x, b.kaplayan))
                for (const QRectF& y : b.harfler)
                    if (ortakMi(x, y))
                        return x.intersected(y).topLeft();
        return QPointF(-1, -1);
    };
    for (size_t i = 0; i < murekkepler.size(); ++i)
        for (size_t j = i + 1; j < murekkepler.size(); ++j) {
            const Murekkep& a = murekkepler[i];
            const Murekkep& b = murekkepler[j];
            if (a.metin == b.metin || !ortakMi(a.kaplayan, b.kaplayan) ||
                (a.metin->text == b.metin->text && a.metin->rect == b.metin->rect))
                continue;
            if (const QPointF yer = harfOrtak(a, b); yer.x() >= 0)
                hatalar << QStringLiteral("\"%1\" and \"%2\" drawn over each other at %3, %4")
                               .arg(a.satir, b.satir)
                               .arg(yer.x())
                               .arg(yer.y());
        }
    // No ink over a line, a frame or a border: beside its box (a number drawn whole past it needs
    // room), nor above or below it (the dot of "İ" and the accents of a capital reach above the
    // letters, the tails below them).
    // A box with a background drawn after a line hides the line within it (a caption set on a
    // frame's side).
    for (const auto& [serit, cizgiSirasi] : cizgiler(sayfa))
        for (const Murekkep& m : murekkepler) {
            if (!ortakMi(m.kaplayan, serit))
                continue;
            const QRectF& kutu = m.metin->rect;
            const bool ortuler = m.metin->style->opaque && sirasi(sayfa, m.metin) > cizgiSirasi;
            for (const QRectF& h : m.harfler)
                if (const QRectF o = h.intersected(serit); ortakMi(h, serit) && !(ortuler && kutu.contains(o))) {
                    hatalar << QStringLiteral("\"%1\" (%2 %3) drawn over a line at %4, %5 (box %6, %7 to %8, %9)")
                                   .arg(m.satir, report::designFamily(m.metin->style->font))
                                   .arg(m.metin->style->font.pointSizeF())
                                   .arg(o.left())
                                   .arg(o.top())
                                   .arg(kutu.left())
                                   .arg(kutu.top())
                                   .arg(kutu.right())
                                   .arg(kutu.bottom());
                    break;
                }
        }
    hatalar.removeDuplicates();
    return hatalar;
}

// The texts of the page whose ink runs past the paper.
inline QStringList kagittanTasanlar(const report::Page& sayfa)
{
    QStringList tasanlar;
    const QRectF kagit(QPointF(0, 0), sayfa.size);
    for (const report::TextItem* t : sayfa.texts()) {
        if (t->text.trimmed().isEmpty())
            continue;
        if (kagit.contains(t->rect))
            continue; // what a box draws stays within it, and its box within the paper
        for (const CizilenMetin& s : metninSatirlari(sayfa, *t)) {
            const QRectF murekkep = kaplayan(murekkebi(s));
            if (!murekkep.isEmpty() && !kagit.contains(murekkep))
                tasanlar << QStringLiteral("\"%1\" at %2, %3 to %4, %5").arg(s.metin).arg(murekkep.left()).arg(murekkep.top())
                                .arg(murekkep.right()).arg(murekkep.bottom());
        }
    }
    return tasanlar;
}

// The faults of every page of a run report, each headed by its page.
inline QStringList raporunHatalari(const report::Report& rapor, const Basliklar& sabitler)
{
    QStringList hatalar;
    for (int i = 0; i < rapor.pages().count(); ++i)
        for (const QString& h : metinHatalari(rapor.pages().at(i), sabitler))
            hatalar << QStringLiteral("page %1: %2").arg(i + 1).arg(h);
    hatalar.removeDuplicates();
    return hatalar;
}

// What the pages of a run report print that `desen` matches, each match once: the rows of data a
// layout was given, found wherever on its pages they are printed.
inline QSet<QString> basilanlar(const report::Report& rapor, const QRegularExpression& desen)
{
    QSet<QString> bulunan;
    for (const report::Page& sayfa : rapor.pages())
        for (const report::TextItem* t : sayfa.texts())
            for (auto m = desen.globalMatch(t->text); m.hasNext();)
                bulunan.insert(m.next().captured());
    return bulunan;
}

// What is wrong with the run report's pages for a sweep of values as large as the program takes:
// the faults of its texts, every text past the paper, and each of `beklenenler` that `desen`
// finds on no page.
inline QStringList buyukRaporHatalari(const report::Report& rapor, const Basliklar& sabitler, const QRegularExpression& desen,
                                      const QStringList& beklenenler)
{
    QStringList hatalar;
    for (int i = 0; i < rapor.pages().count(); ++i)
        for (const QString& t : kagittanTasanlar(rapor.pages().at(i)))
            hatalar << QStringLiteral("page %1: %2 past the paper").arg(i + 1).arg(t);
    hatalar << raporunHatalari(rapor, sabitler);
    const QSet<QString> basilan = basilanlar(rapor, desen);
    QStringList eksikler;
    for (const QString& b : beklenenler)
        if (!basilan.contains(b))
            eksikler << b;
    if (!eksikler.isEmpty())
        hatalar << QStringLiteral("%1 of %2 rows not printed: %3")
                       .arg(eksikler.size())
                       .arg(beklenenler.size())
                       .arg(eksikler.mid(0, 10).join(QStringLiteral(", ")));
    return hatalar;
}

// The rows of a run report printed under no heading: each text `satir` matches with no text
// reading `baslik` (blanks around it aside) above it on its page, as on a page a table goes on
// to without its column captions.
inline QStringList basliksizSatirlar(const report::Report& rapor, const QRegularExpression& satir, const QString& baslik)
{
    QStringList basliksiz;
    for (int i = 0; i < rapor.pages().count(); ++i) {
        const report::Page& sayfa = rapor.pages().at(i);
        double ilkBaslik = std::numeric_limits<double>::max();
        for (const report::TextItem* t : sayfa.texts())
            if (t->text.trimmed() == baslik)
                ilkBaslik = std::min(ilkBaslik, t->rect.top());
        for (const report::TextItem* t : sayfa.texts())
            if (t->rect.top() < ilkBaslik && satir.match(t->text).hasMatch()) {
                basliksiz << QStringLiteral("page %1: \"%2\" printed under no \"%3\"").arg(i + 1).arg(t->text, baslik);
                break;
            }
    }
    return basliksiz;
}

// The first faults of a list, each on a line of its own and cut short, for a test's message: a
// text of hundreds of numbers is named by its start.
inline QString kisaHatalar(const QStringList& hatalar, int kac = 40)
{
    QStringList kisa;
    for (const QString& h : hatalar.mid(0, kac)) {
        const QString tek = QString(h).replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" / "));
        kisa << (tek.size() > 400 ? tek.left(200) + QStringLiteral(" … ") + tek.right(150) : tek);
    }
    return kisa.join(QLatin1Char('\n'));
}

// The texts of the run report that hold `metin` (the exam line that holds the description) but
// do not show it whole, each with what it shows, headed by its page.
inline QStringList yarimSinavSatirlari(const report::Report& rapor, const QString& metin)
{
    QStringList yarimlar;
    for (int i = 0; i < rapor.pages().count(); ++i) {
        const report::Page& sayfa = rapor.pages().at(i);
        for (const report::TextItem* t : sayfa.texts()) {
            if (!QString(t->text).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified().contains(metin))
                continue;
            QStringList gorunenler;
            for (const CizilenMetin& s : metninSatirlari(sayfa, *t))
                gorunenler << s.metin;
            const QString gorunen = gorunenler.join(QLatin1Char(' ')).simplified();
            if (!gorunen.contains(metin))
                yarimlar << QStringLiteral("page %1: \"%2\" shows \"%3\"").arg(i + 1).arg(t->text, gorunen);
        }
    }
    yarimlar.removeDuplicates();
    return yarimlar;
}

// Keeps a page as a PNG in the temporary folder's "sinav-sayfalari" for a reader to look at, and
// says where.
inline void sayfaResmiSakla(const report::Page& sayfa, const QString& ad)
{
    const QDir klasor(QDir::temp().filePath(QStringLiteral("sinav-sayfalari")));
    klasor.mkpath(QStringLiteral("."));
    QString dosya = ad;
    dosya.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
    const QString yol = klasor.filePath(dosya + QStringLiteral(".png"));
    report::renderPageImage(sayfa, 110).save(yol);
    qInfo("page kept as %s", qPrintable(yol));
}

// Runs a layout and returns what is wrong with its pages (captions taken as `basliklar` takes
// them); its first page is kept as a PNG named after the test row.
inline QStringList calistirVeDenetle(report::Report& rapor, bool alanlar = false)
{
    const Basliklar sabitler = basliklar(rapor, alanlar);
    rapor.run();
    if (rapor.pages().count() == 0)
        return {QStringLiteral("no page printed")};
    sayfaResmiSakla(rapor.pages().at(0), QString::fromLatin1(QTest::currentDataTag()));
    return raporunHatalari(rapor, sabitler);
}

// The rows of a sweep: each layout with the fixture's, with long values and with the values of
// digits (columns: the layout's maker, then Degerler "degerler").
template <typename T, size_t N>
void taramaSatirlari(const std::pair<const char*, T> (&duzenler)[N])
{
    for (Degerler degerler : {Degerler::Fikstur, Degerler::Uzun, Degerler::Rakamli})
        for (const auto& [ad, duzen] : duzenler)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(ad), QLatin1String(degerlerAdi(degerler)))))
                << duzen << degerler;
}
