#pragma once

// The working exam 2026/3 with stored results written straight into its database, scripted
// boxes and file dialogs, and a linked course-management database on request.

#include "platform/grid/GridTable.h"
#include "support/BagliProgramKurucu.h"
#include "support/SinavKurucu.h"

#include <QDir>
#include <QtTest>

struct ListTestRoot : TestSinavi {
    ListTestRoot() : TestSinavi(3)
    {
        auto& c = ctx();
        c.SinavNetDegeri = 4;
        c.OkulIsmi = QStringLiteral("Deneme Koleji");
        c.AktifSinavAciklamasi = QStringLiteral(" Deneme Sınavı ");
        c.AktifSinavTarihi = QStringLiteral("12.12.2026");
        qputenv("SINAV_VERI_YOLU", kok.dir.path().toLocal8Bit());
        qputenv("HOME", kok.dir.path().toLocal8Bit());
        qunsetenv("SINAV_SISTEM_YOLU");
        sql(QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_SinavNo, Sb_SinavTar, Sb_BesDers) "
                           "values ('2026', 3, '12.12.2026', 1)"));
    }

    // One result row of the exam; `cevapli` adds its answer record too. Fields not given stay Null.
    void ogrenci(int no, const QString& ad, const QString& sinif, const QVariantMap& alanlar = {},
                 bool cevapli = true, int sinavNo = 3) const
    {
        ogrenciEkle(sinavNo, no, ad, sinif, alanlar, cevapli ? QString(100, QLatin1Char('A')) : QString());
    }

    // The linked program's student table with phones by number, in <root>/Dersane.
    void dersane(const QMap<int, QStringList>& telefonlar) const
    {
        static const QStringList alanlar{"Ogr_Veli_Ev_Telefon",   "Ogr_Veli_Is_Telefon",  "Ogr_Veli_CepTelefon",
                                         "ogr_Anne_is_telefonu",  "ogr_Anne_cep_telefonu", "ogr_Baba_is_telefonu",
                                         "ogr_Baba_cep_telefonu", "Ogr_Telefon",           "Ogr_CepTelefon"};
        QList<QVariantMap> satirlar;
        for (auto it = telefonlar.cbegin(); it != telefonlar.cend(); ++it) {
            QVariantMap m{{QStringLiteral("ogr_numarasi"), it.key()}};
            for (int i = 0; i < it.value().size(); ++i)
                m.insert(alanlar.at(i), it.value().at(i));
            satirlar << m;
        }
        bagli::dersaneBagla(kok.yol(QStringLiteral("Dersane")), QStringLiteral("Zuvorid.Mdb")).ogrenciGenel(satirlar);
    }
};

// The column of every row of the grid, top to bottom.
inline QStringList sutunMetinleri(const GridTable& g, int sutun)
{
    QStringList s;
    for (int r = 1; r <= g.maxRows(); ++r)
        s << g.cellText(r, sutun);
    return s;
}
