// The two heavy paths of the maintenance windows, each beside its raw limit:
// (a) the backup of a year folder holding 200 MB of databases, beside a bare libzip write of the
//     same files at the same level;
// (b) the spreadsheet export of 20,000 and 100,000 students of every class in the five/six-course
//     layout to .xlsx, beside the same rows read by one bare query and the same cells written by
//     bare libxlsxwriter calls; once as the export's own steps, once from its window ("Excel'e
//     Aktarım"), from the press of "Aktar" to the written file.
#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "maintenance/BilgiAktarimi.h"
#include "maintenance/YedekArsivi.h"
#include "maintenance/frmExcelExport.h"
#include "platform/db/Extensions.h"
#include "platform/dialogs/ScriptedFileDialogService.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"
#include "platform/grid/GridTable.h"
#include "platform/shell/RecordingShell.h"

#include "GirenlerBirlesimi.h"
#include "HamSinir.h"
#include "OgrenciSatirlari.h"

#include <QPushButton>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <xlsxwriter.h>
#include <zip.h>
#include "EkranliCalistir.h"

namespace {

// A database made from the program's own template (so that the backup takes it as a start-up or
// exam database), filled to `mb` megabytes with rows that compress like school records do.
void veritabaniYap(const QString& sablon, const QString& yol, int mb)
{
    QDir().mkpath(QFileInfo(yol).path());
    QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/") + sablon, yol);
    sqlite3* vt = nullptr;
    sqlite3_open(QFile::encodeName(yol).constData(), &vt);
    sqlite3_exec(vt, "create table Dolgu (no integer, ad text, cevap text); begin", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(vt, "insert into Dolgu values (?, ?, ?)", -1, &st, nullptr);
    const char harfler[] = "ABCDE ";
    QRandomGenerator rnd(7);
    const qint64 hedef = qint64(mb) << 20;
    for (int i = 0; qint64(i) * 200 < hedef; ++i) {
        QByteArray cevap(120, ' ');
        for (char& c : cevap)
            c = harfler[rnd.bounded(6)];
        const QByteArray ad = "OGRENCI " + QByteArray::number(i);
        sqlite3_bind_int(st, 1, i);
        sqlite3_bind_text(st, 2, ad.constData(), int(ad.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, cevap.constData(), int(cevap.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(vt, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(vt);
}

void hamZip(const QString& arsiv, const QList<ZipEntry>& girdiler)
{
    int hata = 0;
    zip_t* za = zip_open(QFile::encodeName(arsiv).constData(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
    for (const ZipEntry& g : girdiler) {
        zip_source_t* s = zip_source_file(za, QFile::encodeName(g.source).constData(), 0, -1);
        const zip_int64_t i = zip_file_add(za, g.name.toUtf8().constData(), s, ZIP_FL_OVERWRITE);
        zip_set_file_compression(za, zip_uint64_t(i), ZIP_CM_DEFLATE, 9);
    }
    zip_close(za);
}

void BM_Yedek(benchmark::State& state)
{
    QTemporaryDir d;
    const QString yil = d.filePath(QStringLiteral("Data/2026"));
    veritabaniYap(QStringLiteral("Startup.mdx"), yil + QStringLiteral("/STARTUP.MDB"), bench::boyut(10, 1));
    for (int s = 1; s <= 5; ++s)
        veritabaniYap(QStringLiteral("SINAV.mdx"), yil + QStringLiteral("/%1/SINAV.MDB").arg(s), bench::boyut(38, 1));
    QDir().mkpath(d.filePath(QStringLiteral("YEDEK/TEMP")));
    for (auto _ : state) {
        const double kendi = bench::sure([&] {
            YedekArsiviYaz(yil, d.filePath(QStringLiteral("YEDEK/TEMP")), d.filePath(QStringLiteral("YEDEK/F1.ZIP")));
        });
        const double ham = bench::sure([&] {
            hamZip(d.filePath(QStringLiteral("YEDEK/ham.zip")), ZipWriter::folderEntries(yil, QStringLiteral("*.MDB")));
        });
        bench::oranYaz(state, kendi, ham);
    }
}
BENCHMARK(BM_Yedek)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

// Exam 1 of 2026 with `n` students in 25 classes, their counts and answer strings.
void sinavYap(const QString& kok, int n)
{
    auto& c = ctx();
    c.VeriYolu = kok;
    c.AktifYil = QStringLiteral("2026");
    c.AktifSinavNo = 1;
    c.BesDers = 1;
    c.SinavNetDegeri = 3;
    c.KitapcikVar = {0, 1, 1, 0, 0};
    QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/SINAV.mdx"), kok + QStringLiteral("/SINAV.mdx"));
    VeriDosyalariniAc(SINAV_DB);
    const int sayilar[10] = {20, 20, 0, 20, 0, 0, 20, 0, 20, 10};
    const char* adlar[10] = {"TÜRKÇE", "MATEMATİK", "", "FEN", "", "", "SOSYAL", "", "YABANCI DİL",
                             "DİN KÜLTÜRÜ ve AHLAK BİLGİSİ"};
    c.SinavDersleri.clear();
    for (int i = 0; i < 10; ++i) {
        DersKaydi k;
        k.setDersAdi(QString::fromUtf8(adlar[i]));
        k.DersKodu = qint16(i + 1);
        k.SoruSayisi = qint16(sayilar[i]);
        c.SinavDersleri.append(k);
    }
    c.SinavDersleri.append(DersKaydi{});
    sqlite3* vt = nullptr;
    sqlite3_open(QFile::encodeName(SinavDbYolu(c.AktifYil, QStringLiteral("1"))).constData(), &vt);
    VeriDosyalariniKapat(SINAV_DB);
    sqlite3_exec(vt, "begin; delete from SoruSayilari", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    // The question counts the key is checked against, and the key of set 4 in both booklets.
    sqlite3_prepare_v2(vt, "insert into SoruSayilari (Sr_DersKodu, Sr_DersAdi, Sr_SoruSayisi, Sr_SiraNo) values (?,?,?,?)",
                       -1, &st, nullptr);
    for (int i = 0; i < 10; ++i) {
        sqlite3_bind_int(st, 1, i + 1);
        sqlite3_bind_text(st, 2, adlar[i], -1, SQLITE_STATIC);
        sqlite3_bind_int(st, 3, sayilar[i]);
        sqlite3_bind_int(st, 4, i + 1);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_prepare_v2(vt, "insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_cevap_A, k_kitap_B, "
                           "k_cevap_B) values (?,4,?,?,?,?,?)",
                       -1, &st, nullptr);
    for (int i = 0; i < 10; ++i)
        for (int q = 1; q <= sayilar[i]; ++q) {
            sqlite3_bind_int(st, 1, i + 1);
            sqlite3_bind_int(st, 2, q);
            sqlite3_bind_int(st, 3, q);
            sqlite3_bind_text(st, 4, &"ABCD"[q % 4], 1, SQLITE_STATIC);
            sqlite3_bind_int(st, 5, q);
            sqlite3_bind_text(st, 6, &"DCBA"[q % 4], 1, SQLITE_STATIC);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
    sqlite3_finalize(st);
    bench::ogrencileriEkle(vt, n, QByteArray("ABCDA CBDAB").repeated(10).left(110),
                           ", tur_d, tur_y, mat_d, mat_y, fen_d, fen_y", ", 12, 3, 10, 5, 9, 2");
    sqlite3_exec(vt, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(vt);
}

// Seconds of a bare write of the sheet's cells.
double hamXlsx(const QString& dosya, GridTable& t)
{
    // The same cells as UTF-8 texts first, so that only the write is timed.
    std::vector<QByteArray> hucreler;
    hucreler.reserve(size_t(t.maxRows()) * size_t(t.maxCols()));
    for (int r = 1; r <= t.maxRows(); ++r)
        for (int c = 1; c <= t.maxCols(); ++c)
            hucreler.push_back(t.cellText(r, c).toUtf8());
    return bench::sure([&] {
        lxw_workbook* kitap = workbook_new(QFile::encodeName(dosya).constData());
        lxw_worksheet* sayfa = workbook_add_worksheet(kitap, "SBS Bilgi Aktarımı");
        size_t i = 0;
        for (int r = 0; r < t.maxRows(); ++r)
            for (int c = 0; c < t.maxCols(); ++c, ++i)
                if (!hucreler[i].isEmpty())
                    worksheet_write_string(sayfa, lxw_row_t(r), lxw_col_t(c), hucreler[i].constData(), nullptr);
        workbook_close(kitap);
    });
}

// Seconds of the bare read of the export's rows: one query over the students who sat in every
// class, joined to their sheets, each field of each row read as text; -1 when it did not read `n` rows.
double hamSorgu(const QString& sinavDb, qint64 n)
{
    sqlite3* vt = nullptr;
    sqlite3_open_v2(QFile::encodeName(sinavDb).constData(), &vt, SQLITE_OPEN_READONLY, nullptr);
    // The class column's collation, which the table declares.
    db::registerExtensions(vt);
    const QByteArray sql =
        QStringLiteral("select c.cev_OKUL, c.cev_ogrsnf, c.cev_ogrno, c.cev_ogradsoyad, c.telefon, c.kitapcinsi, "
                       "c.tur_d, c.tur_y, c.mat_d, c.mat_y, c.fen_d, c.fen_y, c.sos_d, c.sos_y, c.dil_d, c.dil_y, "
                       "c.DinKulturu_d, c.DinKulturu_Y, c.toplampuan, c.cev_der_top, c.cev_Sin_top, c.TCKimlik, "
                       "girdi.ogr_cevap from cevrim c%1order by c.cev_ogrsnf, c.toplampuan desc")
            .arg(bench::girenlerBirlesimi(QStringLiteral("c")))
            .toUtf8();
    qint64 bayt = 0;
    qint64 satir = 0;
    const double sure = bench::sure([&] {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(vt, sql.constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW && ++satir)
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                (void)sqlite3_column_text(st, i);
                bayt += sqlite3_column_bytes(st, i);
            }
        sqlite3_finalize(st);
    });
    sqlite3_close(vt);
    benchmark::DoNotOptimize(bayt);
    return satir == n ? sure : -1;
}

void BM_BilgiAktar(benchmark::State& state)
{
    QTemporaryDir d;
    sinavYap(d.path(), int(state.range(0)));
    GridTable siniflar;
    siniflar.setMaxCols(2);
    siniflar.setMaxRows(25);
    for (int s = 0; s < 25; ++s) {
        siniflar.setCellText(s + 1, 1, QStringLiteral("1"));
        siniflar.setCellText(s + 1, 2, QStringLiteral("8") + QChar(u'A' + s));
    }
    // Any box (a key refused, a fault reported) is a failure of the run, not a window.
    ScriptedMessageBoxService kutular;
    for (auto _ : state) {
        GridTable sayfa;
        bool dolduruldu = false;
        const double doldurma = bench::sure([&] { dolduruldu = BilgiAktar(siniflar, false, true, sayfa); });
        if (!dolduruldu || !kutular.verifyDone() || sayfa.maxRows() != state.range(0) + 1) {
            state.SkipWithError(qPrintable(QStringLiteral("the sheet was not filled: ") + kutular.report()));
            break;
        }
        bool yazildi = false;
        const double yazma = bench::sure([&] {
            yazildi = sayfa.exportExcel(d.filePath(QStringLiteral("sbs.xlsx")), QStringLiteral("SBS Bilgi Aktarımı"), false);
        });
        if (!yazildi) {
            state.SkipWithError("the workbook was not written");
            break;
        }
        const double kendi = doldurma + yazma;
        const double okuma = hamSorgu(SinavDbYolu(ctx().AktifYil, QStringLiteral("1")), state.range(0));
        if (okuma < 0) {
            state.SkipWithError("the bare query did not read every row");
            break;
        }
        const double ham = okuma + hamXlsx(d.filePath(QStringLiteral("ham.xlsx")), sayfa);
        bench::oranYaz(state, kendi, ham);
        state.counters["rows"] = sayfa.maxRows();
        state.counters["fill_s"] = doldurma;
        state.counters["write_s"] = yazma;
        state.counters["raw_read_s"] = okuma;
    }
}
BENCHMARK(BM_BilgiAktar)->ArgsProduct(bench::boyutlar({20000, 100000}, 100))->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

// The export from its window as a user runs it: the window opened over the exam (every class
// ticked), "Aktar" pressed and the file named; timed from the press to the written file (the
// press returns once the file is written and handed to be opened).
void BM_AktarimPenceresi(benchmark::State& state)
{
    QTemporaryDir d;
    sinavYap(d.path(), int(state.range(0)));
    ScriptedMessageBoxService kutular;
    ScriptedFileDialogService dosyalar;
    RecordingShell kabuk;
    const QString dosya = d.filePath(QStringLiteral("d16.xlsx"));
    for (auto _ : state) {
        QFile::remove(dosya);
        dosyalar.expect({FileDialogKind::Save, dosya});
        frmExcelExport w;
        w.show();
        auto* aktar = w.findChild<QPushButton*>(QStringLiteral("cmdAktar"));
        auto* sayfa = w.findChild<GridTable*>(QStringLiteral("sprBilgiler"));
        if (!QTest::qWaitForWindowExposed(&w) || !aktar || !sayfa) {
            state.SkipWithError("the window did not open");
            break;
        }
        const double kendi = bench::sure([&] { QTest::mouseClick(aktar, Qt::LeftButton); });
        if (!QFileInfo::exists(dosya) || !kutular.verifyDone() || !dosyalar.verifyDone()
            || sayfa->maxRows() != state.range(0) + 1) {
            state.SkipWithError(qPrintable(QStringLiteral("the file was not written: ") + kutular.report()));
            break;
        }
        const double okuma = hamSorgu(SinavDbYolu(ctx().AktifYil, QStringLiteral("1")), state.range(0));
        if (okuma < 0) {
            state.SkipWithError("the bare query did not read every row");
            break;
        }
        bench::oranYaz(state, kendi, okuma + hamXlsx(d.filePath(QStringLiteral("ham.xlsx")), *sayfa));
    }
}
BENCHMARK(BM_AktarimPenceresi)->ArgsProduct(bench::boyutlar({20000, 100000}, 100))->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return ekranliCalistir(argc, argv);
}
