#pragma once

// A step of the file and INI layers that failed is a result its caller must look at: a dropped
// one fails the build in every file that includes this, whatever the target's options.
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic error "-Wunused-result"
#endif

#include <QList>
#include <QString>

#include <utility>

// Settings files in the classic private-profile form: "[section]" lines and "key=value"
// lines, decoded as every outside text is (a mark, else UTF-8 when valid, else Windows-1254)
// and written back in the coding they were read in. Section and key names match without regard to case and the
// first match counts. Paths go through Fs::resolve.
class IniFile {
public:
    // The value after the first "=", blanks around removed and one pair of surrounding
    // quotes dropped, cut to bufSize - 1 characters. `def` (cut the same way) when the file,
    // section or key is missing.
    // A file that cannot be read gives `def` too, and why in `refusal` when one is given (as
    // `unreadable` tells it), so that a caller can tell the user in place of a silent default.
    static QString read(const QString& path, const QString& section, const QString& key,
                        const QString& def, int bufSize = 255, QString* refusal = nullptr);

    // Why the file is neither read nor written, in Turkish, naming the cause: its bytes refused by
    // the decoder, a size past kLargestFile, or a file that is there but cannot be opened. Empty
    // when it can be read, or when there is no such file.
    static QString unreadable(const QString& path);

    // No settings file comes near this size; a larger one is refused before any of it is taken in.
    static constexpr qint64 kLargestFile = qint64(16) << 20;

    // Sets the key, creating the file, section or key when missing; an existing key's line
    // is replaced in place and every other line stays byte for byte. False when the folder
    // is missing, the file cannot be written, or a name or the value would break the file's
    // lines (a line break, "=" in the key, "]" in the section). The file is replaced whole,
    // so a failed write leaves the old file. After false errno tells why the file was not
    // written (0 for a name or value refused).
    [[nodiscard]] static bool write(const QString& path, const QString& section, const QString& key,
                      const QString& value);
    // Sets several keys of one section, each as `write` sets one, in one replacement of the file:
    // a kill or a refusal leaves all of them or none. False, and nothing written, when any entry
    // would be refused alone.
    [[nodiscard]] static bool write(const QString& path, const QString& section,
                                    const QList<std::pair<QString, QString>>& entries);
};
