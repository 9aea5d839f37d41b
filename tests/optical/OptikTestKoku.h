#pragma once

// The working exam 2026/1 in a fresh data root, ready for a data-file conversion: the field map
// of the standard two-session sheet, a Türkçe key of 20 questions in booklets A, B and D (B in
// reverse order), Türkçe the only course with questions, and scripted message and file dialogs that fail the test on a box it did not
// expect.

#include "support/BagliProgramKurucu.h"
#include "support/SinavKurucu.h"

#include <QFile>

struct OptikTestKoku : TestSinavi {
    OptikTestKoku() : TestSinavi(1)
    {
        auto& c = ctx();
        c.AktifSinavTarihi = QStringLiteral("01.10.2026");
        c.AktifSinavAciklamasi = QStringLiteral("Deneme 1 ");
        c.YazmaYetkisi = true;
        c.KitapcikVar = {0, 1, 1, 0, 1};
        // One connection for the whole set-up: each connection's close settles its journal into
        // the file, which every test would otherwise pay for every key row.
        const auto vt = db::Database::open(sinav);
        const auto yaz = [&vt](const QString& komut, const QVariantList& degerler = {}) {
            vt->execute(komut, degerler, db::FailOnError);
        };
        yaz(QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_SinavNo, Sb_BesDers, Sb_SinavTar) values ('2026', 1, 1, '01.10.2026')"));
        yaz(QStringLiteral("insert into PuanSabitleri (ENBUYUK_TM, ENKUCUK_TM, ENBUYUK_FM, ENKUCUK_FM) values (500, 100, 500, 100)"));
        // Türkçe alone has questions, so its key is the exam's whole key.
        yaz(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 0 where Sr_DersKodu <> 1"));
        for (int q = 1; q <= 20; ++q) {
            const QString harf(QStringLiteral("ABCDE").at(q % 5));
            yaz(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_kitap_B, k_kitap_D, "
                               "k_cevap_A, k_cevap_B, k_cevap_D) values (1, 4, ?, ?, ?, ?, ?, ?, ?)"),
                {q, q, 21 - q, q, harf, harf, harf});
        }
    }
    ~OptikTestKoku() { dogrula(); }

    // The template's question counts back (Türkçe, Matematik and FEN 20, SOSYAL, Yabancı Dil and
    // Din Kültürü 10), for the readings of the counts themselves; no key marks with them.
    void sablonSoruSayilari() const
    {
        sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = case when Sr_DersKodu in (1, 2, 4) then 20 "
                           "when Sr_DersKodu in (7, 9, 10) then 10 else 0 end"));
    }

    // The field map of the standard sheet (six-course family): name 1-22, class 23, branch 24,
    // gender 25, booklet 26, number 36-40, identity 41-51, Türkçe 63-82.
    void standartHarita() const
    {
        sql(QStringLiteral("insert into OptikSabit (op_sinavno, ograd, ogradbas, ogradbit, ogrsinif, ogrsinifbas, ogrsinifbit, "
                           "Sube, Subebas, Subebit, cinsiyet, cbas, cbit, kitapcinsi, kitapbas, kitapbit, ogrno, ogrbas, ogrbit, "
                           "Kimlik, KimlikBas, KimlikBit, turkce, turbas, turbit) values "
                           "(1, -1, 1, 22, -1, 23, 23, -1, 24, 24, -1, 25, 25, -1, 26, 26, -1, 36, 40, -1, 41, 51, -1, 63, 82)"));
    }

    // The sample data file, copied into `klasor` of the data root under `ad`.
    QString ornekDosya(const QString& klasor = QStringLiteral("optik"), const QString& ad = QStringLiteral("ornek.dat")) const
    {
        QDir().mkpath(kok.yol(klasor));
        const QString hedef = kok.yol(klasor + QLatin1Char('/') + ad);
        QFile::copy(QStringLiteral(SINAV_FIXTURES_DIR "/optical/ornek.dat"), hedef);
        return hedef;
    }

    // The linked course-management program's student table in `klasor`/dersane.mdb; rows of
    // number, first name, surname, class, exam kind, mark, parent's and student's phone.
    QString dersane(const QList<QVariantList>& ogrenciler) const
    {
        static const QStringList alanlar{"ogr_numarasi",    "ogr_ad",       "ogr_soyad",           "ogr_sinif",
                                         "ogr_sinav_cinsi", "ogr_isaretli", "Ogr_Veli_CepTelefon", "Ogr_CepTelefon"};
        QList<QVariantMap> satirlar;
        for (const QVariantList& o : ogrenciler) {
            QVariantMap m;
            for (int i = 0; i < o.size(); ++i)
                m.insert(alanlar.at(i), o.at(i));
            satirlar << m;
        }
        const QString klasor = kok.yol(QStringLiteral("dersane"));
        bagli::dersaneBagla(klasor).ogrenciGenel(satirlar);
        return klasor;
    }
};
