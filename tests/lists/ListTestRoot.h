#pragma once

// The working exam 2026/3 with stored results written straight into its database, scripted
// boxes and file dialogs, and a linked course-management database on request.

#include "core/CoreTestRoot.h"
#include "core/WorkingContext.h"
#include "platform/grid/GridTable.h"
#include "support/PencereTestleri.h"

#include <QDir>
#include <QtTest>

struct ListTestRoot : SahteDiyaloglar {
    CoreTestRoot kok;
    QString sinav;

    ListTestRoot()
    {
        auto& c = ctx();
        c.AktifYil = QStringLiteral("2026");
        c.AktifSinavNo = 3;
        c.SinavNetDegeri = 4;
        c.BesDers = 1;
        c.OkulIsmi = QStringLiteral("Deneme Koleji");
        c.AktifSinavAciklamasi = QStringLiteral(" Deneme Sınavı ");
        c.AktifSinavTarihi = QStringLiteral("12.12.2026");
        qputenv("SINAV_VERI_YOLU", kok.dir.path().toLocal8Bit());
        qputenv("HOME", kok.dir.path().toLocal8Bit());
        qunsetenv("SINAV_SISTEM_YOLU");
        sinav = kok.sinavOlustur(QStringLiteral("2026"), 3);
        sql(QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_SinavNo, Sb_SinavTar, Sb_BesDers) "
                           "values ('2026', 3, '12.12.2026', 1)"));
    }

    void sql(const QString& komut, const QVariantList& degerler = {}) const { CoreTestRoot::sql(sinav, komut, degerler); }

    // One result row of the exam; `cevapli` adds its answer record too. Fields not given stay Null.
    void ogrenci(int no, const QString& ad, const QString& sinif, const QVariantMap& alanlar = {},
                 bool cevapli = true, int sinavNo = 3) const
    {
        QStringList adlar{"cev_sinavno", "cev_ogrno", "cev_ogradsoyad", "cev_ogrsnf"};
        QVariantList degerler{sinavNo, no, ad, sinif};
        for (auto it = alanlar.cbegin(); it != alanlar.cend(); ++it) {
            adlar << it.key();
            degerler << it.value();
        }
        sql(QStringLiteral("insert into cevrim (%1) values (%2)")
                .arg(adlar.join(','), QStringList(adlar.size(), QStringLiteral("?")).join(',')),
            degerler);
        if (cevapli)
            sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (?, ?, 'A')"),
                {no, QString(100, QLatin1Char('A'))});
    }

    // The linked program's student table with phones by number, in <root>/Dersane.
    void dersane(const QMap<int, QStringList>& telefonlar) const
    {
        const QString klasor = kok.yol(QStringLiteral("Dersane"));
        QDir().mkpath(klasor);
        ctx().DersaneBaglantisi = true;
        ctx().DersaneYolu = klasor;
        auto vt = db::Database::create(klasor + QStringLiteral("/Zuvorid.Mdb"));
        const QStringList alanlar{"Ogr_Veli_Ev_Telefon",   "Ogr_Veli_Is_Telefon",  "Ogr_Veli_CepTelefon",
                                  "ogr_Anne_is_telefonu",  "ogr_Anne_cep_telefonu", "ogr_Baba_is_telefonu",
                                  "ogr_Baba_cep_telefonu", "Ogr_Telefon",           "Ogr_CepTelefon"};
        vt->execute(QStringLiteral("create table OgrenciGenel (ogr_numarasi integer, %1 varchar(20))")
                        .arg(alanlar.join(QStringLiteral(" varchar(20), "))));
        vt->execute(QStringLiteral("create index OgrenciGenel__indexim on OgrenciGenel (ogr_numarasi)"));
        for (auto it = telefonlar.cbegin(); it != telefonlar.cend(); ++it) {
            QVariantList d{it.key()};
            for (const QString& t : it.value())
                d << t;
            vt->execute(QStringLiteral("insert into OgrenciGenel values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"), d);
        }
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
