// The analysis windows a teacher waits on, driven as the user drives them (offscreen, one core):
// each run from the press of its button, on the window drawn as the choices left it, until a
// paint of the grid's viewport shows the list it fills (the raw limit's rows and values), with the largest exam the
// question-count editor takes (nine courses of 255 questions, a topic to each question, two
// students) and with a school's usual exam (600 students, 120 questions, a topic to each). Beside
// each, the raw limit: the same result computed by the engine's calls on grids without a window,
// so the ratio is what the window adds to the work.
#include "BoyamaBekle.h"
#include "EkranliCalistir.h"
#include "HamSinir.h"
#include "IzgaraGosterir.h"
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
#include "core/DigerSinavDb.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/PencereTestleri.h"

#include <QApplication>
#include <memory>

namespace gk = gecmiskonu;

namespace {

// Seconds from the press of `dugme`, on the window drawn as the choices left it, until a paint of
// the grid `izgara` shows `beklenen`: what the user waits for is the filled list on the screen,
// not the handler's return nor a paint of the list as it stood. `olcu`: the same work's raw
// seconds, which bound the wait.
double gosterilinceyeKadar(QWidget* pencere, const QString& dugme, GridView* izgara, const GridTable& beklenen,
                           double olcu, benchmark::State& state)
{
    bool goruldu = false;
    const double sure = bench::gosterilinceyeKadar(bench::izgaraGosterir(izgara, beklenen),
                                                   [&] { tikla(pencere, dugme); }, goruldu, olcu);
    if (!goruldu)
        state.SkipWithError("the grid did not show the list");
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
        GridTable sinavTablosu, konular, ogrenciler, yazdir;
        GecmisKonuGridleriHazirla(sinavTablosu, konular, ogrenciler, yazdir);
        const QStringList nolar{QStringLiteral("1"), QStringLiteral("2")};
        for (const QString& no : nolar) {
            auto vt = DigerSinavDbAc(SinavDbYolu(ctx().AktifYil, no));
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
                    GecmisSinavVerisi::oku(*DigerSinavDbAc(SinavDbYolu(ctx().AktifYil, no)), ListedekiAdlar(yazdir, no));
                for (int r = 1; r <= yazdir.maxRows(); ++r)
                    if (SinavListesindeMi(yazdir.cellText(r, gk::LSinavlar), no))
                        (void)SatiraSinavEkle(yazdir, r, veri);
            }
            NetVeYuzdeHesapla(yazdir, QStringLiteral("3"), QStringLiteral("50"), true);
            // The list shows no zero count.
            for (int r = 1; r <= yazdir.maxRows(); ++r)
                for (int c = 1; c <= gk::LNet; ++c)
                    if (const QString metin = yazdir.cellText(r, c); metin == QLatin1String("0.00") || metin == QLatin1String("0"))
                        yazdir.setCellText(r, c, QString());
        });
        frm_GecmisSinavlarKonuAnalizListesi w;
        w.show();
        auto* sinavlar = kontrol<GridView>(&w, QStringLiteral("SpSinavlar"));
        for (int r = 1; r <= w.SpSinavlar().maxRows(); ++r) {
            hucreyeGel(sinavlar, r, gk::SinavSec);
            tusaBas(&w, Qt::Key_Space);
        }
        tikla(&w, QStringLiteral("CmdTSecKonu"));
        tikla(&w, QStringLiteral("Command1"));
        const double kendi = gosterilinceyeKadar(&w, QStringLiteral("CmdGoster"),
                                                 kontrol<GridView>(&w, QStringLiteral("SpYazdir")), yazdir, ham, state);
        state.counters["rows"] = w.SpYazdir().maxRows();
        w.done(QDialog::Rejected);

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
        VeriDosyalariniAc(SINAV_DB);
        db::Database& vt = *ctx().SinavDb;
        const QStringList siniflar = SiniflariOku(vt, ctx().AktifSinavNo).siniflar;
        std::vector<std::unique_ptr<GridTable>> beklenen;
        const double ham = bench::sure([&] {
            for (const MaddeDersi& d : MaddeDersleri(false)) {
                const MaddeAnahtari anahtar = CevapAnahtariOku(vt, d.kod);
                const int baslangic = DersBaslangici(vt, d.kod);
                const MaddeOgrencileri ogrenciler = MaddeOgrencileriniOku(vt, ctx().AktifSinavNo, d.kod, siniflar);
                auto spread = std::make_unique<GridTable>();
                GridTable vaSpread1;
                MaddeSonucTablosuHazirla(*spread);
                const QHash<int, QString> konular = KonulariOku(vt, d.kod);
                (void)MaddeSonuclariniYaz(*spread, vaSpread1, MaddeleriSay(anahtar, baslangic, ogrenciler.sayilan),
                                          [&konular](int soru) { return konular.value(soru); }, {false, yuzdeSirasi});
                const AyirtEtmeTablosu tablo =
                    AyirtEtmeTablosuKur(anahtar, baslangic, DersSoruSayisi(vt, d.kod), ogrenciler.ayirtEtme);
                (void)AyirtEtmeYaz(*spread, AyirtEtmeGucleri(tablo));
                beklenen.push_back(std::move(spread));
            }
        });
        VeriDosyalariniKapat(SINAV_DB);

        frm_madde_analizi w;
        w.show();
        for (QCheckBox* sinif : w.siniflar().op_kurum)
            fareyleBas(sinif);
        tikla(&w, yuzdeSirasi ? QStringLiteral("opt_yuzde") : QStringLiteral("opt_soru"));
        double kendi = 0;
        size_t i = 0;
        for (const MaddeDersi& d : MaddeDersleri(false)) {
            tikla(&w, QStringLiteral("op_ders(%1)").arg(d.indeks));
            kendi += gosterilinceyeKadar(&w, QStringLiteral("madde_analizi"), kontrol<GridView>(&w, QStringLiteral("Spread")),
                                         *beklenen.at(i++), ham, state);
        }
        w.done(QDialog::Rejected);
        bench::oranYaz(state, kendi, ham);
    }
    state.SetLabel((boyutAdi(boyut) + (yuzdeSirasi ? QStringLiteral(" by share right") : QStringLiteral(" by question")))
                       .toStdString());
}

BENCHMARK(BM_GecmisKonuPenceresi)->ArgsProduct({bench::secim({EnBuyuk, Okul}, {Okul})})->Unit(benchmark::kMillisecond)->Iterations(bench::kez(2))->UseManualTime();
BENCHMARK(BM_MaddeAnaliziPenceresi)
    ->ArgsProduct({bench::secim({EnBuyuk, Okul}, {Okul}), {0, 1}})
    ->Unit(benchmark::kMillisecond)->Iterations(bench::kez(2))->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    return ekranliCalistir(argc, argv);
}
