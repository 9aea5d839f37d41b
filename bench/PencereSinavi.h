#pragma once

// The exams the window benchmarks drive: the largest exam the question-count editor takes (nine
// courses of 255 questions, a topic and five outcomes to each question, two students) and a
// school's usual exam (600 students of four classes, 120 questions, a topic to each), both the
// working exam 2026/1 of a fresh data root.

#include "reports/BuyukSinav.h"

#include <QRandomGenerator>
#include <memory>

enum Boyut { EnBuyuk, Okul };

// The school's exam: 120 questions over the nine-course family, 600 students of four classes
// answering at random, and the largest exam as it is.
inline std::unique_ptr<BuyukSinav> sinavKur(Boyut boyut)
{
    if (boyut == EnBuyuk) {
        auto s = std::make_unique<BuyukSinav>(false, enBuyukSorular(false), 3);
        s->herDersiDoldur();
        s->derslerYuklu();
        return s;
    }
    const QList<int> sorular{20, 20, 10, 10, 10, 10, 20, 10, 10, 0};
    auto s = std::make_unique<BuyukSinav>(false, sorular, 3);
    QRandomGenerator rng(7);
    const QString secenekler = QStringLiteral("ABCD ");
    const auto vt = db::Database::open(s->dosya);
    vt->execute(QStringLiteral("begin"));
    for (int i = 1; i <= 600; ++i) {
        QString cevap;
        for (int q = 0; q < 120; ++q)
            cevap += secenekler[int(rng.bounded(qint64(secenekler.size())))];
        const int no = 200 + i;
        const QString sinif = QStringLiteral("8-%1").arg(QChar(u'A' + i % 4));
        const QString kitap = i % 2 ? QStringLiteral("A") : QStringLiteral("B");
        vt->execute(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf, kitapcinsi, "
                                   "Toplampuan, tur_d, tur_y) values (1, ?, ?, ?, ?, ?, 10, 5)"),
                    {no, QStringLiteral("Öğrenci %1").arg(no), sinif, kitap, 300 + i % 200});
        vt->execute(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (?, ?, ?)"),
                    {no, cevap, kitap});
    }
    vt->execute(QStringLiteral("commit"));
    s->derslerYuklu();
    return s;
}

inline QString boyutAdi(Boyut b)
{
    return b == EnBuyuk ? QStringLiteral("largest") : QStringLiteral("school");
}
