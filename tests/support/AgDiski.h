#pragma once

// The lock's calls as on a network disk (sshfs), which gives every name of a file, and every look
// at it, a number of its own: each look answers another file number.

#include "platform/shell/SingleInstance.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

inline SingleInstance::Calls agDiskiCagrilari()
{
    static ino_t sonraki = 1;
    return {[](const char* yol, int bayrak, mode_t kip) { return ::open(yol, bayrak, kip); }, &::write,
            [](int fd, struct stat* st) {
                const int r = ::fstat(fd, st);
                st->st_ino = ++sonraki;
                return r;
            },
            [](const char* yol, struct stat* st) {
                const int r = ::stat(yol, st);
                st->st_ino = ++sonraki;
                return r;
            }};
}
