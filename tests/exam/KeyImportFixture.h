#pragma once

// The working exam 2026/1 with two used courses, TÜRKÇE (code 1, 3 questions, printed first)
// and MATEMATİK (code 2, 2 questions), booklets A and B in use, scripted boxes and file dialogs.

#include "ExamFixture.h"

#include "platform/dialogs/ScriptedFileDialogService.h"

#include "support/XmlPenceresi.h"

struct KeyImportFixture : ExamFixture {
    ScriptedFileDialogService dosyalar;

    KeyImportFixture()
    {
        dersler({{1, 3}, {2, 2}});
        sql(QStringLiteral("update SoruSayilari set Sr_DersAdi = 'TÜRKÇE' where Sr_DersKodu = 1"));
        sql(QStringLiteral("update SoruSayilari set Sr_DersAdi = 'MATEMATİK' where Sr_DersKodu = 2"));
        sql(QStringLiteral("update SabitBilgiler set Sb_KitapA = 1, Sb_KitapB = 1, Sb_KitapC = 0, Sb_KitapD = 0"));
        ctx().KitapcikVar = {0, 1, 1, 0, 0};
    }
    ~KeyImportFixture() { QVERIFY2(dosyalar.verifyDone(), qPrintable(dosyalar.report())); }

    static QString fixture(const QString& ad) { return QStringLiteral(SINAV_FIXTURES_DIR "/keys/") + ad; }
    // The fixture copied into the data root, where the file panels start.
    QString kopyala(const QString& ad) const
    {
        const QString hedef = kok.yol(ad);
        QFile::copy(fixture(ad), hedef);
        return hedef;
    }
    void dosyaSec(QWidget* pencere, const QString& ad) const { dosyaPanelindenSec(pencere, ad); }
};
