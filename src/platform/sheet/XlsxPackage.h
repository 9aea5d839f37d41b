#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

struct zip;
class QIODevice;

// The zip package of an OOXML workbook, its parts read as streams. A part is never taken in at
// the size the archive declares for it: it is handed out in small pieces and refused as soon as
// it holds more than that size, and a part that declares more than `partLimit` bytes is not
// read at all, so that a small file that declares or packs gigabytes costs neither the memory
// nor the time. Every failure is PlatformError 1004 naming the file.
class XlsxPackage {
public:
    XlsxPackage(const QString& path, qint64 partLimit);
    // A package held in memory (a workbook just written); `name` names it in messages.
    XlsxPackage(const QByteArray& bytes, const QString& name, qint64 partLimit);
    ~XlsxPackage();
    XlsxPackage(const XlsxPackage&) = delete;
    XlsxPackage& operator=(const XlsxPackage&) = delete;

    bool has(const QString& part) const;
    QStringList partNames() const;
    // Hands the part to `use` as a sequential device and checks afterwards that it was whole:
    // every byte the archive declares, no more, its checksum right.
    void read(const QString& part, const std::function<void(QIODevice&)>& use) const;

    [[noreturn]] void fail(const QString& why) const;

private:
    QString m_name;
    QByteArray m_bytes;
    qint64 m_partLimit;
    zip* m_zip = nullptr;
};
