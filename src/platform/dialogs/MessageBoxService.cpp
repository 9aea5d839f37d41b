#include "platform/dialogs/MessageBoxService.h"

#include "platform/dialogs/QtMessageBoxService.h"

#include <utility>

namespace {
MessageBoxService* installed = nullptr;
}

Answer showBox(QWidget* owner, const QString& text, const QString& title, Icon icon, Buttons buttons,
               int defaultButton)
{
    BoxRequest request;
    request.text = text;
    request.title = title;
    request.icon = icon;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    request.owner = owner;
    return MessageBoxService::instance().show(request);
}

Answer showUntitledBox(QWidget* owner, const QString& text, Icon icon, Buttons buttons)
{
    BoxRequest request;
    request.text = text;
    request.blankTitle = true;
    request.icon = icon;
    request.buttons = buttons;
    request.owner = owner;
    return MessageBoxService::instance().show(request);
}

Answer defaultAnswer(const BoxRequest& request)
{
    const bool second = request.defaultButton == 1;
    switch (request.buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::OkCancel:
        return second ? Answer::Cancel : Answer::Ok;
    case Buttons::YesNo:
        return second ? Answer::No : Answer::Yes;
    case Buttons::YesPartNo:
        return request.defaultButton == 2 ? Answer::No : second ? Answer::Part : Answer::Yes;
    }
    return Answer::Ok;
}

MessageBoxService& MessageBoxService::instance()
{
    static QtMessageBoxService qtService;
    return installed ? *installed : qtService;
}

MessageBoxService* MessageBoxService::install(MessageBoxService* service)
{
    return std::exchange(installed, service);
}
