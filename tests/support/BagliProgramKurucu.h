#pragma once

// The linked programs' databases as the tests build them, each a file in a folder of the test's
// data root: the course-management program's (student table OgrenciGenel, results tables Notlar
// and KonuTarama) and the student program's (OgrenciMain). Rows are given by column name; a
// column left out of a table stands for an older database that lacks it.

#include "core/WorkingContext.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QStringList>
#include <QVariantMap>

namespace bagli {

// Columns of the course-management program's student table; ogr_numarasi is a number, the
// others text.
inline const QStringList ogrenciGenelAlanlari{
    "ogr_numarasi",          "ogr_ad",                "ogr_soyad",            "ogr_sinif",
    "ogr_sinav_cinsi",       "ogr_isaretli",          "ogr_program_turu",     "ogr_kayit_silindi",
    "Ogr_Tc_KimlikNo",       "Ogr_Veli_Email",        "Ogr_Veli_Ev_Telefon",  "Ogr_Veli_Is_Telefon",
    "Ogr_Veli_CepTelefon",   "ogr_Anne_is_telefonu",  "ogr_Anne_cep_telefonu", "ogr_Baba_is_telefonu",
    "ogr_Baba_cep_telefonu", "Ogr_Telefon",           "Ogr_CepTelefon"};

// Columns of the student program's student table (the number and the guardian kind as text,
// as that program keeps them).
inline const QStringList ogrenciMainAlanlari{
    "Ogr_Numarasi",   "Ogr_Adi",        "Ogr_Soyadi",     "Ogr_Sinif",      "Ogr_ceptelefon", "Ogr_veli_ceptelefon",
    "Ogr_MernisNo",   "Ogr_VeliTuru",   "Ogr_Anne_EMail", "Ogr_Baba_EMail", "Ogr_Veli_EMail", "Ogr_Fld_Crypt"};

// The results table, keyed by the index "indexim" over (N_Ogr_Numarasi, N_Ogr_SinavNo).
inline const QList<QPair<QString, QString>> notlarAlanlari{
    {"N_Ogr_Numarasi", "integer"}, {"N_Ogr_Ad", "varchar(50)"},       {"N_Ogr_Soyad", "varchar(50)"},
    {"N_Ogr_SinavNo", "integer"},  {"Aciklama", "varchar(255)"},      {"N_sinif", "varchar(10)"},
    {"N_Ogr_Sinav_cinsi", "varchar(50)"},
    {"ders1_D", "double"}, {"ders1_Y", "double"}, {"ders2_D", "double"}, {"ders2_Y", "double"},
    {"ders3_D", "double"}, {"ders3_Y", "double"}, {"ders4_D", "double"}, {"ders4_Y", "double"},
    {"ders5_D", "double"}, {"ders5_Y", "double"}, {"ders6_D", "double"}, {"ders6_Y", "double"},
    {"ogr_kitapcik", "varchar(1)"}, {"N_sinav_tarihi", "datetime"}, {"ogr_cevaplar", "longtext"},
    {"N_Ogr_Toplam", "double"},     {"N_Ogr_Fen", "double"},        {"cev_sin_fen", "double"},
    {"cev_der_fen", "double"},      {"cev_sin_top", "double"},      {"cev_der_top", "double"},
    {"DKS_Sinav", "varchar(1)"},    {"DKS_Puan", "varchar(10)"},    {"dersane_sira", "double"},
    {"Notu", "varchar(50)"}};

// The topic-scan table, keyed by the index "indexix" over (K_SinavNo, K_Ogr_no, K_DersAdi).
inline const QList<QPair<QString, QString>> konuTaramaAlanlari{
    {"K_SinavNo", "integer"},       {"K_Ogr_no", "integer"},           {"K_Ogr_Ad", "varchar(50)"},
    {"K_Ogr_Soyad", "varchar(50)"}, {"K_Ogr_sinif", "varchar(20)"},    {"K_SoruSayisi", "double"},
    {"K_Dogru", "double"},          {"K_Yanlis", "double"},            {"K_Bos", "double"},
    {"K_Net", "double"},            {"K_Basari", "double"},            {"K_Tarih", "datetime"},
    {"K_DersAdi", "varchar(50)"},   {"K_KonuAdi", "varchar(50)"},      {"K_Dershane_sira", "double"},
    {"K_Sinif_sira", "double"},     {"K_Sube_sira", "double"},         {"Notu", "varchar(50)"}};

// One linked database file, created empty; its tables are added on request.
struct BagliVeritabaniKurucu {
    QString dosya;
    std::unique_ptr<db::Database> vt;

    explicit BagliVeritabaniKurucu(const QString& klasor, const QString& ad)
        : dosya(klasor + QLatin1Char('/') + ad)
    {
        QDir().mkpath(klasor);
        vt = db::Database::create(dosya);
    }

    // An existing linked database, to add tables to.
    static BagliVeritabaniKurucu ekle(const QString& dosya)
    {
        BagliVeritabaniKurucu k;
        k.dosya = dosya;
        k.vt = db::Database::open(dosya);
        return k;
    }

    BagliVeritabaniKurucu& ogrenciGenel(const QList<QVariantMap>& ogrenciler, const QStringList& eksik = {})
    {
        QList<QPair<QString, QString>> alanlar;
        for (const QString& a : ogrenciGenelAlanlari)
            alanlar << qMakePair(a, a == QLatin1String("ogr_numarasi") ? QStringLiteral("integer") : QStringLiteral("varchar(50)"));
        tablo(QStringLiteral("OgrenciGenel"), alanlar, eksik, QStringLiteral("indexim"), {QStringLiteral("ogr_numarasi")});
        return satirlar(QStringLiteral("OgrenciGenel"), ogrenciler);
    }

    BagliVeritabaniKurucu& ogrenciMain(const QList<QVariantMap>& ogrenciler)
    {
        QList<QPair<QString, QString>> alanlar;
        for (const QString& a : ogrenciMainAlanlari)
            alanlar << qMakePair(a, QStringLiteral("varchar(50)"));
        tablo(QStringLiteral("OgrenciMain"), alanlar, {}, QString(), {});
        return satirlar(QStringLiteral("OgrenciMain"), ogrenciler);
    }

    BagliVeritabaniKurucu& notlar(const QList<QVariantMap>& satir = {}, const QStringList& eksik = {})
    {
        tablo(QStringLiteral("Notlar"), notlarAlanlari, eksik, QStringLiteral("indexim"),
              {QStringLiteral("N_Ogr_Numarasi"), QStringLiteral("N_Ogr_SinavNo")});
        return satirlar(QStringLiteral("Notlar"), satir);
    }

    BagliVeritabaniKurucu& konuTarama(const QList<QVariantMap>& satir = {}, const QStringList& eksik = {})
    {
        tablo(QStringLiteral("KonuTarama"), konuTaramaAlanlari, eksik, QStringLiteral("indexix"),
              {QStringLiteral("K_SinavNo"), QStringLiteral("K_Ogr_no"), QStringLiteral("K_DersAdi")});
        return satirlar(QStringLiteral("KonuTarama"), satir);
    }

    // Every row of a table ordered by `sira`, each as column name to value.
    static QList<QVariantMap> oku(const QString& dosya, const QString& tablo, const QString& sira)
    {
        auto vt = db::Database::open(dosya);
        auto rs = vt->openRecordset(QStringLiteral("select * from %1 order by %2").arg(tablo, sira), db::RsType::Snapshot);
        QList<QVariantMap> sonuc;
        for (; !rs->eof(); rs->moveNext()) {
            QVariantMap m;
            for (int i = 0; i < rs->fieldCount(); ++i)
                m.insert(rs->fieldName(i), rs->value(i));
            sonuc << m;
        }
        return sonuc;
    }

private:
    BagliVeritabaniKurucu() = default;

    void tablo(const QString& ad, const QList<QPair<QString, QString>>& alanlar, const QStringList& eksik,
               const QString& indeks, const QStringList& anahtar)
    {
        QStringList tanim;
        for (const auto& [alan, tur] : alanlar)
            if (!eksik.contains(alan, Qt::CaseInsensitive))
                tanim << alan + QLatin1Char(' ') + tur;
        vt->execute(QStringLiteral("create table %1 (%2)").arg(ad, tanim.join(QStringLiteral(", "))));
        if (!indeks.isEmpty())
            vt->execute(QStringLiteral("create index %1__%2 on %1 (%3)").arg(ad, indeks, anahtar.join(',')));
    }

    BagliVeritabaniKurucu& satirlar(const QString& tablo, const QList<QVariantMap>& satirlar)
    {
        for (const QVariantMap& s : satirlar) {
            const QStringList adlar = s.keys();
            vt->execute(QStringLiteral("insert into %1 (%2) values (%3)")
                            .arg(tablo, adlar.join(','), QStringList(adlar.size(), QStringLiteral("?")).join(',')),
                        s.values());
        }
        return *this;
    }
};

// The course-management program linked to the working exam: `ad` (dersane.mdb unless told) in
// `klasor`, which becomes DersaneYolu.
inline BagliVeritabaniKurucu dersaneBagla(const QString& klasor, const QString& ad = QStringLiteral("dersane.mdb"))
{
    ctx().DersaneBaglantisi = true;
    ctx().DersaneYolu = klasor;
    return BagliVeritabaniKurucu(klasor, ad);
}

} // namespace bagli
