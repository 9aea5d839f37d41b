// A whole data-file evaluation on one core: 100,000 sheets read into the control list, marked,
// scored, stored, ranked and written back, in a 90-question exam with two booklets; beside it the
// raw limit of the same work: the lines cut and marked against the key by hand (HamIsaretleme.h),
// and the same cevrim and OgrenciCevaplari rows inserted with bare
// prepared statements and typed binds into the template's tables in one transaction, one sort of
// the scores and the ranks written back by row id.
#include "BenchSinavi.h"
#include "HamIsaretleme.h"
#include "HamKayit.h"
#include "HamSinir.h"
#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "scoring/KontrolListesi.h"
#include "scoring/PuanlamaDegerleri.h"
#include "scoring/VeriDosyasiDegerlendirme.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "Calistir.h"

namespace {

void BM_VeriDosyasiDegerlendirme(benchmark::State& state)
{
    const int n = int(state.range(0));
    double toplam = 0;
    for (auto _ : state) {
        auto sinav = std::make_unique<BenchSinavi>(n);
        BellekListesi liste;
        DegerlendirmeRed red = DegerlendirmeRed::Yok;
        const double kendi = bench::sure([&] { red = VeriDosyasiniDegerlendir(sinav->satirlar, liste, false); });
        if (red != DegerlendirmeRed::Yok)
            state.SkipWithError("refused");
        VeriDosyalariniKapat(TUM_DB);

        auto kaynak = db::Database::open(sinav->sinav);
        const bench::HamSatirlar satirlar(kaynak->handle());
        kaynak.reset();
        QTemporaryDir bos;
        const QString yol = bos.filePath(QStringLiteral("SINAV.MDB"));
        QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/SINAV.mdx"), yol);
        QFile(yol).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        auto hedef = db::Database::open(yol);
        std::vector<bench::HamKagit> kagitlar;
        const double isaretleme = bench::sure([&] { kagitlar = bench::hamIsaretle(sinav->satirlar); });
        {
            auto kayitli = db::Database::open(sinav->sinav);
            if (!bench::hamIsaretlemeTutar(kayitli->handle(), kagitlar))
                state.SkipWithError("the raw marking counts otherwise than the evaluation");
        }
        const double ham = isaretleme + bench::sure([&] { bench::hamKayit(hedef->handle(), satirlar, false); });
        state.counters["raw_marking_s"] = isaretleme;
        bench::oranYaz(state, kendi, ham);
        toplam += kendi;
    }
    state.counters["sheets/s"] = double(n) * double(state.iterations()) / toplam;
}
BENCHMARK(BM_VeriDosyasiDegerlendirme)->ArgsProduct(bench::boyutlar({20000, 100000}, 60))->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::calistir(argc, argv);
}
