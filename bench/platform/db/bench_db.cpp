// Per-row stores without transactions, seeks, Turkish sorting and Jet LIKE on a real file.
#include "platform/db/Database.h"
#include "platform/db/JetSql.h"
#include "platform/db/Statement.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include "Calistir.h"

namespace {

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<db::Database> database;

    explicit Fixture(int rows)
    {
        database = db::Database::create(dir.filePath("b.mdb"));
        database->tableDefs().createTable(
            {"Cevap", {{"ders", db::Text, 10}, {"ogrno", db::Long}, {"soru", db::Integer}, {"ad", db::Text, 30}},
             {{"indexim", {"ders", "ogrno", "soru"}, true}}});
        db::Statement insert(*database, "insert into Cevap values (?, ?, ?, ?)");
        database->execute("BEGIN");
        for (int i = 0; i < rows; ++i)
            insert.execute({i % 2 ? "MAT" : "TÜR", i / 40, i % 40, QString("Öğrenci %1 şık").arg(rows - i)});
        database->execute("COMMIT");
    }
};

void BM_StorePerRow(benchmark::State& state)
{
    Fixture f(0);
    db::Statement insert(*f.database, "insert into Cevap values (?, ?, ?, ?)");
    int i = 0;
    for (auto _ : state) {
        insert.execute({"FEN", i / 40, i % 40, "Ad"});
        ++i;
    }
}
BENCHMARK(BM_StorePerRow);

void BM_SeekThreeColumns(benchmark::State& state)
{
    Fixture f(int(state.range(0)));
    auto rs = f.database->openRecordset("Cevap", db::RsType::Table);
    rs->setIndex("indexim");
    int i = 0;
    for (auto _ : state) {
        rs->seek("=", {i % 2 ? "mat" : "tür", int((i / 40) % (state.range(0) / 40)), i % 40});
        benchmark::DoNotOptimize(rs->noMatch());
        ++i;
    }
}
BENCHMARK(BM_SeekThreeColumns)->Arg(10000);

void BM_TurkishOrderBy(benchmark::State& state)
{
    Fixture f(int(state.range(0)));
    for (auto _ : state) {
        auto rs = f.database->openRecordset("select ad from Cevap order by ad", db::RsType::Snapshot);
        benchmark::DoNotOptimize(rs->recordCount());
    }
}
BENCHMARK(BM_TurkishOrderBy)->Arg(10000);

void BM_JetLike(benchmark::State& state)
{
    Fixture f(int(state.range(0)));
    for (auto _ : state) {
        auto rs = f.database->openRecordset("select count(*) from Cevap where ad like ?", {"*ci 1#*Ş*"});
        benchmark::DoNotOptimize(rs->value(0));
    }
}
BENCHMARK(BM_JetLike)->Arg(10000);

void BM_Rewrite(benchmark::State& state)
{
    const QString sql = "select * from cevrim where instr(1,'{8A},{8B},', '{' & cev_ogrsnf & '},')>0 "
                        "and mid(ogr_cevap,3,1)='A' and trim(cev_ad) = \"Ali\"";
    for (auto _ : state) benchmark::DoNotOptimize(db::JetSql::rewrite(sql));
}
BENCHMARK(BM_Rewrite);

} // namespace

int main(int argc, char** argv)
{
    return bench::calistir(argc, argv);
}
