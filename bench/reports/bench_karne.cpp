// Report cards of a whole exam: the five/six-course card of an exam of 90 questions, from the
// laid-out cards to one PDF of 5,000 students, and to one PDF per student (what the mail of the
// cards sends). Each is printed beside its raw limit, measured in the same run: the same pages of
// the same texts drawn with a bare QPainter into one QPdfWriter, and into one file per student.
// A second limit writes the same texts as positioned glyphs through cairo's PDF surface, so that
// the choice of PDF writer rests on figures.
#include "EkranliCalistir.h"
#include "HamSinir.h"
#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"
#include "platform/report/Export.h"
#include "platform/report/Fonts.h"
#include "reports/Ar_KarneTuv77.h"
#include "reports/KazanimTablosu.h"
#include "reports/ar_karnekazanim5.h"
#include "reports/SonucListesi.h"
#include "reports/ar_karne4.h"
#include "reports/ar_karnegrafik4.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <deque>

namespace {

const int Sorular[10] = {20, 20, 0, 20, 0, 0, 10, 0, 10, 10};

struct Sinav {
    QTemporaryDir dir;
    KarneKaynagi kaynak;

    explicit Sinav(int ogrenci)
    {
        ctxSifirla();
        WorkingContext& c = ctx();
        c.VeriYolu = dir.path();
        c.AktifYil = QStringLiteral("2026");
        c.AktifSinavNo = 1;
        c.BesDers = 1;
        c.SinavNetDegeri = 3;
        c.OkulIsmi = QStringLiteral("Deneme Koleji");
        c.AktifSinavTarihi = QStringLiteral("01.10.2026");
        QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/SINAV.mdx"), dir.filePath(QStringLiteral("SINAV.mdx")));
        QFile(dir.filePath(QStringLiteral("SINAV.mdx"))).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QFile ini(dir.filePath(QStringLiteral("karne.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write("Türkçe:0-10/Okuma çalışmalısın\r\nTürkçe:11-20/İyi\r\nMatematik:0-20/Problem çöz\r\n");
        ini.close();
        VeriDosyalariniAc(SINAV_DB);
        VeriDosyalariniKapat(SINAV_DB);
        auto vt = db::Database::open(dir.filePath(QStringLiteral("Data/2026/1/SINAV.MDB")));
        vt->execute(QStringLiteral("BEGIN"));
        db::Statement kitap(*vt, QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_kitap_A, k_kitap_B, "
                                                "k_cevap_A, k_cevap_B, k_konu) values (?, 4, ?, ?, ?, ?, ?)"));
        QString anahtar;
        for (int kod = 1; kod <= 10; ++kod)
            for (int q = 1; q <= Sorular[kod - 1]; ++q) {
                const QString harf(QChar(u'A' + (q * 7 + kod) % 4));
                anahtar += harf;
                kitap.execute({kod, q, Sorular[kod - 1] + 1 - q, harf, harf,
                               QStringLiteral("Kazanım %1.%2: metin ve paragraf çözümlemesi").arg(kod).arg(q)});
            }
        db::Statement cevrim(*vt, QStringLiteral(
                                      "insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf, kitapcinsi, "
                                      "tur_d, tur_y, mat_d, mat_y, fen_d, fen_y, sos_d, sos_y, dil_d, dil_y, DinKulturu_d, "
                                      "DinKulturu_Y, Toplampuan, cev_der_top, cev_sin_top) "
                                      "values (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        db::Statement cevap(*vt, QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) "
                                                "values (?, ?, ?)"));
        for (int i = 0; i < ogrenci; ++i) {
            const int no = 1000 + i;
            const int d = 5 + i % 12;
            cevrim.execute({no, QStringLiteral("Öğrenci %1 Soyadı").arg(i), QStringLiteral("8-%1").arg(QChar(u'A' + i % 8)),
                            i % 2 ? "B" : "A", d, 3, d - 2, 4, d - 1, 2, 6, 1, 7, 2, 8, 1, 300 + i % 200, i + 1,
                            i / 8 + 1});
            QString c = anahtar;
            for (int k = i % 5; k < c.size(); k += 5)
                c[k] = QChar(u'A' + (k + i) % 5);
            cevap.execute({no, c, i % 2 ? "B" : "A"});
        }
        vt->execute(QStringLiteral("COMMIT"));
        KarneKaynagiYukle(kaynak);
        KarneListesiHazirla(kaynak, {}, KarneSirasi::Sinif, false);
    }
};

// Every non-empty text run of pages `ilk`..`son` - 1 in order: `sayfa` between two pages,
// `stil` when the look changes, `metin` for the run.
template <typename Sayfa, typename Stil, typename Metin>
void metinleriGez(const report::PageList& sayfalar, int ilk, int son, Sayfa&& sayfa, Stil&& stil, Metin&& metin)
{
    const report::TextStyle* onceki = nullptr;
    for (int i = ilk; i < son; ++i) {
        if (i > ilk)
            sayfa();
        for (const report::PageItem& oge : sayfalar.at(i).items) {
            const auto* t = std::get_if<report::TextItem>(&oge);
            if (!t || t->text.isEmpty())
                continue;
            if (t->style.get() != onceki) {
                onceki = t->style.get();
                stil(*onceki);
            }
            metin(*t);
        }
    }
}

// The raw limit: every text run of the pages drawn with its font at its place, pages
// `ilk`..`son` - 1 into one file.
void hamPdf(const report::PageList& sayfalar, int ilk, int son, const QString& yol)
{
    report::keepPdfWriterBuffers();
    QPdfWriter yazici(yol);
    yazici.setResolution(1440);
    yazici.setPageSize(QPageSize(sayfalar.at(ilk).size / 20.0, QPageSize::Point, QString(), QPageSize::ExactMatch));
    yazici.setPageMargins(QMarginsF());
    QPainter p(&yazici);
    metinleriGez(
        sayfalar, ilk, son, [&] { yazici.newPage(); },
        [&](const report::TextStyle& stil) {
            p.setFont(report::twipsFont(stil.font));
            p.setPen(stil.foreColor);
        },
        [&](const report::TextItem& t) { p.drawText(t.rect, t.style->alignment, t.text); });
}

// The same limit through cairo's PDF surface: each text run shaped as the report engine shapes
// single lines (glyphs and advances of the font's raw form), placed by its alignment and drawn as
// positioned glyphs in the same font file.
class CairoPdf {
public:
    void yaz(const report::PageList& sayfalar, int ilk, int son, const QString& yol)
    {
        const QSizeF boy = sayfalar.at(ilk).size / 20.0;
        cairo_surface_t* yuzey = cairo_pdf_surface_create(yol.toLocal8Bit().constData(), boy.width(), boy.height());
        cairo_t* cr = cairo_create(yuzey);
        cairo_scale(cr, 1 / 20.0, 1 / 20.0); // twips
        Yazi* yazi = nullptr;
        metinleriGez(
            sayfalar, ilk, son, [&] { cairo_show_page(cr); },
            [&](const report::TextStyle& stil) {
                yazi = &yaziBul(stil.font);
                cairo_set_font_face(cr, yazi->yuz);
                cairo_set_font_size(cr, yazi->ham.pixelSize());
                const QColor& r = stil.foreColor;
                cairo_set_source_rgb(cr, r.redF(), r.greenF(), r.blueF());
            },
            [&](const report::TextItem& t) { ciz(cr, *yazi, t); });
        cairo_destroy(cr);
        cairo_surface_finish(yuzey);
        cairo_surface_destroy(yuzey);
    }
    ~CairoPdf()
    {
        for (Yazi& y : m_yazilar)
            cairo_font_face_destroy(y.yuz);
    }

private:
    struct Yazi {
        QFont font;
        QRawFont ham;
        cairo_font_face_t* yuz;
    };

    Yazi& yaziBul(const QFont& font)
    {
        for (Yazi& y : m_yazilar)
            if (y.font == font)
                return y;
        const QFont twips = report::twipsFont(font);
        cairo_font_face_t* yuz = cairo_toy_font_face_create(
            twips.family().toUtf8().constData(), font.italic() ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
            font.bold() ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        m_yazilar.push_back({font, QRawFont::fromFont(twips), yuz});
        return m_yazilar.back();
    }

    void ciz(cairo_t* cr, const Yazi& yazi, const report::TextItem& t)
    {
        const QList<quint32> glifler = yazi.ham.glyphIndexesForString(t.text);
        const QList<QPointF> ilerler = yazi.ham.advancesForGlyphIndexes(
            glifler, QRawFont::LayoutFlags(QRawFont::KernedAdvances | QRawFont::UseDesignMetrics));
        double genislik = 0;
        for (const QPointF& a : ilerler)
            genislik += a.x();
        const int hiza = t.style->alignment;
        double x = hiza & Qt::AlignRight     ? t.rect.right() - genislik
                   : hiza & Qt::AlignHCenter ? t.rect.left() + (t.rect.width() - genislik) / 2
                                             : t.rect.left();
        const double y = t.rect.top() + yazi.ham.ascent();
        m_glifler.resize(size_t(glifler.size()));
        for (qsizetype i = 0; i < glifler.size(); ++i) {
            m_glifler[size_t(i)] = {glifler[i], x, y};
            x += ilerler[i].x();
        }
        cairo_show_glyphs(cr, m_glifler.data(), int(m_glifler.size()));
    }

    std::deque<Yazi> m_yazilar;
    std::vector<cairo_glyph_t> m_glifler;
};

// The cairo limit beside our own time and beside the QPdfWriter limit.
void cairoOrani(benchmark::State& state, double kendi, double ham, double cairo)
{
    state.counters["cairo_s"] = cairo;
    state.counters["ratio_cairo"] = kendi / cairo;
    state.counters["cairo_vs_raw"] = cairo / ham;
}

// All cards into one PDF.
// A card finds no printer here and says so once, as it is made; the benchmark answers it.
struct YaziciYokKutusu : ScriptedMessageBoxService {
    explicit YaziciYokKutusu(int kartSayisi = 1)
    {
        for (int i = 0; i < kartSayisi; ++i)
            expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı."),
                    .title = QStringLiteral("Uyarı")});
    }
    void dogrula(benchmark::State& state) const
    {
        if (!verifyDone())
            state.SkipWithError(qPrintable(report()));
    }
};

void BM_KarnelerPdf(benchmark::State& state)
{
    const int ogrenci = int(state.range(0));
    Sinav s(ogrenci);
    YaziciYokKutusu kutu;
    ar_karne4 kart;
    kart.setKaynak(s.kaynak);
    const QString pdf = s.dir.filePath(QStringLiteral("karneler.pdf"));
    for (auto _ : state) {
        const double kendi = bench::sure([&] {
            kart.run();
            report::exportPdf(kart.pages(), pdf, kart.tag);
        });
        const double ham = bench::sure([&] { hamPdf(kart.pages(), 0, kart.pages().count(), s.dir.filePath("ham.pdf")); });
        const double cairo = bench::sure([&] {
            CairoPdf().yaz(kart.pages(), 0, kart.pages().count(), s.dir.filePath("cairo.pdf"));
        });
        bench::oranYaz(state, kendi, ham);
        cairoOrani(state, kendi, ham, cairo);
        state.counters["cards/s"] = ogrenci / kendi;
        state.counters["raw_cards/s"] = ogrenci / ham;
        state.counters["cairo_cards/s"] = ogrenci / cairo;
    }
    state.counters["pages"] = kart.pages().count();
    state.counters["MB"] = double(QFileInfo(pdf).size()) / 1e6;
    kutu.dogrula(state);
}
BENCHMARK(BM_KarnelerPdf)->ArgsProduct(bench::boyutlar({5000}, 8))->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

// One PDF per student: the cards laid out once, each student's pages written to a file of its own.
void BM_OgrenciPdfleri(benchmark::State& state)
{
    const int ogrenci = int(state.range(0));
    Sinav s(ogrenci);
    YaziciYokKutusu kutu;
    ar_karne4 kart;
    kart.setKaynak(s.kaynak);
    QDir().mkpath(s.dir.filePath(QStringLiteral("kendi")));
    QDir().mkpath(s.dir.filePath(QStringLiteral("ham")));
    for (auto _ : state) {
        int sayfa = 0;
        const double kendi = bench::sure([&] {
            kart.run();
            sayfa = kart.pages().count() / ogrenci;
            for (int o = 0; o < ogrenci; ++o) {
                report::PageList tek;
                for (int i = o * sayfa; i < (o + 1) * sayfa; ++i)
                    tek.append(kart.pages().at(i));
                report::exportPdf(tek, s.dir.filePath(QStringLiteral("kendi/%1.pdf").arg(o)), kart.tag);
            }
        });
        const double ham = bench::sure([&] {
            for (int o = 0; o < ogrenci; ++o)
                hamPdf(kart.pages(), o * sayfa, (o + 1) * sayfa, s.dir.filePath(QStringLiteral("ham/%1.pdf").arg(o)));
        });
        const double cairo = bench::sure([&] {
            CairoPdf yazici; // fonts found once, as a mail run would keep them
            for (int o = 0; o < ogrenci; ++o)
                yazici.yaz(kart.pages(), o * sayfa, (o + 1) * sayfa, s.dir.filePath(QStringLiteral("ham/c%1.pdf").arg(o)));
        });
        bench::oranYaz(state, kendi, ham);
        cairoOrani(state, kendi, ham, cairo);
        state.counters["pdfs/s"] = ogrenci / kendi;
        state.counters["raw_pdfs/s"] = ogrenci / ham;
        state.counters["cairo_pdfs/s"] = ogrenci / cairo;
    }
    kutu.dogrula(state);
}
BENCHMARK(BM_OgrenciPdfleri)->ArgsProduct(bench::boyutlar({1000}, 8))->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

// The charted answer-string card (score table, key and answer lines, success chart) over the
// same 5,000 students into one PDF, beside the base card's rate measured in the same run.
// A card over the students into one PDF, timed beside the base card in the same run.
void TemelKartlaKarsilastir(benchmark::State& state, Sinav& s, KartCercevesi& kart, const QString& dosya)
{
    const int ogrenci = int(state.range(0));
    YaziciYokKutusu kutu(2);
    ar_karne4 temel;
    temel.setKaynak(s.kaynak);
    kart.setKaynak(s.kaynak);
    const QString pdf = s.dir.filePath(dosya);
    double temelSure = 0, kartSure = 0;
    for (auto _ : state) {
        temelSure += bench::sure([&] {
            temel.run();
            report::exportPdf(temel.pages(), pdf, temel.tag);
        });
        kartSure += bench::sure([&] {
            kart.run();
            report::exportPdf(kart.pages(), pdf, kart.tag);
        });
    }
    const double n = double(ogrenci) * double(state.iterations());
    state.counters["cards/s"] = n / kartSure;
    state.counters["base cards/s"] = n / temelSure;
    state.counters["ratio"] = kartSure / temelSure;
    state.counters["pages"] = kart.pages().count();
    kutu.dogrula(state);
}

void BM_GrafikliKarnelerPdf(benchmark::State& state)
{
    Sinav s(int(state.range(0)));
    ar_karnegrafik4 kart;
    TemelKartlaKarsilastir(state, s, kart, QStringLiteral("grafikli.pdf"));
}
BENCHMARK(BM_GrafikliKarnelerPdf)->ArgsProduct(bench::boyutlar({5000}, 8))->Unit(benchmark::kSecond)->Iterations(1);

// The pre-printed model 77 card with 40 topic rows on the left (Türkçe, Matematik and Fen
// topics folded into 14, 13 and 13).
void BM_Model77KarnelerPdf(benchmark::State& state)
{
    Sinav s(int(state.range(0)));
    {
        auto vt = db::Database::open(s.dir.filePath(QStringLiteral("Data/2026/1/SINAV.MDB")));
        vt->execute(QStringLiteral("update Kitap set k_konu='Kazanım ' || k_derskodu || '.' || ((k_kitap_A - 1) % "
                                   "(case k_derskodu when 1 then 14 else 13 end)) where k_derskodu <= 4"));
    }
    Ar_KarneTuv77 kart;
    TemelKartlaKarsilastir(state, s, kart, QStringLiteral("model77.pdf"));
    state.counters["topic rows"] = kart.konuSatirSayisi(0);
}
BENCHMARK(BM_Model77KarnelerPdf)->ArgsProduct(bench::boyutlar({5000}, 8))->Unit(benchmark::kSecond)->Iterations(1);

// The outcome card with 70 outcome lines under the score table (the 90 questions linked to 70
// outcomes in turn), one or two pages a student.
void BM_KazanimliKarnelerPdf(benchmark::State& state)
{
    Sinav s(int(state.range(0)));
    {
        auto vt = db::Database::open(s.dir.filePath(QStringLiteral("Data/2026/1/SINAV.MDB")));
        vt->execute(QStringLiteral("update Kitap set k_KazanimGuid='{K' || ((rowid - 1) % 70) || '}'"));
    }
    KazanimTablosu::kazanimMetinleri = [](const QStringList& guidler) {
        QHash<QString, QString> m;
        for (const QString& g : guidler)
            m.insert(g, QStringLiteral("Öğrenci %1 kazanımını metin üzerinde gösterir ve açıklar.").arg(g));
        return m;
    };
    ar_karnekazanim5 kart;
    TemelKartlaKarsilastir(state, s, kart, QStringLiteral("kazanim.pdf"));
}
BENCHMARK(BM_KazanimliKarnelerPdf)->ArgsProduct(bench::boyutlar({5000}, 8))->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return ekranliCalistir(argc, argv);
}
