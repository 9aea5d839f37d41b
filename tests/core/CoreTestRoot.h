#pragma once

// A fresh data root for one test: a temporary folder holding the template databases, a reset
// working context pointing at it, its own system folder (so settings such as the report margins
// in BoslukRp.ini never pass from one test to another running beside it), and scripted message boxes.

#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/Workspace.h"
#include "platform/error/PlatformError.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

struct CoreTestRoot {
    QTemporaryDir dir;
    QString kok; // the data root: the temporary folder, or the folder named `kokAdi` in it

    explicit CoreTestRoot(bool sablonlar = true, const QString& kokAdi = {})
        : kok(kokAdi.isEmpty() ? dir.path() : dir.filePath(kokAdi))
    {
        QDir().mkpath(kok);
        ctxSifirla();
        ctx().VeriYolu = kok;
        qputenv("SINAV_SISTEM_YOLU", QFile::encodeName(yol(QStringLiteral("sistem"))));
        if (sablonlar) {
            sablonKopyala(QStringLiteral("Startup.mdx"));
            sablonKopyala(QStringLiteral("SINAV.mdx"));
        }
    }
    ~CoreTestRoot()
    {
        ctxSifirla();
        qunsetenv("SINAV_SISTEM_YOLU");
    }

    void sablonKopyala(const QString& ad) const
    {
        QVERIFY(QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/") + ad, yol(ad)));
        QFile(yol(ad)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }

    QString yol(const QString& goreli) const { return QDir(kok).filePath(goreli); }
    QString startup() const { return yol(QStringLiteral("Startup.mdb")); }
    QString sinav(const QString& yil, int no) const
    {
        return yol(QStringLiteral("Data/%1/%2/SINAV.MDB").arg(yil).arg(no));
    }

    // An exam database made from the template, without going through the program's opener.
    QString sinavOlustur(const QString& yil, int no) const
    {
        const QString hedef = sinav(yil, no);
        QDir().mkpath(QFileInfo(hedef).path());
        QFile::copy(yol(QStringLiteral("SINAV.mdx")), hedef);
        return hedef;
    }

    // A database of an earlier version: only the given tables, each with text columns.
    static void eskiVeritabani(const QString& yol, const QMap<QString, QStringList>& tablolar)
    {
        QDir().mkpath(QFileInfo(yol).path());
        auto vt = db::Database::create(yol);
        for (auto it = tablolar.cbegin(); it != tablolar.cend(); ++it) {
            db::TableSpec tablo;
            tablo.name = it.key();
            for (const QString& alan : it.value())
                tablo.fields.append(db::FieldSpec{.name = alan, .type = db::Text, .size = 50});
            vt->tableDefs().createTable(tablo);
        }
    }

    static void sql(const QString& dosya, const QString& komut, const QVariantList& degerler = {})
    {
        auto vt = db::Database::open(dosya);
        vt->execute(komut, degerler, db::FailOnError);
    }

    static QVariant tekDeger(const QString& dosya, const QString& sorgu, const QVariantList& degerler = {})
    {
        auto vt = db::Database::open(dosya);
        auto rs = vt->openRecordset(sorgu, degerler, db::RsType::Snapshot);
        return rs->eof() ? QVariant() : rs->value(0);
    }
};

// The common error report's text for a failure of `rutin`.
inline QString genelHataMetni(const QString& rutin, int numara)
{
    return QStringLiteral(" Rutin Adi      : %1\r\n Hata Kodu      : %2\r\n").arg(rutin).arg(numara);
}
