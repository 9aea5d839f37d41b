#pragma once

#include "scoring/SinifGrubu.h"
#include "scoring/SiraKapsami.h"

#include <QHash>

#include <QString>
#include <QVector>

#include <array>

namespace db { class Database; }

// The ranking of a whole exam's students, one for every path that ranks them: the recalculation
// ranks the scores it computes, the batch stores (a data file, late sheets, the reader's run, the
// settings save) and a change of several students rank the scores stored.

// A student of the exam as ranked.
struct SiralananOgrenci {
    qint64 satir = 0;   // his cevrim row
    // Whether his sheet was read: only then is he ranked.
    bool girdi = false;
    QString sube, sinif;  // as stored
    // The first score (the %Net of a topic-scan exam), the private-school score and the second,
    // as ranked: the first and second of an ordinary exam no lower than 0.
    std::array<double, 3> puan{};
};

// The rank columns of cevrim, by score (SiralananOgrenci::puan's order), then by scope: the
// whole exam, the branch, the class within its branch. A topic-scan exam fills the first
// SiraSutunSayisi(true) of them: it has no second-score ranks.
inline constexpr const char* SiraSutunlari[9] = {"cev_der_top",  "cev_sube_top",  "cev_sin_top",
                                                 "cev_der_ozel", "cev_sube_ozel", "cev_sin_ozel",
                                                 "cev_der_fen",  "cev_sube_fen",  "cev_sin_fen"};
constexpr int SiraSutunSayisi(bool ktt)
{
    return ktt ? 6 : 9;
}

// A student's ranks, in the order of SiraSutunlari.
using OgrenciSiralari = std::array<int, 9>;

// Competition ranks (equal scores share one; SiraNumarala) of every student who sat, each score in
// the whole exam, his branch and his class within it (groups compared as GrupAnahtari folds them);
// 0 for a score at or below SiralanmazPuan. A student who did not sit has none (all 0) and counts
// for no one.
QVector<OgrenciSiralari> SinaviSirala(const QVector<SiralananOgrenci>& ogrenciler);

// The ranks KayitliSiralariYenile gave the exam's rows.
struct KayitliSiralar {
    QVector<qint64> satirlar;  // ascending
    QVector<OgrenciSiralari> siralar;
    QVector<bool> girdi;

    // The ranks of the row; none for a row of no student who sat, or of another exam.
    const OgrenciSiralari* bul(qint64 satir) const;
};

// Ranks the stored students of the exam again from their stored scores (SinaviSirala of the first
// score, or KTTPuan of a topic-scan exam, OZLPuan and Fenpuan, a score never stored as 0), as the
// recalculation ranks the scores it computes: whatever path stored a sheet, every rank is one
// over the whole exam, its branches and classes. Only a student who sat (SinavaGirdiKosulu) is
// ranked; the others are left with no rank and no score. Only the ranks in the groups of `kapsam`
// (every group unless told) are written, and of those only the ones that change, by row id inside
// the caller's transaction; errors reach the caller. `yazilacakGruplar`, groups found for rows of
// the exam and not yet written (SinifGruplariniBul), are ranked as the rows' and written in the
// same update.
KayitliSiralar KayitliSiralariYenile(db::Database& sinavDb, qint32 sinavNo, bool ktt,
                                     const SiraKapsami& kapsam = SiraKapsami::hepsi(),
                                     const QHash<qint64, SinifGrubu>& yazilacakGruplar = {});
