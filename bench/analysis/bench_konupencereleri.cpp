// The topic and outcome windows a teacher waits on, driven as the user drives them (offscreen, one
// core), each from the press of its button to its report's preview, run whole: the topic analysis
// window's students' and classes' lists, its scans by topic and by student, and the outcome
// window's three lists, with the largest exam the question-count editor takes and with a school's
// usual exam. Beside each, the raw limit: the same result computed by the engine's calls on grids
// without a window, the same report run without a preview, and the least that showing its first
// page costs (a plain widget that paints the page already run, shown once and closed: the user
// waits for the page as well), so the ratio is what the window and its preview add to the work.
#include "EkranliCalistir.h"
#include "HamSinir.h"
#include "IlkSayfa.h"
#include "OnizlemeBekle.h"
#include "PencereDisi.h"
#include "PencereSinavi.h"

#include "analysis/AnalizYukleme.h"
#include "analysis/KazanimAnalizi.h"
#include "analysis/KonuAnalizi.h"
#include "analysis/KonuRaporu.h"
#include "analysis/ar_Ders_konuanalizi.h"
#include "analysis/ar_konuanalizi.h"
#include "analysis/ar_net2konuanalizi.h"
#include "analysis/ar_netkonuanalizi.h"
#include "analysis/frm_kazanimanalizi.h"
#include "analysis/frm_konuanalizi.h"
#include "core/Databases.h"
#include "curriculum/KazanimVeritabani.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "reports/ar_kazanim.h"
#include "support/IzgaraFaresi.h"
#include "support/PencereTestleri.h"

#include <QApplication>

namespace {

// Seconds from the press of `dugme` in the window just opened (readied by `hazirla`, and drawn)
// until a paint of its report's preview shows the first page with the run ended; the preview is
// then closed with Esc, as the user closes it, and the window too.
template <typename Pencere>
double pencereSuresi(BuyukSinav& s, const QString& dugme, benchmark::State& state,
                     const std::function<void(Pencere&)>& hazirla = {})
{
    Pencere w;
    w.show();
    if (hazirla)
        hazirla(w);
    if (!QTest::qWaitForWindowExposed(&w))
        state.SkipWithError("the window was not shown");
    // The window's preview and the raw runs' each set their toolbar up.
    s.toolbarKurulur(3);
    const bench::Onizleme o = bench::onizlemeyeKadar([&w] { return w.rapor(); }, [&] { tikla(&w, dugme); });
    if (o.sure == 0)
        state.SkipWithError("the preview did not come up");
    state.counters["pages"] = o.sayfa;
    w.done(QDialog::Rejected);
    return o.sure;
}

// The same result by the engine's calls, the exam database open: `raporla` computes it and hands the report it fills to
// its argument. The raw limit runs that report bare (no preview, its toolbar set up beforehand
// and left out of the time) and shows its first page bare;
// beside it, as `raw_preview_s`, the same done once more with the report shown in its own preview
// as the report engine shows it to any caller, painted once and closed: the part of the window's
// time that is the preview's. The raw page count goes beside the window's, so both are seen to
// print the same.
using Raporlama = std::function<void(const std::function<void(report::Report&)>&)>;

void hamSinirYaz(benchmark::State& state, double kendi, const Raporlama& raporla)
{
    double pencere = 0;
    const double ham = bench::sure([&] {
        raporla([&](report::Report& r) {
            pencere += bench::onizlemeAraclariniKur(r);
            (void)r.run();
            if (!bench::ilkSayfayiGoster(r.pages()))
                state.SkipWithError("the raw limit's page was not painted");
            state.counters["raw_pages"] = r.pages().count();
        });
    }) - pencere;
    state.counters["raw_preview_s"] = bench::sure([&] {
        raporla([](report::Report& r) {
            r.show();
            QCoreApplication::processEvents();
            r.unload();
        });
    });
    bench::oranYaz(state, kendi, ham);
}

// The grids the topic analysis window loads as it opens, loaded by the same calls.
struct KonuIzgaralari {
    GridTable spread, ogrenciler;
    KonuIzgaralari()
    {
        db::Database& vt = *ctx().SinavDb;
        SoruGridiHazirla(spread);
        OgrenciGridiHazirla(ogrenciler);
        OgrenciGetir(vt, ogrenciler);
        (void)SoruSayisiBul(vt, spread);
        (void)CevapGetir(vt, spread);
    }
    OgrenciKonuTablosu konular() const
    {
        return KonuAnalizi(spread, ogrenciler, KitapcikTurleri::oku(*ctx().SinavDb), ctx().SinavDersleri)
            .OgrenciKonulari();
    }
};

// The topic analysis window's lists: every student's topics ("liste_al") and the classes' topics
// ("cmd_dersler").
const char* const KonuDugmeleri[] = {"liste_al", "cmd_dersler"};

void BM_KonuAnaliziPenceresi(benchmark::State& state)
{
    const auto boyut = Boyut(state.range(0));
    const QString dugme = QLatin1String(KonuDugmeleri[state.range(1)]);
    const auto s = sinavKur(boyut);
    for (auto _ : state) {
        const double kendi = pencereSuresi<frm_konuanalizi>(*s, dugme, state);
        VeriDosyalariniAc(SINAV_DB);
        const KonuIzgaralari g;
        hamSinirYaz(state, kendi, [&](const auto& calistir) {
            const OgrenciKonuTablosu konular = g.konular();
            if (state.range(1) == 0) {
                ar_konuanalizi r(konular);
                calistir(r);
            } else {
                const QVector<SinifKonuSatiri> siniflar = SinifKonulari(konular, ctx().SinavNetDegeri);
                ar_Ders_konuanalizi r(siniflar);
                calistir(r);
            }
        });
        VeriDosyalariniKapat(SINAV_DB);
    }
    state.SetLabel((boyutAdi(boyut) + QLatin1Char(' ') + dugme).toStdString());
}

// The topic scan over the topics of every course below the window's limit of 50 %: by topic
// ("Option5", the last topic listed clicked) and by student ("Option6", every topic).
const char* const Taramalar[] = {"Option5", "Option6"};

void BM_KonuTaramasi(benchmark::State& state)
{
    const auto boyut = Boyut(state.range(0));
    const QString gruplama = QLatin1String(Taramalar[state.range(1)]);
    const bool konuBazinda = state.range(1) == 0;
    const auto s = sinavKur(boyut);
    for (auto _ : state) {
        TaramaSecimi secim;
        const double kendi = pencereSuresi<frm_konuanalizi>(*s, QStringLiteral("Command3"), state, [&](frm_konuanalizi& w) {
            tikla(&w, QStringLiteral("Command2"));
            tikla(&w, gruplama);
            tikla(&w, QStringLiteral("cmdDersSec"));
            tikla(&w, QStringLiteral("cmdDersKonulariGetir"));
            const int sonKonu = w.sp_konular().maxRows();
            if (konuBazinda) {
                hucreyeTikla(kontrol<GridView>(&w, QStringLiteral("sp_konular")), sonKonu, 2);
                secim.konular.append({qint16(w.sp_konular().cellText(sonKonu, 3).toInt()),
                                      w.sp_konular().cellText(sonKonu, 2).trimmed()});
            }
        });
        secim.sinir = 50;
        secim.gruplama = konuBazinda ? TaramaGruplamasi::KonuBazinda : TaramaGruplamasi::OgrenciBazinda;
        VeriDosyalariniAc(SINAV_DB);
        const KonuIzgaralari g;
        hamSinirYaz(state, kendi, [&](const auto& calistir) {
            const OgrenciKonuTablosu secilen = NetSecimi(g.konular(), secim);
            const QString baslik = TaramaBasligi(secim.sinir, secim.kucuk);
            if (konuBazinda) {
                ar_netkonuanalizi r(secilen, baslik, 0);
                calistir(r);
            } else {
                ar_net2konuanalizi r(secilen, baslik);
                calistir(r);
            }
        });
        VeriDosyalariniKapat(SINAV_DB);
    }
    state.SetLabel((boyutAdi(boyut) + QLatin1Char(' ') + gruplama).toStdString());
}

// The outcome window's lists, each pressed first in a window just opened: by question
// ("liste_al"), by outcome ("Command1"), by topic and outcome ("Command2").
const char* const KazanimDugmeleri[] = {"liste_al", "Command1", "Command2"};

// The exam's outcome statements in the catalogue the window reads them from.
void katalogKur(const BuyukSinav& s)
{
    // The template beside the program, which the catalogue is checked against, and the catalogue.
    const QString katalog = s.yol(QStringLiteral("KAZANIM.MDB"));
    for (const QString& kopya : {s.yol(QStringLiteral("KAZANIM.MDX")), katalog}) {
        QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/KAZANIM.MDX"), kopya);
        QFile(kopya).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    const auto vt = db::Database::open(katalog);
    const auto sinav = db::Database::open(s.dosya);
    QStringList guidler;
    for (auto rs = sinav->openRecordset(QStringLiteral("select k_KazanimGuid from Kitap"), {}, db::RsType::Snapshot);
         !rs->eof(); rs->moveNext())
        guidler << rs->value(0).toString().split(QLatin1Char(','));
    guidler.removeDuplicates();
    vt->execute(QStringLiteral("begin"));
    int id = 0;
    for (const auto& [guid, metin] : buyukSinavKazanimlari(guidler).asKeyValueRange())
        vt->execute(QStringLiteral("insert into KV_Kazanimlar (KazanimID, Seviye, Banka, Unite, Konu, AltKonu, Kazanim, "
                                   "GUID) values (?, 1, 5, 3, 7, 0, ?, ?)"),
                    {++id, metin, guid});
    vt->execute(QStringLiteral("commit"));
}

void BM_KazanimPenceresi(benchmark::State& state)
{
    const auto boyut = Boyut(state.range(0));
    const QString dugme = QLatin1String(KazanimDugmeleri[state.range(1)]);
    const auto s = sinavKur(boyut);
    katalogKur(*s);
    for (auto _ : state) {
        const double kendi = pencereSuresi<frm_kazanimanalizi>(*s, dugme, state);
        VeriDosyalariniAc(SINAV_DB);
        hamSinirYaz(state, kendi, [&](const auto& calistir) {
            GridTable spr2, spr4;
            KazanimBasliklariniYaz(spr2, spr4);
            SoruKazanimListesiDoldur(*ctx().SinavDb, spr2, ctx().KitapcikVar, KazanimlariGetir);
            ar_kazanim r;
            if (state.range(1) == 0) {
                r.setSprX(spr2);
            } else {
                KazanimlariGrupla(spr2, spr4, state.range(1) == 2);
                r.setSprX(spr4);
            }
            calistir(r);
        });
        VeriDosyalariniKapat(SINAV_DB);
    }
    state.SetLabel((boyutAdi(boyut) + QLatin1Char(' ') + dugme).toStdString());
}

BENCHMARK(BM_KonuAnaliziPenceresi)
    ->ArgsProduct({bench::secim({EnBuyuk, Okul}, {Okul}), {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::kez(2))
    ->UseManualTime();
BENCHMARK(BM_KonuTaramasi)
    ->ArgsProduct({bench::secim({EnBuyuk, Okul}, {Okul}), {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::kez(2))
    ->UseManualTime();
BENCHMARK(BM_KazanimPenceresi)
    ->ArgsProduct({bench::secim({EnBuyuk, Okul}, {Okul}), {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::kez(2))
    ->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    return ekranliCalistir(argc, argv);
}
