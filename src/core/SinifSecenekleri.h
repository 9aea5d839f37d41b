#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "core/GrupAdlari.h"

#include <optional>
#include <utility>
#include <vector>


// The classes a class box or a tick list offers and the way back from a picked name to the
// students of its group. A class is a class within its branch where the students have more than
// one branch ("MERKEZ / 8C", as SinifAdlariniOku names it), the class alone with one branch. A
// picked name is looked up among the names read, never taken apart, so that a class and a branch
// whose names hold a "/" stay whole; every filter by a picked class takes its condition from here.

// A condition of a query: its text, whose "?" take `degerler` in order.
struct SinifKosulu {
    QString metin;
    QVariantList degerler;
};

class SinifSecenekleri {
public:
    // The classes of the rows of `kaynak` (a table and its condition, its "?" bound from
    // `degerler`), by the branch and class columns named.
    SinifSecenekleri(db::Database& vt, const QString& kaynak, const QVariantList& degerler = {},
                     const QString& subeSutunu = QStringLiteral("cev_sube"),
                     const QString& sinifSutunu = QStringLiteral("cev_ogrsnf"));
    // The same over (branch, class) spellings already read, one pair a student or a group.
    explicit SinifSecenekleri(const QList<std::pair<QString, QString>>& kayitlilar);
    // A stored text as a row holds it: Null (none) apart from an empty text.
    using KayitliMetin = std::optional<QByteArray>;
    // The same over the distinct stored (branch, class) pairs of some rows, in any order: as the
    // first constructor lists those rows.
    static SinifSecenekleri farkliCiftlerden(std::vector<std::pair<KayitliMetin, KayitliMetin>> ciftler);

    // One name per (branch, class) group, by branch, then class; without `sinifsizlar` the
    // groups of the students without a class are left out, as a class box does not offer them.
    QStringList adlar(bool sinifsizlar = true) const;
    bool subeli() const { return m_subeli; }
    // A student's class by the name the list gives its group.
    QString ad(const QString& sube, const QString& sinif) const;
    // Whether a name is a listed group's (in any spelling of its letters and blanks).
    bool listede(const QString& ad) const;

    // The students of the groups named (each a listed name): a condition on the branch and class
    // columns of a query over these rows. A name no group has is a class typed into the box: that
    // class in every branch (none when no branch has it), as the search by class takes it.
    SinifKosulu kosul(const QStringList& adlar, const QString& subeSutunu = QStringLiteral("cev_sube"),
                      const QString& sinifSutunu = QStringLiteral("cev_ogrsnf")) const;
    // The students from one class to another as the list orders them (by branch, then class);
    // an empty bound is open. A bound no group has is a class typed: the class compared alone.
    SinifKosulu aralik(const QString& bas, const QString& bit, const QString& subeSutunu = QStringLiteral("cev_sube"),
                       const QString& sinifSutunu = QStringLiteral("cev_ogrsnf")) const;
    // The same over these rows (another exam's) for names another list gave (`liste`, the one
    // the box showed): a picked group keeps its branch where these rows have a branch (one or
    // several) and the list knew it (it named branches, or its one branch has a name); the class
    // alone where these rows have no branch or the list knew none.
    SinifKosulu kosul(const SinifSecenekleri& liste, const QStringList& adlar,
                      const QString& subeSutunu = QStringLiteral("cev_sube"),
                      const QString& sinifSutunu = QStringLiteral("cev_ogrsnf")) const;
    SinifKosulu aralik(const SinifSecenekleri& liste, const QString& bas, const QString& bit,
                       const QString& subeSutunu = QStringLiteral("cev_sube"),
                       const QString& sinifSutunu = QStringLiteral("cev_ogrsnf")) const;

    // The ticked classes of a list, for rows read in C++: a student is in when his group is named.
    class Secim {
    public:
        bool operator()(const QString& sube, const QString& sinif) const;

    private:
        friend class SinifSecenekleri;
        const SinifSecenekleri* m_secenekler = nullptr;
        QSet<QString> m_gruplar;  // GrupAnahtari of the names
        // The stored texts of a long list repeat: each pair is looked up once.
        mutable QHash<std::pair<QString, QString>, bool> m_bilinen;
    };
    Secim secim(const QStringList& adlar) const;

    // kosul(liste, adlar) of another exam for its rows read in C++ in one pass, before that
    // exam's groups are known: for a student's stored (branch, class), whether he is in where
    // the exam's rows name a branch and where they name none. Called on `liste`.
    class DigerSecim {
    public:
        struct Karar {
            bool subeVarsa = false;
            bool subeYoksa = false;
        };
        Karar operator()(const QString& sube, const QString& sinif) const;
        // The classes looked for (GrupAdi names), each once: a row of no other class is taken by
        // neither reading.
        QStringList siniflar() const;

    private:
        friend class SinifSecenekleri;
        struct Aranan {
            bool subeIle = false;  // else the class alone, in every branch
            QString sube, sinif;
        };
        QList<Aranan> m_subeVarsa, m_subeYoksa;
    };
    DigerSecim digerSecim(const QStringList& adlar) const;

private:
    struct Grup {
        QString sube, sinif;  // the names of the group's branch and class
    };
    // The group a name names, or none.
    const Grup* grup(const QString& ad) const;
    // The condition of one group of `liste` picked (`g` none: a name no list has) against a bound.
    QString grupKosulu(const SinifSecenekleri& liste, const Grup* g, const QString& ad, const QString& islec,
                       const QString& subeSutunu, const QString& sinifSutunu, QVariantList& degerler) const;

    GrupAdlandirma m_subeAdi, m_sinifAdi;
    bool m_subeli = false;
    bool m_subeVar = false;  // some row names a branch
    QStringList m_adlar;
    QStringList m_sinifliAdlar;
    QHash<QString, Grup> m_gruplar;  // by GrupAnahtari of the name
};

// The classes of an exam's students who sat (SinavaGirenler), as every class box of the exam
// offers them: a class whose students all stayed away is no class of the results.
SinifSecenekleri SinavSiniflari(db::Database& vt);
// The same of one exam of the rows (cev_sinavno).
SinifSecenekleri SinavSiniflari(db::Database& vt, qint32 sinavNo);
