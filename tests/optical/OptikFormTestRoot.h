#pragma once

// A data root after a first start: templates copied, the standard layouts seeded by the working
// context's load, one exam of the year as the working exam, scripted boxes and file dialogs.

#include "core/ContextLoading.h"
#include "core/CoreTestRoot.h"
#include "core/ExamRecords.h"
#include "platform/dialogs/ScriptedFileDialogService.h"

#include <QAbstractButton>

struct OptikFormTestRoot : CoreTestRoot {
    ScriptedMessageBoxService kutular;
    ScriptedFileDialogService dosyalar;

    OptikFormTestRoot()
    {
        GetSabitBilgiler(0);
        YilinAktifSinaviniKaydet(ctx().AktifYil, 1, {{QStringLiteral("Sb_OkulIsim"), QStringLiteral("Okul")}});
        VeriDosyalariniKapat(STARTUP_DB);
        GetSabitBilgiler(0);
        ctx().YazmaYetkisi = true;
    }

    QString sinavDb() const { return sinav(ctx().AktifYil, ctx().AktifSinavNo); }

    QVariant startupDegeri(const QString& sorgu, const QVariantList& degerler = {}) const
    {
        return tekDeger(startup(), sorgu, degerler);
    }

    void dogrula() const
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

// The common error report of a routine, answered with OK so the program goes on.
inline ExpectedBox genelHata(const QString& rutin)
{
    return ExpectedBox{.textContains = QStringLiteral("Rutin Adi      : ") + rutin, .title = QStringLiteral("Genel HATA")};
}
