#pragma once

// Reading rendered report pages and closing a modal preview in the analysis window tests.

#include "platform/report/Page.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "support/PencereTestleri.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <map>

// The non-empty texts of the page whose boxes start at the height y, left to right.
inline QStringList satirMetinleri(const report::Page& s, double y)
{
    std::multimap<double, QString> satir;
    for (const report::TextItem* t : s.texts())
        if (qAbs(t->rect.top() - y) < 0.5 && !t->text.isEmpty())
            satir.emplace(t->rect.left(), t->text);
    QStringList m;
    for (const auto& [x, metin] : satir)
        m << metin;
    return m;
}

// The heights at which a text starts on the page.
inline QList<double> metinYukseklikleri(const report::Page& s, const QString& metin)
{
    QList<double> y;
    for (const report::TextItem* t : s.texts())
        if (t->text == metin)
            y << t->rect.top();
    return y;
}

// Once the modal preview of `rapor()` is up and its run has ended, hands it to `oku` and
// closes it with Esc. Returns the preview's objectName through `ad`.
inline void onizlemeyiKapat(QObject* sahip, std::function<report::Report*()> rapor,
                            std::function<void(report::Report&)> oku, QString* ad = nullptr)
{
    auto* bekle = new QTimer(sahip);
    bekle->setInterval(0);
    QObject::connect(bekle, &QTimer::timeout, sahip, [=] {
        QWidget* v = QApplication::activeModalWidget();
        report::Report* r = rapor();
        if (!v || !r || r->isRunning() || v->objectName() != r->objectName())
            return;
        bekle->stop();
        if (ad)
            *ad = v->objectName();
        oku(*r);
        if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG"); !png.isEmpty() && !r->pages().isEmpty())
            report::renderPageImage(r->pages().at(0), 110).save(png);
        QTest::keyClick(v, Qt::Key_Escape);
    });
    bekle->start();
}

// The toolbar's set-up tells of a missing printer before the preview opens.
inline void yaziciYoksa(SahteDiyaloglar& d)
{
    if (!report::Viewer::printerAvailable())
        d.kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
}
