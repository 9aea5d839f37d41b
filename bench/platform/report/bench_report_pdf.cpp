// Pages per second of a long ranked list: formatting into pages, and writing them as PDF.
#include "EkranliCalistir.h"
#include "platform/report/Export.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const int Pages = bench::boyut(5000, 20);
constexpr int LinesPerPage = 50; // lines of 300 twips under the page header

// A list like the school-grouped ranked list: title rows and column headings on every page,
// one line per student with number, class, name, the courses (right, wrong, net) and score.
// Six courses make a dense page of about 1,300 text runs; one course about 400.
class RankedList : public report::Report {
public:
    explicit RankedList(int courses) : Report("bench_sirali_liste")
    {
        pageSetup.leftMargin = pageSetup.rightMargin = 200;
        pageSetup.topMargin = 200;
        pageSetup.bottomMargin = 360;
        auto& header = addSection(report::SectionKind::PageHeader, "PageHeader", 1250);
        header.addLabel("LblAnaBaslik", QRectF(0, 0, 10830, 600), "GENEL SIRALI LİSTE").setFont("Arial", 14, true);
        header.addLabel("LblAltBaslik", QRectF(0, 600, 10830, 300), "ÖĞRENCİ PUANINA GÖRE SIRALI LİSTE");
        header.addTextBox("Sayfa", QRectF(9000, 0, 1800, 300)).pageFormat = "Sayfa : {page}";
        auto& detail = addSection(report::SectionKind::Detail, "Detail", 300);
        const auto field = [&](const QString& name, double left, double width) {
            detail.addTextBox(name, QRectF(left, 0, width, 300)).setFont("Arial", 8);
        };
        field("FldSiraNo", 0, 550);
        field("FldOgrNo", 550, 750);
        field("FldSinif", 1300, 650);
        field("FldAdiSoyadi", 1950, 2300);
        for (int c = 0; c < courses; ++c) {
            const double left = 4250 + c * 900;
            header.addLabel(QStringLiteral("Ders%1").arg(c), QRectF(left, 950, 900, 300), QStringLiteral("DERS %1").arg(c));
            field(QStringLiteral("D%1").arg(c), left, 250);
            field(QStringLiteral("Y%1").arg(c), left + 250, 250);
            field(QStringLiteral("N%1").arg(c), left + 500, 400);
        }
        field("FldSbsPuan", 9650, 800);
        addSection(report::SectionKind::PageFooter, "PageFooter", 0);
        for (const auto& c : detail.controls())
            m_fields.push_back(c.get());
    }

    int rows = Pages * LinesPerPage;

    void reportStart() override { m_row = 0; }
    void fetchData(bool& eof) override
    {
        eof = m_row >= rows;
        if (eof)
            return;
        ++m_row;
        m_fields[0]->text = QString::number(m_row);
        m_fields[1]->text = QString::number(100000 + m_row);
        m_fields[2]->text = QStringLiteral("8-A");
        m_fields[3]->text = QStringLiteral("Öğrenci Işıl Çağrı %1").arg(m_row);
        for (size_t i = 4; i + 1 < m_fields.size(); ++i)
            m_fields[i]->text = QString::number((m_row + int(i)) % 20);
        m_fields.back()->text = QStringLiteral("%1,250").arg(300 + m_row % 200);
    }

private:
    int m_row = 0;
    std::vector<report::Control*> m_fields;
};

void formatPages(benchmark::State& state)
{
    RankedList list(int(state.range(0)));
    for (auto _ : state) {
        list.run();
        benchmark::DoNotOptimize(list.pages().count());
    }
    state.counters["pages"] = list.pages().count();
    state.counters["pages/s"] = benchmark::Counter(double(list.pages().count()) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

void writePdf(benchmark::State& state)
{
    RankedList list(int(state.range(0)));
    list.run();
    QTemporaryDir dir;
    const QString path = dir.filePath("liste.pdf");
    for (auto _ : state)
        report::exportPdf(list.pages(), path);
    state.counters["pages"] = list.pages().count();
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
    state.counters["pages/s"] = benchmark::Counter(double(list.pages().count()) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

void formatAndWritePdf(benchmark::State& state)
{
    RankedList list(int(state.range(0)));
    QTemporaryDir dir;
    for (auto _ : state) {
        list.run();
        report::exportPdf(list.pages(), dir.filePath("liste.pdf"));
    }
    state.counters["pages/s"] = benchmark::Counter(double(list.pages().count()) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(formatPages)->Arg(6)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(writePdf)->Arg(6)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(formatAndWritePdf)->Arg(6)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return ekranliCalistir(argc, argv);
}
