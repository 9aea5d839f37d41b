#pragma once

// A data root with exams already defined, for the exam-definition windows' tests.

#include "core/CoreTestRoot.h"
#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/dialogs/ScriptedFileDialogService.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

struct ExamTestRoot : CoreTestRoot {
    ScriptedMessageBoxService kutular;
    ScriptedFileDialogService dosyalar;

    ExamTestRoot()
    {
        ctx().YazmaYetkisi = true;
        ctx().AktifYil = QStringLiteral("2026");
        VeriDosyalariniAc(STARTUP_DB);
        VeriDosyalariniKapat(STARTUP_DB);
    }

    // An exam database with its settings row, start-up year row and catalogue row.
    QString sinavEkle(const QString& yil, int no, const QString& kurum = QStringLiteral("Deneme Koleji"))
    {
        const QString yol = sinavOlustur(yil, no);
        sql(yol, QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_OkulIsim, Sb_SinavNo, HesaplamaSekli, "
                                "Sb_SinavTar, Sb_SinavAck, Sb_SinavNetDegeri, Sb_KitapA, Sb_KitapB, Sb_KitapC, "
                                "Sb_KitapD, Sb_SinavSekil) values (?, ?, ?, 1, '01.10.2026', ?, 4, 1, 1, 0, 1, 1)"),
            {yil, kurum, no, QStringLiteral("Sınav %1").arg(no)});
        sql(startup(), QStringLiteral("insert into Sinavlar (SinavYil, SinavNo, SinavAck) values (?, ?, ?)"),
            {yil.toInt(), no, QStringLiteral("Sınav %1").arg(no)});
        return yol;
    }
    // The year's start-up row naming its active exam.
    void yilSatiri(const QString& yil, int aktifNo)
    {
        sql(startup(), QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_OkulIsim, Sb_SinavNo) values (?, 'Okul', ?)"),
            {yil, aktifNo});
    }
    QVariant startupDegeri(const QString& sorgu, const QVariantList& degerler = {}) const
    {
        return tekDeger(startup(), sorgu, degerler);
    }
    int satirSayisi(const QString& dosya, const QString& tablo) const
    {
        return tekDeger(dosya, QStringLiteral("select count(*) from ") + tablo).toInt();
    }
    void dogrula()
    {
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        QVERIFY2(dosyalar.verifyDone(), qPrintable(dosyalar.report()));
    }
};

template <typename T = QWidget>
T* kontrol(QWidget* pencere, const QString& ad)
{
    T* w = pencere->findChild<T*>(ad);
    if (!w)
        qFatal("control %s not found", qPrintable(ad));
    return w;
}

inline void tikla(QWidget* pencere, const QString& ad)
{
    kontrol<QAbstractButton>(pencere, ad)->click();
}

inline void yaz(QWidget* pencere, const QString& ad, const QString& metin)
{
    auto* kutu = kontrol<QLineEdit>(pencere, ad);
    kutu->clear();
    kutu->setText(metin);
}

inline QStringList ogeler(QWidget* pencere, const QString& ad)
{
    auto* l = kontrol<QComboBox>(pencere, ad);
    QStringList s;
    for (int i = 0; i < l->count(); ++i)
        s << l->itemText(i);
    return s;
}

// The generic error report of a routine, answered with OK so the program goes on.
inline ExpectedBox genelHata(const QString& rutin)
{
    return ExpectedBox{.textContains = QStringLiteral("Rutin Adi      : ") + rutin, .title = QStringLiteral("Genel HATA")};
}
inline ExpectedBox dikkat(const QString& metin, Answer cevap = Answer::Ok)
{
    return ExpectedBox{.textContains = metin, .answer = cevap, .title = QStringLiteral("Dikkat")};
}
