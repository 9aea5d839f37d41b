#pragma once

// The working exam 2026/3 of the five/six-course family with a four-question Matematik key in
// booklets A, B and C at different places (Türkçe's four questions keyed "A" at the same places in
// every booklet), and twelve students in the classes 7A, 7B and 7C.

#include "lists/ListTestRoot.h"
#include "platform/report/Viewer.h"
#include "platform/shell/RecordingShell.h"

#include <QtTest>

struct MaddeTestRoot : ListTestRoot {
    RecordingShell shell;

    MaddeTestRoot()
    {
        qputenv("XDG_CONFIG_HOME", kok.yol(QStringLiteral("config")).toLocal8Bit());
        QDir(kok.dir.path()).mkpath(QStringLiteral("Documents"));
        sql(QStringLiteral("delete from SoruSayilari"));
        sql(QStringLiteral("insert into SoruSayilari values (1, 'Türkçe', 4, 1), (2, 'Matematik', 4, 2)"));
        for (int q = 1; q <= 4; ++q)
            sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_kitap_B, k_kitap_C, "
                               "k_kitap_D, k_cevap_A, k_cevap_B, k_cevap_C) values (1, 4, ?, ?, ?, ?, 0, 'A', 'A', 'A')"),
                {q, q, q, q});
    }

    // One key row of Matematik: the question's place and key letter in booklets A, B and C.
    void anahtar(int a, const QVariant& ka, int b, const QVariant& kb, int c, const QVariant& kc,
                 const QString& konu = {}) const
    {
        sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_kitap_A, k_kitap_B, k_kitap_C, k_kitap_D, "
                           "k_cevap_A, k_cevap_B, k_cevap_C, k_konu) values (2, 4, ?, ?, ?, 0, ?, ?, ?, ?)"),
            {a, b, c, ka, kb, kc, konu});
    }

    // A student's sheet (without one when `sinif` is Null) and answer row: Türkçe "AAAA", then
    // his four Matematik marks in his booklet's order.
    void cevapli(int no, const QVariant& sinif, const QString& kitap, const QString& mat, double matDogru = 5) const
    {
        if (!sinif.isNull())
            sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf, mat_d) "
                               "values (3, ?, ?, ?, ?)"),
                {no, QStringLiteral("ÖĞRENCİ %1").arg(no), sinif, matDogru});
        sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (?, ?, ?)"),
            {no, QStringLiteral("AAAA") + mat, kitap});
    }

    // The fixture worked by hand in the tests: questions 1 to 4 sit at places 1-4 in A,
    // 2, 1, 4, 3 in B and 3, 4, 1, 2 in C.
    void ornek() const
    {
        anahtar(1, "B", 2, "c", 3, "D", QStringLiteral("Sayılar"));
        anahtar(2, "X", 1, "X", 4, "X", QStringLiteral("Kesirler"));
        anahtar(3, "I", 4, "E", 1, QVariant());
        anahtar(4, "A", 3, "A", 2, "A");
        cevapli(101, "7A", "A", "BAAA", 10);
        cevapli(102, "7A", "A", "b CA");
        cevapli(103, "7B", "A", "*DBa", 1);
        cevapli(104, "7B", "a", "CB D");
        cevapli(105, "7C", "A", "BBBB");
        cevapli(106, "7A", "B", "ACAE", 9);
        cevapli(107, "7A", "B", " D B", 0);
        cevapli(108, "7B", "B", "XCE*");
        cevapli(109, "7A", "C", "AADX");
        cevapli(110, "7B", "C", "EB A");
        cevapli(111, "7C", "C", "ABCD");
        cevapli(112, "7a", "C", "  d ");
        cevapli(199, QVariant(), "A", "BBBB");  // an answer row without a sheet
    }

    void plan(int no, const QVariant& metin) const
    {
        sql(QStringLiteral("insert into Dagitim (d_ogr_no, D_Ogr_Sinif) values (?, ?)"), {no, metin});
    }

    // Each preview set-up on a machine without a printer says so first.
    void toolbarKurulur()
    {
        if (!report::Viewer::printerAvailable())
            kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
    }
};
