#pragma once

#include <QApplication>

// The program's application object. Every event goes through notify(), so an error that a
// handler or a slot lets out is caught there, in one place, before it can reach the event loop:
// it goes to the error barrier (under the receiver's name) and the loop goes on.
class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
