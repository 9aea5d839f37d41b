#pragma once

#include "platform/dialogs/MessageBoxService.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <variant>

// A box the test expects next, and how the "user" answers it. Unset fields match anything.
struct ExpectedBox {
    QString textContains;
    Answer answer = Answer::Ok;
    std::optional<QString> title; // exact
    std::optional<Icon> icon;
    std::optional<Buttons> buttons;
    std::optional<Answer> defaultAnswer;
    // Runs while the box is up, before it is answered (to look at the program's state then).
    std::function<void(const BoxRequest&)> whileShown;
    std::optional<bool> blankTitle; // true: the box asked for an empty title bar
};

struct ExpectedInput {
    QString promptContains;
    std::optional<QString> answer; // nothing: the user cancels
    std::optional<QString> title;  // exact
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

// Message boxes for tests: answers from a queue of expectations, logs every request, and
// records a failure for a box that does not match or that nobody expected (answered with its
// default button, so the code under test goes on as a user pressing Enter would). A test ends
// with QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report())); every failure is also logged
// as a warning starting "scripted ", so QTest::failOnWarning(QRegularExpression("^scripted "))
// in a test's init() fails a test that met an unexpected box even where it does not verify.
// It installs itself while it lives and puts the previous service back when destroyed.
class ScriptedMessageBoxService : public MessageBoxService {
public:
    ScriptedMessageBoxService();
    ~ScriptedMessageBoxService() override;
    ScriptedMessageBoxService(const ScriptedMessageBoxService&) = delete;
    ScriptedMessageBoxService& operator=(const ScriptedMessageBoxService&) = delete;

    ScriptedMessageBoxService& expect(ExpectedBox box);
    ScriptedMessageBoxService& expectInput(ExpectedInput input);

    Answer show(const BoxRequest& request) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    void beep(int times) override;

    const QList<BoxRequest>& boxes() const { return m_boxes; }
    const QList<InputRequest>& inputs() const { return m_inputs; }
    const QList<int>& beeps() const { return m_beeps; }
    // Every request in order, one line each ("box ...", "input ...", "beep n").
    const QStringList& log() const { return m_log; }

    // Mismatches, unexpected requests, and expectations never reached.
    QStringList failures() const;
    bool verifyDone() const { return failures().isEmpty(); }
    QString report() const;

private:
    void fail(const QString& what);

    std::deque<std::variant<ExpectedBox, ExpectedInput>> m_queue;
    QList<BoxRequest> m_boxes;
    QList<InputRequest> m_inputs;
    QList<int> m_beeps;
    QStringList m_log;
    QStringList m_failures;
    MessageBoxService* m_previous;
};
