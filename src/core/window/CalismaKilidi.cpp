#include "core/window/CalismaKilidi.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>

namespace {

const QString DurumAdi = QStringLiteral("CalismaKilidi");

// Lives as a child of the window while a run holds it, so that a second lock finds it; keeps
// whether a close was asked for meanwhile and where the focus is to go, and keeps Esc from
// reaching the window.
class CalismaDurumu : public QObject {
public:
    explicit CalismaDurumu(QWidget* pencere) : QObject(pencere) { setObjectName(DurumAdi); }

    bool kapatIstendi = false;
    QPointer<QWidget> odak;

protected:
    bool eventFilter(QObject*, QEvent* olay) override
    {
        if (olay->type() == QEvent::KeyPress)
            return static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Escape;
        if (olay->type() != QEvent::Close)
            return false;
        kapatIstendi = true;
        olay->ignore();
        return true;
    }
};

CalismaDurumu* durum(const QWidget* pencere)
{
    return static_cast<CalismaDurumu*>(pencere->findChild<QObject*>(DurumAdi, Qt::FindDirectChildrenOnly));
}

} // namespace

CalismaKilidi::CalismaKilidi(QWidget* pencere, const QList<QWidget*>& kontroller) : m_pencere(pencere)
{
    if (suruyor(pencere))
        return;
    m_tutuyor = true;
    m_durum = new CalismaDurumu(pencere);
    pencere->installEventFilter(m_durum);
    m_odak = pencere->focusWidget();
    for (QWidget* w : kontroller)
        if (w && !w->testAttribute(Qt::WA_ForceDisabled)) {
            w->setEnabled(false);
            m_kapatilanlar << w;
        }
    m_kilitliOdak = pencere->focusWidget();
}

CalismaKilidi::~CalismaKilidi()
{
    if (!m_tutuyor || !m_pencere || !m_durum)
        return;
    auto* d = static_cast<CalismaDurumu*>(m_durum.data());
    const bool kapatIstendi = d->kapatIstendi;
    const QPointer<QWidget> istenenOdak = d->odak;
    delete d;
    for (const QPointer<QWidget>& w : std::as_const(m_kapatilanlar))
        if (w)
            w->setEnabled(true);
    if (istenenOdak)
        istenenOdak->setFocus();
    else if (m_odak && m_odak->isEnabled() && m_pencere->focusWidget() == m_kilitliOdak)
        m_odak->setFocus();
    if (kapatIstendi)
        kapat(m_pencere);
}

bool CalismaKilidi::suruyor(const QWidget* pencere)
{
    return durum(pencere) != nullptr;
}

bool CalismaKilidi::kapatmaIstendi(const QWidget* pencere)
{
    const CalismaDurumu* d = durum(pencere);
    return d && d->kapatIstendi;
}

void CalismaKilidi::kapat(QWidget* pencere)
{
    if (CalismaDurumu* d = durum(pencere))
        d->kapatIstendi = true;
    else if (auto* dialog = qobject_cast<QDialog*>(pencere))
        dialog->reject();
    else
        pencere->close();
}

void CalismaKilidi::odakla(QWidget* kontrol)
{
    if (CalismaDurumu* d = durum(kontrol->window()))
        d->odak = kontrol;
    else
        kontrol->setFocus();
}

QList<QWidget*> CerceveKontrolleri(const QWidget* cerceve, const QList<QWidget*>& haric)
{
    QList<QWidget*> kontroller;
    for (QWidget* w : cerceve->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !haric.contains(w))
            kontroller << w;
    return kontroller;
}
