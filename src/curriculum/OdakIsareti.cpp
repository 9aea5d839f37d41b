#include "curriculum/OdakIsareti.h"

#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QApplication>
#include <QEvent>

namespace {

class OdakIzleyici : public QObject {
public:
    OdakIzleyici(const QList<GridView*>& gorunumler, const QColor& renk)
        : QObject(gorunumler.first())
        , m_gorunumler(gorunumler)
        , m_renk(renk)
    {
        for (GridView* g : gorunumler)
            g->installEventFilter(this);
    }

    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() == QEvent::FocusIn) {
            const QColor dugmeYuzu = QApplication::palette().color(QPalette::Button);
            for (GridView* g : m_gorunumler)
                for (int c = 1; c <= g->table()->maxCols(); ++c)
                    g->table()->setBackColor(0, c, g == nesne ? m_renk : dugmeYuzu);
        }
        return false;
    }

private:
    QList<GridView*> m_gorunumler;
    QColor m_renk;
};

} // namespace

void OdakIsaretiKur(const QList<GridView*>& gorunumler, const QColor& renk)
{
    if (!gorunumler.isEmpty())
        new OdakIzleyici(gorunumler, renk);
}
