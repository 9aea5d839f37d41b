#pragma once

#include <QString>

#include <functional>

// A change of several steps on the disk names each point it reaches once the step before has
// landed; a test sets a watcher that ends the program at one of them, as a kill would. The
// watcher is empty in the program.
namespace DiskSteps {
void reached(const char* step);
void setWatcher(std::function<void(const QString& step)> watcher);
}
