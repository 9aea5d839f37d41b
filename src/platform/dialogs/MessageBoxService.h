#pragma once

#include <QString>
#include <optional>

class QWidget;

// What a message box offers and shows. YesPartNo asks whether to do all, a part or none of a
// thing: "Evet", the caller's words for the part (partCaption), "Hayır".
enum class Buttons { Ok, OkCancel, YesNo, YesPartNo };
enum class Icon { None, Critical, Exclamation, Information, Question };
enum class Answer { Ok, Cancel, Yes, No, Part };

struct BoxRequest {
    QString text;  // line breaks as the callers write them (CR LF or CR)
    QString title; // empty: the application's title, unless blankTitle
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultButton = 0; // 0 the first button of the set, 1 the second, 2 the third
    QWidget* owner = nullptr;
    bool blankTitle = false; // the box has an empty title bar, not the application's title
    QString partCaption{};   // YesPartNo: the words of its middle button
};

// Shows one box through the installed service: the short form of filling in a BoxRequest.
Answer showBox(QWidget* owner, const QString& text, const QString& title, Icon icon, Buttons buttons = Buttons::Ok,
               int defaultButton = 0);

// A box whose title bar stays empty (where a box has no title of its own, not the application's).
Answer showUntitledBox(QWidget* owner, const QString& text, Icon icon, Buttons buttons = Buttons::Ok);

// The answer that pressing the default button gives.
Answer defaultAnswer(const BoxRequest& request);

// Modal message boxes, the input box and the beep. Every caller goes through instance(), so a
// test can install a scripted service that answers and checks each box.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;

    virtual Answer show(const BoxRequest& request) = 0;
    // The typed text, or nothing when the user cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText) = 0;
    virtual void beep(int times) = 0;

    // The installed service, or the Qt one when none is installed.
    static MessageBoxService& instance();
    // Installs a service (nullptr: back to the Qt one) and returns the one it replaces.
    static MessageBoxService* install(MessageBoxService* service);
};
