#pragma once

// Reading the modal preview of a window's report layout: the preview is modal over the window,
// so the test looks at it from a timer once it is up and its run has ended, then closes it.

#include "platform/dialogs/ScriptedFileDialogService.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "reports/RaporKiti.h"
#include "support/PencereTestleri.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QtTest>
#include <functional>

// `oku` runs with the layout that `w.rapor()` gives, then Esc closes the preview.
template <typename Pencere>
void onizlemeyiOku(Pencere& w, std::function<void(report::Report&)> oku)
{
    auto* bekle = new QTimer(&w);
    bekle->setInterval(0);
    QObject::connect(bekle, &QTimer::timeout, &w, [&w, bekle, oku] {
        QWidget* v = QApplication::activeModalWidget();
        if (!v || !w.rapor() || w.rapor()->isRunning())
            return;
        bekle->stop();
        oku(*w.rapor());
        QTest::keyClick(v, Qt::Key_Escape);
    });
    bekle->start();
}

// The texts of a page in drawing order.
inline QStringList sayfaMetinleri(const report::Page& s)
{
    QStringList m;
    for (const report::TextItem* t : s.texts())
        m << t->text;
    return m;
}

// The file name (without folder) that the layout's "&Pdf" tool proposes; the save dialog is
// cancelled.
inline QString pdfAdi(report::Report& r, ScriptedFileDialogService& dosyalar)
{
    dosyalar.expect({.kind = FileDialogKind::Save, .answer = QString()});
    fareyleBas(r.viewer().tool(PdfAraci).button());
    return dosyalar.calls().isEmpty() ? QString() : QFileInfo(dosyalar.calls().last().request.proposedName).fileName();
}
