#pragma once

// A user who presses buttons and keys while a window's run goes on. A run lets events through at
// its yield points (a sort, a progress bar); a zero-time timer fires at each of them, and there
// the user's press is made as a real press: the mouse on the window where the button is (a press
// on a disabled button does nothing), a key to the control that has the focus.

#include "platform/grid/GridTable.h"
#include "platform/report/Report.h"
#include "support/PencereTestleri.h"

#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

// Does `eylem` at each of the next `kez` times the program lets events through while no other
// window is modal over `pencere` (a preview or a box over it takes the presses itself). The
// returned timer makes them; deleting it stops what is left of them.
inline QPointer<QTimer> calisirkenYap(QWidget* pencere, int kez, std::function<void()> eylem)
{
    auto* zamanlayici = new QTimer(pencere);
    zamanlayici->setInterval(0);
    auto kalan = std::make_shared<int>(kez);
    QObject::connect(zamanlayici, &QTimer::timeout, pencere, [zamanlayici, pencere, kalan, eylem] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != pencere)
            return;
        if (--*kalan <= 0)
            zamanlayici->deleteLater();
        eylem();
    });
    zamanlayici->start();
    return zamanlayici;
}

// The mouse pressed where the button is on its window, whatever state the button is in.
inline void fareyleDene(QAbstractButton* dugme)
{
    QWidget* pencere = dugme->window();
    QTest::mouseClick(pencere->windowHandle(), Qt::LeftButton, {}, dugme->mapTo(pencere, basilacakYer(dugme)));
}

// Esc pressed in the window, to the control that has its focus.
inline void esceBas(QWidget* pencere)
{
    QWidget* odak = pencere->focusWidget();
    QTest::keyClick(odak ? odak : pencere, Qt::Key_Escape);
}

// A shortcut such as "F10" or "Ctrl+F", where `basilan` names no button of the window; else empty.
inline QKeySequence kisayolTusu(QWidget* pencere, const QString& basilan)
{
    if (pencere->findChild<QAbstractButton*>(basilan))
        return {};
    const QKeySequence tus = QKeySequence::fromString(basilan);
    return tus.count() == 1 && tus[0].key() != Qt::Key_unknown ? tus : QKeySequence();
}

// The shortcut pressed to the control that has the window's focus.
inline void kisayolaBas(QWidget* pencere, const QKeySequence& tus)
{
    QWidget* odak = pencere->focusWidget();
    QTest::keyClick(odak ? odak : pencere, tus[0].key(), tus[0].keyboardModifiers());
}

// A user who presses `basilan` (a button, by its name, with the mouse, "Esc" or a shortcut such
// as "F10" on the keyboard,
// or "close box": the close event the window manager sends) at each of the next `kez` yields of
// the program; an empty `basilan` presses nothing. Whether the window was still open after every
// press is kept; the presses left over stop when this goes.
class CalisirkenBasan {
public:
    CalisirkenBasan(QWidget* pencere, const QString& basilan, int kez = 10)
    {
        if (basilan.isEmpty())
            return;
        m_zamanlayici = calisirkenYap(pencere, kez, [pencere, basilan, acik = m_acik] {
            if (basilan == QLatin1String("Esc"))
                esceBas(pencere);
            else if (const QKeySequence tus = kisayolTusu(pencere, basilan); !tus.isEmpty())
                kisayolaBas(pencere, tus);
            else if (basilan == QLatin1String("close box"))
                pencere->close();
            else
                fareyleDene(kontrol<QAbstractButton>(pencere, basilan));
            *acik = *acik && pencere->isVisible();
        });
    }
    ~CalisirkenBasan() { delete m_zamanlayici; }
    CalisirkenBasan(const CalisirkenBasan&) = delete;
    CalisirkenBasan& operator=(const CalisirkenBasan&) = delete;

    bool pencereAcikKaldi() const { return *m_acik; }

private:
    std::shared_ptr<bool> m_acik = std::make_shared<bool>(true);
    QPointer<QTimer> m_zamanlayici;
};

// Every cell text of the grid's data rows, row by row.
inline QList<QStringList> tabloMetinleri(const GridTable& g)
{
    QList<QStringList> t;
    for (int r = 1; r <= g.maxRows(); ++r) {
        QStringList s;
        for (int c = 1; c <= g.maxCols(); ++c)
            s << g.cellText(r, c);
        t << s;
    }
    return t;
}

// The name of each modal window that opens over `pencere` (a preview, another window), each
// closed with Esc once `hazir` allows it.
inline std::shared_ptr<QStringList> ustPencereleriKapat(QWidget* pencere, std::function<bool()> hazir = [] { return true; })
{
    auto acilanlar = std::make_shared<QStringList>();
    auto* bekle = new QTimer(pencere);
    bekle->setInterval(0);
    auto son = std::make_shared<QPointer<QWidget>>();
    QObject::connect(bekle, &QTimer::timeout, pencere, [pencere, hazir, acilanlar, son] {
        QWidget* v = QApplication::activeModalWidget();
        if (!v || v == pencere || v == son->data() || !hazir())
            return;
        *son = v;
        *acilanlar << v->objectName();
        QTest::keyClick(v, Qt::Key_Escape);
    });
    bekle->start();
    return acilanlar;
}

// The name of each preview that opens over the window `w` (its layout's name), every one closed
// with Esc once its report has run.
template <typename Pencere>
std::shared_ptr<QStringList> onizlemeleriKapat(Pencere& w)
{
    return ustPencereleriKapat(&w, [&w] { return w.rapor() && !w.rapor()->isRunning(); });
}
