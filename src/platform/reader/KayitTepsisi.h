#pragma once

#include <QHash>
#include <QString>

// The school's stack of sheets, as the replaying readers of one exam share it: which records have
// left it. A sheet a reader took (the window stored it or put it on the reject pile) stays out of
// the stack whatever is done to the record file, so a mended line, a line added or a new stack in
// the file is what is left to read, and no sheet is read twice. A record is compared as the reader
// sees the sheet: the blanks at its end (and so a line's end) make no other sheet. Equal records
// are counted: of a record that left n times, the file's first n lines holding it are out.
class KayitTepsisi {
public:
    // The record as the sheet reads: without the blanks at its end.
    static QString kagit(const QString& kayit)
    {
        qsizetype n = kayit.size();
        while (n > 0 && kayit.at(n - 1).isSpace())
            --n;
        return kayit.left(n);
    }

    void al(const QString& kayit) { ++m_alinanlar[kagit(kayit)]; }
    // A sheet taken that was not read goes back onto the stack.
    void geriKoy(const QString& kayit)
    {
        if (const auto yer = m_alinanlar.find(kagit(kayit)); yer != m_alinanlar.end() && --*yer == 0)
            m_alinanlar.erase(yer);
    }
    int alinan(const QString& kayit) const { return m_alinanlar.value(kagit(kayit)); }

private:
    QHash<QString, int> m_alinanlar;
};
