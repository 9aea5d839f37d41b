// The reader's two heavy paths:
// (a) sheets replayed through the Dorvak driver, each handled and stored in its own transaction,
//     beside the lines cut and marked by hand and the same rows stored by prepared statements,
//     a transaction a sheet;
// (b) "&Hesapla": scores and ranks of every stored student recomputed, beside the stored answer
//     strings marked by hand and the same counts, scores and ranks written by prepared statements
//     in one transaction;
// (c) a one-student store of "Öğrenci Bilgileri" (a phone, a class) and a deletion, three one after
//     the other as a user makes them, beside the same statements run bare with one full page check
//     of the file (the damage check a store may pay once) and the ranks the change moves written
//     by hand: the full checks the saves ran are counted.
#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/ExamRecords.h"
#include "core/WorkingContext.h"
#include "optical/OkunanKagit.h"
#include "platform/reader/TekrarDorvakOkuyucu.h"
#include "scoring/KatsayiYukleme.h"
#include "scoring/KontrolListesi.h"
#include "scoring/VeriDosyasiDegerlendirme.h"
#include "scoring/YenidenHesaplama.h"
#include "platform/db/Extensions.h"
#include "scoring/SinavSiralamasi.h"
#include "students/CevrilenDataSilme.h"
#include "students/OgrenciKaydi.h"
#include "students/OnKayit.h"
#include "BenchSinavi.h"
#include "GirenlerBirlesimi.h"
#include "HamIsaretleme.h"
#include "HamKayit.h"
#include "HamSinir.h"
#include "OgrenciSatirlari.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <stdexcept>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include "Calistir.h"

namespace {

using Sinav = BenchSinavi;

// The courses the reader's form reads: the first five of the exam.
constexpr int FormDersleri = 5;

// The reader's form over the benchmark exam's lines.
OkuyucuFormu form()
{
    OkuyucuFormu f;
    f.formKodu = QStringLiteral("BENCH");
    f.alanlar = {{QStringLiteral("Öğrenci No"), QStringLiteral("DERSANE NO"), 1, 6},
                 {QStringLiteral("Adı Soyadı"), QStringLiteral("ADI SOYADI"), 7, 26},
                 {QStringLiteral("Sınıf"), QStringLiteral("SINIF"), 27, 28},
                 {QStringLiteral("Şube"), QStringLiteral("SUBE"), 29, 29},
                 {QStringLiteral("Kitapçık"), QStringLiteral("KİTAPÇIK TÜRÜ"), 30, 30}};
    int bas = Sinav::cevapBasi;
    const char* kodlar[] = {"TURKCE", "MATEMATIK", "FEN", "SOSYAL", "YABANCIDIL"};
    for (int i = 0; i < FormDersleri; ++i) {
        const auto& d = Sinav::dersler[i];
        f.alanlar.append({QString::fromUtf8(d.ad), QLatin1String(kodlar[i]), bas, bas + d.soru - 1});
        bas += d.soru;
    }
    return f;
}

// The raw limit of the reader's run over the exam's lines: each line cut and marked by hand, and
// the rows the reader stored written again into an empty template with prepared statements, each
// sheet in a transaction of its own as a reader keeps every sheet as it comes (the sheets' stores
// rank nothing, and neither does the limit); -1 where the marking by hand counts otherwise than
// the reader.
double hamOkuma(const Sinav& sinav)
{
    sqlite3* okunan = nullptr;
    sqlite3_open(QFile::encodeName(sinav.sinav).constData(), &okunan);
    const bench::HamSatirlar satirlar(okunan);
    std::vector<bench::HamKagit> kagitlar;
    const double isaretleme = bench::sure([&] { kagitlar = bench::hamIsaretle(sinav.satirlar, FormDersleri); });
    const bool tutar = bench::hamIsaretlemeTutar(okunan, kagitlar);
    sqlite3_close(okunan);
    if (!tutar)
        return -1;
    QTemporaryDir bos;
    const QString yol = bos.filePath(QStringLiteral("SINAV.MDB"));
    QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/SINAV.mdx"), yol);
    QFile(yol).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    auto hedef = db::Database::open(yol);
    // Logged ahead, as the program keeps an exam it writes: a commit then waits for no disk.
    sqlite3_exec(hedef->handle(), "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    return isaretleme + bench::sure([&] { bench::hamKayit(hedef->handle(), satirlar, true); });
}

void BM_OkuyucuKagitlari(benchmark::State& state)
{
    const int n = int(state.range(0));
    double okuyucu = 0, sinir = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto sinav = std::make_unique<Sinav>(n);
        const QString kayitlar = sinav->kok.filePath(QStringLiteral("kayitlar.txt"));
        QFile f(kayitlar);
        f.open(QIODevice::WriteOnly);
        f.write(sinav->satirlar.join(QLatin1Char('\n')).toUtf8());
        f.close();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        PuanSabitleriniOku();
        SoruSayilariniYukle();
        const OkumaHazirligi hazirlik = OkumaHazirligi::yukle(form());
        KagitKurallari kurallar;
        kurallar.kodlamaKontrolu = true;
        OkunanNumaraListesi okunanlar;
        TekrarDorvakOkuyucu surucu(kayitlar);
        for (;;) {
            surucu.KagitOku();
            QString kayit;
            QElapsedTimer bekleme;
            bekleme.start();
            do
                kayit = surucu.KayitMetni();
            while (!surucu.HataVar() && !surucu.KayitHazir() && double(bekleme.nsecsElapsed()) / 1e9 < bench::EnUzunBekleme);
            if (!surucu.HataVar() && !surucu.KayitHazir()) {
                state.SkipWithError("the reader gave no sheet");
                break;
            }
            if (surucu.HataVar())
                break;
            if (!OkunanKagidiKaydet(kayit, hazirlik, kurallar, okunanlar).isEmpty()) {
                state.SkipWithError("sheet rejected");
                break;
            }
        }
        okuyucu = double(t.nsecsElapsed()) / 1e9;
        state.PauseTiming();
        VeriDosyalariniKapat(TUM_DB);
        sinir = hamOkuma(*sinav);
        sinav.reset();
        state.ResumeTiming();
        if (sinir < 0) {
            state.SkipWithError("the raw marking counts otherwise than the reader");
            break;
        }
    }
    state.counters["sheets/s"] = benchmark::Counter(double(n) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["raw_s"] = sinir;
    state.counters["ratio"] = okuyucu / sinir;
}
BENCHMARK(BM_OkuyucuKagitlari)->ArgsProduct(bench::boyutlar({10000}, 50))->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The raw limit of "&Hesapla" over the exam at `yol`, as the recalculation leaves it: the stored
// answer strings read and marked by hand, the counts, scores and ranks written by row id in one
// transaction (the values the recalculation stored, read beforehand); -1 where the marking by
// hand counts otherwise than the recalculation.
double hamYenidenHesaplama(const QString& yol)
{
    sqlite3* vt = nullptr;
    sqlite3_open(QFile::encodeName(yol).constData(), &vt);
    const bench::HamSatirlar satirlar(vt);
    std::vector<sqlite3_int64> satirNo;
    for (const auto& s : bench::HamSatirlar::oku(vt, "select rowid from cevrim order by rowid"))
        satirNo.push_back(std::get<qint64>(s[0]));
    QStringList numaralar, cevaplar;
    std::vector<bench::HamKagit> kagitlar;
    const double sure = bench::sure([&] {
        sqlite3_stmt* st = bench::hazirla(vt, "select ogr_numara, ogr_cevap, ogr_kitap from OgrenciCevaplari");
        QString kitaplar;
        while (sqlite3_step(st) == SQLITE_ROW) {
            numaralar << QString::number(sqlite3_column_int64(st, 0));
            cevaplar << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), sqlite3_column_bytes(st, 1));
            kitaplar += QChar(*sqlite3_column_text(st, 2));
        }
        sqlite3_finalize(st);
        kagitlar.resize(size_t(cevaplar.size()));
        for (qsizetype i = 0; i < cevaplar.size(); ++i) {
            kagitlar[size_t(i)].numara = numaralar[i];
            kagitlar[size_t(i)].kitapcik = kitaplar[i];
            bench::hamCevaplariIsaretle(cevaplar[i], bench::DersSayisi, kagitlar[size_t(i)]);
        }
        bench::hamGuncelle(vt, satirlar, satirNo);
    });
    const bool tutar = bench::hamIsaretlemeTutar(vt, kagitlar);
    sqlite3_close(vt);
    return tutar ? sure : -1;
}

void BM_Hesapla(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        auto sinav = std::make_unique<Sinav>(n);
        BellekListesi liste;
        VeriDosyasiniDegerlendir(sinav->satirlar, liste, false);
        bool kabul = false;
        const double hesapla = bench::sure([&] {
            PuanSabitleriniOku();
            GetHesaplamaKatSayilariFromSinavDb();
            if (!ctx().SinavDbAcik)
                VeriDosyalariniAc(SINAV_DB);
            kabul = SonuclariYenidenHesapla(sinavDb(), CalismaAyarlari(false), ctx().AktifSinavNo);
        });
        VeriDosyalariniKapat(TUM_DB);
        if (!kabul)
            state.SkipWithError("refused");
        const double ham = hamYenidenHesaplama(sinav->sinav);
        if (ham < 0)
            state.SkipWithError("the raw marking counts otherwise than the recalculation");
        bench::oranYaz(state, hesapla, ham);
        state.counters["students/s"] = double(n) / hesapla;
    }
}
BENCHMARK(BM_Hesapla)->ArgsProduct(bench::boyutlar({100000}, 50))->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// Every full page check this process runs, counted as each connection made from now on runs it.
int& tamDenetimler()
{
    static int n = 0;
    return n;
}

void tamDenetimleriSay()
{
    static const bool kuruldu = [] {
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(+[](sqlite3* c, const char**, const sqlite3_api_routines*) {
            sqlite3_trace_v2(c, SQLITE_TRACE_STMT, [](unsigned, void*, void* st, void*) {
                if (QByteArray(sqlite3_sql(static_cast<sqlite3_stmt*>(st))).contains("quick_check")) ++tamDenetimler();
                return 0;
            }, nullptr);
            return SQLITE_OK;
        }));
        return true;
    }();
    Q_UNUSED(kuruldu);
}


// What a one-student store of the students' windows changes.
enum Islem { Telefon, Sinif, Silme };
const char* const IslemAdlari[] = {"phone", "class", "deletion"};

// The number of the `k`th student stored or deleted, and the classes the class change moves him
// between (bench::ogrencileriEkle gives student i the class "8" + 'A' + i % 25).
int numara(int n, int k)
{
    return n / 2 + k;
}
QString kendiSinifi(int no)
{
    return QStringLiteral("8%1").arg(QChar(u'A' + no % 25));
}
QString digerSinif(int no)
{
    return QStringLiteral("8%1").arg(QChar(u'A' + (no + 1) % 25));
}

// Runs one statement on a bare connection with its values (texts, whole numbers, reals or Null)
// bound; returns the first row's columns (whole numbers, reals, texts or Null). A statement that
// fails throws its message: a raw limit that did not run would time nothing.
QVariantList hamCalistir(sqlite3* vt, const QString& sql, const QVariantList& degerler = {})
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(vt, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(vt));
    for (int i = 0; i < degerler.size(); ++i) {
        const QVariant& d = degerler[i];
        if (d.isNull())
            sqlite3_bind_null(st, i + 1);
        else if (d.typeId() == QMetaType::QString) {
            const QByteArray b = d.toString().toUtf8();
            sqlite3_bind_text(st, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        } else if (d.typeId() == QMetaType::Double)
            sqlite3_bind_double(st, i + 1, d.toDouble());
        else
            sqlite3_bind_int64(st, i + 1, d.toLongLong());
    }
    QVariantList satir;
    const int sonuc = sqlite3_step(st);
    if (sonuc != SQLITE_ROW && sonuc != SQLITE_DONE) {
        const std::string hata = sqlite3_errmsg(vt);
        sqlite3_finalize(st);
        throw std::runtime_error(hata);
    }
    if (sonuc == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER:
                satir << qint64(sqlite3_column_int64(st, c));
                break;
            case SQLITE_FLOAT:
                satir << sqlite3_column_double(st, c);
                break;
            case SQLITE_NULL:
                satir << QVariant();
                break;
            default:
                satir << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
            }
    sqlite3_finalize(st);
    return satir;
}

// The benchmark exam's database with `n` students stored, each with an answers row, and ranked
// as an evaluation leaves them.
QString ogrencileriYaz(int n)
{
    const QString yol = SinavDbYolu(ctx().AktifYil, QStringLiteral("1"));
    sqlite3* vt = nullptr;
    sqlite3_open(QFile::encodeName(yol).constData(), &vt);
    db::registerExtensions(vt);
    sqlite3_exec(vt, "begin", nullptr, nullptr, nullptr);
    bench::ogrencileriEkle(vt, n, QByteArray("ABCD ").repeated(18));
    sqlite3_exec(vt, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(vt);
    auto sinav = db::Database::open(yol);
    sqlite3_exec(sinav->handle(), "begin", nullptr, nullptr, nullptr);
    KayitliSiralariYenile(*sinav, 1, false);
    sqlite3_exec(sinav->handle(), "commit", nullptr, nullptr, nullptr);
    return yol;
}

// Seconds of the store's statements run bare, `kez` stores each on a connection opened for it,
// with one full page check of the file before the first: the row looked up, the bare update or
// deletion, and the ranks the change moves, written by hand: for a deletion one update lowering
// by one the ranks below the leaver's scores in the exam, his branch and his class; for a class
// change the two classes' ranks again, only the changed ones written (none for a phone).
double hamKayit(const QString& yol, Islem islem, int n, int kez)
{
    return bench::sure([&] {
        for (int k = 0; k < kez; ++k) {
            // The students the window deleted are gone: the bare deletion takes the next ones.
            const int no = numara(n, k) + (islem == Silme ? kez : 0);
            sqlite3* vt = nullptr;
            sqlite3_open(QFile::encodeName(yol).constData(), &vt);
            // The collation the group columns are declared with.
            db::registerExtensions(vt);
            if (k == 0)
                sqlite3_exec(vt, "PRAGMA quick_check", nullptr, nullptr, nullptr);
            sqlite3_exec(vt, "begin immediate", nullptr, nullptr, nullptr);
            const QVariantList o = hamCalistir(vt, QStringLiteral("select rowid, cev_ogrsnf, cev_Sube, Toplampuan, "
                                                                  "coalesce(OZLPuan, 0), coalesce(Fenpuan, 0) "
                                                                  "from cevrim where cev_ogrno = ? order by rowid"),
                                               {no});
            const QVariant satir = o.value(0), sinif = o.value(1), sube = o.value(2);
            if (islem == Silme) {
                hamCalistir(vt, QStringLiteral("update cevrim set cev_der_top = cev_der_top - (Toplampuan < ?1), "
                                               "cev_sube_top = cev_sube_top - (Toplampuan < ?1 and cev_Sube is ?4), "
                                               "cev_sin_top = cev_sin_top - (Toplampuan < ?1 and cev_Sube is ?4 and cev_ogrsnf = ?5), "
                                               "cev_der_ozel = cev_der_ozel - (coalesce(OZLPuan, 0) < ?2), "
                                               "cev_sube_ozel = cev_sube_ozel - (coalesce(OZLPuan, 0) < ?2 and cev_Sube is ?4), "
                                               "cev_sin_ozel = cev_sin_ozel - (coalesce(OZLPuan, 0) < ?2 and cev_Sube is ?4 and cev_ogrsnf = ?5), "
                                               "cev_der_fen = cev_der_fen - (coalesce(Fenpuan, 0) < ?3), "
                                               "cev_sube_fen = cev_sube_fen - (coalesce(Fenpuan, 0) < ?3 and cev_Sube is ?4), "
                                               "cev_sin_fen = cev_sin_fen - (coalesce(Fenpuan, 0) < ?3 and cev_Sube is ?4 and cev_ogrsnf = ?5) "
                                               "from OgrenciCevaplari as girdi where girdi.ogr_numara = cev_ogrno "
                                               "and girdi.ogr_cevap is not null and cev_sinavno = 1 and cevrim.rowid <> ?6 "
                                               "and (Toplampuan < ?1 or coalesce(OZLPuan, 0) < ?2 or coalesce(Fenpuan, 0) < ?3)"),
                            {o.value(3), o.value(4), o.value(5), sube, sinif, satir});
                hamCalistir(vt, QStringLiteral("delete from cevrim where rowid = ?"), {satir});
                hamCalistir(vt, QStringLiteral("delete from OgrenciCevaplari where ogr_numara = ?"), {no});
            } else {
                const QString yeni = islem == Sinif && k % 2 == 0 ? digerSinif(no) : kendiSinifi(no);
                hamCalistir(vt, QStringLiteral("update cevrim set cev_sinavno = 1, cev_ogrsnf = ?, Telefon = ?, VeliTelefon = '', "
                                               "VeliEMail = '' where rowid = ?"),
                            {yeni, QStringLiteral("555 000 %1").arg(100 + k), satir});
                if (islem == Sinif && yeni != sinif.toString())
                    hamCalistir(vt, QStringLiteral("update cevrim set cev_sin_top = r.t, cev_sin_ozel = r.o, cev_sin_fen = r.f "
                                                   "from (select rowid as id, "
                                                   "rank() over (partition by cev_ogrsnf order by Toplampuan desc) as t, "
                                                   "rank() over (partition by cev_ogrsnf order by coalesce(OZLPuan, 0) desc) as o, "
                                                   "rank() over (partition by cev_ogrsnf order by coalesce(Fenpuan, 0) desc) as f "
                                                   "from cevrim%1where cev_sinavno = 1 and cev_Sube is ? and cev_ogrsnf in (?, ?)) "
                                                   "as r where cevrim.rowid = r.id "
                                                   "and (cev_sin_top is not r.t or cev_sin_ozel is not r.o or cev_sin_fen is not r.f)")
                                        .arg(bench::girenlerBirlesimi()),
                                {sube, sinif, yeni});
            }
            sqlite3_exec(vt, "commit", nullptr, nullptr, nullptr);
            sqlite3_close(vt);
        }
    });
}

// "Kaydet" of "Öğrenci Bilgileri" (a phone, or the class) or a deletion of a student, three one
// after the other as a user makes them.
void BM_OgrenciKaydi(benchmark::State& state)
{
    const auto islem = Islem(state.range(0));
    const int n = int(state.range(1));
    constexpr int kez = 3;
    tamDenetimleriSay();
    for (auto _ : state) {
        Sinav sinav(n);
        const QString yol = ogrencileriYaz(n);
        // The window's exam was opened, and read, before the user saves.
        {
            auto vt = db::Database::open(yol);
            (void)vt->openRecordset(QStringLiteral("select count(*) from cevrim"), db::RsType::Snapshot)->value(0);
        }
        const int onceki = tamDenetimler();
        bool kaydedildi = true;
        const double kendi = bench::sure([&] {
            for (int k = 0; k < kez; ++k) {
                OgrenciGirisi g;
                g.numara = numara(n, k);
                if (islem == Silme) {
                    CevrilenOgrenciyiSil(g.numara);
                    continue;
                }
                g.adSoyad = QStringLiteral("ÖĞRENCİ %1").arg(g.numara);
                g.sinif = islem == Sinif && k % 2 == 0 ? digerSinif(g.numara) : kendiSinifi(g.numara);
                g.kitapcik = QStringLiteral("A");
                g.kitapcikDegisti = false;
                g.telefon = QStringLiteral("555 111 %1").arg(100 + k);
                kaydedildi = kaydedildi && OgrenciyiKaydet(g, false) == OgrenciKayitSonucu::Kaydedildi;
            }
        });
        const int denetim = tamDenetimler() - onceki;
        if (!kaydedildi)
            state.SkipWithError("a save was refused");
        double ham = 0;
        try {
            ham = hamKayit(yol, islem, n, kez);
        } catch (const std::runtime_error& e) {
            state.SkipWithError(e.what());
            break;
        }
        bench::oranYaz(state, kendi, ham);
        state.counters["saves"] = kez;
        state.counters["full_checks"] = denetim;
        if (denetim > 1)
            state.SkipWithError("the saves read every page of the file more than once");
    }
    state.SetLabel(std::string(IslemAdlari[islem]) + ", " + std::to_string(n) + " students");
}
BENCHMARK(BM_OgrenciKaydi)
    ->ArgsProduct({{Telefon, Sinif, Silme}, bench::secim({20000, 100000}, {50})})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

// A pre-registration of `k` students from the linked program into an exam of `n` who sat: the
// last `k` * 2/3 of its students registered again in their own classes but the first, who moves to
// another class, and the rest new numbers without a sheet.
QList<OnKayitliOgrenci> onKayitlilar(int n, int k)
{
    QList<OnKayitliOgrenci> l;
    const int kayitli = k * 2 / 3;
    for (int j = 0; j < k; ++j) {
        const int no = j < kayitli ? n - kayitli + 1 + j : n + 1 + j;
        l.append({QString::number(no), QStringLiteral("ÖĞRENCİ"), QString::number(no),
                  j == 0 ? digerSinif(no) : kendiSinifi(no), QStringLiteral("555 111 %1").arg(no), QString(), QString(),
                  QString()});
    }
    return l;
}

// Seconds of the pre-registration's writes run bare on a connection opened for them, with one full
// page check of the file: each student's row of the exam looked up by his number, updated or
// added with prepared statements, his class written with it; then the two classes the moving
// student leaves and joins ranked again, only the changed ranks written.
double hamOnKayit(const QString& yol, const QList<OnKayitliOgrenci>& ogrenciler)
{
    return bench::sure([&] {
        sqlite3* vt = nullptr;
        sqlite3_open(QFile::encodeName(yol).constData(), &vt);
        db::registerExtensions(vt);
        sqlite3_exec(vt, "PRAGMA quick_check", nullptr, nullptr, nullptr);
        sqlite3_exec(vt, "begin immediate", nullptr, nullptr, nullptr);
        sqlite3_stmt *bul = nullptr, *guncelle = nullptr, *ekle = nullptr;
        sqlite3_prepare_v2(vt, "select rowid, cev_ogrsnf from cevrim where cev_ogrno = ? and cev_sinavno = 1", -1, &bul, nullptr);
        sqlite3_prepare_v2(vt, "update cevrim set cev_ogradsoyad = ?, telefon = ?, velitelefon = '', TCKimlik = '', VeliEMail = '', "
                               "cev_KLASIK = '#', cev_ogrsnf = ? where rowid = ?", -1, &guncelle, nullptr);
        sqlite3_prepare_v2(vt, "insert into cevrim (cev_ogrno, cev_ogradsoyad, cev_sinavno, telefon, velitelefon, TCKimlik, "
                               "VeliEMail, cev_KLASIK, cev_ogrsnf) values (?, ?, 1, ?, '', '', '', '#', ?)", -1, &ekle, nullptr);
        QString eski, yeni;
        for (const OnKayitliOgrenci& o : ogrenciler) {
            const QByteArray ad = (o.ad + QLatin1Char(' ') + o.soyad).toUtf8(), tel = o.cepTelefonu.toUtf8(),
                             sinif = o.sinif.toUtf8();
            sqlite3_bind_int(bul, 1, o.numara.toInt());
            const bool var = sqlite3_step(bul) == SQLITE_ROW;
            if (var && o.sinif != QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(bul, 1)))) {
                eski = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(bul, 1)));
                yeni = o.sinif;
            }
            sqlite3_stmt* st = var ? guncelle : ekle;
            int i = 1;
            if (var) {
                sqlite3_bind_text(st, i++, ad.constData(), int(ad.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int(st, i++, o.numara.toInt());
                sqlite3_bind_text(st, i++, ad.constData(), int(ad.size()), SQLITE_TRANSIENT);
            }
            sqlite3_bind_text(st, i++, tel.constData(), int(tel.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, i++, sinif.constData(), int(sinif.size()), SQLITE_TRANSIENT);
            if (var)
                sqlite3_bind_int64(st, i, sqlite3_column_int64(bul, 0));
            sqlite3_step(st);
            sqlite3_reset(st);
            sqlite3_reset(bul);
        }
        sqlite3_finalize(bul);
        sqlite3_finalize(guncelle);
        sqlite3_finalize(ekle);
        if (!eski.isEmpty())
            hamCalistir(vt, QStringLiteral("update cevrim set cev_sin_top = r.t, cev_sin_ozel = r.o, cev_sin_fen = r.f "
                                           "from (select cevrim.rowid as id, "
                                           "rank() over (partition by cev_ogrsnf order by Toplampuan desc) as t, "
                                           "rank() over (partition by cev_ogrsnf order by coalesce(OZLPuan, 0) desc) as o, "
                                           "rank() over (partition by cev_ogrsnf order by coalesce(Fenpuan, 0) desc) as f "
                                           "from cevrim%1where cev_sinavno = 1 and cev_ogrsnf in (?, ?)) "
                                           "as r where cevrim.rowid = r.id "
                                           "and (cev_sin_top is not r.t or cev_sin_ozel is not r.o or cev_sin_fen is not r.f)")
                                .arg(bench::girenlerBirlesimi()),
                        {eski, yeni});
        sqlite3_exec(vt, "commit", nullptr, nullptr, nullptr);
        sqlite3_close(vt);
    });
}

// The pre-registration of `k` students from the linked program (OnKayitlariYaz) into an exam of
// `n` who sat and were ranked, beside its writes run bare.
void BM_OnKayit(benchmark::State& state)
{
    const int n = int(state.range(0));
    const int k = std::min(n / 2, 1500);
    tamDenetimleriSay();
    for (auto _ : state) {
        Sinav sinav(n);
        const QString yol = ogrencileriYaz(n);
        // The bare writes start from the exam as it stood.
        const QString hamYol = yol + QStringLiteral(".ham");
        QFile::copy(yol, hamYol);
        const QList<OnKayitliOgrenci> ogrenciler = onKayitlilar(n, k);
        const int onceki = tamDenetimler();
        const double kendi = bench::sure([&] {
            OnKayitlariYaz(ogrenciler, [](qint32) {});
            VeriDosyalariniKapat(TUM_DB);
        });
        const int denetim = tamDenetimler() - onceki;
        {
            // Every new number has a row, and the moving student stands in his new class.
            auto vt = db::Database::open(yol);
            const int satir = vt->openRecordset(QStringLiteral("select count(*) from cevrim"), db::RsType::Snapshot)->value(0).toInt();
            const int tasinan = vt->openRecordset(QStringLiteral("select count(*) from cevrim where cev_ogrno = ? and cev_ogrsnf = ?"),
                                                  {ogrenciler[0].numara.toInt(), ogrenciler[0].sinif}, db::RsType::Snapshot)
                                    ->value(0)
                                    .toInt();
            if (satir != n + k - k * 2 / 3 || tasinan != 1)
                state.SkipWithError("the students were not written as listed");
        }
        double ham = 0;
        try {
            ham = hamOnKayit(hamYol, ogrenciler);
        } catch (const std::runtime_error& e) {
            state.SkipWithError(e.what());
            break;
        }
        bench::oranYaz(state, kendi, ham);
        state.counters["full_checks"] = denetim;
    }
    state.SetLabel(std::to_string(k) + " students into " + std::to_string(n));
}
BENCHMARK(BM_OnKayit)->ArgsProduct({bench::secim({20000}, {50})})->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::calistir(argc, argv);
}
