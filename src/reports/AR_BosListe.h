#pragma once

#include "platform/report/Report.h"

// An empty layout that gathers the pages of other reports into one preview, print and export.
// Callers append pages (pages().append + assign), commit, then show it; it formats nothing of
// its own. Its pages stay until it is unloaded (Esc or "&Kapat").
class AR_BosListe : public report::Report {
    Q_OBJECT
public:
    explicit AR_BosListe(QObject* parent = nullptr);
    // The program's one container, made on first use and owned by the application.
    static AR_BosListe& Varsayilan();

    // Puts every page of `kaynak` after the container's pages.
    void SayfalariEkle(const report::PageList& kaynak);

    void initialize() override;
    void toolbarClick(report::Tool& arac) override;
};
