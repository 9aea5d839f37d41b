#pragma once

#include <QString>

#include <functional>

// A change of several steps on the disk names each point it reaches once the step before has
// landed; a test sets a watcher that ends the program at one of them, as a kill would. The
// watcher is empty in the program.
namespace DiskSteps {
void reached(const char* step);
void setWatcher(std::function<void(const QString& step)> watcher);

// A step of the file layer that fails: a test names an operation ("write", "copy", "rename",
// "remove", "removeFolder", "mkpath", "setPermissions", "sync") and a path, as when another program
// holds the file, the disk is full or the file is read-only, and the layer reports the failure as
// it would the real one. The failure sets errno to the system's error the step then meets (a
// disk failure, EIO, when it sets none), and the layer tells the failure by that cause. Nothing
// fails in the program.
bool fails(const char* operation, const QString& path);
void setFailure(std::function<bool(const QString& operation, const QString& path)> failure);
}
