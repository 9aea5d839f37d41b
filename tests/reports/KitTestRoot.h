#pragma once

// A data root for the report kit's tests: a temporary folder as data root, system folder and
// home (so the documents folder is <root>/Documents), scripted boxes, file dialogs and shell.

#include "core/IniAccess.h"
#include "core/WorkingContext.h"
#include "platform/dialogs/ScriptedFileDialogService.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "platform/shell/RecordingShell.h"
#include "reports/RaporBosluklari.h"
#include "reports/RaporKiti.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

struct KitTestRoot {
    QTemporaryDir dir;
    ScriptedMessageBoxService boxes;
    ScriptedFileDialogService files;
    RecordingShell shell;

    KitTestRoot()
    {
        ctxSifirla();
        ctx().VeriYolu = dir.path();
        qputenv("SINAV_VERI_YOLU", dir.path().toLocal8Bit());
        qunsetenv("SINAV_SISTEM_YOLU");
        qputenv("HOME", dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit());
        QDir(dir.path()).mkpath(QStringLiteral("Documents"));
    }
    // Each toolbar set-up on a machine without a printer says so first, and goes on.
    void toolbarKurulur(int kez = 1)
    {
        for (int i = 0; i < kez && !report::Viewer::printerAvailable(); ++i)
            boxes.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı."),
                          .title = QStringLiteral("Uyarı"), .icon = Icon::Critical});
    }
    ~KitTestRoot() { ctxSifirla(); }

    QString yol(const QString& goreli) const { return dir.filePath(goreli); }
    QString belgeler() const { return dir.filePath(QStringLiteral("Documents")); }
};

// A small list layout that uses the kit as every layout does.
class KitListesi : public report::Report {
public:
    explicit KitListesi(int satir, const QString& ad = QStringLiteral("ar_kit_liste"), double bosluk = 777)
        : Report(ad), m_satir(satir), m_bosluk(bosluk)
    {
        addSection(report::SectionKind::PageHeader, QStringLiteral("PageHeader"), 400)
            .addLabel(QStringLiteral("Baslik"), {0, 0, 6000, 300}, QStringLiteral("Deneme Listesi"));
        addSection(report::SectionKind::Detail, QStringLiteral("Detail"), 300)
            .addTextBox(QStringLiteral("Alan"), {0, 0, 6000, 300});
    }
    void reportStart() override
    {
        m_no = 0;
        pageSetup.leftMargin = pageSetup.topMargin = pageSetup.rightMargin = pageSetup.bottomMargin = m_bosluk;
        RaporToolbarAyarla(*this);
        RaporBosluklariniAyarla(*this);
    }
    void fetchData(bool& eof) override
    {
        eof = ++m_no > m_satir;
        control(QStringLiteral("Alan"))->text = QStringLiteral("Satır %1").arg(m_no);
    }
    void toolbarClick(report::Tool& arac) override
    {
        QString ad = disaAktarmaAdi;
        RaporToolbarClick(*this, arac, ad);
    }
    QString disaAktarmaAdi = QStringLiteral("Sınav Sonuç Belgesi");

private:
    int m_satir;
    int m_no = 0;
    double m_bosluk;
};
