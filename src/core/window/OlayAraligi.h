#pragma once

#include <QElapsedTimer>

#include <functional>

class QProgressBar;

// The pace at which a long run lets pending events through (a press on its stop button, a
// repaint of its wait panel): at its first check and then once every `Aralik` milliseconds (or a
// `Tempo`'s), as a progress bar moves on, never for each row or cell it writes. Letting events through costs a
// layout and a paint of every visible window, which a run of thousands of rows would otherwise
// pay thousands of times.
class OlayAraligi {
public:
    static constexpr int Aralik = 100;

    // Sets the pace of every run for its lifetime, so that whether a run is short (it lets no
    // events through after its first check) or long is chosen here rather than by the machine's
    // speed: a pace of 0 makes every check let events through, a pace of hours none after the first.
    class Tempo {
    public:
        explicit Tempo(int milisaniye);
        ~Tempo();
        Tempo(const Tempo&) = delete;
        Tempo& operator=(const Tempo&) = delete;

    private:
        int m_onceki;
    };

    // Lets pending events through when this is the run's first check or the interval has passed
    // since the last time; true when they ran.
    bool gecir();
    // True when this is the run's first check or the interval has passed since the last time
    // (which it then restarts), without letting events through: the moment to move a bar.
    bool zamaniGeldi();
    // The next check lets events through whatever the time: a new run starts.
    void yenidenBasla() { m_son.invalidate(); }

private:
    QElapsedTimer m_son;
};

// A run's stop check: lets events through at the run's pace (`araligi`), then tells whether the
// stop button has been pressed meanwhile (`istendi`, set by the button's handler).
bool DurdurulduMu(OlayAraligi& araligi, const bool& istendi);

// The step of a bar that turns over while a run reads its rows (100 wraps to 0): each call moves
// it one place at the run's pace, never for each row, since a moved bar paints itself at once.
std::function<void()> CubukAdimi(QProgressBar& bar);
