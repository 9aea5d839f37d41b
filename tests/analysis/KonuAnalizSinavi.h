#pragma once

// The working exam 2026/3 for the topic analyses: Türkçe (5 questions, one without a key row),
// Fen without questions, Sosyal (6 questions keyed "A", without topics) stored without an order
// number as an older version's copy left it, Matematik (8 questions in one topic) stored as third;
// booklets A and B with B in reverse order; keys with "X", "I" and an empty letter; three
// students in three classes whose per-course booklets differ from ogr_kitap, and one student
// without an answer row.

#include "core/CoreTestRoot.h"
#include "core/WorkingContext.h"
#include "support/OkunanCevap.h"
#include "support/PencereTestleri.h"

struct KonuAnalizSinavi : SahteDiyaloglar {
    CoreTestRoot kok;
    QString sinav;

    explicit KonuAnalizSinavi(qint16 netDegeri = 3)
    {
        auto& c = ctx();
        c.AktifYil = QStringLiteral("2026");
        c.AktifSinavNo = 3;
        c.SinavNetDegeri = netDegeri;
        c.OkulIsmi = QStringLiteral("Deneme Koleji");
        c.AktifSinavAciklamasi = QStringLiteral(" Deneme Sınavı ");
        c.AktifSinavTarihi = QStringLiteral("12.12.2026");
        qputenv("SINAV_VERI_YOLU", kok.dir.path().toLocal8Bit());
        qputenv("HOME", kok.dir.path().toLocal8Bit());
        qunsetenv("SINAV_SISTEM_YOLU");
        sinav = kok.sinavOlustur(QStringLiteral("2026"), 3);

        sql(QStringLiteral("delete from SoruSayilari"));
        c.SinavDersleri.clear();
        const struct {
            const char* ad;
            int kod, soru, sira;
        } dersler[] = {{"Türkçe", 1, 5, 1}, {"Matematik", 2, 8, 3}, {"Fen", 3, 0, 2}, {"Sosyal", 4, 6, 0}};
        for (const auto& d : dersler) {
            DersKaydi k;
            k.setDersAdi(QString::fromUtf8(d.ad));
            k.DersKodu = qint16(d.kod);
            k.SoruSayisi = qint16(d.soru);
            k.SiraNo = qint16(d.sira);
            c.SinavDersleri.append(k);
            sql(QStringLiteral("insert into SoruSayilari values (?, ?, ?, ?)"),
                {d.kod, QString::fromUtf8(d.ad) + QStringLiteral("  "), d.soru, d.sira});
        }
        DersKaydi genel;
        genel.setDersAdi(QStringLiteral("GENEL"));
        genel.DersKodu = 5;
        c.SinavDersleri.append(genel);

        // Türkçe: question 2 keyed "X", 3 "I", 4 without a letter in booklet A and without a
        // place in B; question 5 has no key row.
        soru(1, 1, QStringLiteral("Sözcükte Anlam"), {1, 4}, {"A", "A"});
        soru(1, 2, QStringLiteral("Sözcükte Anlam"), {2, 3}, {"X", "X"});
        soru(1, 3, QStringLiteral("Paragraf"), {3, 2}, {"I", "I"});
        soru(1, 4, QStringLiteral("Paragraf"), {4, 0}, {"", "D"});
        const QString harfler = QStringLiteral("ABCDABCD");
        for (int n = 1; n <= 8; ++n)
            soru(2, n, QStringLiteral("Sayılar"), {n, 9 - n}, {harfler.mid(n - 1, 1), harfler.mid(n - 1, 1)});
        for (int n = 1; n <= 6; ++n)
            soru(4, n, QString(), {n, 7 - n}, {"A", "A"});

        // Answer strings: Türkçe 5 characters, Matematik 8 from position 6, Sosyal left blank.
        ogrenci(101, "ALİ AK", "8A", "A C  " "ABCDBCD ", "A", "", "");
        ogrenci(102, "BERK EN", "8B", "CB a " "********", "B", "", "A");
        ogrenci(103, "CAN UÇ", "8C", "     " "DCBADCB", "B", "", "B");
        sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf) values (3, 104, "
                           "'DENİZ ÖZ', '8A')"));
    }

    void sql(const QString& komut, const QVariantList& degerler = {}) const { CoreTestRoot::sql(sinav, komut, degerler); }

    void soru(int ders, int no, const QString& konu, std::array<int, 2> yer, std::array<QString, 2> harf) const
    {
        sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_kitap_B, k_kitap_C, "
                           "k_kitap_D, k_cevap_A, k_cevap_B, k_konukod, k_konu) values (?, 4, ?, ?, ?, 0, 0, ?, ?, '1', ?)"),
            {ders, no, yer[0], yer[1], harf[0], harf[1], konu});
    }

    void ogrenci(int no, const char* ad, const char* sinif, const char* cevap, const char* kitap, const char* turkce,
                 const char* matematik) const
    {
        sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf) values (3, ?, ?, ?)"),
            {no, QString::fromUtf8(ad), QString::fromUtf8(sinif)});
        sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap, KitapcikTuruTurkce, "
                           "KitapcikTuruMatematik) values (?, ?, ?, ?, ?)"),
            {no, okunanCevap(sinav, QString::fromUtf8(cevap)), QString::fromLatin1(kitap), QString::fromLatin1(turkce),
             QString::fromLatin1(matematik)});
    }
};
