#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// One open or save dialog. The filter is written as the program writes it: description and
// pattern pairs joined by "|" ("Excel|*.xls|Metin|*.txt;*.csv"); a lone pattern stands for both.
struct FileRequest {
    QWidget* owner = nullptr;
    QString title; // empty: the dialog's own
    QString filter;
    int filterIndex = 1; // 1-based; 0 means the first
    QString initialFolder;
    QString defaultExtension; // "csv", ".csv" or "*.csv"
    QString proposedName;
};

// Qt name filters ("Excel (*.xls)") from a "|"-separated filter; empty pairs are passed over. A
// description that already ends in its patterns in parentheses ("Pdf (*.pdf)") shows them once.
QStringList qtNameFilters(const QString& filter);
// A chosen save path without an extension gets the one of the chosen name filter's first
// pattern ("Pdf (*.pdf)" gives ".pdf"); other paths, and filters without a plain extension, are
// left as they are.
QString withFilterSuffix(const QString& path, const QString& nameFilter);
// The suffix a default extension stands for: "*.csv" and ".csv" give "csv".
QString plainSuffix(const QString& defaultExtension);

// The common file dialogs. Each returns the chosen path, or an empty text when cancelled.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;

    virtual QString openFile(const FileRequest& request) = 0;
    // Never asks before replacing an existing file: the callers decide that themselves.
    virtual QString saveFile(const FileRequest& request) = 0;
    virtual QString chooseFolder(QWidget* owner, const QString& prompt) = 0;

    static FileDialogService& instance();
    static FileDialogService* install(FileDialogService* service);
};
