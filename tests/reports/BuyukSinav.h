#pragma once

// The largest exam the program takes, for the layout sweeps of the cards, lists and analyses:
// each course up to the question-count editor's limit, one topic and five learning outcomes to a
// question, and two students, one answering every question right and one every question wrong.

#include "KarneSinavi.h"

#include "core/ContextLoading.h"
#include "core/ExamCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

constexpr int EnCokSoru = 255; // the question-count editor's limit for a course

// The question counts of course codes 1 to 10 with every course of the family at the editor's
// limit: the five/six-course family's codes 1, 2, 4, 7, 9 and 10, the nine-course family's 1 to 9.
inline QList<int> enBuyukSorular(bool besDers)
{
    const int E = EnCokSoru;
    return besDers ? QList<int>{E, E, 0, E, 0, 0, E, 0, E, E} : QList<int>{E, E, E, E, E, E, E, E, E, 0};
}

// The exam of `sorular` questions per course code 1 to 10, each question with its own topic and
// five outcomes of its course's pool of 60.
struct BuyukSinav : KarneSinavi {
    BuyukSinav(bool besDers, const QList<int>& sorular, int netDegeri = 4) : KarneSinavi(besDers, netDegeri, sorular)
    {
        const auto db = db::Database::open(dosya);
        // Each key row numbered within its course by its place in booklet A, as the key editor does.
        db->execute(QStringLiteral("update Kitap set k_orjsoruno=k_kitap_A, k_konukod='1'"), {}, db::FailOnError);
        for (int kod = 1; kod <= 10; ++kod)
            for (int q = 1; q <= sorular[kod - 1]; ++q) {
                QStringList guidler;
                for (int k = 0; k < 5; ++k)
                    guidler << QStringLiteral("{K%1-%2}").arg(kod).arg((q + k * 12) % 60);
                db->execute(QStringLiteral("update Kitap set k_KazanimGuid=? where k_derskodu=? and k_kitap_A=?"),
                            {guidler.join(QLatin1Char(',')), kod, q}, db::FailOnError);
            }
        // Right answers in booklet A are its keys, A to D in turn; wrong ones the next letter.
        QString dogru, yanlis;
        QList<int> hepsiDogru, hepsiYanlis;
        for (int kod = 1; kod <= 10; ++kod) {
            for (int q = 1; q <= sorular[kod - 1]; ++q) {
                dogru += QChar(u'A' + (q - 1) % 4);
                yanlis += QChar(u'A' + q % 4);
            }
            hepsiDogru << sorular[kod - 1] << 0;
            hepsiYanlis << 0 << sorular[kod - 1];
        }
        ekle({101, "Ali Veli", "8-A", "A", hepsiDogru, 500, 500, 1, 1, dogru});
        ekle({102, "Ayşe Nur Yılmaz", "8-A", "A", hepsiYanlis, 100, 100, 2, 2, yanlis});
    }
    // The exam's courses loaded into the working context, as opening the exam loads them.
    void derslerYuklu() const { SoruSayilariniYukle(); }
    // The working year's catalogue of `sayi` exams for the comparisons across exams: this exam
    // (number 1, the working one) and copies of it as exams 2 onwards, each held a month before
    // the one numbered before it.
    void katalog(int sayi) const
    {
        YilSinavlari yil;
        yil.Yil = ctx().AktifYil;
        for (int no = 1; no <= sayi; ++no) {
            const QString kopya = no == 1 ? dosya : yol(QStringLiteral("Data/%1/%2/SINAV.MDB").arg(yil.Yil).arg(no));
            if (no > 1) {
                QDir().mkpath(QFileInfo(kopya).path());
                QVERIFY(QFile::copy(dosya, kopya));
                db::Database::open(kopya)->execute(QStringLiteral("update cevrim set cev_sinavno=?"), {no}, db::FailOnError);
            }
            yil.Sinavlar.append({no, QDate(2026, 11 - no, 1).toString(QStringLiteral("dd.MM.yyyy")),
                                 QStringLiteral("Deneme %1").arg(no), kopya});
        }
        ctx().SinavKatalogu = {YilSinavlari{}, yil};
    }
    // The counts of every course of both families stored as the exam's largest: the layouts that
    // print the other family's columns as well show three digits in each.
    void herDersiDoldur() const
    {
        for (const char* ders : {"tur", "sos", "mat", "fen", "tar", "cog", "mtm", "geo", "fiz", "kim", "bio", "dil",
                                 "DinKulturu"})
            sql(QStringLiteral("update cevrim set %1_d=case cev_ogrno when 101 then ? else 0 end, "
                               "%1_y=case cev_ogrno when 101 then 0 else ? end")
                    .arg(QLatin1String(ders)),
                {EnCokSoru, EnCokSoru});
    }
};

// The outcome texts the cards and analyses look up: "Kazanım K<code>-<n>" for "{K<code>-<n>}".
inline QHash<QString, QString> buyukSinavKazanimlari(const QStringList& guidler)
{
    QHash<QString, QString> m;
    for (const QString& g : guidler)
        m.insert(g, QStringLiteral("Kazanım ") + QString(g).remove(QLatin1Char('{')).remove(QLatin1Char('}')));
    return m;
}
