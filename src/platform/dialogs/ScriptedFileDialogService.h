#pragma once

#include "platform/dialogs/FileDialogService.h"

#include <deque>
#include <optional>

enum class FileDialogKind { Open, Save, Folder };

// A dialog the test expects next and the path the "user" picks ("" cancels); a save answer
// without an extension gets the proposed filter's, as from the real dialog. Unset fields match
// anything; for a folder dialog the prompt is checked as the title.
struct ExpectedFileDialog {
    FileDialogKind kind = FileDialogKind::Open;
    QString answer;
    std::optional<QString> title;  // exact
    std::optional<QString> filter; // exact
};

struct FileDialogCall {
    FileDialogKind kind;
    FileRequest request; // for a folder dialog: owner, and the prompt as title
};

// File dialogs for tests, on the same terms as ScriptedMessageBoxService: a queue, a log, and a
// failure for a dialog that nobody expected (answered with Cancel), logged as a warning starting
// "scripted " like the boxes'. Installs itself while alive.
class ScriptedFileDialogService : public FileDialogService {
public:
    ScriptedFileDialogService();
    ~ScriptedFileDialogService() override;
    ScriptedFileDialogService(const ScriptedFileDialogService&) = delete;
    ScriptedFileDialogService& operator=(const ScriptedFileDialogService&) = delete;

    ScriptedFileDialogService& expect(ExpectedFileDialog dialog);

    QString openFile(const FileRequest& request) override;
    QString saveFile(const FileRequest& request) override;
    QString chooseFolder(QWidget* owner, const QString& prompt) override;

    const QList<FileDialogCall>& calls() const { return m_calls; }
    QStringList failures() const;
    bool verifyDone() const { return failures().isEmpty(); }
    QString report() const;

private:
    QString answer(FileDialogKind kind, const FileRequest& request);

    std::deque<ExpectedFileDialog> m_queue;
    QList<FileDialogCall> m_calls;
    QStringList m_failures;
    FileDialogService* m_previous;
};
