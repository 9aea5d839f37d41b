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
        const auto toplu = topluYaz();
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
        const auto toplu = topluYaz();
        for (int i = 1; i <= n; ++i)
            sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_kitap_B, "
                               "k_cevap_A, k_cevap_B) values (?, 4, ?, ?, ?, ?, ?)"),
                {kod, i, i, n + 1 - i, QString(harfler[i - 1]).toLower(), QString(harfler[i - 1])});
    }

    // A line with the given fields at their positions: each text fills its field's columns, cut
    // at the field's end, so that a long one never runs into the next field.
    static QString satir(const QList<std::pair<Alan, QString>>& alanlar)
    {
        QString s(95, QLatin1Char(' '));
        for (const auto& [a, metin] : alanlar) {
            const int genislik = a.son - a.ilk + 1;
            s.replace(a.ilk - 1, genislik, metin.left(genislik).leftJustified(genislik));
        }
        return s;
    }
    // Columns of the stored student of exam 1, each value as text ("null" for Null), joined by "|".
    QString cevrimSatiri(const QString& sutunlar, int numara) const
    {
        return metinler(QStringLiteral("select %1 from cevrim where cev_sinavno = 1 and cev_ogrno = %2").arg(sutunlar).arg(numara));
    }
    // Every row of a query the same way, rows joined by blanks.
    QString metinler(const QString& sorgu) const
    {
        auto vt = db::Database::open(sinav);
        auto rs = vt->openRecordset(sorgu, db::RsType::Snapshot);
        QStringList satirlar;
        for (; !rs->eof(); rs->moveNext()) {
            QStringList d;
            for (int i = 0; i < rs->fieldCount(); ++i)
                d << (rs->value(i).isNull() ? QStringLiteral("null") : rs->value(i).toString());
            satirlar << d.join(QLatin1Char('|'));
        }
        return satirlar.join(QLatin1Char(' '));
    }

    static QString ters(QString s)
    {
        std::reverse(s.begin(), s.end());
        return s;
    }
};

inline constexpr DegerlendirmeSinavi::Alan turkce{"turkce", "turbas", "turbit", 20, 23};
inline constexpr DegerlendirmeSinavi::Alan matematik{"matematik", "matbas", "matbit", 24, 27};
inline constexpr DegerlendirmeSinavi::Alan fen{"fen", "fenbas", "fenbit", 28, 30};
inline constexpr DegerlendirmeSinavi::Alan sosyal{"sosyal", "sosbas", "sosbit", 31, 32};
inline constexpr DegerlendirmeSinavi::Alan dil{"dil", "dilbas", "dilbit", 33, 34};
inline constexpr DegerlendirmeSinavi::Alan din{"DinKulturu", "DinKulturuBas", "DinKulturuBit", 35, 36};

// The five/six-course exam: Türkçe ABXC, Matematik DIAB, FEN ABC, SOSYAL DE, Yabancı Dil AB, Din CD.
inline void besDersSinavi(const DegerlendirmeSinavi& s)
{
    const auto toplu = s.topluYaz();
    s.dersler({{1, {"Türkçe", 4}}, {2, {"Matematik", 4}}, {4, {"FEN", 3}}, {7, {"SOSYAL", 2}},
               {9, {"Yabancı Dil", 2}}, {10, {"Din Kültürü ve Ahlak Bilgisi", 2}}});
    for (const DegerlendirmeSinavi::Alan& a : {turkce, matematik, fen, sosyal, dil, din})
        s.alan(a);
    s.anahtar(1, "ABXC");
    s.anahtar(2, "DIAB");
    s.anahtar(4, "ABC");
    s.anahtar(7, "DE");
    s.anahtar(9, "AB");
    s.anahtar(10, "CD");
}

inline QString ogrenci(const QString& no, const QString& ad, const QString& sinif, const QString& sube,
                       const QString& kitap, const QStringList& cevaplar, const QString& telefon = {},
                       const QString& okul = QStringLiteral("1234"))
{
    using D = DegerlendirmeSinavi;
    QList<std::pair<D::Alan, QString>> alanlar = {
        {D::numara, no}, {D::ad, ad},           {D::sinif, sinif},         {D::sube, sube},       {D::kitap, kitap},
        {D::cinsiyet, "2"}, {D::kimlik, "12345678901"}, {D::telefon, telefon}, {D::okul, okul}};
    const D::Alan dersler[] = {turkce, matematik, fen, sosyal, dil, din};
    for (int i = 0; i < cevaplar.size(); ++i)
        alanlar.append({dersler[i], cevaplar[i]});
    return D::satir(alanlar);
}

// Student `no` in booklet A: in every course his first `dogru` answers right, the rest wrong.
inline QString dogruSayisiyla(int no, int dogru, const QString& sinif, const QString& sube,
                              const QString& okul = QStringLiteral("1234"))
{
    const QStringList anahtar = {"ABCC", "DAAB", "ABC", "DE", "AB", "CD"};
    QStringList cevaplar;
    for (const QString& a : anahtar) {
        QString c = a;
        for (int q = dogru; q < c.size(); ++q)
            c[q] = c[q] == u'E' ? u'A' : u'E';
        cevaplar << c;
    }
    return ogrenci(QString::number(no), QStringLiteral("Öğrenci %1").arg(no), sinif, sube, QStringLiteral("A"), cevaplar, {},
                   okul);
}

// Five students: 1 and 2 answer everything right in booklets A and B, 3 leaves everything blank
// in booklet "b", 4 marks everything twice, 5 (pre-registered) answers two Türkçe questions.
inline QStringList besOgrenci()
{
    const QStringList dogru = {"ABCC", "DAAB", "ABC", "DE", "AB", "CD"};
    QStringList b;
    for (const QString& c : dogru)
        b << DegerlendirmeSinavi::ters(c);
    return {ogrenci("0001", "Ali Can", "8", "A", "A", dogru, "05321112233-05334445566"),
            ogrenci("2", "Ece Su", "8", "A", "B", b, "05001112233"),
            ogrenci("3", "Can Öz", "8", "B", "b", {}),
            ogrenci("4", "Ada Ak", "7", "A", "A", {"****", "****", "***", "**", "**", "**"}),
            ogrenci("5", "Efe Tan", "7", "A", "A", {"AB"})};
}
