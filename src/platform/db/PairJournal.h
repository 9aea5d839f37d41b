#pragma once

// A step of the file and INI layers that failed is a result its caller must look at: a dropped
// one fails the build in every file that includes this, whatever the target's options.
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic error "-Wunused-result"
#endif

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

struct sqlite3;

namespace db {

// One change written to two database files. SQLite commits a change across attached WAL files
// one file at a time, so the two commits are made in turn and this journal, kept beside the first
// file, settles what a full disk, a kill or a power cut between them leaves: it holds the rows the
// first file's tables had before the change, and a mark that the second file's commit carries
// (its header's user_version). The journal is on the disk before the first commit and is removed
// after the second; found at the next start (settleAll, before anything else opens a file, so
// that no later change has set another mark), the second carrying the mark means both commits
// are in, otherwise the first gets its tables back. Either way the change is on both files or on
// neither before anything reads them. The journal names the second file relative to the first's
// folder, so that a data folder moved or copied whole keeps its pairs, and carries a check sum:
// a journal that fails it is never applied but set aside beside its file under the name
// damagedName() gives.
class PairJournal {
public:
    // The rows of the first file's `tables`, read on its connection.
    PairJournal(sqlite3* first, const QString& firstPath, const QStringList& tables, const QString& secondPath);

    // Sets the mark in the second file's open transaction.
    void markSecond(sqlite3* second);
    // Writes the journal whole and flushes it and its folder to the disk; PlatformError 3026 when
    // it cannot.
    void write() const;
    // Puts the first file's tables back as they were, as one durable transaction; throws the
    // failing statement's PlatformError.
    void restore(sqlite3* first) const;
    // Removes the journal; true when it is gone.
    [[nodiscard]] bool remove() const;

    // Outdated: the second file carries neither the change's mark nor the one it had before, so it
    // was changed since; the journal outlived its change and is set aside like a damaged one,
    // never applied.
    enum class Outcome { None, Completed, RolledBack, Damaged, Outdated };

    // Settles a journal left beside the file at `path` (see above), on a read-write connection
    // to it: None when there is none, Damaged when it failed its check and was set aside. Throws
    // PlatformError when the first's tables are due back and cannot be put back, or the journal
    // cannot be removed or set aside: the file must not be read half-changed, nor a settled
    // journal be settled again after later changes. `keptAs` gets where a damaged one now lies.
    static Outcome settle(sqlite3* conn, const QString& path, QString* keptAs = nullptr);
    static bool pending(const QString& path);
    static QString journalPath(const QString& path);
    // Where a journal that failed its check is kept; the first such name that nothing holds.
    static QString damagedName(const QString& path);

    // What settleAll did with one journal: `file` the database beside it; `error` (number and
    // description) when it could not be settled and stays.
    struct Settled {
        QString file;
        Outcome outcome = Outcome::None;
        int error = 0;
        QString description = {};
        QString keptAs = {};   // where a damaged journal now lies
    };
    // Settles every journal in the folder and its sub-folders, each on a connection of its own.
    // A journal whose database is gone stays, untouched.
    static QList<Settled> settleAll(const QString& folder);

private:
    struct Table {
        QString name;
        QStringList columns;
        QList<QVariantList> rows;   // rowid first
    };

    PairJournal() = default;

    QString m_firstPath;
    QString m_secondPath;
    quint32 m_mark = 0;
    std::optional<quint32> m_before;   // the second's mark before the change; none in older journals
    QList<Table> m_tables;
};

} // namespace db
