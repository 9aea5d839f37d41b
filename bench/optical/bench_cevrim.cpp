// The conversion window with a large data file, driven headless as a user would: the file read
// into the control list ("Çe&vir"), the two checks, "&Hesapla ve Kaydet" and a sort by the score's
// column header, each timed until a paint shows its result. Each step is printed beside the same
// step of the headless evaluation of the same lines (its raw limit here), in the same run. Apart,
// "Çe&vir" alone with data files of a class up to a province (600 to 100,000 sheets), pressed
// with the mouse and timed until a paint shows the control list of every sheet.
#include "BenchSinavi.h"
#include "BoyamaBekle.h"
#include "EkranliCalistir.h"
#include "HamSinir.h"
#include "IzgaraGosterir.h"
#include "core/Databases.h"
#include "core/IniAccess.h"
#include "core/ValueHelpers.h"
#include "optical/CevrimAlanlari.h"
#include "optical/KimlikKaynaklari.h"
#include "optical/KitapcikAnahtarlari.h"
#include "optical/KontrolListesi.h"
#include "optical/KontrolListesiDoldurma.h"
#include "optical/SoruSayilariVeSira.h"
#include "optical/frm_Newcevrim.h"
#include "platform/dialogs/ScriptedFileDialogService.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "scoring/AlanHaritasi.h"
#include "scoring/CevapAnahtariKontrol.h"
#include "support/IzgaraFaresi.h"
#include "support/PencereTestleri.h"
#include "scoring/KontrolListesi.h"
#include "scoring/Siralama.h"
#include "scoring/VeriDosyasiDegerlendirme.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHash>

#include <cmath>

namespace {

// The exam's lines as the data file optik/veri.dat, the folder and pattern the window opens on
// in optikdata.ini; the file's path, empty when it cannot be written.
QString veriDosyasiYaz(const BenchSinavi& sinav)
{
    const QString klasor = sinav.kok.filePath(QStringLiteral("optik"));
    QDir().mkpath(klasor);
    QFile dosya(klasor + QStringLiteral("/veri.dat"));
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(sinav.satirlar.join(QStringLiteral("\r\n")).toUtf8()) < 0)
        return {};
    dosya.close();
    const QString ini = sinav.kok.filePath(QStringLiteral("optikdata.ini"));
    if (!IniYaz(ini, QStringLiteral("OPTIK"), QStringLiteral("yol"), klasor)
        || !IniYaz(ini, QStringLiteral("OPTIK"), QStringLiteral("data"), QStringLiteral("*.DAT")))
        return {};
    return dosya.fileName();
}

// What "Çe&vir" does, by the engine's calls through one connection to the exam database, opened
// beforehand: the keys checked and read, the field map read, the data file at `yol` read into the
// bare control list `kontrolListesi`; its seconds.
double hamOkuma(const QString& yol, GridTable& kontrolListesi)
{
    VeriDosyalariniAc(SINAV_DB);
    GridTable spread, cevaplar, sorusay;
    kontrolListesi.applyDesign(kl::tasarim());
    alan::tasarla(spread);
    anahtar::tasarla(cevaplar);
    Sorusaybul(sorusay);
    KimlikKaynaklari kimlik;
    DoldurmaAyarlari ayarlar;
    ayarlar.besDers = ctx().BesDers;
    const double sure = bench::sure([&] {
        (void)CevapAnahtariEksik(sinavDb());
        (void)CevapAnahtariSiraRed(sinavDb());
        (void)anahtar::Cevapanahtarbul(cevaplar, sinavDb());
        (void)alan::ParamGetir(spread);
        QFile dosya(yol);
        if (!dosya.open(QIODevice::ReadOnly))
            return;
        KontrolListesiDoldur(kontrolListesi, OptikDataDosyasi(OptikDataBaytlari(dosya)),
                             CevrimAlanlari::spreaddenAl(spread), ayarlar, kimlik, sorusay, cevaplar, {});
    });
    VeriDosyalariniKapat(TUM_DB);
    return sure;
}

// Seconds from the press of "Çe&vir", on the window as it is drawn, until a paint of the control
// list shows `beklenen`; a skip when none does within the bound the bare reading's `olcu` sets.
double cevirinceyeKadar(frm_Newcevrim& w, const GridTable& beklenen, double olcu, benchmark::State& state)
{
    bool goruldu = false;
    const double sure = bench::gosterilinceyeKadar(
        bench::izgaraGosterir(kontrol<GridView>(&w, QStringLiteral("spr_ilk")), beklenen),
        [&] { tikla(&w, QStringLiteral("Cevir")); }, goruldu, olcu);
    if (!goruldu)
        state.SkipWithError("the control list did not show");
    return sure;
}

// The window shown as the user leaves it before "Çe&vir": its conversion panel open and the old
// conversion ticked to be deleted.
void paneliAc(frm_Newcevrim& w, benchmark::State& state)
{
    w.show();
    tikla(&w, QStringLiteral("cmdTamam"));
    isaretiAyarla(kontrol<QCheckBox>(&w, QStringLiteral("ChkSil")), true);
    if (!QTest::qWaitForWindowExposed(&w))
        state.SkipWithError("the window was not shown");
}

// The headless path: reading, then the whole evaluation of the same lines, then a sort by score;
// the evaluated list in the file's order and in the score's.
struct Basliksiz {
    double okuma = 0, degerlendirme = 0, siralama = 0;
    BellekListesi degerlendirilen, dizilen;

    explicit Basliksiz(int n)
    {
        BenchSinavi sinav(n);
        VeriDosyalariniAc(SINAV_DB);
        const AlanHaritasi harita = AlanHaritasi::oku(sinavDb(), 1);
        BellekListesi okunan;
        okuma = bench::sure([&] { VeriSatirlariniListeyeAl(sinav.satirlar, harita, true, okunan); });
        degerlendirme = bench::sure([&] { VeriDosyasiniDegerlendir(sinav.satirlar, dizilen, false); });
        degerlendirilen = dizilen;
        siralama = bench::sure([&] { ListeyiPuanaGoreDiz(dizilen, false); });
        VeriDosyalariniKapat(TUM_DB);
    }
};

// The conversion window's steps as the user takes them, each pressed with the mouse on the window
// as it is drawn and timed until a paint shows its result: "Çe&vir" (the control list as the raw
// reading lists it), the two checks of the list, "&Hesapla ve Kaydet" (the results list with the
// scores the headless evaluation gives), and a click on the results' score header (the list from
// the highest score down). Raw: the headless evaluation and sort of the same lines.
void BM_CevrimPenceresi(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        const Basliksiz basliksiz(n);

        BenchSinavi sinav(n);
        const QString yol = veriDosyasiYaz(sinav);
        if (yol.isEmpty()) {
            state.SkipWithError("the data file or optikdata.ini cannot be written");
            return;
        }
        GridTable okunan;
        (void)hamOkuma(yol, okunan);

        ScriptedMessageBoxService kutular;
        ScriptedFileDialogService dosyalar;
        frm_Newcevrim w;
        paneliAc(w, state);
        const double okuma = cevirinceyeKadar(w, okunan, basliksiz.okuma, state);
        bool dogru = false;
        const double denetim = bench::sure([&] { dogru = w.HataliNumaraYokMu() && w.HataliKitapcikYokMu(); });
        // The run asks before it replaces the earlier conversion; the user goes on.
        kutular.expect({.textContains = QStringLiteral("İşleme devam ederseniz eski çevrim silinecektir."),
                        .answer = Answer::Yes});
        // The results list shows each number's scores as the headless evaluation gives them.
        const KontrolListesi& degerlendirilen = basliksiz.degerlendirilen;
        QHash<QString, int> numaraSatiri;
        for (int r = 1; r <= degerlendirilen.satirSayisi(); ++r)
            numaraSatiri.insert(degerlendirilen.metin(r, kl::Numara), r);
        const auto puanlar = [](const GridTable& sonuc, int r, const KontrolListesi& liste, int h) {
            return h >= 1 && std::abs(N_TVALSayi(sonuc.cellText(r, 16)) - liste.sayi(h, kl::SbsPuan)) < 0.0005
                   && std::abs(N_TVALSayi(sonuc.cellText(r, 17)) - liste.sayi(h, kl::Puan2)) < 0.0005;
        };
        auto* sonuclar = kontrol<GridView>(&w, QStringLiteral("spr_kontrol"));
        bool degerlendi = false;
        const double degerlendirme = bench::gosterilinceyeKadar(
            bench::izgaraGosterir(sonuclar, {n, [&](const GridTable& sonuc, int r) {
                                                 return puanlar(sonuc, r, degerlendirilen,
                                                                numaraSatiri.value(sonuc.cellText(r, 1), -1));
                                             }}),
            [&] { tikla(&w, QStringLiteral("Command10")); }, degerlendi, basliksiz.degerlendirme);
        // The score's header sorts the results from the highest score down, as the headless sort.
        bool siralandi = false;
        const double siralama = bench::gosterilinceyeKadar(
            bench::izgaraGosterir(sonuclar, {n, [&](const GridTable& sonuc, int r) {
                                                 return puanlar(sonuc, r, basliksiz.dizilen, r);
                                             }}),
            [&] { basligaTikla(sonuclar, 16); }, siralandi, basliksiz.siralama);
        if (!degerlendi || !siralandi)
            state.SkipWithError(degerlendi ? "the results did not show sorted by score" : "the results did not show");
        if (!dogru || w.spr_ilk().maxRows() != n || !kutular.verifyDone())
            state.SkipWithError(qPrintable(kutular.report()));
        w.done(0);

        const double pencere = okuma + denetim + degerlendirme + siralama;
        const double ham = basliksiz.degerlendirme + basliksiz.siralama;
        bench::oranYaz(state, pencere, ham);
        state.counters["read_s"] = okuma;
        state.counters["read_headless_s"] = basliksiz.okuma;
        state.counters["check_s"] = denetim;
        state.counters["eval_s"] = degerlendirme;
        state.counters["eval_headless_s"] = basliksiz.degerlendirme - basliksiz.okuma;
        state.counters["sort_s"] = siralama;
        state.counters["sort_headless_s"] = basliksiz.siralama;
    }
}
BENCHMARK(BM_CevrimPenceresi)->ArgsProduct(bench::boyutlar({600, 6000, 20000, 100000}, 60))->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// "Çe&vir" on the conversion panel (the old conversion to be deleted), pressed with the mouse on
// the window as it is drawn, until a paint shows the control list of every sheet (the raw
// reading's rows and values). Raw: what the
// press does by the engine's calls, the exam database open as the window holds it: the keys
// checked and read, the field map read, the file read into a bare control list.
void BM_Cevir(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        BenchSinavi sinav(n);
        const QString yol = veriDosyasiYaz(sinav);
        if (yol.isEmpty()) {
            state.SkipWithError("the data file or optikdata.ini cannot be written");
            return;
        }
        ScriptedMessageBoxService kutular;
        ScriptedFileDialogService dosyalar;

        GridTable kontrolListesi;
        const double ham = hamOkuma(yol, kontrolListesi);
        if (kontrolListesi.maxRows() != n)
            state.SkipWithError("the raw reading did not list every sheet");

        double kendi = 0;
        {
            frm_Newcevrim w;
            paneliAc(w, state);
            kendi = cevirinceyeKadar(w, kontrolListesi, ham, state);
            if (!kutular.verifyDone())
                state.SkipWithError(qPrintable(kutular.report()));
            w.done(QDialog::Rejected);
        }
        bench::oranYaz(state, kendi, ham);
    }
    state.SetLabel(std::to_string(n) + " sheets");
}
BENCHMARK(BM_Cevir)->ArgsProduct(bench::boyutlar({600, 6000, 20000, 100000}, 60))->Unit(benchmark::kMillisecond)->Iterations(bench::kez(3))->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    return ekranliCalistir(argc, argv);
}
