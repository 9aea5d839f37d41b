#pragma once

// A data root "<tmp>/prog" with the catalogue template beside the program, so "KVS.INI" lies at
// "<tmp>/progKVS.INI"; scripted boxes and file dialogs; rows written straight into a catalogue.

#include "core/IniAccess.h"
#include "support/AyarYaz.h"
#include "core/WorkingContext.h"
#include "curriculum/KazanimVeritabani.h"
#include "platform/db/Database.h"
#include "support/PencereTestleri.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

struct KatalogTestRoot : SahteDiyaloglar {
    QTemporaryDir dir;
    QString kok;

    explicit KatalogTestRoot(bool sablon = true)
    {
        ctxSifirla();
        kok = dir.filePath(QStringLiteral("prog"));
        QDir().mkpath(kok);
        ctx().VeriYolu = kok;
        qputenv("SINAV_VERI_YOLU", kok.toLocal8Bit());
        if (sablon) {
            QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/KAZANIM.MDX"), kok + QStringLiteral("/KAZANIM.MDX"));
            QFile(kok + QStringLiteral("/KAZANIM.MDX")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    ~KatalogTestRoot()
    {
        CloseKazanimMdb();
        ctxSifirla();
    }

    QString katalog() const { return kok + QStringLiteral("/KAZANIM.MDB"); }
    void dbPath(const QString& yol) const
    {
        ayarYaz(KvsIniYolu(), QStringLiteral("KAZANIMDB"), QStringLiteral("DBPATH"), yol);
    }
    // A catalogue made from the template, without the program's opener.
    void katalogOlustur() const
    {
        QFile::copy(kok + QStringLiteral("/KAZANIM.MDX"), katalog());
        QFile(katalog()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    void sql(const QString& komut, const QVariantList& degerler = {}) const
    {
        auto vt = db::Database::open(katalog());
        vt->execute(komut, degerler, db::FailOnError);
    }
    QVariant tekDeger(const QString& sorgu, const QVariantList& degerler = {}) const
    {
        auto vt = db::Database::open(katalog());
        auto rs = vt->openRecordset(sorgu, degerler, db::RsType::Snapshot);
        return rs->eof() ? QVariant() : rs->value(0);
    }

    // Level 1 "8. Sınıf" > course 5 "Matematik" > unit 3 "Sayılar" > topic 7 "Çarpanlar"
    // > sub-topics 1 and 2 > outcomes 1 (under sub-topic 1) and 2 (under the topic).
    void ornekAgac() const
    {
        sql(QStringLiteral("insert into KV_Seviyeler (No, Adi, GUID) values (1, '8. Sınıf', '{S1}')"));
        sql(QStringLiteral("insert into KV_Bankalar (ID, BankaNo, SeviyeNo, Sira, Adi, GUID) values (1, 5, 1, 0, "
                           "'Matematik', '{B5}')"));
        sql(QStringLiteral("insert into KV_Uniteler (Unite_No, BankaNo, Unite_Kodu, Sira, Adi, GUID) values (3, 5, 1, 0, "
                           "'Sayılar', '{U3}')"));
        sql(QStringLiteral("insert into KV_Konular (ID, BankaID, SeviyeNo, UniteNo, Sira, Adi, GUID) values (7, 5, 1, 3, "
                           "0, 'Çarpanlar', '{K7}')"));
        sql(QStringLiteral("insert into KV_AltKonu (AltKonuNo, KonuNo, Sira, Adi, GUID) values (1, 7, 0, 'Asal', '{A1}')"));
        sql(QStringLiteral("insert into KV_AltKonu (AltKonuNo, KonuNo, Sira, Adi, GUID) values (2, 7, 0, 'EBOB', '{A2}')"));
        kazanim(1, 1, QStringLiteral("Asal sayıları belirler."), QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}"));
        kazanim(2, 0, QStringLiteral("Çarpanları bulur."), QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000002}"));
    }
    void kazanim(int id, int altKonu, const QString& metin, const QString& guid, int konu = 7) const
    {
        sql(QStringLiteral("insert into KV_Kazanimlar (KazanimID, Seviye, Banka, Unite, Konu, AltKonu, Kazanim, GUID) "
                           "values (?, 1, 5, 3, ?, ?, ?, ?)"),
            {id, konu, altKonu, metin, guid});
    }
};
