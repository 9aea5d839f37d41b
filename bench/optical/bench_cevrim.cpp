// The conversion window with a large data file, driven headless as a user would: the file read
// into the control list ("Çe&vir"), the two checks, "&Hesapla ve Kaydet" and a sort by the score's
// column header. Each step is printed beside the same step of the headless evaluation of the same
// lines (its raw limit here), in the same run. Apart, "Çe&vir" alone with a class's and a
// school's data file, pressed with the mouse and timed until the control list is drawn.
#include "BenchSinavi.h"
#include "BoyamaBekle.h"
#include "EkranliCalistir.h"
#include "HamSinir.h"
#include "core/Databases.h"
#include "core/IniAccess.h"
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
#include "support/PencereTestleri.h"
#include "scoring/KontrolListesi.h"
#include "scoring/Siralama.h"
#include "scoring/VeriDosyasiDegerlendirme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>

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

QAbstractButton* dugme(QWidget& pencere, const char* ad)
{
    auto* b = pencere.findChild<QAbstractButton*>(QString::fromLatin1(ad));
    if (!b)
        qFatal("control %s not found", ad);
    return b;
}

// The headless path: reading, then the whole evaluation of the same lines, then a sort by score.
struct Basliksiz {
    double okuma = 0, degerlendirme = 0, siralama = 0;

    explicit Basliksiz(int n)
    {
        BenchSinavi sinav(n);
        VeriDosyalariniAc(SINAV_DB);
        const AlanHaritasi harita = AlanHaritasi::oku(sinavDb(), 1);
        BellekListesi okunan;
        okuma = bench::sure([&] { VeriSatirlariniListeyeAl(sinav.satirlar, harita, true, okunan); });
        BellekListesi liste;
        degerlendirme = bench::sure([&] { VeriDosyasiniDegerlendir(sinav.satirlar, liste, false); });
        siralama = bench::sure([&] { ListeyiPuanaGoreDiz(liste, false); });
        VeriDosyalariniKapat(TUM_DB);
    }
};

void BM_CevrimPenceresi(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        const Basliksiz basliksiz(n);

        BenchSinavi sinav(n);
        if (veriDosyasiYaz(sinav).isEmpty()) {
            state.SkipWithError("the data file or optikdata.ini cannot be written");
            return;
        }

        ScriptedMessageBoxService kutular;
        ScriptedFileDialogService dosyalar;
        frm_Newcevrim w;
        w.show();
        dugme(w, "cmdTamam")->click();
        w.findChild<QCheckBox*>(QStringLiteral("ChkSil"))->setChecked(true);
        const double okuma = bench::sure([&] { dugme(w, "Cevir")->click(); });
        bool dogru = false;
        const double kontrol = bench::sure([&] { dogru = w.HataliNumaraYokMu() && w.HataliKitapcikYokMu(); });
        // The run asks before it replaces the earlier conversion; the user goes on.
        kutular.expect({.textContains = QStringLiteral("İşleme devam ederseniz eski çevrim silinecektir."),
                        .answer = Answer::Yes});
        const double degerlendirme = bench::sure([&] { dugme(w, "Command10")->click(); });
        const double siralama = bench::sure([&] { emit w.spr_ilk().clicked(kl::SbsPuan, 0); });
        if (!dogru || w.spr_ilk().maxRows() != n || !kutular.verifyDone())
            state.SkipWithError(qPrintable(kutular.report()));
        w.done(0);

        const double pencere = okuma + kontrol + degerlendirme + siralama;
        const double ham = basliksiz.degerlendirme + basliksiz.siralama;
        bench::oranYaz(state, pencere, ham);
        state.counters["read_s"] = okuma;
        state.counters["read_headless_s"] = basliksiz.okuma;
        state.counters["check_s"] = kontrol;
        state.counters["eval_s"] = degerlendirme;
        state.counters["eval_headless_s"] = basliksiz.degerlendirme - basliksiz.okuma;
        state.counters["sort_s"] = siralama;
        state.counters["sort_headless_s"] = basliksiz.siralama;
    }
}
BENCHMARK(BM_CevrimPenceresi)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// "Çe&vir" on the conversion panel (the old conversion to be deleted), pressed with the mouse on
// the window as it is drawn, until the control list of every sheet has been drawn. Raw: what the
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
        double kendi = 0;
        {
            frm_Newcevrim w;
            w.show();
            tikla(&w, QStringLiteral("cmdTamam"));
            isaretiAyarla(kontrol<QCheckBox>(&w, QStringLiteral("ChkSil")), true);
            if (!QTest::qWaitForWindowExposed(&w))
                state.SkipWithError("the window was not shown");
            QCoreApplication::processEvents();
            const QWidget* liste = kontrol<GridView>(&w, QStringLiteral("spr_ilk"))->viewport();
            const bench::BoyamaBekle boyama([liste](const QWidget* v) { return v == liste; });
            kendi = bench::sure([&] {
                tikla(&w, QStringLiteral("Cevir"));
                (void)boyama.bekle();
            });
            if (!boyama.boyandi() || w.spr_ilk().maxRows() != n || !kutular.verifyDone())
                state.SkipWithError(qPrintable(QStringLiteral("the list was not drawn whole; ") + kutular.report()));
            w.done(QDialog::Rejected);
        }

        VeriDosyalariniAc(SINAV_DB);
        GridTable kontrolListesi, spread, cevaplar, sorusay;
        kontrolListesi.applyDesign(kl::tasarim());
        alan::tasarla(spread);
        anahtar::tasarla(cevaplar);
        Sorusaybul(sorusay);
        KimlikKaynaklari kimlik;
        DoldurmaAyarlari ayarlar;
        ayarlar.besDers = ctx().BesDers;
        const double ham = bench::sure([&] {
            (void)CevapAnahtariEksikKontrol();
            (void)CevapAnahtariSiraKontrol();
            (void)anahtar::Cevapanahtarbul(cevaplar);
            (void)alan::ParamGetir(spread);
            QFile dosya(yol);
            if (!dosya.open(QIODevice::ReadOnly))
                return;
            KontrolListesiDoldur(kontrolListesi, OptikDataDosyasi(OptikDataBaytlari(dosya)),
                                 CevrimAlanlari::spreaddenAl(spread), ayarlar, kimlik, sorusay, cevaplar, {});
        });
        VeriDosyalariniKapat(TUM_DB);
        if (kontrolListesi.maxRows() != n)
            state.SkipWithError("the raw reading did not list every sheet");
        bench::oranYaz(state, kendi, ham);
    }
    state.SetLabel(std::to_string(n) + " sheets");
}
BENCHMARK(BM_Cevir)->Arg(600)->Arg(6000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    return ekranliCalistir(argc, argv);
}
