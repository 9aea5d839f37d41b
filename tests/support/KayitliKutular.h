#pragma once

// Message boxes answered as a user who wants the store to go through answers them: Yes to a
// question, OK to anything else, a cancelled input. Every box is recorded, for tests that do not
// know beforehand which boxes a failure brings but check what each says.

#include "platform/dialogs/MessageBoxService.h"

#include <QList>

class KayitliKutular : public MessageBoxService {
public:
    KayitliKutular() : m_onceki(MessageBoxService::install(this)) {}
    ~KayitliKutular() override { MessageBoxService::install(m_onceki); }
    KayitliKutular(const KayitliKutular&) = delete;
    KayitliKutular& operator=(const KayitliKutular&) = delete;

    Answer show(const BoxRequest& istek) override
    {
        m_kutular << istek;
        switch (istek.buttons) {
        case Buttons::YesNo:
        case Buttons::YesPartNo:
            return Answer::Yes;
        case Buttons::OkCancel:
        case Buttons::Ok:
            break;
        }
        return Answer::Ok;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
    void beep(int) override {}

    const QList<BoxRequest>& kutular() const { return m_kutular; }

private:
    QList<BoxRequest> m_kutular;
    MessageBoxService* m_onceki;
};
