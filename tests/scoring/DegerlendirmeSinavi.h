#pragma once

// A small exam for whole runs: courses, booklet keys (booklet B holds each course's questions in
// reverse order), score constants and a field map; and data-file lines built field by field.

#include "SinavKoku.h"

struct DegerlendirmeSinavi : SinavKoku {
    // Field-map rows: OptikSabit columns and the line positions used here.
    struct Alan {
        const char* bayrak;
        const char* bas;
        const char* bit;
        int ilk;
        int son;
    };
    static constexpr Alan numara{"ogrno", "ogrbas", "ogrbit", 1, 4};
    static constexpr Alan ad{"ograd", "ogradbas", "ogradbit", 5, 14};
    static constexpr Alan sinif{"ogrsinif", "ogrsinifbas", "ogrsinifbit", 15, 16};
    static constexpr Alan sube{"Sube", "Subebas", "Subebit", 17, 17};
    static constexpr Alan kitap{"kitapcinsi", "kitapbas", "kitapbit", 18, 18};
    static constexpr Alan cinsiyet{"cinsiyet", "cbas", "cbit", 19, 19};
    static constexpr Alan kimlik{"Kimlik", "KimlikBas", "KimlikBit", 37, 47};
    static constexpr Alan telefon{"Telefon", "TelBas", "TelBit", 48, 70};
    static constexpr Alan okul{"okul", "okulbas", "okulbit", 71, 95};

    explicit DegerlendirmeSinavi(bool besDers = true)
    {
        ctx().BesDers = besDers ? 1 : 0;
        sql(QStringLiteral("insert into OptikSabit (op_sinavno) values (1)"));
        for (const Alan& a : {numara, ad, sinif, sube, kitap, cinsiyet, kimlik, telefon, okul})
            alan(a);
        const QStringList adlar = {"Türkçe", "Matematik", "Fen Bilgisi", "Sosyal Bilgiler", "Yabancı Dil", "Din Kültürü"};
        const double agirlik[] = {3.86, 4.69, 4.22, 1.76, 2.06, 1.55};
        for (int k = 1; k <= 6; ++k)
            sql(QStringLiteral("insert into DersSabitleri values (?, ?, 1, 1, 10, 50, ?, 1)"), {k, adlar[k - 1], agirlik[k - 1]});
        sql(QStringLiteral("insert into PuanSabitleri values (1000, 500, 500, 100)"));
        ctx().OzelOkulPuanSekli = 1;
        ctx().OzelOkulEkPuan = 100;
        ctx().OzelOkulTrkCarpan = 10;
    }

    void alan(const Alan& a) const
    {
        sql(QStringLiteral("update OptikSabit set %1 = -1, %2 = %3, %4 = %5")
                .arg(QLatin1String(a.bayrak), QLatin1String(a.bas)).arg(a.ilk).arg(QLatin1String(a.bit)).arg(a.son));
    }
    void alanKapat(const char* bayrak) const
    {
        sql(QStringLiteral("update OptikSabit set %1 = 0").arg(QLatin1String(bayrak)));
    }

    // The key of a course: letter i is question i; booklet B places question i at n + 1 - i.
    void anahtar(int kod, const QString& harfler) const
    {
        const int n = int(harfler.size());
        for (int i = 1; i <= n; ++i)
            sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_kitap_B, "
                               "k_cevap_A, k_cevap_B) values (?, 4, ?, ?, ?, ?, ?)"),
                {kod, i, i, n + 1 - i, QString(harfler[i - 1]).toLower(), QString(harfler[i - 1])});
    }

    // A line with the given fields at their positions.
    static QString satir(const QList<std::pair<Alan, QString>>& alanlar)
    {
        QString s(95, QLatin1Char(' '));
        for (const auto& [a, metin] : alanlar)
            s.replace(a.ilk - 1, metin.size(), metin);
        return s;
    }
    static QString ters(QString s)
    {
        std::reverse(s.begin(), s.end());
        return s;
    }
};
