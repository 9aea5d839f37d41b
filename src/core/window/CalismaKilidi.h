#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// One run of a window's button work that lets events through (a sort that yields, a progress
// bar that lets pending events run, a batch). While the lock lives, the controls that start or
// steer a run are disabled, so that no click starts a second run inside this one or changes what
// it reads, and the window stays open: Esc, the key of its locked exit button, does nothing, and
// a close asked for meanwhile (the close box, or the program through `kapat`) waits for the run
// to end and is carried out then; a run that can stop between two steps may look at
// `kapatmaIstendi` and end sooner. A run cut off anywhere else would leave its work half done or
// show its result after the window had gone. At its end the controls it disabled are enabled again
// (a control that was disabled already keeps its state) and the focus goes back to where it was,
// or to where the run asked for it.
class CalismaKilidi {
public:
    CalismaKilidi(QWidget* pencere, const QList<QWidget*>& kontroller);
    ~CalismaKilidi();
    CalismaKilidi(const CalismaKilidi&) = delete;
    CalismaKilidi& operator=(const CalismaKilidi&) = delete;

    // False when a run of the window was going already: the caller must not start another.
    explicit operator bool() const { return m_tutuyor; }

    // Whether a run holds the window.
    static bool suruyor(const QWidget* pencere);
    // Whether the window was asked to close while its run goes on.
    static bool kapatmaIstendi(const QWidget* pencere);
    // Closes the window (a dialog is rejected) now, or once its running run is over.
    static void kapat(QWidget* pencere);
    // Gives the control the focus now, or once the run of its window has enabled it again.
    static void odakla(QWidget* kontrol);

private:
    QPointer<QWidget> m_pencere;
    QPointer<QObject> m_durum;
    bool m_tutuyor = false;
    QList<QPointer<QWidget>> m_kapatilanlar;
    QPointer<QWidget> m_odak;
    QPointer<QWidget> m_kilitliOdak;
};

// The controls placed directly in `cerceve` but those in `haric` (what shows the run's progress),
// for a window whose every control starts or steers its run.
QList<QWidget*> CerceveKontrolleri(const QWidget* cerceve, const QList<QWidget*>& haric = {});
