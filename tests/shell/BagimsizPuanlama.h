#pragma once

// A marking of one exam written apart from the program's scoring: it reads the stored answers,
// booklets, keys, question counts and score weights straight from the exam's database and
// computes every student's right and wrong counts, nets, weighted score and ranks as the rules
// of the exam say, so that a fault of the program's own marking cannot hide in both.
//
// The rules: the answer string holds each course's questions in the order of the student's
// booklet, courses in code order; a question is right when the mark is its key letter in that
// booklet, wrong for any other mark (a double mark "*" included), blank for none; a key "X" is
// right for every answer, no mark included, and a key "I" counts nowhere. The net of a
// group is right − wrong ÷ k (k the exam's wrong-answer rule, no deduction below 1). The weighted
// score is 191 plus each group's net times its weight over its question count (times 20 for
// Türkçe, Matematik and Fen Bilgisi, 10 for the others), kept between 100 and 500, three decimals.
// A rank is one more than the number of students with a higher score in the scope: the whole
// exam, the branch, the branch and class together; equal scores share a rank. Only a student
// whose sheet was read (an answer string stored under his number) is marked and ranked; the
// others the exam holds (registered in advance, typed in before their sheet) are kept apart.

#include "platform/db/Database.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace bagimsiz {

struct Ogrenci {
    int no = 0;
    QString sinif, sube;
    QMap<int, int> dogru, yanlis;  // by course code
    QString cevap;                 // the stored marks
    QMap<int, QString> kitap;      // the booklet of each course
    double puan = 0;
    int genel = 0, sinifta = 0, subede = 0;
};

// The score groups: the course codes each sums and the weight row's name and multiplier.
struct Grup {
    QList<int> kodlar;
    const char16_t* ad;
    double carpan;
};
inline const QList<Grup>& gruplar()
{
    static const QList<Grup> g{{{1}, u"Türkçe", 20},      {{2, 3}, u"Matematik", 20},      {{4, 5, 6}, u"Fen Bilgisi", 20},
                               {{7, 8}, u"Sosyal Bilgiler", 10}, {{9}, u"Yabancı Dil", 10}, {{10}, u"Din Kültürü", 10}};
    return g;
}

// The key of a student's booklet column for a course code; other codes take the sheet's booklet.
inline QString kitapSutunu(int kod)
{
    static const QHash<int, QString> s{{1, "KitapcikTuruTurkce"},    {2, "KitapcikTuruMatematik"}, {4, "KitapcikTuruFen"},
                                       {7, "KitapcikTuruSosyal"},    {9, "KitapcikTuruYabanciDil"},
                                       {10, "KitapcikTuruDinKulturu"}};
    return s.value(kod);
}

inline QString anahtar(const QString& metin)
{
    return metin.trimmed().toUpper();
}

struct Sinav {
    int netDegeri = 0;
    int hesaplamaSekli = 0;
    QMap<int, int> soru;                         // question count by course code
    QMap<int, QHash<QString, QHash<int, QString>>> anahtarlar;  // code -> booklet -> place -> letter
    QMap<int, QHash<QString, QHash<int, int>>> sorular;          // code -> booklet -> place -> booklet-A number
    QMap<int, Ogrenci> ogrenciler;
    QList<int> girmeyenler;  // held by the exam without a sheet

    static Sinav oku(const QString& dosya)
    {
        Sinav s;
        auto vt = db::Database::open(dosya);
        const auto satirlar = [&vt](const QString& sorgu) {
            QList<QVariantList> l;
            auto rs = vt->openRecordset(sorgu, db::RsType::Snapshot);
            for (; !rs->eof(); rs->moveNext()) {
                QVariantList d;
                for (int i = 0; i < rs->fieldCount(); ++i)
                    d << rs->value(i);
                l << d;
            }
            return l;
        };
        for (const QVariantList& r : satirlar(QStringLiteral("select Sb_SinavNetDegeri, HesaplamaSekli from SabitBilgiler"))) {
            s.netDegeri = r[0].toInt();
            s.hesaplamaSekli = r[1].toInt();
        }
        for (const QVariantList& r : satirlar(QStringLiteral("select Sr_DersKodu, Sr_SoruSayisi from SoruSayilari")))
            s.soru[r[0].toInt()] += r[1].toInt();
        for (const QVariantList& r :
             satirlar(QStringLiteral("select k_derskodu, k_kitap_A, k_cevap_A, k_kitap_B, k_cevap_B, k_kitap_C, k_cevap_C, "
                                     "k_kitap_D, k_cevap_D from Kitap"))) {
            for (int k = 0; k < 4; ++k) {
                // A booklet without a place of its own asks the question where booklet A does.
                const int yer = r[1 + 2 * k].isNull() ? r[1].toInt() : r[1 + 2 * k].toInt();
                s.anahtarlar[r[0].toInt()][QString(QChar(u'A' + k))][yer] = anahtar(r[2 + 2 * k].toString());
                s.sorular[r[0].toInt()][QString(QChar(u'A' + k))][yer] = r[1].toInt();
            }
        }
        QHash<int, QVariantList> cevaplar;
        for (const QVariantList& r :
             satirlar(QStringLiteral("select ogr_numara, ogr_cevap, ogr_kitap, KitapcikTuruTurkce, KitapcikTuruMatematik, "
                                     "KitapcikTuruFen, KitapcikTuruSosyal, KitapcikTuruYabanciDil, KitapcikTuruDinKulturu "
                                     "from OgrenciCevaplari")))
            if (!r[1].isNull())
                cevaplar.insert(r[0].toInt(), r);
        for (const QVariantList& r : satirlar(QStringLiteral("select cev_ogrno, cev_ogrsnf, cev_Sube from cevrim"))) {
            if (!cevaplar.contains(r[0].toInt())) {
                s.girmeyenler << r[0].toInt();
                continue;
            }
            Ogrenci o;
            o.no = r[0].toInt();
            o.sinif = r[1].toString();
            o.sube = r[2].toString();
            s.isaretle(o, cevaplar.value(o.no));
            s.ogrenciler.insert(o.no, o);
        }
        return s;
    }

    void isaretle(Ogrenci& o, const QVariantList& cevap) const
    {
        if (cevap.isEmpty())
            return;
        const QString dizi = cevap[1].toString();
        o.cevap = dizi;
        static const QStringList kitapSutunlari{"KitapcikTuruTurkce",  "KitapcikTuruMatematik",  "KitapcikTuruFen",
                                                "KitapcikTuruSosyal",  "KitapcikTuruYabanciDil", "KitapcikTuruDinKulturu"};
        int bas = 0;
        for (auto it = soru.cbegin(); it != soru.cend(); ++it) {
            const int kod = it.key();
            // The course's own booklet column, else the sheet's booklet; a course without a
            // column of its own is asked in booklet A.
            const int sutun = kitapSutunlari.indexOf(kitapSutunu(kod));
            QString kitap = sutun < 0 ? QStringLiteral("A") : anahtar(cevap[3 + sutun].toString());
            if (kitap.isEmpty())
                kitap = anahtar(cevap[2].toString());
            if (kitap.isEmpty())
                kitap = QStringLiteral("A");
            o.kitap[kod] = kitap;
            const QHash<int, QString> harfler = anahtarlar.value(kod).value(kitap);
            for (int yer = 1; yer <= it.value(); ++yer) {
                const QChar c = bas + yer - 1 < dizi.size() ? dizi.at(bas + yer - 1) : QChar(u' ');
                const QString dogruHarf = harfler.value(yer);
                if (dogruHarf.isEmpty() || dogruHarf == QLatin1String("I"))
                    continue;
                // "X" is right for every answer, no mark included.
                if (dogruHarf == QLatin1String("X") || (c != u' ' && QString(c).toUpper() == dogruHarf))
                    ++o.dogru[kod];
                else if (c != u' ')
                    ++o.yanlis[kod];
            }
            bas += it.value();
        }
    }

    // The first place of a course in the answer string: the questions of the codes below it.
    int baslangic(int kod) const
    {
        int bas = 0;
        for (auto it = soru.cbegin(); it != soru.cend() && it.key() < kod; ++it)
            bas += it.value();
        return bas;
    }

    // The item counts of a course: for each question (its booklet-A number) and booklet, how many
    // students marked A, B, C and D, left it blank, answered it right and wrong.
    QMap<std::pair<int, QString>, std::array<int, 7>> maddeSayilari(int kod) const
    {
        QMap<std::pair<int, QString>, std::array<int, 7>> sayilar;
        for (const Ogrenci& o : ogrenciler) {
            const QString kitap = o.kitap.value(kod);
            for (int yer = 1; yer <= soru.value(kod); ++yer) {
                const int i = baslangic(kod) + yer - 1;
                const QChar c = i < o.cevap.size() ? o.cevap.at(i).toUpper() : QChar(u' ');
                std::array<int, 7>& n = sayilar[{sorular.value(kod).value(kitap).value(yer), kitap}];
                if (c >= u'A' && c <= u'D')
                    ++n[c.unicode() - u'A'];
                if (c == u' ')
                    ++n[4];
                else if (QString(c) == anahtarlar.value(kod).value(kitap).value(yer))
                    ++n[5];
                else
                    ++n[6];
            }
        }
        return sayilar;
    }

    double net(const Ogrenci& o, const QList<int>& kodlar) const
    {
        double d = 0, y = 0;
        for (int k : kodlar) {
            d += o.dogru.value(k);
            y += o.yanlis.value(k);
        }
        return netDegeri >= 1 ? d - y / netDegeri : d;
    }

    double grupSorusu(const QList<int>& kodlar) const
    {
        double n = 0;
        for (int k : kodlar)
            n += soru.value(k);
        return n;
    }

    // A class is a class within its branch: the students of a student's class, the size printed
    // beside his class rank, and the classes of the exam as "BRANCH / CLASS", each once.
    int sinifMevcudu(const Ogrenci& o) const
    {
        int n = 0;
        for (const Ogrenci& b : ogrenciler)
            n += anahtar(b.sube) == anahtar(o.sube) && anahtar(b.sinif) == anahtar(o.sinif);
        return n;
    }
    QMap<QString, int> siniflar() const
    {
        QMap<QString, int> l;
        for (const Ogrenci& o : ogrenciler)
            ++l[QStringLiteral("%1 / %2").arg(anahtar(o.sube), anahtar(o.sinif))];
        return l;
    }

    // Scores and ranks of every student; the weights are the exam's own rows.
    QHash<QString, double> agirliklar;
    void sirala()
    {
        for (Ogrenci& o : ogrenciler) {
            double p = 191;
            for (const Grup& g : gruplar()) {
                const double n = grupSorusu(g.kodlar);
                if (n > 0 && agirliklar.contains(QString::fromUtf16(g.ad)))
                    p += net(o, g.kodlar) * agirliklar.value(QString::fromUtf16(g.ad)) * g.carpan / n;
            }
            o.puan = std::round(std::clamp(p, 100.0, 500.0) * 1000) / 1000;
        }
        const auto bin = [](double p) { return std::llround(p * 1000); };
        for (Ogrenci& o : ogrenciler) {
            o.genel = o.sinifta = o.subede = 1;
            for (const Ogrenci& b : ogrenciler) {
                if (bin(b.puan) <= bin(o.puan))
                    continue;
                ++o.genel;
                if (anahtar(b.sube) == anahtar(o.sube)) {
                    ++o.subede;
                    if (anahtar(b.sinif) == anahtar(o.sinif))
                        ++o.sinifta;
                }
            }
        }
    }
};

// The exam read and marked; the weights come with it.
inline Sinav puanla(const QString& dosya)
{
    Sinav s = Sinav::oku(dosya);
    auto vt = db::Database::open(dosya);
    auto rs = vt->openRecordset(QStringLiteral("select DersAd, Deger5 from DersSabitleri"), db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        s.agirliklar.insert(rs->value(0).toString().trimmed(), rs->value(1).toDouble());
    rs->close();
    vt->close();
    s.sirala();
    return s;
}

} // namespace bagimsiz
