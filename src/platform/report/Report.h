#pragma once

#include "platform/report/Fields.h"
#include "platform/report/Page.h"
#include "platform/report/PageSetup.h"
#include "platform/report/Section.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace report {

class Tool;
class Viewer;

// How a layout treats a text longer than its box. A flowing layout (a list, a plain card) lets the
// box grow and moves what stands below it in its own column. A fixed layout (a card printed onto a
// pre-printed form, rows at computed places) keeps every field at its designed place and size: a
// long text is fitted inside its own box, never drawn over another field.
enum class LayoutKind { Flowing, Fixed };

// A banded report layout bound to no data source: the fill supplies records through
// fetchData. Subclasses are the layouts; they build their sections in the constructor and
// override the event handlers they use:
//
//   class ar_liste : public report::Report {
//       ar_liste() : Report("ar_liste") {
//           addSection(SectionKind::PageHeader, "PageHeader", 600).addLabel("Label1", {0, 0, 9000, 300});
//           addGroup("GroupHeader1", "Field16", 0, "GroupFooter1", 300).newPage = NewPage::Before;
//           addSection(SectionKind::Detail, "Detail", 300).addTextBox("fld1", {0, 0, 600, 300});
//       }
//       void fetchData(bool& eof) override { ...; fields().setValue("Field16", key); }
//   };
//
// Sections print in this order: report header, page header, group headers (outer to inner),
// detail, group footers (inner to outer), page footer, report footer. A group breaks when its
// field changes after a fetch; its footer then prints with what that fetch wrote. During a
// section's format event pageNumber() is the page being filled (a page header's own page).
class Report : public QObject {
    Q_OBJECT
public:
    explicit Report(const QString& name, QObject* parent = nullptr);
    ~Report() override;

    // Layout building. Section names are looked up without regard to case.
    Section& addSection(SectionKind kind, const QString& name, double height);
    // A group keyed on a report field; groups nest in the order they are added. The field is
    // added to the field collection when missing.
    Section& addGroup(const QString& headerName, const QString& field, double headerHeight,
                      const QString& footerName, double footerHeight = 0);
    Section* section(const QString& name) const;
    const std::vector<std::unique_ptr<Section>>& sections() const { return m_sections; }
    // Finds a control by name in any section, without regard to case.
    Control* control(const QString& name) const;

    Fields& fields() { return m_fields; }
    PageSetup pageSetup;
    PrinterSetup printer;
    double printWidth = 0; // design width of the body in twips; 0 takes the printable width
    LayoutKind layoutKind = LayoutKind::Flowing;
    QString tag;           // document name
    // The preview window's title; without one the preview shows the report's name.
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // The name a printed or exported document gets: the tag, else the caption, else the name.
    QString documentName() const;
    // A container whose pages are all put in by callers (pages().append/assign): running it
    // formats nothing and keeps those pages, only marking the collection complete.
    bool collectsPages = false;

    // Run control. run() formats the whole report synchronously into pages(). An error that a
    // handler of the layout lets out ends the run: it goes to the error barrier (reported under
    // the report's name), the pages made so far stay, and run() returns false.
    bool run();
    void stop();
    // Runs again from the start with the current settings; during a run, the run starts over.
    void restart();
    // Ends any run, closes the preview and forgets the pages; the next use initialises again.
    void unload();
    bool isRunning() const { return m_running; }
    bool isStopped() const { return m_stopRequested; }
    // Page number being formatted (1-based) during a run; the page count afterwards.
    int pageNumber() const { return m_pageNumber; }

    PageList& pages() { return m_pages; }
    const PageList& pages() const { return m_pages; }

    // The preview window. Created on first use, hidden until shown.
    Viewer& viewer();
    bool hasViewer() const { return !m_viewer.isNull(); }
    // Shows the preview and runs the report in it; showModal returns when the preview closes.
    void show(QWidget* owner = nullptr);
    int showModal(QWidget* owner = nullptr);

    // Event handlers of the layout.
    virtual void initialize() {}
    virtual void reportStart() {}
    virtual void fetchData(bool& eof) { eof = true; }
    virtual void reportEnd() {}
    virtual void sectionFormat(Section&) {}
    virtual void sectionBeforePrint(Section&) {}
    virtual void toolbarClick(Tool&) {}
    // What every layout does unless it says otherwise: Esc (27) unloads the report, and the
    // preview stays maximised whenever it is resized.
    virtual void keyDown(int& keyCode, int shift);
    virtual void resize();

    void initializeOnce();

signals:
    void runStarted();
    void pageAdded(int pageCount);
    void runFinished();
    void unloaded();

private:
    friend class Engine;
    bool initializeGuarded();
    void releaseViewer();
    Section* sectionOfKind(SectionKind kind) const;

    QString m_name;
    QString m_caption;
    std::vector<std::unique_ptr<Section>> m_sections;
    struct Group {
        Section* header;
        Section* footer;
    };
    std::vector<Group> m_groups;
    Fields m_fields;
    PageList m_pages;
    QPointer<Viewer> m_viewer;
    int m_pageNumber = 0;
    bool m_initialized = false;
    bool m_running = false;
    bool m_stopRequested = false;
    bool m_restartRequested = false;
    bool m_unloadRequested = false;
};

} // namespace report
