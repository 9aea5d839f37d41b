#pragma once

#include <QByteArray>
#include <QString>

struct lxw_workbook;

// A workbook being written that takes the place of the file at its path only when it is whole.
// The writer keeps each part of the workbook in a temporary file until it closes; these lie in
// the target's folder, not the system's temporary folder, and the finished workbook is read back
// before it replaces the old file: a disk that runs full in a part is not silent, whichever disk
// it is, and the old file stays as it was.
class XlsxOutput {
public:
    // A PlatformError when no workbook can be started beside the target, numbered by its cause
    // (Fs::writeError); its text names the file and the cause.
    explicit XlsxOutput(const QString& path);
    // A workbook not finished is dropped; the old file stays.
    ~XlsxOutput();
    XlsxOutput(const XlsxOutput&) = delete;
    XlsxOutput& operator=(const XlsxOutput&) = delete;

    lxw_workbook* workbook() const { return m_book; }

    // Closes the workbook, checks it and writes it over the target. A PlatformError as above
    // when any of it fails; the target then keeps what it held.
    void finish();

private:
    QString m_path;
    QString m_part;
    QByteArray m_folder; // the writer keeps a pointer to it
    lxw_workbook* m_book = nullptr;
};
