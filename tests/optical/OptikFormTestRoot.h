#pragma once

// A data root after a first start by a user who may write: templates copied, the standard layouts
// seeded by the working context's load, one exam of the year as the working exam, scripted boxes
// and file dialogs.

#include "core/ContextLoading.h"
#include "core/CoreTestRoot.h"
#include "core/ExamRecords.h"
#include "support/PencereTestleri.h"

struct OptikFormTestRoot : CoreTestRoot, SahteDiyaloglar {
    OptikFormTestRoot()
    {
        ctx().YazmaYetkileri.insert(QStringLiteral("O1"), QStringLiteral("1"));
        ctx().YazmaYetkisi = true;
        GetSabitBilgiler(0);
        YilinAktifSinaviniKaydet(ctx().AktifYil, 1, {{QStringLiteral("Sb_OkulIsim"), QStringLiteral("Okul")}});
        VeriDosyalariniKapat(STARTUP_DB);
        GetSabitBilgiler(0);
    }

    QString sinavDb() const { return sinav(ctx().AktifYil, ctx().AktifSinavNo); }

    QVariant startupDegeri(const QString& sorgu, const QVariantList& degerler = {}) const
    {
        return tekDeger(startup(), sorgu, degerler);
    }
};
