#pragma once

#include <QHash>
#include <QString>

// The school's stack of sheets, as the replaying readers of one reading session share it: which
// records have left it. A sheet a reader took (the window stored it or put it on the reject pile)
// stays out of the stack whatever is done to the record file, so a mended line, a line added or a
// new stack in the file is what is left to read, and no sheet is read twice. Equal records are
// counted: of a record that left n times, the file's first n lines holding it are out.
class KayitTepsisi {
public:
    void al(const QString& kayit) { ++m_alinanlar[kayit]; }
    // A sheet taken that was not read goes back onto the stack.
    void geriKoy(const QString& kayit)
    {
        if (const auto yer = m_alinanlar.find(kayit); yer != m_alinanlar.end() && --*yer == 0)
            m_alinanlar.erase(yer);
    }
    int alinan(const QString& kayit) const { return m_alinanlar.value(kayit); }

private:
    QHash<QString, int> m_alinanlar;
};
