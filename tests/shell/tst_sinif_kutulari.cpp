#include "DugmeTaramasi.h"
#include "KayitTaramasi.h"

#include "core/Databases.h"
#include "curriculum/KazanimVeritabani.h"
#include "shell/PencereTablosu.h"
#include "support/KayitliKutular.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyleOption>
#include <QTableView>
#include <QTimer>

// Every box, list and picker of every window the dispatch opens that shows a class, over an exam
// whose branches and classes have names as long as a school gives them: each shows the whole
// name without scrolling, so that a user can tell one branch's class from another's; and every
// window lies wholly on the school's screen once it is shown. The rows come from the dispatch's
// own table and the boxes from the windows themselves, so a new window or a new box is held
// without a word here. The program runs once on each of a school's ordinary screens (1366x768 and
// 1024x768, the offscreen platform's configuration given by the test's entry).

namespace {

// The exam's students moved into branches and classes of long names: (number, branch, class).
const QList<std::tuple<int, QString, QString>> kUzunSiniflar{
    {4, QStringLiteral("KÜÇÜKÇEKME"), QStringLiteral("12-SAYISAL")},
    {9, QStringLiteral("KÜÇÜKÇEKME"), QStringLiteral("10-FEN-A")},
    {2, QStringLiteral("BAĞCILAR-2"), QStringLiteral("12-SAYISAL")}};

// Whether a text names a class of the exam within its branch ("BRANCH / CLASS").
bool sinifMetni(const QString& metin)
{
    for (const auto& [no, sube, sinif] : kUzunSiniflar)
        if (metin.contains(sube + QStringLiteral(" / ")))
            return true;
    return false;
}

// What is missing of a class named in a text: its whole name.
QString kesikAd(const QWidget* w, const QString& metin)
{
    for (const auto& [no, sube, sinif] : kUzunSiniflar)
        if (metin.contains(sube + QStringLiteral(" / ") + sinif))
            return {};
    return QStringLiteral("%1: \"%2\" names no class whole").arg(w->objectName(), metin);
}

// What is missing for a text to be shown whole in a room `oda` pixels wide that needs `gereken`.
QString eksik(const QWidget* w, const QString& metin, int gereken, int oda)
{
    if (const QString ad = kesikAd(w, metin); !ad.isEmpty())
        return ad;
    return gereken > oda ? QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(w->objectName(), metin).arg(gereken).arg(oda)
                         : QString();
}

// The class texts of one window's shown boxes, labels, lists and pickers that are not shown whole.
QStringList kesilenler(QWidget* pencere)
{
    QStringList f;
    const auto ekle = [&](const QString& hata) {
        if (!hata.isEmpty())
            f << hata;
    };
    for (QWidget* w : pencere->findChildren<QWidget*>()) {
        if (w->window() != pencere || !w->isVisibleTo(pencere))
            continue;
        if (auto* kutu = qobject_cast<QAbstractButton*>(w); kutu && sinifMetni(kutu->text())) {
            ekle(eksik(kutu, kutu->text(), kutu->sizeHint().width(), kutu->width()));
            // Within what holds it: a box that stands past its sheet's edge is cut there.
            const QRect yer = kutu->geometry();
            if (!kutu->parentWidget()->rect().contains(yer))
                f << QStringLiteral("%1: \"%2\" stands past %3").arg(kutu->objectName(), kutu->text(),
                                                                    kutu->parentWidget()->objectName());
        } else if (auto* liste = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox secenek;
            secenek.initFrom(liste);
            secenek.editable = liste->isEditable();
            const QRect alan =
                liste->style()->subControlRect(QStyle::CC_ComboBox, &secenek, QStyle::SC_ComboBoxEditField, liste);
            // A line edit keeps a margin of its own on either side of its text.
            const int pay = liste->isEditable() ? 4 : 0;
            for (int i = 0; i < liste->count(); ++i)
                if (sinifMetni(liste->itemText(i))) {
                    ekle(eksik(liste, liste->itemText(i), liste->fontMetrics().horizontalAdvance(liste->itemText(i)) + pay,
                               alan.width()));
                }
        } else if (auto* gorunum = qobject_cast<QAbstractItemView*>(w);
                   gorunum && gorunum->model() && !qobject_cast<QHeaderView*>(w)) {
            const QAbstractItemModel* m = gorunum->model();
            auto* tablo = qobject_cast<QTableView*>(gorunum);
            for (int r = 0; r < std::min(m->rowCount(), 200); ++r)
                for (int c = 0; c < m->columnCount(); ++c) {
                    // What the grid shows of the column without scrolling: the part of the cell
                    // within its viewport.
                    const auto gorunen = [tablo, c] {
                        const int sol = tablo->columnViewportPosition(c);
                        return std::min(sol + tablo->columnWidth(c), tablo->viewport()->width()) - std::max(sol, 0);
                    };
                    const QModelIndex i = m->index(r, c);
                    const QString metin = i.data(Qt::DisplayRole).toString();
                    if (!sinifMetni(metin) || (tablo && (tablo->isColumnHidden(c) || tablo->isRowHidden(r))))
                        continue;
                    QStyleOptionViewItem secenek;
                    secenek.initFrom(gorunum);
                    secenek.font = gorunum->font();
                    const int gereken = gorunum->itemDelegateForIndex(i)->sizeHint(secenek, i).width();
                    ekle(eksik(gorunum, metin, gereken, tablo ? gorunen() : gorunum->viewport()->width()));
                }
        } else if (auto* etiket = qobject_cast<QLabel*>(w); etiket && sinifMetni(etiket->text())) {
            // A label shows its text whole on one line, or in the lines its height holds.
            const QRect oda = etiket->contentsRect();
            if (etiket->wordWrap()) {
                const int gereken = etiket->heightForWidth(etiket->width());
                if (gereken > etiket->height())
                    f << QStringLiteral("%1: \"%2\" needs %3 px of height, has %4")
                             .arg(etiket->objectName(), etiket->text())
                             .arg(gereken)
                             .arg(etiket->height());
            } else {
                ekle(eksik(etiket, etiket->text(), etiket->fontMetrics().horizontalAdvance(etiket->text()), oda.width()));
            }
        } else if (auto* satir = qobject_cast<QLineEdit*>(w); satir && sinifMetni(satir->text())) {
            // Its frame and the margin it keeps on either side of its text.
            const int cerceve = satir->hasFrame() ? satir->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, satir) : 0;
            ekle(eksik(satir, satir->text(), satir->fontMetrics().horizontalAdvance(satir->text()) + 4 + 2 * cerceve,
                       satir->width()));
        }
    }
    return f;
}

// Whether the window lies wholly within the available area of the screen it is on.
QStringList ekranda(QWidget* pencere)
{
    const QRect alan = pencere->screen()->availableGeometry();
    if (alan.contains(pencere->frameGeometry()))
        return {};
    const QRect g = pencere->frameGeometry();
    return {QStringLiteral("%1 at %2,%3 %4x%5 leaves the screen %6x%7")
                .arg(pencere->objectName())
                .arg(g.x())
                .arg(g.y())
                .arg(g.width())
                .arg(g.height())
                .arg(alan.width())
                .arg(alan.height())};
}

// The check boxes of a window that show a class, each clicked as a user ticks or clears it: a box
// looks different ticked (bold), and shows its whole name in both looks.
QStringList tiklananKutular(QWidget* pencere)
{
    QList<QPointer<QAbstractButton>> kutular;
    for (QAbstractButton* k : pencere->findChildren<QAbstractButton*>())
        if (k->window() == pencere && k->isCheckable() && k->isVisibleTo(pencere) && sinifMetni(k->text()))
            kutular << k;
    QStringList f;
    for (int tur = 0; tur < 2; ++tur) {
        for (const QPointer<QAbstractButton>& k : kutular)
            if (k && k->isEnabled())
                QTest::mouseClick(k, Qt::LeftButton, {}, basilacakYer(k));
        f << kesilenler(pencere);
    }
    return f;
}

} // namespace

class tst_sinif_kutulari : public QObject {
    Q_OBJECT

private slots:
    // The screen the entry gave: a school's, not the platform's default.
    void initTestCase()
    {
        const QSize ekran = QGuiApplication::primaryScreen()->size();
        QVERIFY2(ekran == QSize(1366, 768) || ekran == QSize(1024, 768),
                 "run through its test entries, which give the offscreen platform a school's screen");
    }

    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    // One row per menu key whose window this build has, from the dispatch's own table.
    void everyClassBoxShowsItsWholeName_data()
    {
        QTest::addColumn<QString>("anahtar");
        for (const MenuAnahtari& m : MenuAnahtarlari())
            if (PencereAcicisi(m.anahtar))
                QTest::newRow(qPrintable(m.anahtar)) << m.anahtar;
    }

    void everyClassBoxShowsItsWholeName()
    {
        QFETCH(QString, anahtar);
        TaramaKoku kok;
        KayitliKutular kutular;
        TaramaDosyalari dosyalar(kok.veriDosyasi());
        ShellTestRoot::haklariVer(ShellTestRoot::tumHaklar());
        ctx().OkumaYetkisi = true;
        ctx().YazmaYetkisi = true;
        for (const auto& [no, sube, sinif] : kUzunSiniflar)
            CoreTestRoot::sql(kok.sinav(), QStringLiteral("update cevrim set cev_Sube = ?, cev_ogrsnf = ? where cev_ogrno = ?"),
                              {sube, sinif, no});

        // The main window the menu opens its windows over, as large as the screen.
        QWidget ana;
        ana.setObjectName(QStringLiteral("Frm_Anaform"));
        ana.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        ana.show();
        QStringList farklar;
        pencereyiSur(
            kok, anahtar,
            [&farklar](QWidget* pencere, TaramaKoku&) {
                farklar << ekranda(pencere) << kesilenler(pencere) << tiklananKutular(pencere) << ekranda(pencere);
            },
            nullptr, nullptr, true, MenuAnahtariBul(anahtar)->sahipsiz ? nullptr : &ana);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        farklar.removeDuplicates();
        QVERIFY2(farklar.isEmpty(), qPrintable(farklar.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(tst_sinif_kutulari)
#include "tst_sinif_kutulari.moc"
