#pragma once

#include <QtGlobal>

namespace cipher {

// The five block functions of the field cipher, each on one 32-bit signed number. sifreCoz undoes
// sifrele and sifreCoz2 undoes sifrele2; pozisyon gives the mask of the block that starts at a
// 1-based character position and depends on that position alone.
class BlokSifre {
public:
    virtual ~BlokSifre() = default;
    virtual qint32 pozisyon(qint32 konum) = 0;
    virtual qint32 sifrele(qint32 blok) = 0;
    virtual qint32 sifrele2(qint32 blok) = 0;
    virtual qint32 sifreCoz(qint32 blok) = 0;
    virtual qint32 sifreCoz2(qint32 blok) = 0;
};

// Our own functions: keyed bijections of the 32-bit numbers (a balanced Feistel network over the
// two 16-bit halves), one key per stage and one for the position masks.
class AnahtarliBlokSifre : public BlokSifre {
public:
    explicit AnahtarliBlokSifre(quint64 anahtar);
    qint32 pozisyon(qint32 konum) override;
    qint32 sifrele(qint32 blok) override;
    qint32 sifrele2(qint32 blok) override;
    qint32 sifreCoz(qint32 blok) override;
    qint32 sifreCoz2(qint32 blok) override;

private:
    static constexpr int kTur = 8;
    quint32 m_tur1[kTur];
    quint32 m_tur2[kTur];
    quint64 m_konumAnahtari;
};

} // namespace cipher
