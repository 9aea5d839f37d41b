// The analysis windows a teacher waits on, driven as the user drives them (offscreen, one core):
// each run from the press of its button until the list it fills has been drawn on the screen
// (the paint of the grid's viewport after the press), with the largest exam the
// question-count editor takes (nine courses of 255 questions, a topic to each question, two
// students) and with a school's usual exam (600 students, 120 questions, a topic to each). Beside
// each, the raw limit: the same result computed by the engine's calls on grids without a window,
// so the ratio is what the window adds to the work.
#include "BoyamaBekle.h"
#include "EkranliCalistir.h"
#include "HamSinir.h"
#include "PencereSinavi.h"

#include "analysis/GecmisKonuListesi.h"
#include "analysis/frm_GecmisSinavlarKonuAnalizListesi.h"
#include "analysis/frm_madde_analizi.h"
#include "analysis/MaddeAnahtari.h"
#include "analysis/AyirtEtmeGucu.h"
#include "analysis/DagitimPlani.h"
#include "analysis/MaddeOgrencileri.h"
#include "analysis/MaddeSayimi.h"
#include "analysis/MaddeSonucTablosu.h"
#include "analysis/SinifPaneli.h"
#include "core/Databases.h"
#include "lists/SaltOkunurSinav.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/PencereTestleri.h"

#include <QApplication>
#include <memory>

namespace gk = gecmiskonu;

namespace {

// Seconds from the press of `dugme` until the grid `izgara` has been painted since: what the user
// waits for is the filled list on the screen, not the handler's return.
double boyanincayaKadar(QWidget* pencere, const QString& dugme, GridView* izgara, benchmark::State& state)
{
    const bench::BoyamaBekle boyama([izgara](const QWidget* w) { return w == izgara->viewport(); });
    const double sure = bench::sure([&] {
        tikla(pencere, dugme);
        (void)boyama.bekle();
    });
    if (!boyama.boyandi())
        state.SkipWithError("the grid was not drawn");
    return sure;
}

// The past-exam topic list: both exams of the year, every topic and every student ticked, "Göster"
// pressed. Raw: the same list counted by the engine on bare grids.
void BM_GecmisKonuPenceresi(benchmark::State& state)
{
    const auto boyut = Boyut(state.range(0));
    const auto s = sinavKur(boyut);
    s->katalog(2);
    for (auto _ : state) {
        frm_GecmisSinavlarKonuAnalizListesi w;
        w.show();
        auto* sinavlar = kontrol<GridView>(&w, QStringLiteral("SpSinavlar"));
        for (int r = 1; r <= w.SpSinavlar().maxRows(); ++r) {
            hucreyeGel(sinavlar, r, gk::SinavSec);
            tusaBas(&w, Qt::Key_Space);
        }
        tikla(&w, QStringLiteral("CmdTSecKonu"));
        tikla(&w, QStringLiteral("Command1"));
        // The user presses on a window drawn as the choices left it.
        QCoreApplication::processEvents();
        const double kendi =
            boyanincayaKadar(&w, QStringLiteral("CmdGoster"), kontrol<GridView>(&w, QStringLiteral("SpYazdir")), state);
        state.counters["rows"] = w.SpYazdir().maxRows();
        w.done(QDialog::Rejected);

        GridTable sinavTablosu, konular, ogrenciler, yazdir;
        GecmisKonuGridleriHazirla(sinavTablosu, konular, ogrenciler, yazdir);
        const QStringList nolar{QStringLiteral("1"), QStringLiteral("2")};
        for (const QString& no : nolar) {
            auto vt = SaltOkunurAc(SinavDbYolu(ctx().AktifYil, no));
            KonulariEkle(*vt, konular, no);
            OgrencileriEkle(*vt, ogrenciler, no);
        }
        TumunuIsaretle(konular, gk::KonuSec, true);
        const double ham = bench::sure([&] {
            for (int r = 1; r <= ogrenciler.maxRows(); ++r)
                OgrenciSatirlariEkle(yazdir, konular, ogrenciler.cellText(r, gk::AdSoyad),
                                     ogrenciler.cellText(r, gk::OgrenciSinavlari), ogrenciler.cellText(r, gk::OgrenciNo),
                                     ogrenciler.cellText(r, gk::OgrenciSinif));
            for (const QString& no : nolar) {
                const GecmisSinavVerisi veri =
                    GecmisSinavVerisi::oku(*SaltOkunurAc(SinavDbYolu(ctx().AktifYil, no)), ListedekiAdlar(yazdir, no));
                for (int r = 1; r <= yazdir.maxRows(); ++r)
                    if (SinavListesindeMi(yazdir.cellText(r, gk::LSinavlar), no))
                        (void)SatiraSinavEkle(yazdir, r, veri);
            }
            NetVeYuzdeHesapla(yazdir, QStringLiteral("3"), QStringLiteral("50"), true);
        });
        bench::oranYaz(state, kendi, ham);
    }
    state.SetLabel(boyutAdi(boyut).toStdString());
}

// The item analysis of every course of the family, every class ticked, in either order the window
// lists in (by question, or by the share of right answers): "Madde Analizi" pressed for each
// course. Raw: the engine's count of the same courses' answers, written in the same order.
void BM_MaddeAnaliziPenceresi(benchmark::State& state)
{
    const auto boyut = Boyut(state.range(0));
    const bool yuzdeSirasi = state.range(1) == 1;
    const auto s = sinavKur(boyut);
    for (auto _ : state) {
        frm_madde_analizi w;
        w.show();
        for (QCheckBox* sinif : w.siniflar().op_kurum)
            fareyleBas(sinif);
        tikla(&w, yuzdeSirasi ? QStringLiteral("opt_yuzde") : QStringLiteral("opt_soru"));
        double kendi = 0;
        for (const MaddeDersi& d : MaddeDersleri(false)) {
            tikla(&w, QStringLiteral("op_ders(%1)").arg(d.indeks));
            // The user presses a window drawn as the choices left it (as the event loop would
            // have drawn it before a real press), so the run's own pass of events draws only
            // what the run changes.
            QCoreApplication::processEvents();
            kendi += boyanincayaKadar(&w, QStringLiteral("madde_analizi"), kontrol<GridView>(&w, QStringLiteral("Spread")),
                                      state);
        }
        w.done(QDialog::Rejected);

        VeriDosyalariniAc(SINAV_DB);
        db::Database& vt = *ctx().SinavDb;
        const QStringList siniflar = SiniflariOku(vt, ctx().AktifSinavNo).siniflar;
        const double ham = bench::sure([&] {
            for (const MaddeDersi& d : MaddeDersleri(false)) {
                const MaddeAnahtari anahtar = CevapAnahtariOku(vt, d.kod);
                const int baslangic = DersBaslangici(vt, d.kod);
                const MaddeOgrencileri ogrenciler = MaddeOgrencileriniOku(vt, ctx().AktifSinavNo, d.kod, siniflar);
                GridTable spread, vaSpread1;
                MaddeSonucTablosuHazirla(spread);
                const QHash<int, QString> konular = KonulariOku(vt, d.kod);
                (void)MaddeSonuclariniYaz(spread, vaSpread1, MaddeleriSay(anahtar, baslangic, ogrenciler.sayilan),
                                          [&konular](int soru) { return konular.value(soru); }, {false, yuzdeSirasi});
                const AyirtEtmeTablosu tablo =
                    AyirtEtmeTablosuKur(anahtar, baslangic, DersSoruSayisi(vt, d.kod), ogrenciler.ayirtEtme);
                (void)AyirtEtmeYaz(spread, AyirtEtmeGucleri(tablo));
            }
        });
        VeriDosyalariniKapat(SINAV_DB);
        bench::oranYaz(state, kendi, ham);
    }
    state.SetLabel((boyutAdi(boyut) + (yuzdeSirasi ? QStringLiteral(" by share right") : QStringLiteral(" by question")))
                       .toStdString());
}

BENCHMARK(BM_GecmisKonuPenceresi)->Arg(EnBuyuk)->Arg(Okul)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();
BENCHMARK(BM_MaddeAnaliziPenceresi)
    ->Args({EnBuyuk, 0})
    ->Args({EnBuyuk, 1})
    ->Args({Okul, 0})
    ->Args({Okul, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    return ekranliCalistir(argc, argv);
}
