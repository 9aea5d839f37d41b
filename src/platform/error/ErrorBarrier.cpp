#include "platform/error/ErrorBarrier.h"

#include "platform/error/PlatformError.h"

#include <QDebug>
#include <new>

namespace ErrorBarrier {

namespace {

Handler& handler()
{
    static Handler h;
    return h;
}

void log(int number, const QString& description, const QString& where)
{
    qCritical().noquote() << QStringLiteral("%1: error %2: %3").arg(where).arg(number).arg(description);
}

} // namespace

void setHandler(Handler h)
{
    handler() = std::move(h);
}

void reportCurrent(const QString& where)
{
    int number = 51;
    QString description = QStringLiteral("Internal error");
    try {
        throw;
    } catch (const PlatformError& e) {
        number = e.number();
        description = e.description();
    } catch (const std::bad_alloc&) {
        number = 7;
        description = QStringLiteral("Out of memory");
    } catch (const std::exception& e) {
        description = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    // A handler that fails itself must not carry the error any further out; ending the program
    // from its box goes on.
    if (!handler()) {
        log(number, description, where);
        return;
    }
    try {
        handler()(number, description, where);
    } catch (const ProgramEnding&) {
        throw;
    } catch (...) {
        log(number, description, where);
    }
}

} // namespace ErrorBarrier
