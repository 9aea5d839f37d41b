#pragma once

#include "platform/report/Tool.h"

#include <QDialog>
#include <QPointer>
#include <QElapsedTimer>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPrinter;
class QScrollArea;
class QSpinBox;

namespace report {

class FlowLayout;
class PageList;
class PageView;
class Report;

// The preview window of a report: its toolbar on top, the current page below. Toolbar
// clicks, keys and resizes go to the report's handlers first; standard tools then do their
// own work. The window's objectName is the report's name; its title the report's caption, or
// its name when the report has no caption.
//
// The report owns its viewer. When the report unloads or is destroyed it lets go of the viewer
// first: the window closes and deletes itself later, and until then shows no pages and calls
// no handler, so events still queued for it never reach a report that is gone.
class Viewer : public QDialog {
    Q_OBJECT
public:
    explicit Viewer(Report& report);
    ~Viewer() override;

    // Standard tools, by position. Hidden ones keep their position.
    enum StandardTool {
        Contents = 0, Print = 2, Copy = 4, Find = 6, SinglePage = 8, MultiplePages = 9, ZoomOut = 11,
        ZoomIn = 12, Zoom = 13, PreviousPage = 15, NextPage = 16, PageNumber = 17, Back = 19, Forward = 20,
        StandardToolCount = 21
    };

    // The report shown; nullptr once it has let go of this window.
    const Report* report() const { return m_report; }

    int toolCount() const { return int(m_tools.size()); }
    Tool& tool(int index);
    // Appends a tool; its identifier is its position.
    Tool& addTool(const QString& caption);
    // The tool works on the whole report (prints or exports it): it is disabled while the report
    // runs, so that it never takes only the pages drawn so far. The print tool is one.
    void setWholeReportTool(Tool& tool);
    void setToolbarFont(const QFont& font);

    // Zoom as a factor of the page's real size; -1 fits the page width into the window.
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    int currentPage() const { return m_page; } // 0-based
    void setCurrentPage(int index);
    // Finds the next text run that holds `text` (without regard to case) after the last hit.
    bool find(const QString& text);
    // 0 normal, 1 minimised, 2 maximised.
    void setWindowStateCode(int state);
    void showFor(QWidget* owner);

    // Prints through the system's printer dialog; without a printer, says so.
    void print();
    static bool printerAvailable();

    // Replaceable for tests and for the program's own message and dialog services.
    using MessageHandler = std::function<void(const QString& title, const QString& text)>;
    using PrintDialogHandler = std::function<bool(QPrinter& printer, QWidget* parent)>;
    static void setMessageHandler(MessageHandler handler);
    static void setPrintDialogHandler(PrintDialogHandler handler);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Report;
    friend class PageView;
    // Called by the report when it unloads or goes: closes this window and deletes it later.
    void release();
    const PageList& pages() const;
    void addStandardTools();
    void clicked(Tool& tool);
    void standardWork(int role);
    void pagesChanged();
    // The page box's range and the status line's "page / count".
    void showPageCount();
    void runningChanged();
    void copyPage();
    double effectiveScale() const;
    // While this window is modal and maximised on its owner's screen, the owner lies wholly
    // under it: what changes on the owner meanwhile is drawn once, when this window no longer
    // covers it, instead of under it while the user waits for the page.
    void coverOwner();

    Report* m_report; // nullptr once the report has let go of this window
    QWidget* m_toolbar;
    FlowLayout* m_toolLayout;
    std::vector<std::unique_ptr<Tool>> m_tools;
    QLineEdit* m_findText;
    QSpinBox* m_pageBox;
    QLabel* m_status;
    QScrollArea* m_scroll;
    PageView* m_view;
    double m_zoom = -1;
    int m_page = 0;
    int m_findPage = 0;
    int m_findItem = -1;
    // When the running report last let events through; invalid before its first page.
    QElapsedTimer m_olaylar;
    QPointer<QWidget> m_coveredOwner; // the owner window whose drawing waits under this one
    static constexpr int OlayAraligiMs = 100;
};

// Prints pages on a printer set up by the caller, each page in its own size and orientation.
// Printed to a PDF file, the file is written whole or, with PlatformError, not at all, and a
// file of that name that was there stays as it was.
void printPages(const PageList& pages, QPrinter& printer, int quality = -4);

} // namespace report
