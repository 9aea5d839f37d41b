#pragma once

#include "lists/GenelSiraliListe.h"

// The ranked list of a topic-scan (KTT) exam by class, score or branch: one course test per line
// (the first of Türkçe, Sosyal, Matematik and Fen with right answers), its net, the KTT score
// and the ranks; each class or branch on pages of its own with its average net.
class KttSiraliListe : public GenelSiraliListe {
    Q_OBJECT
public:
    void initialize() override;

protected:
    // `dersAdlari`: the names of Türkçe, Sosyal, Matematik and Fen as the course label shows them.
    KttSiraliListe(const QString& ad, QStringList dersAdlari, SiraliListeKaynagi kaynak);

    void ailedenBaslat() override;
    void kayitDoldur(int satir) override;
    void veriBitti() override;

private:
    void grubuKapat();

    QStringList m_dersAdlari;
    std::optional<QString> GrupAnahtari;  // the group printed so far; none before the first line
    qint32 GrupSayaci = 0;
    double m_netToplami = 0;
    double m_yuzdeToplami = 0;  // the % nets (KTT scores) of the group's lines
    int m_girenler = 0;  // the group's lines of students who sat, its average's divisor
};

class ar_genel_KTT_8 : public KttSiraliListe {
    Q_OBJECT
public:
    explicit ar_genel_KTT_8(SiraliListeKaynagi kaynak);
};

class ar_genel_KTT : public KttSiraliListe {
    Q_OBJECT
public:
    explicit ar_genel_KTT(SiraliListeKaynagi kaynak);
};
