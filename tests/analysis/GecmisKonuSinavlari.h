#pragma once

// Three exams of the school year 2026 (numbers 1, 3 and 12) for the topic analysis over past
// exams. Each has Türkçe (code 1, topics "Paragraf" and "Sözcük", two questions each) and
// Matematik (code 2, topic "Sayılar", six questions), booklets A and B, B in reverse order.
// Exam 12 cancels Türkçe question 1 in booklet B only. Students: "ALİ AK" in every exam, "CAN UÇ"
// in exams 1 and 3, "DENİZ ÖZ" in exam 1 without an answer row.

#include "core/CoreTestRoot.h"
#include "core/WorkingContext.h"
#include "support/PencereTestleri.h"

struct GecmisKonuSinavlari : SahteDiyaloglar {
    CoreTestRoot kok;

    GecmisKonuSinavlari()
    {
        auto& c = ctx();
        c.AktifYil = QStringLiteral("2026");
        c.AktifSinavNo = 12;
        c.OkulIsmi = QStringLiteral("Deneme Koleji");
        c.AktifSinavAciklamasi = QStringLiteral("Deneme");
        qputenv("SINAV_VERI_YOLU", kok.dir.path().toLocal8Bit());
        YilSinavlari yil;
        yil.Yil = QStringLiteral("2026");
        // Out of order in the catalogue: the window sorts by number.
        for (int no : {12, 1, 3}) {
            const QString yol = kok.sinavOlustur(QStringLiteral("2026"), no);
            yil.Sinavlar.append(SinavKaydi{no, QStringLiteral("0%1.01.2027").arg(no % 10), QStringLiteral("Sınav %1").arg(no), yol});
            sinavKur(no, yol);
        }
        c.SinavKatalogu = {YilSinavlari{}, YilSinavlari{QStringLiteral("2025"), {}}, yil};
    }

    static void sinavKur(int no, const QString& yol)
    {
        const auto sql = [&](const QString& komut, const QVariantList& d = {}) { CoreTestRoot::sql(yol, komut, d); };
        sql(QStringLiteral("delete from SoruSayilari"));
        sql(QStringLiteral("insert into SoruSayilari values (1, 'Türkçe', 4, 1)"));
        sql(QStringLiteral("insert into SoruSayilari values (2, 'Matematik', 6, 2)"));
        const auto soru = [&](int ders, int n, int soruSayisi, const QString& konu, const QString& a, const QString& b) {
            sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_kitap_B, "
                               "k_cevap_A, k_cevap_B, k_konu) values (?, 4, ?, ?, ?, ?, ?, ?)"),
                {ders, n, n, soruSayisi + 1 - n, a, b, konu});
        };
        // Türkçe: keys A B C D in booklet A, reversed in B.
        const QString t = QStringLiteral("ABCD");
        for (int n = 1; n <= 4; ++n)
            soru(1, n, 4, n <= 2 ? QStringLiteral("Paragraf") : QStringLiteral("Sözcük"), t.mid(n - 1, 1),
                 no == 12 && n == 1 ? QStringLiteral("I") : t.mid(n - 1, 1));
        for (int n = 1; n <= 6; ++n)
            soru(2, n, 6, QStringLiteral("Sayılar"), QStringLiteral("A"), QStringLiteral("A"));
        const auto ogrenci = [&](int numara, const QString& ad, const QString& sinif, const QString& cevap,
                                 const QString& kitap) {
            sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf) values (?, ?, ?, ?)"),
                {no, numara, ad, sinif});
            if (!cevap.isNull())
                sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (?, ?, ?)"),
                    {numara, cevap, kitap});
        };
        // ALİ AK: exam 1 booklet A: Paragraf 1 right 1 wrong, Sözcük both right, Matematik 5 right 1 wrong;
        // exam 3 booklet A: Paragraf 1 right 1 blank, Matematik blank; exam 12 booklet B
        // (Paragraf: question 1 at place 4 cancelled, question 2 at place 3 "B" right),
        // Matematik 3 right, 2 wrong, 1 blank.
        if (no == 1)
            ogrenci(5, QStringLiteral("ALİ AK"), QStringLiteral("8A"), QStringLiteral("AACD") + QStringLiteral("AAAAAB"),
                    QStringLiteral("A"));
        if (no == 3)
            ogrenci(5, QStringLiteral("ALİ AK"), QStringLiteral("8A"), QStringLiteral("A   ") + QStringLiteral("      "),
                    QStringLiteral("A"));
        if (no == 12)
            ogrenci(9, QStringLiteral("ALİ AK"), QStringLiteral("8A"), QStringLiteral("  BC") + QStringLiteral("AAABC "),
                    QStringLiteral("B"));
        if (no != 12)
            ogrenci(7, QStringLiteral("CAN UÇ"), QStringLiteral("8B"), QStringLiteral("ABCD") + QStringLiteral("AAAAAA"),
                    QStringLiteral("A"));
        if (no == 1)
            ogrenci(8, QStringLiteral("DENİZ ÖZ"), QStringLiteral("8B"), QString(), QString());
    }
};
