#pragma once

#include <QEvent>
#include <QWidget>

// Counts the events of one kind that a widget gets while this lives.
class OlaySayaci : public QObject {
public:
    OlaySayaci(QWidget* w, QEvent::Type tur, int& sayi) : m_w(w), m_tur(tur), m_sayi(sayi) { w->installEventFilter(this); }
    ~OlaySayaci() override { m_w->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* olay) override
    {
        if (olay->type() == m_tur)
            ++m_sayi;
        return false;
    }

private:
    QWidget* m_w;
    QEvent::Type m_tur;
    int& m_sayi;
};
