#include "platform/report/Report.h"

#include "platform/error/ErrorBarrier.h"
#include "platform/error/PlatformError.h"
#include "platform/report/Engine.h"
#include "platform/report/Viewer.h"

namespace report {

Report::Report(const QString& name, QObject* parent) : QObject(parent), m_name(name)
{
    setObjectName(name);
}

Report::~Report()
{
    releaseViewer();
}

void Report::releaseViewer()
{
    if (Viewer* viewer = m_viewer.data()) {
        m_viewer.clear(); // first, so that closing the window does not unload again
        viewer->release();
    }
}

void Report::setCaption(const QString& caption)
{
    m_caption = caption;
    if (m_viewer)
        m_viewer->setWindowTitle(caption.isEmpty() ? objectName() : caption);
}

QString Report::documentName() const
{
    return !tag.isEmpty() ? tag : !m_caption.isEmpty() ? m_caption : objectName();
}

Section& Report::addSection(SectionKind kind, const QString& name, double height)
{
    if (kind == SectionKind::GroupHeader || kind == SectionKind::GroupFooter)
        throw PlatformError(5, QStringLiteral("Invalid procedure call or argument: groups are added with addGroup"));
    if (sectionOfKind(kind) || section(name))
        throw PlatformError(5, QStringLiteral("Invalid procedure call or argument: section %1 exists").arg(name));
    m_sections.push_back(std::make_unique<Section>(kind, name, height));
    return *m_sections.back();
}

Section& Report::addGroup(const QString& headerName, const QString& field, double headerHeight,
                          const QString& footerName, double footerHeight)
{
    if (section(headerName) || (!footerName.isEmpty() && section(footerName)))
        throw PlatformError(5, QStringLiteral("Invalid procedure call or argument: section %1 exists").arg(headerName));
    m_sections.push_back(std::make_unique<Section>(SectionKind::GroupHeader, headerName, headerHeight));
    Section* header = m_sections.back().get();
    header->groupField = field;
    Section* footer = nullptr;
    if (!footerName.isEmpty()) {
        m_sections.push_back(std::make_unique<Section>(SectionKind::GroupFooter, footerName, footerHeight));
        footer = m_sections.back().get();
    }
    m_groups.push_back({header, footer});
    m_fields.add(field);
    return *header;
}

Section* Report::section(const QString& name) const
{
    for (const auto& s : m_sections)
        if (s->name().compare(name, Qt::CaseInsensitive) == 0)
            return s.get();
    return nullptr;
}

Section* Report::sectionOfKind(SectionKind kind) const
{
    for (const auto& s : m_sections)
        if (s->kind() == kind)
            return s.get();
    return nullptr;
}

Control* Report::control(const QString& name) const
{
    for (const auto& s : m_sections)
        if (Control* c = s->control(name))
            return c;
    return nullptr;
}

void Report::initializeOnce()
{
    if (m_initialized)
        return;
    m_initialized = true;
    initialize();
    // A group keyed on a field the layout did not declare still groups on it.
    for (const auto& g : m_groups)
        m_fields.add(g.header->groupField);
}

bool Report::run()
{
    if (m_running)
        return true;
    if (collectsPages) {
        const bool ok = initializeGuarded();
        m_pages.commit();
        emit runFinished();
        return ok;
    }
    m_running = true;
    emit runStarted();
    struct Reset {
        bool& running;
        ~Reset() { running = false; }
    } reset{m_running};
    bool ok = true;
    do {
        m_restartRequested = false;
        m_stopRequested = false;
        // An error of the layout's handlers ends the run here: it is reported, the pages made so
        // far stay, and the preview and its owner stay usable.
        ok = ErrorBarrier::run(objectName(), [this] {
            initializeOnce();
            Engine(*this).run();
        });
    } while (ok && m_restartRequested && !m_unloadRequested);
    if (!ok)
        m_pages.commit();
    m_running = false;
    emit runFinished();
    if (m_unloadRequested)
        unload();
    return ok;
}

void Report::stop()
{
    if (m_running)
        m_stopRequested = true;
}

void Report::restart()
{
    if (m_running) {
        m_restartRequested = true;
        m_stopRequested = true;
        return;
    }
    run();
}

void Report::unload()
{
    if (m_running) {
        m_unloadRequested = true;
        m_stopRequested = true;
        return;
    }
    m_unloadRequested = false;
    releaseViewer();
    m_pages.clear();
    m_pageNumber = 0;
    m_initialized = false;
    emit unloaded();
}

void Report::keyDown(int& keyCode, int)
{
    if (keyCode == 27)
        unload();
}

void Report::resize()
{
    if (m_viewer)
        m_viewer->setWindowStateCode(2);
}

Viewer& Report::viewer()
{
    if (!m_viewer)
        m_viewer = new Viewer(*this);
    return *m_viewer;
}

bool Report::initializeGuarded()
{
    return ErrorBarrier::run(objectName(), [this] { initializeOnce(); });
}

void Report::show(QWidget* owner)
{
    if (!initializeGuarded())
        return;
    viewer().showFor(owner);
    run();
}

int Report::showModal(QWidget* owner)
{
    viewer().setWindowModality(Qt::ApplicationModal);
    show(owner);
    return m_viewer && m_viewer->isVisible() ? m_viewer->exec() : 0;
}

} // namespace report
