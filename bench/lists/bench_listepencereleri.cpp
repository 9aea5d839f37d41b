// The ranked lists of the working exam's students that a teacher waits on, driven as the user
// drives them (offscreen, one core): each from the press of "Yazdır" on the drawn window until a
// paint of its preview shows the first page with the run over, with the largest exam the question-count editor takes and with a
// school's usual exam (600 students, 120 questions). Beside each, the raw limit: the same list
// built by the engine's calls on a bare grid, the same layout run without a window (its preview's
// toolbar, which its start handler would make, set up beforehand and left out) and its first
// page shown in a plain window (the list's result is its preview, and the user waits for the page
// on the screen too), so the ratio is what the window and its preview add to the work.
#include "EkranliCalistir.h"
#include "HamSinir.h"
#include "IlkSayfa.h"
#include "OnizlemeBekle.h"
#include "PencereDisi.h"
#include "PencereSinavi.h"

#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "lists/DersNetListesi.h"
#include "lists/SiraliListeRaporlari.h"
#include "lists/SiraliListeSorgusu.h"
#include "lists/ar_dersnetleri.h"
#include "lists/frm_DersNet_Listesi.h"
#include "lists/frm_Genel_sirali_liste.h"
#include "platform/grid/GridTable.h"
#include "platform/report/Report.h"
#include "support/Klavye.h"
#include "support/PencereTestleri.h"

#include <QApplication>

namespace {

// Presses "Yazdır" on the window as the user sees it, drawn; the seconds from the press until the
// preview shows its first page with its run over (Esc then closes it), and the pages it showed.
template <typename Pencere>
double yazdir(Pencere& w, int& sayfa)
{
    if (!QTest::qWaitForWindowExposed(&w))
        return 0;
    const bench::Onizleme o =
        bench::onizlemeyeKadar([&w] { return w.rapor(); }, [&w] { tikla(&w, QStringLiteral("liste_al")); });
    sayfa = o.sayfa;
    return o.sure;
}

void sayfalariYaz(benchmark::State& state, int pencere, int ham)
{
    state.counters["pages"] = pencere;
    if (pencere != ham)
        state.SkipWithError("the window and the raw limit printed different page counts");
}

// "Genel Sıralı Listeler" in its opening order (by score), every student. Raw: the students read
// into a bare working list, ranked, and the same layout run over it.
void BM_GenelSiraliListe(benchmark::State& state)
{
    const auto boyut = Boyut(state.range(0));
    const auto s = sinavKur(boyut);
    for (auto _ : state) {
        s->toolbarKurulur();
        int sayfa = 0;
        SiraliListeSecimi secim;
        double kendi = 0;
        {
            frm_Genel_sirali_liste w;
            w.show();
            secim = w.secim();
            kendi = yazdir(w, sayfa);
            w.done(QDialog::Rejected);
        }

        s->toolbarKurulur();
        int hamSayfa = 0;
        double pencere = 0;
        const double ham = bench::sure([&] {
            GridTable spread;
            SiraliListeTablosuHazirla(spread);
            Ogrencigetir(spread, secim, false);
            const bool ktt = false;
            SiraliListeSirala(spread, PuanaGore, PuanSutunu(ktt, secim.fmPuani));
            const auto rapor = SiraliListeYap(SiraliListeRaporu(secim.sekizDers, PuanaGore, ktt),
                                              {&spread, true, secim.fmPuani, secim.tmPuani, PuanaGore, false});
            pencere = bench::onizlemeAraclariniKur(*rapor);
            rapor->run();
            if (!bench::ilkSayfayiGoster(rapor->pages()))
                state.SkipWithError("the raw limit's page was not painted");
            hamSayfa = int(rapor->pages().count());
            state.counters["rows"] = spread.maxRows();
        }) - pencere;
        sayfalariYaz(state, sayfa, hamSayfa);
        bench::oranYaz(state, kendi, ham);
    }
    state.SetLabel(boyutAdi(boyut).toStdString());
}

// "Ders Bazında Net Listeleri": every course, no threshold (the box emptied), the per-class
// student net list. Raw: the same nets read into bare grids, ordered per class, and the same
// layout run over them.
void BM_DersNetListesi(benchmark::State& state)
{
    const auto boyut = Boyut(state.range(0));
    const auto s = sinavKur(boyut);
    // The list takes the students whose both scores are computed, as an evaluated exam has them.
    s->sql(QStringLiteral("update cevrim set Fenpuan=Toplampuan where Fenpuan is null"));
    for (auto _ : state) {
        s->toolbarKurulur();
        int sayfa = 0;
        QList<NetDersi> dersler;
        double kendi = 0;
        {
            frm_DersNet_Listesi w;
            w.show();
            kutuyaYaz(kontrol(&w, QStringLiteral("txtSinir")), QString());
            tikla(&w, QStringLiteral("Option4"));
            kendi = yazdir(w, sayfa);
            for (int r = 1; r <= w.sprDersler().maxRows(); ++r)
                dersler.append({w.sprDersler().cellText(r, 1) == QLatin1String("1"), w.sprDersler().cellText(r, 2),
                                w.sprDersler().cellText(r, 3).toInt(), w.sprDersler().cellText(r, 4).toInt()});
            w.done(QDialog::Rejected);
        }

        s->toolbarKurulur();
        int hamSayfa = 0;
        double pencere = 0;
        const auto& c = ctx();
        const double ham = bench::sure([&] {
            GridTable ogrenci, siniflar;
            NetListesiSecimi secim;
            secim.sinir.clear();
            VeriDosyalariniAc(SINAV_DB);
            DersNetleriniGetir(ogrenci, siniflar, sinavDb(), dersler, secim,
                               {c.BesDers == 1, c.SinavNetDegeri, c.SinavSekli == 2, int(c.AktifSinavNo)});
            VeriDosyalariniKapat(SINAV_DB);
            OgrenciNetleriniSirala(ogrenci, true);
            ar_dersnetleri rapor(ogrenci, QString(), true);
            pencere = bench::onizlemeAraclariniKur(rapor);
            rapor.run();
            if (!bench::ilkSayfayiGoster(rapor.pages()))
                state.SkipWithError("the raw limit's page was not painted");
            hamSayfa = int(rapor.pages().count());
            state.counters["rows"] = ogrenci.maxRows();
        }) - pencere;
        sayfalariYaz(state, sayfa, hamSayfa);
        bench::oranYaz(state, kendi, ham);
    }
    state.SetLabel(boyutAdi(boyut).toStdString());
}

BENCHMARK(BM_GenelSiraliListe)->ArgsProduct({bench::secim({EnBuyuk, Okul}, {Okul})})->Unit(benchmark::kMillisecond)->Iterations(bench::kez(2))->UseManualTime();
BENCHMARK(BM_DersNetListesi)->ArgsProduct({bench::secim({EnBuyuk, Okul}, {Okul})})->Unit(benchmark::kMillisecond)->Iterations(bench::kez(2))->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    return ekranliCalistir(argc, argv);
}
