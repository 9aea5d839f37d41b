#pragma once

#include "scoring/Isaretleme.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>
#include <vector>

struct BasariSorusu;
namespace db { class Database; }

// One question's answers over the students of a count; in feedback runs also who answered it
// wrongly (in student order) and in which booklets.
struct SoruToplami {
    // Per Isaret: counted by indexing, as a branch per answer mispredicts on real answers.
    std::array<qint32, 4> sayi{};
    qint32 dogru() const { return sayi[size_t(Isaret::Dogru)]; }
    qint32 yanlis() const { return sayi[size_t(Isaret::Yanlis)]; }
    qint32 bos() const { return sayi[size_t(Isaret::Bos)]; }
    std::vector<int> yanlisOgrenciler;
    std::array<bool, 5> yanlisKitapcik{};
};

// The counts that the success analyses write: the students a run takes, those of them counted,
// and each question's answers over those counted (from BasariSayimi, a run's answers on its
// first question).
struct BasariToplami {
    qsizetype ogrenci = 0;
    qsizetype sayilan = 0;
    std::vector<SoruToplami> sorular;
};

// The students of the success counts (those BasariOgrencileriniGetir reads, the class filter
// applied) marked as they are read, in one pass over the exam database that also reads their
// booklets, and counted per stored class: a run over thousands of students keeps no student.
// Marked as BasariOgrencisi::isaretle marks them. The analyses add up a topic's questions (a run
// of questions of one course and topic), so a run is counted as one: its counts stand on its
// first question, the others' are zero, which keeps a class's counters small enough to stay near
// at hand. Errors reach the caller.
class BasariSayimi {
public:
    // `ilerle` is told question j of n for each n-th share of the rows read.
    BasariSayimi(db::Database& sinavDb, const QVector<BasariSorusu>& sorular,
                 const std::function<bool(const QString& sinif)>& sinifSecili,
                 const std::function<void(int j, int n)>& ilerle = {});

    // Every student read, all counted.
    BasariToplami hepsi() const;
    // As SinifSinifOgrenciGetir hands a class to DersSinifBasariEkle and KonuSinifBasariEkle:
    // the students of the class's group (GrupAnahtari, "%" removed), all counted.
    BasariToplami sinif(const QString& sinif) const;

private:
    struct Sinif {
        QString anahtar;  // GrupAnahtari of the stored class, Null as empty
        bool secili = true;  // taken by the run's class filter
        qsizetype ogrenci = 0;
        std::vector<std::array<qint32, 4>> sayi;  // per run of questions
    };
    std::vector<Sinif> m_siniflar;
    std::vector<qint32> m_grupBaslari;  // the first question of each run
    int m_soruSayisi = 0;

    void ekle(BasariToplami& toplam, const Sinif& s) const;
};
