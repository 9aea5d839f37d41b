#pragma once

#include "platform/dialogs/FileDialogService.h"

// QFileDialog, modal, with the filters turned into Qt name filters.
class QtFileDialogService : public FileDialogService {
public:
    QString openFile(const FileRequest& request) override;
    QString saveFile(const FileRequest& request) override;
    QString chooseFolder(QWidget* owner, const QString& prompt) override;
};
