#pragma once

#include <QString>
#include <exception>
#include <functional>

// The last line of defence: the places where control returns to the event loop (a report run, a
// window command, an event delivered by the application) catch whatever error still escapes
// and hand it to one handler, so that the program reports it and stays up. The program installs
// its common error report as the handler at start-up; until then an error is written to the log.
namespace ErrorBarrier {

// Not an error but the end of the program (tests end it by throwing one): barriers let it pass.
class ProgramEnding : public std::exception {};

// number and description as the common error report shows them; where: the routine or command.
using Handler = std::function<void(int number, const QString& description, const QString& where)>;
// An empty handler puts the log back.
void setHandler(Handler handler);

// Reports the exception being handled; only inside a catch block, and never for ProgramEnding.
// A PlatformError keeps its own number and description, running out of memory is 7, any other
// error 51.
void reportCurrent(const QString& where);

// Runs the work; whatever error it throws is reported under `where`. True when the work ran to
// its end.
template <typename Work>
bool run(const QString& where, Work&& work)
{
    try {
        work();
        return true;
    } catch (const ProgramEnding&) {
        throw;
    } catch (...) {
        reportCurrent(where);
        return false;
    }
}

} // namespace ErrorBarrier
