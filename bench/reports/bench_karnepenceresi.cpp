// The report cards of every student of the exam printed to one PDF as the user prints them
// (offscreen, one core): in "Sınav Sonuç Belgeleri" the card button "Düz Form Konulu Karne"
// pressed, its preview left to run to the end, its "&Pdf" tool pressed and the file named, the
// preview closed. With the largest exam the question-count editor takes and with a school's usual
// exam (600 students, 120 questions). Beside it, the raw limit: the same list and the same cards
// made by the card engine directly and written to a PDF, without a window (the preview's toolbar,
// which the cards' start handler would make, set up beforehand and left out).
#include "BoyamaBekle.h"
#include "EkranliCalistir.h"
#include "HamSinir.h"
#include "PencereDisi.h"
#include "PencereSinavi.h"

#include "core/WorkingContext.h"
#include "platform/report/Export.h"
#include "platform/report/Tool.h"
#include "platform/report/Viewer.h"
#include "reports/KartCercevesi.h"
#include "reports/RaporKiti.h"
#include "reports/SonucListesi.h"
#include "reports/ar_karne.h"
#include "reports/frm_sinav_sonuc_belgesi.h"
#include "support/PencereTestleri.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QToolButton>

namespace {

void BM_KarnePenceresi(benchmark::State& state)
{
    const auto boyut = Boyut(state.range(0));
    const auto s = sinavKur(boyut);
    const QString pdf = s->yol(QStringLiteral("karneler.pdf"));
    const QString hamPdf = s->yol(QStringLiteral("ham.pdf"));
    for (auto _ : state) {
        QFile::remove(pdf);
        int sayfa = 0;
        double kendi = 0;
        {
            frm_sinav_sonuc_belgesi w;
            w.show();
            s->toolbarKurulur();
            KartCercevesi* kart = w.kart(QStringLiteral("ar_karne"));
            QObject::connect(kart, &report::Report::runFinished, &w, [&] {
                QTimer::singleShot(0, &w, [&] {
                    sayfa = int(kart->pages().count());
                    s->files.expect({.kind = FileDialogKind::Save, .answer = pdf});
                    fareyleBas(kart->viewer().tool(PdfAraci).button());
                    fareyleBas(kart->viewer().tool(DurdurAraci).button());
                });
            });
            // The user presses on the window as it is drawn; the result is the file written.
            if (!QTest::qWaitForWindowExposed(&w))
                state.SkipWithError("the window was not shown");
            bench::cizimBitsin();
            kendi = bench::sure([&] { tikla(&w, QStringLiteral("Command3")); });
        }
        if (!QFileInfo(pdf).size())
            state.SkipWithError("the window wrote no PDF");

        s->toolbarKurulur();
        int hamSayfa = 0;
        // What the window reads as it opens stays out of both times.
        KarneKaynagi kaynak;
        KarneKaynagiYukle(kaynak);
        double pencere = 0;
        const double ham = bench::sure([&] {
            KarneListesiHazirla(kaynak, {}, KarneSirasi::Sinif, false);
            ar_karne kart;
            kart.setKaynak(kaynak);
            pencere = bench::onizlemeAraclariniKur(kart);
            kart.run();
            report::exportPdf(kart.pages(), hamPdf, kart.tag);
            hamSayfa = int(kart.pages().count());
        }) - pencere;
        state.counters["pages"] = sayfa;
        if (sayfa != hamSayfa)
            state.SkipWithError("the window and the raw limit printed different page counts");
        bench::oranYaz(state, kendi, ham);
    }
    state.SetLabel(boyutAdi(boyut).toStdString());
}

BENCHMARK(BM_KarnePenceresi)->ArgsProduct({bench::secim({EnBuyuk, Okul}, {Okul})})->Unit(benchmark::kMillisecond)->Iterations(bench::kez(2))->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    return ekranliCalistir(argc, argv);
}
