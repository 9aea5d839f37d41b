#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// How the dispatch looks a key up before it opens the key's function.
enum class YetkiKurali {
    Okuma,   // the read right must be "1"; the write right becomes YazmaYetkisi
    Yok,     // no lookup: both flags keep what the previous function left
};

// One node of the six menu trees: a function of the program.
struct MenuAnahtari {
    QString anahtar;       // "C2", "D16", ...
    int agac;              // index of the tree (and of its side-menu label)
    QString baslik;        // caption of the node
    bool sinavGerekli;     // refused while the working year has no exam
    YetkiKurali yetki;
    bool sahipsiz;         // shown without an owner window
};

// Every menu key, in the order the nodes stand in their trees.
const QList<MenuAnahtari>& MenuAnahtarlari();
// The entry of a key, or nullptr for a key the program does not know.
const MenuAnahtari* MenuAnahtariBul(const QString& anahtar);
// Captions of the six side-menu labels (each begins with a blank).
const QStringList& YanMenuBasliklari();
