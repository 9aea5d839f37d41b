// The success analyses window a teacher waits on, driven as the user drives it (offscreen, one
// core): every class ticked, one analysis chosen, "Konu Analizi Yazdır" pressed on the drawn
// window, timed until a paint of the preview shows the list's or chart's first page, its run
// over. With the largest exam the question-count editor takes (nine courses of 255 questions, a
// topic to each question, two students) and with a school's usual exam (600 students of four
// classes, 120 questions). Beside each, the raw limit: the same tables computed by the engine's
// calls on bare grids and the same layout run on them into its pages, without a window or a
// preview. Since what the user waits for is the list or chart on the screen, the raw limit also
// shows its first page once, in the barest form (bench/IlkSayfa.h).
#include "EkranliCalistir.h"
#include "HamSinir.h"
#include "IlkSayfa.h"
#include "OnizlemeBekle.h"
#include "PencereSinavi.h"

#include "analysis/AnalizYukleme.h"
#include "analysis/BasariGrafikleri.h"
#include "analysis/BasariIsaretleme.h"
#include "analysis/BasariListeleri.h"
#include "analysis/BasariSayimi.h"
#include "analysis/GenelBasari.h"
#include "analysis/KonuSinifGrafigi.h"
#include "analysis/SinifPaneli.h"
#include "analysis/frm_TopluKonuAnalizi.h"
#include "core/Databases.h"
#include "core/GridHelpers.h"
#include "platform/grid/GridTable.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "reports/AR_BosListe.h"
#include "scoring/OgrenciBakis.h"
#include "support/PencereTestleri.h"

#include <QApplication>
#include <QRadioButton>
#include <QtTest>

#include <optional>

namespace bg = basarigrid;

namespace {

// The analyses the window offers, by the option the user picks.
enum Analiz { DersBazinda, Genel, GenelGrafik, SinifAnalizi, SinifGrafigi, KonuSinifGrafigi, GeriBesleme };

const char* const Secenekler[] = {"opdersbazinda", "op_konubazinda", "Option6", "Option7",
                                  "Option5",       "Option8",        "op_GeriBesleme"};

const char* const Adlar[] = {"course_general", "general", "general_chart", "class_list",
                             "class_chart",    "topic_class_chart", "feedback"};

// The raw limit: the engine's calls that fill the window's tables for the analysis, and the
// same layout run on them into its pages, with neither window nor preview; false when its first
// page was not painted.
[[nodiscard]] bool hamHesapla(Analiz analiz, const GridTable& spread, const QStringList& siniflar, const QString& dersSayisi)
{
    db::Database& vt = sinavDb();
    const auto secili = [&](const QString& ad) { return siniflar.contains(ad); };
    const BasariRaporBilgisi bilgi{QString(), siniflar, analiz == DersBazinda};
    GridTable konular, sprgrafik;
    KonularGridiHazirla(konular);
    SprGrafikHazirla(sprgrafik);
    std::unique_ptr<BasariRaporuTemeli> rapor;
    QList<QImage> Cw{QImage()};
    std::mt19937 renk(1);
    switch (analiz) {
    case DersBazinda:
    case Genel:
    case GenelGrafik:
        GenelBasariHesapla(spread, BasariSayimi(vt, BasariSorulariniOku(spread), secili).hepsi(), konular, sprgrafik,
                           {.netDegeri = ctx().SinavNetDegeri});
        sprgrafik.sort(1, -1, {{bg::Sinif, 1}});
        if (analiz == GenelGrafik)
            rapor = std::make_unique<ar_grafik_analiz>(sprgrafik, dersSayisi, false, bilgi);
        else
            rapor = std::make_unique<ar_toplukonuanalizi>(konular, bilgi);
        break;
    case SinifAnalizi:
    case SinifGrafigi: {
        const BasariSayimi sayim(vt, BasariSorulariniOku(spread), secili);
        for (const QString& sinif : siniflar)
            DersSinifBasariEkle(spread, sayim.sinif(sinif), sinif, sprgrafik);
        if (analiz == SinifGrafigi) {
            SprIkiAnahtarSirala(sprgrafik, bg::Konu, bg::Sinif, 1);
            rapor = std::make_unique<ar_grafik_analiz>(sprgrafik, dersSayisi, true, bilgi);
        } else {
            sprgrafik.sort(1, -1, {{bg::Sinif, 1}, {bg::Yuzde, 2}});
            rapor = std::make_unique<ar_topluSINIFanalizi>(sprgrafik, bilgi);
        }
        break;
    }
    case KonuSinifGrafigi: {
        int grup = 0;
        const BasariSayimi sayim(vt, BasariSorulariniOku(spread), secili);
        for (const QString& sinif : siniflar)
            KonuSinifBasariEkle(spread, sayim.sinif(sinif), sinif, ctx().SinavNetDegeri, konular, grup);
        SprUcAnahtarSirala(konular, bg::DersSiraNo, bg::Sinif, bg::Konu, 1, 1, 1, 1);
        for (const ::KonuSinifGrafigi& g : KonuSinifGrafikleri(konular))
            Cw.append(KonuSinifGrafigiCiz(g, renk));
        rapor = std::make_unique<arDersBazindaKonuSinifBasari>(Cw, bilgi);
        break;
    }
    case GeriBesleme:
        const KitapcikTurleri kitapciklar = KitapcikTurleri::oku(vt);
        std::optional<report::Page> ilk;
        for (const QString& sinif : siniflar) {
            GenelBasariSecenekleri s{.netDegeri = ctx().SinavNetDegeri, .geriBesleme = true};
            s.adSoyad = [](const QString& no) { return OgrenciAdSoyadGetir(no); };
            GenelBasariHesapla(spread,
                               BasariOgrencileriniGetir(vt, [&](const QString& ad) { return ad == sinif; }, true),
                               kitapciklar, konular, sprgrafik, s);
            for (int r = 1; r <= konular.maxRows(); ++r)
                konular.setCellText(r, bg::Sinif, sinif);
            ar_KonuyaGoreGeriBesleme sayfa(konular, {QString(), {sinif}, false});
            sayfa.onizlemeli = false;
            sayfa.run();
            if (!ilk && !sayfa.pages().isEmpty())
                ilk = sayfa.pages().at(0);
        }
        return !ilk || bench::ilkSayfayiGoster(*ilk);
    }
    rapor->onizlemeli = false;
    rapor->run();
    return rapor->pages().isEmpty() || bench::ilkSayfayiGoster(rapor->pages().at(0));
}

void BM_BasariPenceresi(benchmark::State& state)
{
    const auto analiz = Analiz(state.range(0));
    const auto boyut = Boyut(state.range(1));
    const auto s = sinavKur(boyut);
    // The missing printer is told before each preview opens.
    SahteDiyaloglar d;
    for (auto _ : state) {
        double kendi = 0;
        QStringList siniflar;
        {
            frm_TopluKonuAnalizi w;
            w.show();
            if (!QTest::qWaitForWindowExposed(&w))
                state.SkipWithError("the window did not come up");
            siniflar = w.siniflar().SeciliSinifAdlari();
            fareyleBas(kontrol<QRadioButton>(&w, QString::fromLatin1(Secenekler[analiz])));
            if (!report::Viewer::printerAvailable())
                d.kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
            // The wait ends when the preview shows its first page with its run over; Esc closes it.
            kendi = bench::onizlemeyeKadar(
                [&]() -> const report::Report* { return analiz == GeriBesleme ? &AR_BosListe::Varsayilan() : w.rapor(); },
                [&] { tikla(&w, QStringLiteral("liste_al")); }).sure;
            w.done(QDialog::Rejected);
        }
        if (kendi == 0)
            state.SkipWithError("the preview did not come up");

        VeriDosyalariniAc(SINAV_DB);
        GridTable spread;
        SoruGridiHazirla(spread);
        const QString dersSayisi = QString::number(SoruSayisiBul(sinavDb(), spread));
        (void)CevapGetir(sinavDb(), spread, true);
        bool boyandi = true;
        const double ham = bench::sure([&] { boyandi = hamHesapla(analiz, spread, siniflar, dersSayisi); });
        if (!boyandi)
            state.SkipWithError("the raw limit's page was not painted");
        VeriDosyalariniKapat(SINAV_DB);
        bench::oranYaz(state, kendi, ham);
    }
    state.SetLabel(std::string(Adlar[analiz]) + " " + boyutAdi(boyut).toStdString());
}

BENCHMARK(BM_BasariPenceresi)
    ->ArgsProduct({{DersBazinda, Genel, GenelGrafik, SinifAnalizi, SinifGrafigi, KonuSinifGrafigi, GeriBesleme},
                   bench::secim({EnBuyuk, Okul}, {Okul})})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::kez(2))
    ->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    return ekranliCalistir(argc, argv);
}
