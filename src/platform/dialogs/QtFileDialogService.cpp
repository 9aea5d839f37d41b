#include "platform/dialogs/QtFileDialogService.h"

#include "platform/fs/Fs.h"

#include <QDir>
#include <QFileDialog>

namespace {

QString runFileDialog(const FileRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(request.owner, request.title, Fs::display(request.initialFolder));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(qMax(request.filterIndex, 1) - 1, filters.first()));
    }
    dialog.setDefaultSuffix(plainSuffix(request.defaultExtension));
    if (!request.proposedName.isEmpty())
        dialog.selectFile(Fs::display(request.proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString chosen = dialog.selectedFiles().constFirst();
    if (mode == QFileDialog::AcceptSave)
        chosen = withFilterSuffix(chosen, dialog.selectedNameFilter());
    return QDir::toNativeSeparators(chosen);
}

} // namespace

QString QtFileDialogService::openFile(const FileRequest& request)
{
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

QString QtFileDialogService::saveFile(const FileRequest& request)
{
    return runFileDialog(request, QFileDialog::AcceptSave);
}

QString QtFileDialogService::chooseFolder(QWidget* owner, const QString& prompt)
{
    QFileDialog dialog(owner, prompt);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}
