#pragma once

// Every output of an ordinary exam kept as a snapshot of its page items, one text file per output
// under tests/fixtures/ciktilar/<family>-<texts>/, which reads in a diff: each page, then each item
// with its place and size in twips, its look and its text (and what its box shows of it, where
// that differs: a smaller size, a cut). A change to any item fails the row with the output's name,
// its page and item, old and new, until the snapshot is written again in the same commit:
//
//     SINAV_CIKTI_YAZ=1 ctest --test-dir build -R tst_ciktilar
//
// writes every snapshot of the rows run (and drops those no longer printed), to be reviewed page
// by page in the diff. With CIKTI_PNG_DIR naming a folder, every page is also drawn there as a
// picture for a person to look at.
//
// The outputs come from the windows themselves: every button of the window of a menu key (and of
// the windows it opens) pressed with the mouse, and again after each of its option buttons is
// chosen; each preview that opens is one output, named by the key, the presses and the layout.
// What changes from run to run (the data root's folder, today's date) is masked.

#include "DugmeTaramasi.h"
#include "KayitTaramasi.h"
#include "SiradanSinav.h"

#include "core/Databases.h"
#include "curriculum/KazanimVeritabani.h"
#include "platform/report/Fonts.h"
#include "platform/report/Page.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "platform/report/TextWrap.h"
#include "platform/report/Viewer.h"
#include "shell/PencereTablosu.h"
#include "support/IzgaraFaresi.h"
#include "support/KayitliKutular.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>

#include <map>

namespace cikti {

using Ciktilar = std::map<QString, report::PageList>; // output name -> its pages

// Twips and points to a tenth, without a trailing ".0".
inline QString sayi(double v)
{
    const double onda = std::round(v * 10) / 10;
    return QString::number(onda == 0 ? 0.0 : onda, 'f', std::fmod(onda, 1.0) == 0 ? 0 : 1);
}

inline QString renk(const QColor& c)
{
    return !c.isValid() ? QStringLiteral("yok") : c.alpha() == 255 ? c.name() : c.name(QColor::HexArgb);
}

// A text as a snapshot line holds it: in quotes, its line feeds as \n, what changes between runs masked.
inline QString alinti(QString metin, const QString& kok)
{
    metin.replace(QDir::toNativeSeparators(kok), QStringLiteral("<kök>")).replace(kok, QStringLiteral("<kök>"));
    metin.replace(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), QStringLiteral("<bugün>"));
    metin.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + metin + QLatin1Char('"');
}

inline QString yaziBicimi(const QFont& f)
{
    QString s = report::designFamily(f) + QLatin1Char(' ') + sayi(f.pointSizeF());
    if (f.bold())
        s += QStringLiteral(" kalın");
    if (f.italic())
        s += QStringLiteral(" eğik");
    if (f.underline())
        s += QStringLiteral(" altçizili");
    return s;
}

// One item of a page as one line.
inline QString ogeSatiri(const report::PageItem& oge, const QString& kok)
{
    using namespace report;
    const auto kutu = [](const QRectF& r) {
        return sayi(r.left()) + QLatin1Char(',') + sayi(r.top()) + QLatin1Char(' ') + sayi(r.width()) + QLatin1Char('x') +
               sayi(r.height());
    };
    if (const auto* t = std::get_if<TextItem>(&oge)) {
        const TextStyle& s = *t->style;
        QString l = QStringLiteral("yazı ") + kutu(t->rect) + QLatin1Char(' ') + yaziBicimi(s.font) +
                    QStringLiteral(" hiza ") + QString::number(s.alignment, 16);
        if (s.foreColor != Qt::black)
            l += QStringLiteral(" renk ") + renk(s.foreColor);
        if (s.opaque)
            l += QStringLiteral(" zemin ") + renk(s.backColor);
        if (s.wrap)
            l += QStringLiteral(" kayar");
        if (s.border.width > 0)
            l += QStringLiteral(" çerçeve ") + sayi(s.border.width) + QLatin1Char(' ') + renk(s.border.color);
        if (s.fixedPlaces)
            l += QStringLiteral(" yerli");
        if (s.fitted)
            l += QStringLiteral(" sığdırılan");
        l += QLatin1Char(' ') + alinti(t->text, kok);
        if (!t->text.isEmpty()) {
            const BoxText gorunen = shownText(*t);
            if (gorunen.text != t->text || gorunen.font != s.font)
                l += QStringLiteral(" görünen ") + sayi(gorunen.font.pointSizeF()) + QLatin1Char(' ') +
                     alinti(gorunen.text, kok);
        }
        return l;
    }
    if (const auto* c = std::get_if<LineItem>(&oge))
        return QStringLiteral("çizgi ") + sayi(c->line.x1()) + QLatin1Char(',') + sayi(c->line.y1()) + QLatin1Char(' ') +
               sayi(c->line.x2()) + QLatin1Char(',') + sayi(c->line.y2()) + QLatin1Char(' ') + sayi(c->width) +
               QLatin1Char(' ') + renk(c->color);
    if (const auto* b = std::get_if<ShapeItem>(&oge))
        return QStringLiteral("şekil %1 ").arg(int(b->kind)) + kutu(b->rect) + QLatin1Char(' ') + sayi(b->lineWidth) +
               QLatin1Char(' ') + renk(b->lineColor) + QStringLiteral(" dolgu ") + renk(b->fillColor);
    // A picture by where it puts ink: some charts draw each group in a colour drawn at random, so
    // the colours are left out, the bars, lines and letters kept.
    const auto& r = std::get<ImageItem>(oge);
    const QImage resim = r.image.convertToFormat(QImage::Format_RGB32);
    QByteArray murekkep(resim.width() * resim.height(), '\0');
    for (int y = 0; y < resim.height(); ++y) {
        const auto* satir = reinterpret_cast<const QRgb*>(resim.constScanLine(y));
        for (int x = 0; x < resim.width(); ++x)
            murekkep[y * resim.width() + x] = char((satir[x] & 0xffffff) != 0xffffff);
    }
    const QByteArray ozet = QCryptographicHash::hash(murekkep, QCryptographicHash::Sha1);
    return QStringLiteral("resim ") + kutu(r.rect) + QStringLiteral(" %1 %2x%3 ").arg(int(r.sizeMode)).arg(resim.width()).arg(
               resim.height()) + QString::fromLatin1(ozet.toHex().left(12));
}

// The snapshot of an output: a line naming it, then for each page a line of its size and a line per item.
inline QStringList anlik(const QString& ad, const report::PageList& sayfalar, const QString& kok)
{
    QStringList l{QStringLiteral("# ") + ad};
    for (int p = 0; p < sayfalar.count(); ++p) {
        const report::Page& s = sayfalar.at(p);
        l << QStringLiteral("sayfa %1 %2x%3").arg(p + 1).arg(sayi(s.size.width()), sayi(s.size.height()));
        for (const report::PageItem& o : s.items)
            l << QStringLiteral("  ") + ogeSatiri(o, kok);
    }
    return l;
}

// The file of an output's snapshot: its name with every character but letters, digits, '.', '-'
// and '_' written as '_'.
inline QString dosyaAdi(const QString& ad)
{
    QString f;
    for (QChar c : ad)
        f += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('.') || c == QLatin1Char('-') ? c
                                                                                                              : QLatin1Char('_');
    return f + QStringLiteral(".txt");
}

// The differences between a kept snapshot and the output's, item by item: at most `kac` lines,
// each naming the output, the page and the item, then how many more there are.
inline QStringList farklar(const QString& ad, const QStringList& eski, const QStringList& yeni, int kac = 8)
{
    // Lines grouped by page: the page line, then its items.
    const auto sayfalar = [](const QStringList& l) {
        QList<QStringList> s;
        for (const QString& satir : l.mid(1))
            if (satir.startsWith(QLatin1String("sayfa ")))
                s.append(QStringList{satir});
            else if (!s.isEmpty())
                s.last() << satir.trimmed();
        return s;
    };
    const QList<QStringList> once = sayfalar(eski), sonra = sayfalar(yeni);
    QStringList f;
    int toplam = 0;
    const auto ekle = [&](const QString& metin) {
        if (++toplam <= kac)
            f << metin;
    };
    if (once.size() != sonra.size())
        ekle(QStringLiteral("%1: %2 pages, was %3").arg(ad).arg(sonra.size()).arg(once.size()));
    for (qsizetype p = 0; p < std::min(once.size(), sonra.size()); ++p) {
        const QStringList& a = once[p];
        const QStringList& b = sonra[p];
        if (a.first() != b.first())
            ekle(QStringLiteral("%1 page %2: %3 → %4").arg(ad).arg(p + 1).arg(a.first(), b.first()));
        if (a.size() != b.size())
            ekle(QStringLiteral("%1 page %2: %3 items, was %4").arg(ad).arg(p + 1).arg(b.size() - 1).arg(a.size() - 1));
        for (qsizetype i = 1; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i])
                ekle(QStringLiteral("%1 page %2 item %3: %4 → %5").arg(ad).arg(p + 1).arg(i).arg(a[i], b[i]));
    }
    if (toplam > kac)
        f << QStringLiteral("%1: %2 more differences").arg(ad).arg(toplam - kac);
    return f;
}

inline bool yazilacak()
{
    return qEnvironmentVariableIntValue("SINAV_CIKTI_YAZ") == 1;
}

// The outputs of one row compared with their snapshots in `klasor`, those whose file names start
// with `onEk`: each output with its file, and every file with an output. With SINAV_CIKTI_YAZ=1
// the files are written instead, and files of outputs no longer printed removed. What differs
// comes back.
inline QStringList karsilastir(const Ciktilar& ciktilar, const QString& klasor, const QString& onEk, const QString& kok)
{
    QDir().mkpath(klasor);
    QStringList hatalar;
    QSet<QString> basilan;
    const QString resimler = qEnvironmentVariable("CIKTI_PNG_DIR");
    for (const auto& [ad, sayfalar] : ciktilar) {
        const QString dosya = dosyaAdi(ad);
        basilan.insert(dosya);
        // A print of no page is a window whose list the exam leaves empty: the snapshot would hold nothing.
        if (sayfalar.isEmpty())
            hatalar << QStringLiteral("%1: printed no page").arg(ad);
        const QStringList yeni = anlik(ad, sayfalar, kok);
        QFile f(klasor + QLatin1Char('/') + dosya);
        if (yazilacak()) {
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                hatalar << f.fileName() + QStringLiteral(" cannot be written");
            else
                f.write((yeni.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        } else if (!f.open(QIODevice::ReadOnly)) {
            hatalar << QStringLiteral("%1: new output, no snapshot (%2)").arg(ad, dosya);
        } else {
            const QStringList eski = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            hatalar << farklar(ad, eski, yeni);
        }
        if (!resimler.isEmpty())
            for (int p = 0; p < sayfalar.count(); ++p)
                report::renderPageImage(sayfalar.at(p), 110)
                    .save(resimler + QLatin1Char('/') + QString(dosya).chopped(4) + QStringLiteral("-%1.png").arg(p + 1));
    }
    for (const QString& dosya : QDir(klasor).entryList({onEk + QStringLiteral("*.txt")}, QDir::Files))
        if (!basilan.contains(dosya)) {
            if (yazilacak())
                QFile::remove(klasor + QLatin1Char('/') + dosya);
            else
                hatalar << QStringLiteral("%1: no longer printed").arg(dosya);
        }
    return hatalar;
}

inline void tara(QWidget* pencere, const QString& yol, int derinlik, Ciktilar& ciktilar);

// An output kept under its name: the first one printed, unless it printed no page and a later one
// of that name does (a print made before the classes it gathers were ticked).
inline void sakla(Ciktilar& ciktilar, const QString& ad, const report::PageList& sayfalar)
{
    const auto [yer, yeni] = ciktilar.try_emplace(ad, sayfalar);
    if (!yeni && yer->second.isEmpty() && !sayfalar.isEmpty())
        yer->second = sayfalar;
}

// What the user does in the window (a press, a tick, a choice), watched: the output of every
// preview it opens kept under `ad` and the layout's name, each preview closed once its run has
// ended; a window it opens is swept `derinlik` levels down, then left. Whether it showed a
// preview itself comes back.
inline bool izle(QWidget* pencere, const std::function<void()>& eylem, const QString& ad, int derinlik, Ciktilar& ciktilar)
{
    QSet<QWidget*> kapatilan;
    bool onizlendi = false;
    izleyerek(pencere, eylem, [&](QWidget* acilan) {
        auto* onizleme = qobject_cast<report::Viewer*>(acilan);
        if (!onizleme) {
            QPointer<QWidget> tutamak(acilan);
            if (derinlik > 0)
                tara(acilan, ad, derinlik - 1, ciktilar);
            if (tutamak && tutamak->isVisible())
                pencereyiKapat(tutamak);
            return true;
        }
        const report::Report* rapor = onizleme->report();
        if (rapor && rapor->isRunning())
            return false;
        if (kapatilan.contains(onizleme)) {
            onizleme->reject(); // a layout that does not close at Esc
            return true;
        }
        kapatilan.insert(onizleme);
        onizlendi = true;
        if (rapor)
            sakla(ciktilar, ad + QStringLiteral(" > ") + onizleme->objectName(), rapor->pages());
        QTest::keyClick(onizleme, Qt::Key_Escape);
        return false;
    });
    return onizlendi;
}

// One press of a button as a user makes it, watched as above.
inline bool bas(QWidget* pencere, QAbstractButton* dugme, const QString& ad, int derinlik, Ciktilar& ciktilar)
{
    return izle(pencere, [dugme] { QTest::mouseClick(dugme, Qt::LeftButton, {}, dugme->rect().center()); }, ad, derinlik,
         ciktilar);
}

// The controls of a kind that belong to the window itself, in the window's order.
template <typename T>
QList<QPointer<T>> kendiOgeleri(QWidget* pencere)
{
    QList<QPointer<T>> l;
    for (T* w : pencere->findChildren<T*>())
        if (w->window() == pencere)
            l << w;
    return l;
}

// Every row of every check box column of the window's grids in sight, and every item of its
// check lists, ticked where it is not, each with a click on its box, as a user picks the classes,
// exams, courses or topics a print gathers. Each is clicked once: what the window clears again
// stays so.
inline void hepsiniIsaretle(QWidget* pencere, const QString& ad, int derinlik, Ciktilar& ciktilar)
{
    const auto gorunur = [pencere](QWidget* w) { return w && pencere->isVisible() && w->isVisible() && w->isEnabled(); };
    for (const QPointer<GridView>& v : kendiOgeleri<GridView>(pencere))
        for (int c = 1; gorunur(v) && c <= v->table()->maxCols(); ++c)
            for (int r = 1; gorunur(v) && !v->table()->isColHidden(c) && r <= v->table()->maxRows(); ++r)
                if (v->table()->cellType(r, c).kind == CellType::CheckBox && !v->isRowHidden(r - 1)
                    && GetSprText(*v->table(), r, c) != QLatin1String("1"))
                    izle(pencere, [&] { kutucugaTikla(v, r, c); }, ad, derinlik, ciktilar);
    for (const QPointer<QListWidget>& l : kendiOgeleri<QListWidget>(pencere))
        for (int i = 0; gorunur(l) && i < l->count(); ++i) {
            QListWidgetItem* oge = l->item(i);
            if (!(oge->flags() & Qt::ItemIsUserCheckable) || oge->isHidden() || oge->checkState() == Qt::Checked)
                continue;
            l->scrollToItem(oge);
            QStyleOptionViewItem secenek;
            secenek.initFrom(l->viewport());
            secenek.rect = l->visualItemRect(oge);
            secenek.features = QStyleOptionViewItem::HasCheckIndicator;
            const QPoint kutu = l->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &secenek, l).center();
            izle(pencere, [&] { QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, kutu); }, ad, derinlik, ciktilar);
        }
}

// Every button of the window pressed in turn but those that leave it, help and the options; then
// each of its options (option buttons, check boxes) not chosen yet chosen in turn, and after each,
// every button pressed again: an option that prints another layout, or that a print waits for (an
// order of the students, an exam ticked for a comparison), gives another output.
//
// Then all of it once more with every row of the window's check box columns and check lists
// ticked (again after each press, which may have filled a list), and each panel a press brings up
// gone through before it is left: its buttons pressed, then each of its options chosen in turn
// (the panel brought up again where a print closed it) and its buttons pressed again. Last, each
// entry of each combo box chosen with the keys in turn, one box at a time, and every button that
// printed before pressed after each. The outputs of the first round stay as they were; what only
// the ticks, a panel's option or a choice of a box prints comes in the later rounds.
inline void tara(QWidget* pencere, const QString& yol, int derinlik, Ciktilar& ciktilar)
{
    const auto bul = [pencere](const std::function<bool(QAbstractButton*)>& secilen) {
        QList<QPointer<QAbstractButton>> l;
        for (const QPointer<QAbstractButton>& d : kendiOgeleri<QAbstractButton>(pencere))
            if (secilen(d))
                l << d;
        return l;
    };
    const auto kullanilir = [pencere](QWidget* w) { return w && pencere->isVisible() && w->isVisible() && w->isEnabled(); };
    const QList<QPointer<QAbstractButton>> dugmeler =
        bul([](QAbstractButton* d) { return !d->isCheckable() && !birakanDugme(d) && !yardimDugmesi(d); });
    const QList<QPointer<QAbstractButton>> birakanlar = bul(birakanDugme);
    const QList<QPointer<QAbstractButton>> dugmeSecenekleri =
        bul([](QAbstractButton* d) { return qobject_cast<QRadioButton*>(d); });
    const QList<QPointer<QAbstractButton>> hepsi =
        bul([](QAbstractButton* d) { return d->isCheckable() && !birakanDugme(d) && !yardimDugmesi(d); });
    const auto gorunenler = [](const QList<QPointer<QAbstractButton>>& l) {
        QSet<QAbstractButton*> s;
        for (const QPointer<QAbstractButton>& d : l)
            if (d && d->isVisible())
                s.insert(d);
        return s;
    };
    const auto icinden = [](const QList<QPointer<QAbstractButton>>& l, const QSet<QAbstractButton*>& s) {
        QList<QPointer<QAbstractButton>> secilen;
        for (const QPointer<QAbstractButton>& d : l)
            if (d && s.contains(d))
                secilen << d;
        return secilen;
    };
    bool isaretleyerek = false;
    const auto sec = [&](QAbstractButton* secenek, const QString& ad) {
        // The first round clicks the middle of an option, as it always has: its outputs stay as they
        // were. The later rounds click an option's box, which a user aims at.
        const QPoint yer = isaretleyerek ? basilacakYer(secenek) : secenek->rect().center();
        izle(pencere, [secenek, yer] { QTest::mouseClick(secenek, Qt::LeftButton, {}, yer); }, ad, derinlik, ciktilar);
    };
    std::function<void(const QList<QPointer<QAbstractButton>>&, bool)> hepsineBas;
    QSet<QAbstractButton*> yazdiranlar; // the buttons whose press showed a preview
    // The panel that the press of `acan` brought up, gone through before it is left.
    const auto paneliTara = [&](QAbstractButton* acan, const QString& ad, const QList<QPointer<QAbstractButton>>& panel,
                                const QList<QPointer<QAbstractButton>>& secenekler) {
        if (panel.isEmpty())
            return;
        // The window's other buttons first, with the panel up (a print may take what the panel
        // shows), then the panel's own, which may close it.
        QList<QPointer<QAbstractButton>> sira;
        for (const QPointer<QAbstractButton>& d : dugmeler)
            if (d && d != acan && !panel.contains(d))
                sira << d;
        sira << panel;
        hepsineBas(sira, true);
        for (const QPointer<QAbstractButton>& secenek : secenekler) {
            if (!secenek || secenek->isChecked())
                continue;
            if (!secenek->isVisible() && kullanilir(acan)) {
                bas(pencere, acan, ad, derinlik, ciktilar);
                hepsiniIsaretle(pencere, ad, derinlik, ciktilar);
            }
            if (!kullanilir(secenek))
                continue;
            sec(secenek, ad);
            hepsineBas(sira, true);
        }
    };
    hepsineBas = [&](const QList<QPointer<QAbstractButton>>& liste, bool panelde) {
        for (const QPointer<QAbstractButton>& d : liste) {
            if (!kullanilir(d))
                continue;
            const QSet<QAbstractButton*> onceBirakan = gorunenler(birakanlar), onceDugme = gorunenler(dugmeler),
                                         onceSecenek = gorunenler(dugmeSecenekleri);
            const QString ad = yol + QStringLiteral(" > ") + (d->objectName().isEmpty() ? dugmeYazisi(d) : d->objectName());
            if (bas(pencere, d, ad, derinlik, ciktilar))
                yazdiranlar.insert(d);
            if (isaretleyerek) {
                hepsiniIsaretle(pencere, ad, derinlik, ciktilar);
                if (!panelde)
                    paneliTara(d, ad, icinden(dugmeler, gorunenler(dugmeler) - onceDugme),
                               icinden(dugmeSecenekleri, gorunenler(dugmeSecenekleri) - onceSecenek));
            }
            // A panel the press brought up over the window (a student search) is left as it came.
            for (QAbstractButton* b : gorunenler(birakanlar) - onceBirakan)
                if (kullanilir(b) && !b->isHidden()) {
                    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                    break;
                }
        }
    };
    // The option buttons before any check box is ticked; then every option in the window's order,
    // the check boxes ticked one after another among them; then the option buttons again.
    const auto secenekleriDene = [&] {
        hepsineBas(dugmeler, false);
        for (const QPointer<QAbstractButton>& secenek : dugmeSecenekleri + hepsi + dugmeSecenekleri) {
            if (!kullanilir(secenek) || secenek->isChecked())
                continue;
            sec(secenek, yol);
            if (isaretleyerek)
                hepsiniIsaretle(pencere, yol, derinlik, ciktilar);
            hepsineBas(dugmeler, false);
        }
    };
    QHash<QAbstractButton*, bool> acilista; // each check box as the window opened
    for (const QPointer<QAbstractButton>& kutu : hepsi)
        if (!qobject_cast<QRadioButton*>(kutu))
            acilista.insert(kutu, kutu->isChecked());
    secenekleriDene();
    // The check boxes back as the window opened, so that each option is chosen again before the
    // boxes that change what every print gathers are ticked one after another.
    isaretleyerek = true;
    for (const QPointer<QAbstractButton>& kutu : hepsi)
        if (kutu && acilista.contains(kutu) && kutu->isChecked() != acilista.value(kutu) && kullanilir(kutu))
            sec(kutu, yol);
    hepsiniIsaretle(pencere, yol, derinlik, ciktilar);
    secenekleriDene();
    // A choice of a box can only change what a print of this window shows: only the buttons that
    // printed are pressed again after each, and a window that printed nothing is left.
    const QList<QPointer<QAbstractButton>> yazdiran = icinden(dugmeler, yazdiranlar);
    for (const QPointer<QComboBox>& kutu : kendiOgeleri<QComboBox>(pencere)) {
        if (yazdiran.isEmpty() || !kullanilir(kutu) || kutu->count() < 2)
            continue;
        const int ilk = kutu->currentIndex();
        const auto tus = [&](Qt::Key t) { izle(pencere, [&] { QTest::keyClick(kutu, t); }, yol, derinlik, ciktilar); };
        for (int i = 0; i < kutu->count() && kullanilir(kutu) && kutu->currentIndex() > 0; ++i)
            tus(Qt::Key_Up);
        for (int i = 0; i < kutu->count() && kullanilir(kutu); ++i) {
            if (i > 0)
                tus(Qt::Key_Down);
            if (kutu && kutu->currentIndex() != ilk) {
                hepsiniIsaretle(pencere, yol, derinlik, ciktilar);
                hepsineBas(yazdiran, false);
            }
        }
        for (int i = 0; i < kutu->count() && kullanilir(kutu) && kutu->currentIndex() > ilk; ++i)
            tus(Qt::Key_Up);
    }
}

// The window of the key opened as the dispatch opens it and swept; its outputs come back.
inline Ciktilar anahtarinCiktilari(const QString& anahtar)
{
    Ciktilar ciktilar;
    bool acildi = false;
    acikPenceredeSur(anahtar, [&](QWidget* pencere) { tara(pencere, anahtar, 1, ciktilar); }, acildi);
    hepsiniKapat();
    return ciktilar;
}

// One row per menu key whose window this build has, from the dispatch's own table, with ordinary
// and with long texts. The step-by-step set-up (S7) leads the user through the windows of other
// keys (the answer key's, the cards'), whose outputs are those keys' own rows.
inline void satirlar()
{
    QTest::addColumn<QString>("anahtar");
    QTest::addColumn<bool>("uzun");
    for (const MenuAnahtari& m : MenuAnahtarlari())
        if (PencereAcicisi(m.anahtar) && m.anahtar != QLatin1String("S7"))
            for (bool uzun : {false, true})
                QTest::addRow("%s %s", qPrintable(m.anahtar), uzun ? "uzun" : "olağan") << m.anahtar << uzun;
}

// The row's key swept over the ordinary exam of the family by a user who may only look, so that
// no press changes what the next one prints, and its outputs held to their snapshots.
inline void satiriDene(bool besDers)
{
    QFETCH(QString, anahtar);
    QFETCH(bool, uzun);
    siradan::SiradanSinav kok(besDers, uzun);
    KayitliKutular kutular;
    TaramaDosyalari dosyalar(kok.yol(QStringLiteral("optik.dat")));
    ShellTestRoot::haklariVer({{anahtar, QStringLiteral("1:0")}});
    ctx().OkumaYetkisi = true;
    ctx().YazmaYetkisi = false;
    const Ciktilar ciktilar = anahtarinCiktilari(anahtar);
    const QString klasor = QStringLiteral(SINAV_FIXTURES_DIR "/ciktilar/%1-%2")
                               .arg(besDers ? QStringLiteral("bes") : QStringLiteral("dokuz"),
                                    uzun ? QStringLiteral("uzun") : QStringLiteral("olagan"));
    const QStringList hatalar = karsilastir(ciktilar, klasor, QString(dosyaAdi(anahtar)).chopped(4) + QLatin1Char('_'),
                                            kok.dir.path());
    QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
}

} // namespace cikti
