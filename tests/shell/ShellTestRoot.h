#pragma once

// A fresh data root for one shell test: the templates copied in as at a first start, a reset
// working context pointing at it, scripted boxes, a recording shell and an exit that throws.

#include "core/StoredTextCoding.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"
#include "platform/shell/ProcessExit.h"
#include "platform/shell/RecordingShell.h"
#include "shell/Baslangic.h"
#include "shell/MenuAnahtarlari.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

struct ShellTestRoot {
    QTemporaryDir dir;
    ScriptedMessageBoxService kutular;
    RecordingShell kabuk;
    TestProcessExit cikis;

    ShellTestRoot()
    {
        ctxSifirla();
        ctx().VeriYolu = dir.path();
        ctx().SistemDizini = dir.filePath(QStringLiteral("sistem"));
        QDir().mkpath(ctx().SistemDizini);
        qputenv("SINAV_VERI_YOLU", dir.path().toLocal8Bit());
        qputenv("SINAV_SISTEM_YOLU", ctx().SistemDizini.toLocal8Bit());
        SablonlariHazirla(QStringLiteral(SINAV_TEMPLATES_DIR), dir.path());
    }
    ~ShellTestRoot() { ctxSifirla(); }

    QString yol(const QString& goreli) const { return dir.filePath(goreli); }
    QString startup() const { return yol(QStringLiteral("Startup.mdb")); }

    std::unique_ptr<db::Database> ac(const QString& dosya) const
    {
        if (!QFile::exists(dosya))
            QFile::copy(yol(QStringLiteral("Startup.mdx")), dosya);
        return db::Database::open(dosya);
    }

    // A year row in the start-up database and, for each exam, its folder and database, all
    // listed in the catalogue table.
    void yilEkle(const QString& yil, qint32 aktifSinav, const QList<qint32>& sinavlar, const QString& okul = {}) const
    {
        auto vt = ac(startup());
        vt->execute(QStringLiteral("INSERT INTO SabitBilgiler (Sb_Yil, Sb_SinavNo, Sb_OkulIsim) VALUES (?, ?, ?)"),
                    {yil, aktifSinav, okul});
        for (qint32 no : sinavlar) {
            const QString klasor = yol(QStringLiteral("Data/%1/%2").arg(yil).arg(no));
            QDir().mkpath(klasor);
            QFile::copy(yol(QStringLiteral("SINAV.mdx")), klasor + QStringLiteral("/SINAV.MDB"));
            auto sinav = db::Database::open(klasor + QStringLiteral("/SINAV.MDB"));
            sinav->execute(QStringLiteral("DELETE FROM SabitBilgiler"));
            sinav->execute(QStringLiteral("INSERT INTO SabitBilgiler (Sb_OkulIsim, Sb_SinavAck) VALUES (?, ?)"),
                           {okul, QStringLiteral("Deneme %1").arg(no)});
            vt->execute(QStringLiteral("INSERT INTO Sinavlar (SinavYil, SinavNo, SinavAck) VALUES (?, ?, ?)"),
                        {yil.toInt(), no, QStringLiteral("Deneme %1").arg(no)});
        }
    }

    // A user with the password and, per menu key, its "read:write" rights ("1:0").
    void kullaniciEkle(const QString& ad, const QString& sifre, const QHash<QString, QString>& haklar) const
    {
        auto vt = ac(startup());
        vt->execute(QStringLiteral("DELETE FROM Kullanicilar WHERE Usr_KullaniciAdi=?"), {ad});
        // Every row of a user holds the same coded password, as the users window stores it.
        const QString kodlu = KullaniciSifresiHashle(sifre);
        for (auto it = haklar.cbegin(); it != haklar.cend(); ++it) {
            vt->execute(QStringLiteral("INSERT INTO Kullanicilar (Usr_KullaniciAdi, Usr_KullaniciSifre, Usr_ProgramID, "
                                       "Usr_Okuma, Usr_Yazma) VALUES (?, ?, ?, ?, ?)"),
                        {ad, kodlu, it.key(), it.value().startsWith(QLatin1Char('1')),
                         it.value().endsWith(QLatin1Char('1'))});
        }
    }

    // The rights collections as a login leaves them: "1" or "0" for each key given.
    static void haklariVer(const QHash<QString, QString>& haklar)
    {
        ctx().OkumaYetkileri.clear();
        ctx().YazmaYetkileri.clear();
        for (auto it = haklar.cbegin(); it != haklar.cend(); ++it) {
            ctx().OkumaYetkileri.insert(it.key(), it.value().left(1));
            ctx().YazmaYetkileri.insert(it.key(), it.value().right(1));
        }
    }

    static QHash<QString, QString> tumHaklar(const QString& hak = QStringLiteral("1:1"))
    {
        QHash<QString, QString> h;
        for (const MenuAnahtari& m : MenuAnahtarlari())
            if (m.yetki == YetkiKurali::Okuma)
                h.insert(m.anahtar, hak);
        return h;
    }

    QVariant tekDeger(const QString& sorgu, const QVariantList& degerler = {}) const
    {
        auto vt = db::Database::open(startup());
        auto rs = vt->openRecordset(sorgu, degerler, db::RsType::Snapshot);
        return rs->eof() ? QVariant() : rs->value(0);
    }

    // Every file under `kaynak` copied to the same place under `hedef`, over what lies there: a
    // root built once is given to every row as a copy of its files.
    static void dosyalariKopyala(const QString& kaynak, const QString& hedef)
    {
        QDirIterator it(kaynak, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString yol = it.next();
            const QString kopya = hedef + QLatin1Char('/') + QDir(kaynak).relativeFilePath(yol);
            QDir().mkpath(QFileInfo(kopya).path());
            QFile::remove(kopya);
            QVERIFY2(QFile::copy(yol, kopya), qPrintable(kopya));
        }
    }

    void kutularBitti() const { QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report())); }
};
