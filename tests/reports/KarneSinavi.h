#pragma once

// A stored, evaluated exam for the report-card tests: the working exam 2026/1 with a few
// courses of a handful of questions each, keys in booklets A and B, five students in two
// classes (one without an answer sheet) with their counts, scores and ranks.

#include "KitTestRoot.h"

#include "core/Databases.h"
#include "platform/db/Database.h"
#include "support/OkunanCevap.h"
#include "support/TopluYazim.h"

#include <QFile>

struct Ogrenci {
    int no;
    QString ad, sinif, kitap;
    QList<int> dogruYanlis; // right, wrong of course codes 1..10 in turn (20 numbers)
    double tm, fm;
    int genelSira, sinifSira;
    QString cevap; // the answer string, fitted to the exam's counts (okunanCevap); empty: no answer row
};

struct KarneSinavi : KitTestRoot {
    QString dosya;
    TopluYazim yazim;

    // besDers: the five/six-course family (codes 1, 2, 4, 7, 9, 10 used) or the nine-course one;
    // `soruSayilari` replaces the question counts of codes 1 to 10.
    explicit KarneSinavi(bool besDers, int netDegeri = 4, QList<int> soruSayilari = {})
    {
        QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/SINAV.mdx"), yol(QStringLiteral("SINAV.mdx")));
        QFile(yol(QStringLiteral("SINAV.mdx"))).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        WorkingContext& c = ctx();
        c.AktifYil = QStringLiteral("2026");
        c.AktifSinavNo = 1;
        c.BesDers = besDers ? 1 : 0;
        c.SinavNetDegeri = qint16(netDegeri);
        c.OkulIsmi = QStringLiteral("Deneme Koleji");
        c.AktifSinavAciklamasi = QStringLiteral(" Deneme Sınavı ");
        c.AktifSinavTarihi = QStringLiteral("01.10.2026");
        c.AktifSinavKodu = QStringLiteral("LGS01");
        VeriDosyalariniAc(SINAV_DB);
        VeriDosyalariniKapat(SINAV_DB);
        dosya = yol(QStringLiteral("Data/2026/1/SINAV.MDB"));
        const auto toplu = topluYaz(); // one connection for the whole key
        sql(QStringLiteral("delete from SoruSayilari"));
        // Question counts by course code; the nine-course exam uses codes 1 to 9.
        const QList<int> sorular = !soruSayilari.isEmpty() ? soruSayilari
                                   : besDers               ? QList<int>{4, 3, 0, 3, 0, 0, 2, 0, 2, 2}
                                                           : QList<int>{4, 3, 2, 2, 2, 2, 2, 2, 2, 0};
        for (int kod = 1; kod <= 10; ++kod) {
            sql(QStringLiteral("insert into SoruSayilari values (?, ?, ?, ?)"),
                {kod, QStringLiteral("Ders %1").arg(kod), sorular[kod - 1], kod});
            for (int q = 1; q <= sorular[kod - 1]; ++q) {
                // Booklet B holds the course's questions in reverse order; keys cycle A..D in booklet A
                // and B, C, D, A in booklet B.
                const QString a = QString(QChar(u'A' + (q - 1) % 4));
                const QString b = QString(QChar(u'A' + q % 4));
                sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_kitap_A, k_kitap_B, k_kitap_C, "
                                   "k_kitap_D, k_cevap_A, k_cevap_B, k_konu) values (?, 4, ?, ?, 0, 0, ?, ?, ?)"),
                    {kod, q, sorular[kod - 1] + 1 - q, a, b, QStringLiteral("Konu %1-%2").arg(kod).arg(q)});
            }
        }
        ctx().SinavDersleriniBosalt();
    }

    // While the returned guard lives, sql() writes through one connection.
    [[nodiscard]] std::shared_ptr<void> topluYaz() const { return yazim.topluYaz(dosya); }
    void sql(const QString& komut, const QVariantList& degerler = {}) const { yazim.sql(dosya, komut, degerler); }

    void ekle(const Ogrenci& o) const
    {
        const auto toplu = topluYaz();
        const bool bes = ctx().BesDers == 1;
        const QStringList dersler = bes ? QStringList{"tur", "mat", "geo", "fen", "kim", "bio", "sos", "cog", "dil", "DinKulturu"}
                                        : QStringList{"tur", "mtm", "geo", "fiz", "kim", "bio", "tar", "cog", "dil", "DinKulturu"};
        QStringList alanlar{"cev_sinavno", "cev_ogrno", "cev_ogradsoyad", "cev_ogrsnf", "kitapcinsi", "Toplampuan",
                            "Fenpuan", "cev_der_top", "cev_sin_top", "cev_der_fen", "cev_sin_fen", "VeliEMail"};
        QVariantList degerler{1, o.no, o.ad, o.sinif, o.kitap, o.tm, o.fm, o.genelSira, o.sinifSira, o.genelSira, o.sinifSira,
                              QStringLiteral("veli%1@ornek.tr").arg(o.no)};
        for (int i = 0; i < o.dogruYanlis.size(); ++i) {
            alanlar << dersler[i / 2] + (i % 2 ? QStringLiteral("_y") : QStringLiteral("_d"));
            degerler << o.dogruYanlis[i];
        }
        sql(QStringLiteral("insert into cevrim (%1) values (%2)")
                .arg(alanlar.join(','), QStringList(alanlar.size(), QStringLiteral("?")).join(',')),
            degerler);
        if (!o.cevap.isEmpty())
            sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (?, ?, ?)"),
                {o.no, okunanCevap(dosya, o.cevap), o.kitap});
    }
    // The five/six-course exam's students: 105 has no answer sheet, 104 nothing computed.
    void ogrencileriEkle(double kttPuani = 0) const
    {
        const auto toplu = topluYaz();
        ekle({101, "Ali Veli", "8-A", "A", {4, 0, 2, 0, 0, 0, 2, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 2}, 412.35, 400, 1, 1,
              "ABCDAB ACCAB  BA"});
        ekle({102, "Ayşe Nur Yılmaz Öztürk Kaya", "8-A", "b", {3, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0},
              380.5, 390, 2, 2, "ADCAADAAADACABCD"});
        ekle({103, "Can Demir", "8-B", "A", {2, 2, 3, 0, 0, 0, 3, 0, 0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 2, 0}, 450, 455, 0, 1,
              "AACCABCABCABABAB"});
        ekle({104, "Deniz", "8-B", "", {}, 0, 0, 0, 0, "                "});
        ekle({105, "Ece Bal", "8-A", "A", {4, 0, 3, 0, 0, 0, 3, 0, 0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 2, 0}, 500, 500, 1, 1, {}});
        if (kttPuani > 0)
            sql(QStringLiteral("update cevrim set KTTPuan=? where cev_ogrno=103"), {kttPuani});
    }

    // Türkçe's first three questions keyed "X", "I" and nothing in booklets A and B.
    void ozelAnahtarlar() const
    {
        for (const char* kitap : {"A", "B"}) {
            const QString k = QString::fromLatin1(kitap);
            sql(QStringLiteral("update Kitap set k_cevap_%1='X' where k_derskodu=1 and k_kitap_%1=1").arg(k));
            sql(QStringLiteral("update Kitap set k_cevap_%1='I' where k_derskodu=1 and k_kitap_%1=2").arg(k));
            sql(QStringLiteral("update Kitap set k_cevap_%1=NULL where k_derskodu=1 and k_kitap_%1=3").arg(k));
        }
    }
    // Booklet C: booklet A's order with every key "D", and a student (106) whose Türkçe booklet
    // is A and Matematik booklet C.
    void karisikKitapcik(const QString& cevap) const
    {
        sql(QStringLiteral("update Kitap set k_kitap_C=k_kitap_A, k_cevap_C='D'"));
        ekle({106, "Fatma Karma", "8-B", "A", {1, 0, 1, 0}, 300, 300, 5, 3, cevap});
        sql(QStringLiteral("update OgrenciCevaplari set KitapcikTuruTurkce='A', KitapcikTuruMatematik='C' "
                           "where ogr_numara=106"));
    }
};