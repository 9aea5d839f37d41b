#pragma once

#include "platform/dialogs/MessageBoxService.h"

// QMessageBox and QInputDialog with Turkish button texts. The boxes run their own modal loop,
// so they work from inside another modal window or a loop that lets events run.
class QtMessageBoxService : public MessageBoxService {
public:
    Answer show(const BoxRequest& request) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    void beep(int times) override;
};
