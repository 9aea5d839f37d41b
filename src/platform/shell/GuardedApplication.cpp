#include "platform/shell/GuardedApplication.h"

#include "platform/error/ErrorBarrier.h"

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const ErrorBarrier::ProgramEnding&) {
        throw;
    } catch (...) {
        QString where = receiver ? receiver->objectName() : QString();
        if (where.isEmpty() && receiver)
            where = QString::fromLatin1(receiver->metaObject()->className());
        ErrorBarrier::reportCurrent(where);
        return false;
    }
}
