#pragma once

#include <QCollator>
#include <QString>

#include <utility>

// The order of texts in the program's sorts: the Turkish alphabet, letter case aside ("ç" beside
// "Ç", both after "c"). Texts that differ only in letter case ("8A" and "8a", "8I" and "8ı") are
// equal in it, and a stable sort keeps them in the order they came.
//
// Where the sorted texts also make groups, a group being a run of exactly equal texts (a class's
// lines, a topic's classes), such equals are told apart by their exact text, character code by
// character code ("8A" before "8a", as SQLite's BINARY collation orders them), so that every
// group stays in one piece.
class TextOrder {
public:
    enum Ties { KeepOrder, ExactText };

    explicit TextOrder(Ties ties = KeepOrder);

    // Below, at or above 0 as `a` comes before, with or after `b`.
    int compare(const QString& a, const QString& b) const;
    bool operator()(const QString& a, const QString& b) const { return compare(a, b) < 0; }

    // A text's place worked out once, for sorts of many rows; keys of one order compare as their
    // texts do.
    class Key {
    private:
        friend class TextOrder;
        Key(QCollatorSortKey collated, const QString& text) : m_collated(std::move(collated)), m_text(text) {}
        QCollatorSortKey m_collated;
        QString m_text;
    };
    Key key(const QString& text) const;
    int compare(const Key& a, const Key& b) const;

private:
    int exactly(int collated, const QString& a, const QString& b) const;

    QCollator m_collator;
    Ties m_ties;
};
