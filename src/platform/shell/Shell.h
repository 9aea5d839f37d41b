#pragma once

#include <QString>
#include <QStringList>

// Opening documents and addresses, and starting other programs. Every caller goes through
// instance(), so a test can install a RecordingShell instead of starting real programs.
class Shell {
public:
    // Results of openDocument/openAddress, in the numbering callers test: above 32 is success.
    static constexpr int Opened = 42;
    static constexpr int FileNotFound = 2;
    static constexpr int NoAssociation = 31;

    virtual ~Shell() = default;

    virtual int openDocument(const QString& path) = 0;
    // A web or mail address, or a local file path.
    virtual int openAddress(const QString& address) = 0;
    // Starts the program and returns when it has ended; events keep running meanwhile.
    // The program's exit code, or -1 when it could not start or crashed.
    virtual int runAndWait(const QString& program, const QStringList& arguments) = 0;
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
    // The batch protocol: writes the marker file, writes a /bin/sh script that runs the command
    // line and then removes the marker, starts it and returns once the marker is gone (or the
    // script has ended some other way: the marker is then removed here). Events keep running
    // meanwhile. False when the files could not be written or the script not started.
    virtual bool runBatch(const QString& scriptPath, const QString& markerPath,
                          const QString& commandLine) = 0;

    static Shell& instance();
    static Shell* install(Shell* shell);
};
