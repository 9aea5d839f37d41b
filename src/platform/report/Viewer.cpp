#include "platform/report/Viewer.h"

#include "platform/error/ErrorBarrier.h"
#include "platform/report/Export.h"
#include "platform/report/FlowLayout.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace report {

namespace {

const QString NoPrinterText = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.");

// The plain style for the page area's scroll bars where the program is drawn in Fusion; none
// where another style draws it.
QStyle* plainScrollBarStyle()
{
    static QPointer<QStyle> style = []() -> QStyle* {
        if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
            return nullptr;
        QStyle* s = QStyleFactory::create(QStringLiteral("Windows"));
        if (s)
            s->setParent(qApp);
        return s;
    }();
    return style.data();
}

Viewer::MessageHandler& messageHandler()
{
    static Viewer::MessageHandler handler = [](const QString& title, const QString& text) {
        QMessageBox::critical(QApplication::activeWindow(), title, text);
    };
    return handler;
}

Viewer::PrintDialogHandler& printDialogHandler()
{
    static Viewer::PrintDialogHandler handler = [](QPrinter& printer, QWidget* parent) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    return handler;
}

// Old key codes for the layouts' key handler: letters and digits as their upper-case
// character codes, the rest as the keyboard codes the layouts compare with.
int legacyKeyCode(const QKeyEvent& e)
{
    const int key = e.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

int shiftMask(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// Has the window draw what changed on it while its drawing waited, and only that, as its own
// request to draw would.
void drawWhatChanged(QWidget* window)
{
    QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

QPageLayout printerLayout(QSizeF twips)
{
    const QSizeF portrait(std::min(twips.width(), twips.height()), std::max(twips.width(), twips.height()));
    return QPageLayout(QPageSize(portrait / 20.0, QPageSize::Point),
                       twips.width() > twips.height() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

} // namespace

// The page area: one page at the viewer's scale, with the last find hit marked.
class PageView : public QWidget {
public:
    explicit PageView(const Viewer& viewer) : m_viewer(viewer)
    {
        // Every pixel is drawn here: what lies below is not drawn first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    int page = 0;
    double scale = 1;
    QRectF hit;

    QSize sizeHint() const override
    {
        const PageList& pages = m_viewer.pages();
        if (page >= pages.count())
            return {400, 300};
        return (pages.at(page).size * scale).toSize() + QSize(2 * Margin, 2 * Margin);
    }

    // Whether all of the area in sight was last drawn as the page in view now stands: drawing it
    // again would change nothing on the screen.
    bool showsCurrent() const
    {
        const PageList& pages = m_viewer.pages();
        return m_drawn && m_drawn->page == page && m_drawn->scale == scale && m_drawn->hit == hit &&
               page < pages.count() && m_drawn->content == pages.at(page);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        m_drawn.reset();
        QPainter p(this);
        const QColor around(128, 128, 128);
        const PageList& pages = m_viewer.pages();
        if (page >= pages.count()) {
            p.fillRect(rect(), around);
            return;
        }
        const Page& pg = pages.at(page);
        // The grey goes round the page, not under it: the page's whole pixels are drawn once.
        const QRectF paper(QPointF(Margin, Margin), pg.size * scale);
        const QRect inside(QPoint(int(std::ceil(paper.left())), int(std::ceil(paper.top()))),
                           QPoint(int(std::floor(paper.right())) - 1, int(std::floor(paper.bottom())) - 1));
        for (const QRect& r : QRegion(rect()) - inside)
            p.fillRect(r, around);
        p.fillRect(paper, Qt::white);
        p.translate(Margin, Margin);
        renderPage(pg, p, scale);
        if (!hit.isNull()) {
            p.setPen(QPen(Qt::blue, 2));
            p.setBrush(QColor(0, 0, 255, 40));
            p.drawRect(QRectF(hit.topLeft() * scale, hit.size() * scale));
        }
        if ((visibleRegion() - event->region()).isEmpty())
            m_drawn = Drawn{page, scale, hit, pg};
    }

private:
    static constexpr int Margin = 12;
    const Viewer& m_viewer;
    struct Drawn {
        int page;
        double scale;
        QRectF hit;
        Page content;
    };
    std::optional<Drawn> m_drawn;
};

Viewer::Viewer(Report& report) : m_report(&report)
{
    setObjectName(report.objectName());
    setWindowTitle(report.caption().isEmpty() ? report.objectName() : report.caption());
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    m_toolbar = new QWidget(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar"));
    auto* row = new QHBoxLayout(m_toolbar);
    row->setContentsMargins(2, 2, 2, 2);
    // The tools go on in a second row where the window is narrower than they are, so that the
    // preview fits a school's screen with every tool whole.
    m_toolLayout = new FlowLayout(2);
    row->addLayout(m_toolLayout, 1);
    addStandardTools();

    m_findText = new QLineEdit(this);
    m_findText->setObjectName(QStringLiteral("BulMetni"));
    m_findText->setMinimumWidth(90);
    m_findText->setMaximumWidth(160);
    m_pageBox = new QSpinBox(this);
    m_pageBox->setObjectName(QStringLiteral("SayfaNo"));
    m_pageBox->setRange(1, 1);
    m_pageBox->setFocusPolicy(Qt::ClickFocus);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Durum"));
    // Find text and page number stand beside their tools.
    m_toolLayout->insertWidget(Find + 1, m_findText);
    m_toolLayout->insertWidget(PageNumber + 2, m_pageBox);
    row->addWidget(m_status);

    m_view = new PageView(*this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("Sayfa"));
    m_scroll->setWidget(m_view);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // fitted to the width
    // The page area's bar is drawn again at each page and scroll; Fusion's shaded bar takes
    // several times as long to draw as the page in view, the plain one no longer than it.
    if (QStyle* duz = plainScrollBarStyle()) {
        m_scroll->verticalScrollBar()->setStyle(duz);
        m_scroll->horizontalScrollBar()->setStyle(duz);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_scroll, 1);
    resize(900, 700);

    connect(&report, &Report::pageAdded, this, [this](int count) {
        // A page added after the one in view leaves that page as it was drawn: a long run adds
        // hundreds of pages while its first stays in view, and only the count moves on.
        if (count > m_page + 1)
            showPageCount();
        else
            pagesChanged();
        // Let the preview show pages and take a stop click while the report is still running: at
        // the run's first page, then at a person's pace. Each time costs a layout and a paint of
        // the preview, which a run of a thousand pages would otherwise pay a hundred times.
        if (isVisible() && (!m_olaylar.isValid() || m_olaylar.elapsed() >= OlayAraligiMs)) {
            QApplication::processEvents();
            m_olaylar.start();
        }
    });
    connect(&report, &Report::runStarted, this, [this] {
        m_olaylar.invalidate();
        runningChanged();
    });
    connect(&report, &Report::runFinished, this, [this] {
        runningChanged();
        pagesChanged();
    });
    setWholeReportTool(tool(Print));
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int value) { setCurrentPage(value - 1); });
    connect(m_findText, &QLineEdit::returnPressed, this, [this] { find(m_findText->text()); });
}

Viewer::~Viewer()
{
    // Gone without being hidden first: the owner draws what waited for it all the same.
    if (m_coveredOwner)
        drawWhatChanged(m_coveredOwner);
}

void Viewer::release()
{
    if (m_report)
        disconnect(m_report, nullptr, this, nullptr);
    m_report = nullptr;
    close();
    deleteLater();
}

const PageList& Viewer::pages() const
{
    static const PageList none;
    return m_report ? m_report->pages() : none;
}

void Viewer::addStandardTools()
{
    // Caption of each standard position; empty captions are separators.
    static const char* const captions[StandardToolCount] = {
        "İçindekiler", "", "Yazdır", "", "Kopyala", "", "Bul", "", "Tek Sayfa", "Çoklu Sayfa", "",
        "Uzaklaştır", "Yakınlaştır", "Yakınlaştırma", "", "Sayfa Geri", "Sayfa İleri", "Sayfa No", "", "Geri", "İleri"};
    for (int i = 0; i < StandardToolCount; ++i) {
        Tool& t = addTool(QString::fromUtf8(captions[i]));
        t.m_role = i;
        if (t.caption().isEmpty()) { // a separator
            t.button()->setEnabled(false);
            t.button()->setAutoRaise(true);
            t.button()->setFixedWidth(6);
        }
    }
}

Tool& Viewer::tool(int index)
{
    if (index < 0 || index >= toolCount())
        throw std::out_of_range("tool index");
    return *m_tools[size_t(index)];
}

Tool& Viewer::addTool(const QString& caption)
{
    auto* button = new QToolButton(m_toolbar);
    const int id = toolCount();
    button->setObjectName(QStringLiteral("Tool%1").arg(id));
    button->setText(caption);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFont(m_toolbar->font());
    m_toolLayout->addWidget(button);
    m_tools.push_back(std::unique_ptr<Tool>(new Tool(id, -1, button)));
    Tool* tool = m_tools.back().get();
    connect(button, &QToolButton::clicked, this, [this, tool] { clicked(*tool); });
    return *tool;
}

void Viewer::setWholeReportTool(Tool& tool)
{
    tool.m_wholeReport = true;
    runningChanged();
}

void Viewer::runningChanged()
{
    const bool running = m_report && m_report->isRunning();
    for (const auto& t : m_tools)
        if (t->m_wholeReport)
            t->button()->setEnabled(!running);
}

void Viewer::setToolbarFont(const QFont& font)
{
    m_toolbar->setFont(font);
    for (const auto& t : m_tools)
        t->button()->setFont(font);
}

void Viewer::clicked(Tool& tool)
{
    const int role = tool.m_role;
    if (m_report)
        m_report->toolbarClick(tool); // may unload the report; this window then goes later
    if (role >= 0 && m_report)
        standardWork(role);
}

void Viewer::standardWork(int role)
{
    switch (role) {
    case Print: print(); break;
    case Copy: copyPage(); break;
    case Find: find(m_findText->text()); break;
    case SinglePage: setZoom(-1); break;
    case ZoomOut: setZoom(std::max(0.1, effectiveScale() * 1440 / logicalDpiX() / 1.25)); break;
    case ZoomIn: setZoom(std::min(8.0, effectiveScale() * 1440 / logicalDpiX() * 1.25)); break;
    case Zoom: setZoom(m_zoom < 0 ? 1.0 : -1); break;
    case PreviousPage: setCurrentPage(m_page - 1); break;
    case NextPage: setCurrentPage(m_page + 1); break;
    case PageNumber: m_pageBox->setFocus(); m_pageBox->selectAll(); break;
    default: break;
    }
}

double Viewer::effectiveScale() const
{
    const PageList& pages = this->pages();
    const double real = logicalDpiX() / 1440.0;
    if (m_zoom > 0 || pages.isEmpty())
        return real * (m_zoom > 0 ? m_zoom : 1.0);
    const double available = m_scroll->viewport()->width() - 24;
    return std::max(0.02, available / pages.at(std::min(m_page, pages.count() - 1)).size.width());
}

void Viewer::setZoom(double zoom)
{
    m_zoom = zoom;
    // A page fitted to the width never scrolls across: a bar shown for a moment, while the page's
    // width follows the other bar, would lay the preview out and draw its page a second time.
    m_scroll->setHorizontalScrollBarPolicy(m_zoom < 0 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    pagesChanged();
}

void Viewer::setCurrentPage(int index)
{
    const int count = pages().count();
    m_page = std::clamp(index, 0, std::max(0, count - 1));
    m_view->hit = QRectF();
    pagesChanged();
}

void Viewer::pagesChanged()
{
    const int count = pages().count();
    if (m_page >= count)
        m_page = std::max(0, count - 1);
    m_view->page = m_page;
    m_view->scale = effectiveScale();
    m_view->resize(m_view->sizeHint());
    // A run that ends, or a page added after the first, leaves the page in view as it was
    // drawn; only a change is drawn again.
    if (!m_view->showsCurrent())
        m_view->update();
    showPageCount();
}

void Viewer::showPageCount()
{
    const int count = pages().count();
    const QSignalBlocker block(m_pageBox);
    m_pageBox->setRange(1, std::max(1, count));
    m_pageBox->setValue(m_page + 1);
    m_status->setText(QStringLiteral("%1 / %2").arg(count ? m_page + 1 : 0).arg(count));
}

bool Viewer::find(const QString& text)
{
    const PageList& pages = this->pages();
    if (text.isEmpty() || pages.isEmpty())
        return false;
    // Two rounds: from the last hit to the end, then from the start up to it.
    for (int round = 0; round < 2; ++round) {
        for (int p = round == 0 ? m_findPage : 0; p < pages.count(); ++p) {
            const auto& items = pages.at(p).items;
            const int from = (round == 0 && p == m_findPage) ? m_findItem + 1 : 0;
            for (int i = from; i < int(items.size()); ++i) {
                const auto* t = std::get_if<TextItem>(&items[size_t(i)]);
                if (t && t->text.contains(text, Qt::CaseInsensitive)) {
                    m_findPage = p;
                    m_findItem = i;
                    setCurrentPage(p);
                    m_view->hit = t->rect;
                    m_view->update();
                    m_scroll->ensureVisible(int(t->rect.center().x() * m_view->scale),
                                            int(t->rect.center().y() * m_view->scale));
                    return true;
                }
            }
        }
    }
    m_findPage = 0;
    m_findItem = -1;
    m_status->setText(QStringLiteral("\"%1\" bulunamadı").arg(text));
    return false;
}

void Viewer::copyPage()
{
    const PageList& pages = this->pages();
    if (m_page < pages.count())
        QApplication::clipboard()->setImage(renderPageImage(pages.at(m_page), 150));
}

bool Viewer::printerAvailable()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

void Viewer::print()
{
    if (!printerAvailable()) {
        messageHandler()(QStringLiteral("Uyarı"), NoPrinterText);
        return;
    }
    if (!m_report)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_report->documentName());
    printer.setFromTo(1, std::max(1, pages().count()));
    // The dialog runs an event loop of its own: the report may go while it is open.
    if (!printDialogHandler()(printer, this) || !m_report)
        return;
    const Report& report = *m_report;
    ErrorBarrier::run(report.objectName(), [&] { printPages(report.pages(), printer, report.printer.printQuality); });
}

void printPages(const PageList& pages, QPrinter& printer, int quality)
{
    if (quality == -3)
        printer.setResolution(300);
    printer.setFullPage(true);
    int first = 0;
    int last = pages.count() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage() - 1;
        last = std::min(last, printer.toPage() - 1);
    }
    if (first > last)
        return;
    // Printed to a file: written as the PDF export writes, whole or not at all.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        PageList chosen;
        for (int i = first; i <= last; ++i)
            chosen.append(pages.at(i));
        exportPdf(chosen, printer.outputFileName(), printer.docName());
        return;
    }
    printer.setPageLayout(printerLayout(pages.at(first).size));
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    PageRenderer renderer;
    for (int i = first; i <= last; ++i) {
        if (i > first) {
            printer.setPageLayout(printerLayout(pages.at(i).size));
            printer.newPage();
        }
        renderer.render(pages.at(i), painter, printer.resolution() / 1440.0);
    }
}

void Viewer::setMessageHandler(MessageHandler handler)
{
    messageHandler() = std::move(handler);
}

void Viewer::setPrintDialogHandler(PrintDialogHandler handler)
{
    printDialogHandler() = std::move(handler);
}

void Viewer::setWindowStateCode(int state)
{
    const Qt::WindowStates wanted = state == 2 ? Qt::WindowMaximized : state == 1 ? Qt::WindowMinimized
                                                                                 : Qt::WindowNoState;
    if (windowState() != wanted)
        setWindowState(wanted);
}

void Viewer::showFor(QWidget* owner)
{
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    show();
    pagesChanged();
}

void Viewer::keyPressEvent(QKeyEvent* event)
{
    int code = legacyKeyCode(*event);
    if (!m_report)
        return;
    m_report->keyDown(code, shiftMask(event->modifiers()));
    if (code == 0 || code == 27)
        return; // taken by the layout; Esc does what the layout says and nothing else
    switch (event->key()) {
    case Qt::Key_PageDown: setCurrentPage(m_page + 1); break;
    case Qt::Key_PageUp: setCurrentPage(m_page - 1); break;
    default: QDialog::keyPressEvent(event);
    }
}

void Viewer::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (m_report)
        m_report->resize();
    if (m_zoom < 0)
        pagesChanged();
}

void Viewer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    coverOwner();
}

void Viewer::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    coverOwner();
}

void Viewer::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        coverOwner();
}

void Viewer::coverOwner()
{
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const bool covers = owner && isVisible() && isModal() && windowState().testFlag(Qt::WindowMaximized) &&
                        !windowState().testFlag(Qt::WindowMinimized) && owner->screen() == screen();
    if (covers && !m_coveredOwner) {
        m_coveredOwner = owner;
        owner->installEventFilter(this);
    } else if (!covers && m_coveredOwner) {
        m_coveredOwner->removeEventFilter(this);
        drawWhatChanged(m_coveredOwner);
        m_coveredOwner = nullptr;
    }
}

bool Viewer::eventFilter(QObject* watched, QEvent* event)
{
    // The owner's drawing of what changed on it waits while this window covers it.
    if (watched == m_coveredOwner && event->type() == QEvent::UpdateRequest)
        return true;
    return QDialog::eventFilter(watched, event);
}

void Viewer::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (m_report)
        m_report->unload();
}

} // namespace report
