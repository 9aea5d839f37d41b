#pragma once

#include "core/window/CalismaKilidi.h"
#include "core/window/OlayAraligi.h"

#include <QObject>

#include <functional>
#include <optional>

// The run lock of a window whose run is often too short for the user to see: the run's time
// counts from the press (`basla`), and the window is locked (`CalismaKilidi` over the controls
// `kontroller` names at that moment) only when the run first lets events through, a tenth of a
// second on. A shorter run neither disables and redraws the window's controls nor shows its
// progress before its result; no press can reach the window meanwhile, since no event is let
// through. From the first pass on the lock holds until `bitir`.
class GecikenKilit {
public:
    GecikenKilit(QWidget* pencere, std::function<QList<QWidget*>()> kontroller);

    // The press: false while a run of the window goes on (the caller starts none); else the
    // run's clock starts.
    [[nodiscard]] bool basla();
    // True when the pace has come since the press or the last pass: the window is locked then,
    // and the caller moves its bar before `olaylariGecir`.
    bool zamaniGeldi();
    // Lets pending events through now; the pace counts again from their end.
    void olaylariGecir();
    // Both at once: at the pace, the window locked and events let through; true when they ran.
    bool gecir();
    // Locks the window now, if it is not yet.
    void kilitle();
    // The run's end: the window is opened again.
    void bitir();

    // Runs `goster` (the run's modal result) with the window locked from the moment `kaynak`
    // emits `kapandi` (the result closing) until the run ends: what the run does after it is
    // not interrupted by a press.
    template <typename Kaynak, typename Sinyal>
    void kapanincaKilitli(Kaynak* kaynak, Sinyal kapandi, const std::function<void()>& goster)
    {
        const QMetaObject::Connection baglanti = QObject::connect(kaynak, kapandi, m_pencere, [this] { kilitle(); });
        goster();
        QObject::disconnect(baglanti);
    }

private:
    QWidget* m_pencere;
    std::function<QList<QWidget*>()> m_kontroller;
    OlayAraligi m_aralik;
    std::optional<CalismaKilidi> m_kilit;
};
