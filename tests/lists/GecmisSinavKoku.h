#pragma once

// A data root with a catalogue of three school years for the comparisons across exams:
//   2025: exam 1 (five-course).
//   2026, the working year, up to the working exam 4 of 10.01.2027:
//     exam 1 (01.10.2026, five-course, divisor 3), exam 2 (15.11.2026, nine-course, divisor
//     empty: 3), exam 3 (01.12.2026, its folder without SINAV.MDB), exam 4 (the working exam,
//     divisor 4); exam 5 (01.02.2027) lies after the working exam.
//   2027: exam 1, a year after the working year.
// Every exam gets its settings row; students are added per exam by the tests.

#include "ListTestRoot.h"

#include "core/Databases.h"
#include "platform/db/Database.h"

#include <QDateTime>

struct GecmisSinavKoku : ListTestRoot {
    GecmisSinavKoku()
    {
        auto& c = ctx();
        c.AktifSinavNo = 4;
        c.AktifSinavTarihi = QStringLiteral("10.01.2027");
        c.SinavNetDegeri = 4;
        c.Yillar = QStringList{QString(), QStringLiteral("2025"), QStringLiteral("2026"), QStringLiteral("2027")};
        VeriDosyalariniAc(STARTUP_DB);
        VeriDosyalariniKapat(STARTUP_DB);
        // The base fixture made exam 3 of 2026; here it is the exam whose database is missing.
        for (const char* ek : {"", "-wal", "-shm"})
            QFile::remove(sinav + QLatin1String(ek));
        sinav = sinavEkle(QStringLiteral("2026"), 4, QStringLiteral("10.01.2027"), 1, 4);
        sinavEkle(QStringLiteral("2025"), 1, QStringLiteral("10.11.2025"), 1, 3);
        sinavEkle(QStringLiteral("2026"), 1, QStringLiteral("01.10.2026"), 1, 3);
        sinavEkle(QStringLiteral("2026"), 2, QStringLiteral("15.11.2026"), 0, {});
        katalogaEkle(QStringLiteral("2026"), 3, QStringLiteral("01.12.2026"));
        sinavEkle(QStringLiteral("2026"), 5, QStringLiteral("01.02.2027"), 1, 3);
        sinavEkle(QStringLiteral("2027"), 1, QStringLiteral("01.10.2027"), 1, 3);
    }

    void katalogaEkle(const QString& yil, int no, const QString& tarih) const
    {
        if (!CoreTestRoot::tekDeger(kok.startup(), "select count(*) from SabitBilgiler where Sb_Yil = ?", {yil}).toInt())
            CoreTestRoot::sql(kok.startup(), "insert into SabitBilgiler (Sb_Yil) values (?)", {yil});
        CoreTestRoot::sql(kok.startup(),
                          QStringLiteral("insert into Sinavlar (SinavYil, SinavNo, SinavTarih, SinavAck) values (?, ?, ?, ?)"),
                          {yil.toInt(), no, QDateTime(QDate::fromString(tarih, "dd.MM.yyyy"), QTime(0, 0)),
                           QStringLiteral("Deneme %1/%2").arg(yil).arg(no)});
    }

    // An exam of the catalogue with its database and settings row (divisor Null when not given).
    QString sinavEkle(const QString& yil, int no, const QString& tarih, int besDers, const QVariant& netDegeri) const
    {
        katalogaEkle(yil, no, tarih);
        const QString dosya = kok.sinavOlustur(yil, no);
        CoreTestRoot::sql(dosya,
                          QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_SinavNo, Sb_SinavTar, Sb_BesDers, "
                                         "Sb_SinavNetDegeri) values (?, ?, ?, ?, ?)"),
                          {yil, no, tarih, besDers, netDegeri});
        return dosya;
    }

    // One result row in exam `no` of year `yil`, of a student who sat (his answers row stored);
    // fields not given stay Null.
    void sonuc(const QString& yil, int no, int ogrNo, const QString& ad, const QString& sinif,
               const QVariantMap& alanlar = {}) const
    {
        kayitli(yil, no, ogrNo, ad, sinif, alanlar);
        CoreTestRoot::sql(kok.sinav(yil, no), QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap) values (?, '')"),
                          {ogrNo});
    }
    // The row of a student the exam holds without a sheet: no answers row.
    void kayitli(const QString& yil, int no, int ogrNo, const QString& ad, const QString& sinif,
                 const QVariantMap& alanlar = {}) const
    {
        QStringList adlar{"cev_sinavno", "cev_ogrno", "cev_ogradsoyad", "cev_ogrsnf"};
        QVariantList degerler{no, ogrNo, ad, sinif};
        for (auto it = alanlar.cbegin(); it != alanlar.cend(); ++it) {
            adlar << it.key();
            degerler << it.value();
        }
        CoreTestRoot::sql(kok.sinav(yil, no),
                          QStringLiteral("insert into cevrim (%1) values (%2)")
                              .arg(adlar.join(','), QStringList(adlar.size(), QStringLiteral("?")).join(',')),
                          degerler);
    }
};
