// A write cut short (a power cut in the middle of a save) leaves the database half written and
// the pages as they were in its journal beside it. Every place of the program that judges a
// database's damage before it opens it (the sources are read for them) meets such a file: the
// journal is played back first, once proven the file's own, and the database opens with what it
// held; a journal that is not the file's own (the file put back from another state, another
// database's journal) is set aside and named, and the file used as it stands; a journal that
// cannot be proven or played (no room on the disk for a trial, a disk mounted read-only) is told
// by that cause, never as damage to restore from a backup, and the file and its journal keep every
// byte.

#include "core/ContextLoading.h"
#include "core/ErrorReport.h"
#include "core/Databases.h"
#include "core/ExamCatalogue.h"
#include "core/StandardOpticalForms.h"
#include "core/WorkingContext.h"
#include "curriculum/KazanimVeritabani.h"
#include "linked/BagliVeritabani.h"
#include "optical/OkuyucuFormu.h"
#include "platform/db/DamageCheck.h"
#include "platform/db/Extensions.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "shell/Baslangic.h"
#include "support/DoluDisk.h"
#include "support/KaynakDosyalari.h"
#include "support/KayitliKutular.h"
#include "support/SicakGunluk.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QtEndian>
#include <QtTest>
#include <sqlite3.h>

#include <functional>

namespace {

// The data root on a disk of its own: the program's and the outcome catalogue's databases, the
// readers' forms, year 2026 with exams 1 (the working one) and 2, three students in each, and a
// linked program's database.
struct Kok {
    DoluDisk disk{16 * 1024 * 1024};

    QString yol(const QString& ad) const { return disk.yol(ad); }
    QString startup() const { return yol(QStringLiteral("Startup.mdb")); }
    QString sinav(int no) const { return yol(QStringLiteral("Data/2026/%1/SINAV.MDB").arg(no)); }
    QString katalog() const { return yol(QStringLiteral("KAZANIM.MDB")); }
    QString bagli() const { return yol(QStringLiteral("Kurs/DERSANE.MDB")); }

    bool kur()
    {
        if (!disk.bagli())
            return false;
        ctxSifirla();
        ctx().VeriYolu = disk.klasor();
        qputenv("SINAV_SISTEM_YOLU", QFile::encodeName(yol(QStringLiteral("sistem"))));
        QDir().mkpath(yol(QStringLiteral("sistem")));
        SablonlariHazirla(QStringLiteral(SINAV_TEMPLATES_DIR), disk.klasor());
        QFile::copy(yol(QStringLiteral("KAZANIM.MDX")), katalog());
        QFile::copy(yol(QStringLiteral("OPFORM.MDX")), Fs::resolve(OpFormDosyasi()));
        QFile::copy(yol(QStringLiteral("Startup.mdx")), startup());
        for (const QString& f : {katalog(), Fs::resolve(OpFormDosyasi()), startup()})
            QFile(f).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        {
            auto vt = db::Database::open(startup());
            vt->execute(QStringLiteral("INSERT INTO SabitBilgiler (Sb_Yil, Sb_SinavNo) VALUES ('2026', 1)"));
            for (int no : {1, 2}) {
                QDir().mkpath(QFileInfo(sinav(no)).path());
                QFile::copy(yol(QStringLiteral("SINAV.mdx")), sinav(no));
                QFile(sinav(no)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
                vt->execute(QStringLiteral("INSERT INTO Sinavlar (SinavYil, SinavNo, SinavAck) VALUES (2026, ?, 'Deneme')"), {no});
                auto s = db::Database::open(sinav(no));
                s->execute(QStringLiteral("DELETE FROM SabitBilgiler"));
                s->execute(QStringLiteral("INSERT INTO SabitBilgiler (Sb_SinavAck) VALUES ('Deneme')"));
                for (int ogr : {4, 9, 2})
                    s->execute(QStringLiteral("INSERT INTO cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad) VALUES (?, ?, 'Ada')"),
                               {no, ogr});
            }
        }
        QDir().mkpath(QFileInfo(bagli()).path());
        {
            auto b = db::Database::create(bagli());
            b->execute(QStringLiteral("CREATE TABLE Ogrenciler (No INTEGER, Ad TEXT)"));
            for (int i = 0; i < 200; ++i)
                b->execute(QStringLiteral("INSERT INTO Ogrenciler VALUES (?, ?)"), {i, QString(40, QLatin1Char('x'))});
        }
        ctx().AktifYil = QStringLiteral("2026");
        ctx().AktifSinavNo = 1;
        // A data root the program has used: what it adds to its own database at the first start is there.
        VeriDosyalariniAc(STARTUP_DB);
        VeriDosyalariniKapat(STARTUP_DB);
        return true;
    }
    ~Kok()
    {
        VeriDosyalariniKapat(TUM_DB);
        CloseKazanimMdb();
        db::Workspace::closeAll();
        ctxSifirla();
        qunsetenv("SINAV_SISTEM_YOLU");
    }
};

// A place of the program that judges a database before it opens it: the database it meets and how
// a user's work reaches it; true when it opened the database. Each throws or tells what it met in
// a box.
struct Acan {
    QString dosya;
    QString (*veritabani)(const Kok&);
    std::function<bool(Kok&)> ac;
    bool baslangic = false;   // the database is the start-up database
};

const QList<Acan>& acanlar()
{
    static const QList<Acan> l{
        {QStringLiteral("core/Databases.cpp"), [](const Kok& k) { return k.sinav(1); },
         [](Kok&) { VeriDosyalariniAc(SINAV_DB); return ctx().SinavDbAcik; }},
        {QStringLiteral("core/Databases.cpp"), [](const Kok& k) { return k.startup(); },
         [](Kok&) { VeriDosyalariniAc(STARTUP_DB); return ctx().StartupDbAcik; }, true},
        {QStringLiteral("core/ContextLoading.cpp"), [](const Kok& k) { return k.sinav(2); },
         [](Kok& k) { GetSinavKodu(k.sinav(2)); return true; }},
        {QStringLiteral("core/ExamCatalogue.cpp"), [](const Kok& k) { return k.sinav(2); },
         [](Kok&) { (void)SinavTarihiGetir(2, false, QStringLiteral("2026")); return true; }},
        {QStringLiteral("core/StandardOpticalForms.cpp"), [](const Kok& k) { return k.startup(); },
         [](Kok&) { SetOptikFormAlanlarForStartupDb(); return true; }, true},
        {QStringLiteral("optical/OkuyucuFormu.cpp"), [](const Kok&) { return Fs::resolve(OpFormDosyasi()); },
         [](Kok&) {
             // Its text is shown as the reader window shows it.
             const QString neden = OpFormOkunamazsa();
             if (!neden.isEmpty())
                 showBox(nullptr, neden, QStringLiteral("Dikkat"), Icon::Exclamation);
             return neden.isEmpty();
         }},
        {QStringLiteral("curriculum/KazanimVeritabani.cpp"), [](const Kok& k) { return k.katalog(); },
         [](Kok& k) { return KatalogKullanilabilir(k.katalog()); }},
        {QStringLiteral("curriculum/KazanimVeritabani.cpp"), [](const Kok& k) { return k.katalog(); },
         [](Kok& k) {
             std::unique_ptr<db::Database> baglanti;
             return OpenIndexMdb(baglanti, k.katalog());
         }},
        {QStringLiteral("linked/BagliVeritabani.cpp"), [](const Kok& k) { return k.bagli(); },
         [](Kok& k) { BagliVeritabaniOku(k.bagli())->close(); return true; }},
    };
    return l;
}

// The opening run as a user's work runs it: an error it throws is told to him by its cause, as its
// caller tells it. True when the database was opened.
bool ac(const Acan& a, Kok& k)
{
    try {
        return a.ac(k);
    } catch (const PlatformError& e) {
        if (!DepolamaHatasiniGoster(e))
            qWarning("not told: %d %s", e.number(), qPrintable(e.description()));
        return false;
    }
}

// Places that judge a database without opening it: each looks again at a file this process holds
// open since its own opening judged it, before a store into it. The journal beside a file held so
// is its own write's, which the engine keeps; a write cut short was played back at that opening.
const QStringList& acikDosyayaBakanlar()
{
    static const QStringList l{QStringLiteral("curriculum/FrmKazanimDuzenle.cpp")};
    return l;
}

// Every file of src/ outside the database layer that judges a database's damage, with its calls.
QMap<QString, int> bakanDosyalar()
{
    static const QRegularExpression cagri(
        QStringLiteral("\\b(BozuksaDurdur|SinavVeritabaniBozuksaDurdur|ProgramVeritabaniBozuksaDurdur|checkDamage)\\s*\\("));
    QMap<QString, int> bulunan;
    // The functions' own definitions, in core/Databases.cpp, count with that file's openings.
    const auto kaynaklar = KaynakDosyalari(QStringLiteral(KAYNAK_KLASORU), {.desenler = {QStringLiteral("*.cpp")},
                                                                             .atla = [](const QString& ad) {
                                                                                 return ad.startsWith(QLatin1String("platform/db/"));
                                                                             }});
    for (const KaynakDosya& d : kaynaklar)
        if (const int n = int(d.metin.count(cagri)))
            bulunan.insert(d.ad, n);
    return bulunan;
}

// A database in the engine's rollback mode (as another program or an older version keeps it),
// written over from its second page on, as by a write the power cut short, with the journal of its
// pages as they were beside it. The file as it stands is damaged.
void yarimKalanYazma(const QString& dosya)
{
    db::Database::open(dosya)->execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
    QVERIFY(!QFile::exists(dosya + QStringLiteral("-wal")));
    const QByteArray gunluk = sicakGunluk(dosya);
    QFile f(dosya);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const qint64 boyut = f.size();
    const qint64 sayfa = gunluk.size() > 28 ? qFromBigEndian<quint32>(gunluk.constData() + 24) : 4096;
    QVERIFY(boyut > sayfa);
    QVERIFY(f.seek(sayfa));
    QCOMPARE(f.write(QByteArray(int(boyut - sayfa), '\0')), boyut - sayfa);
    f.close();
    QVERIFY_THROWS_EXCEPTION(PlatformError, db::checkDamage(dosya));
    QFile g(dosya + QStringLiteral("-journal"));
    QVERIFY(g.open(QIODevice::WriteOnly));
    QCOMPARE(g.write(gunluk), gunluk.size());
}

QByteArray baytlar(const QString& dosya)
{
    QFile f(dosya);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

void yaz(const QString& dosya, const QByteArray& baytlar)
{
    QFile f(dosya);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(baytlar), baytlar.size());
}

// Statements run on the file as another program (or an older version) does: through the engine,
// in its rollback mode, each a save of its own.
void calistir(const QString& dosya, const QString& sql)
{
    sqlite3* c = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(dosya).constData(), &c, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char* hata = nullptr;
    const int rc = sqlite3_exec(c, sql.toUtf8().constData(), nullptr, nullptr, &hata);
    const QString metin = QString::fromUtf8(hata ? hata : "");
    sqlite3_free(hata);
    sqlite3_close(c);
    QVERIFY2(rc == SQLITE_OK, qPrintable(metin));
}

// What the engine's full check says of the file: "ok" when every page and every index holds.
QString butunluk(const QString& dosya)
{
    sqlite3* c = nullptr;
    QStringList satirlar;
    if (sqlite3_open_v2(QFile::encodeName(dosya).constData(), &c, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // The program's collations, which its indexes are ordered by.
        db::registerExtensions(c);
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(c, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW)
                satirlar << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
    }
    sqlite3_close(c);
    return satirlar.join(QLatin1Char('\n'));
}

// The rows of the test's own table, every value of them, as a digest: two states of the file that
// hold other rows differ in it.
QByteArray satirlar(const QString& dosya)
{
    sqlite3* c = nullptr;
    QCryptographicHash ozet(QCryptographicHash::Sha256);
    if (sqlite3_open_v2(QFile::encodeName(dosya).constData(), &c, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(c, "select n, metin from YarimKayit order by n", -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW) {
                ozet.addData(QByteArray::number(sqlite3_column_int(s, 0)));
                ozet.addData(QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))));
            }
        sqlite3_finalize(s);
    }
    sqlite3_close(c);
    return ozet.result().toHex();
}

// A database made ready for the saves of another program: in the engine's rollback mode, with a
// table of its own of many pages, an index over it.
void rollbackKipinde(const QString& dosya)
{
    db::Database::open(dosya)->execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
    db::Workspace::closeAll();
    calistir(dosya, QStringLiteral("CREATE TABLE IF NOT EXISTS YarimKayit (n INTEGER, metin TEXT); "
                                   "CREATE INDEX IF NOT EXISTS YarimKayitN ON YarimKayit (n); "
                                   "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < 60) "
                                   "INSERT INTO YarimKayit SELECT i, printf('%0500d', i) FROM s"));
}

// One save of another program: the first row's number changed, so its index entry moves from its
// place to the index's end (a page the cut save below does not touch).
void kaydet(const QString& dosya)
{
    calistir(dosya, QStringLiteral("UPDATE YarimKayit SET n = n + 100000 WHERE rowid = 1"));
}

// The save a power cut stops: the first row's text changed, on the table's first page alone.
const QString kesilenKayit = QStringLiteral("UPDATE YarimKayit SET metin = metin || 'x' WHERE rowid = 1");

// The file half written by the save from `once` to `sonra`: the engine writes the changed pages
// in their order, the first one first; the cut came after half of them.
QByteArray yarimYazilmis(const QByteArray& once, const QByteArray& sonra)
{
    const qsizetype sayfa = sayfaBoyu(once);
    QList<qsizetype> degisen;
    for (qsizetype p = 0; p < once.size() / sayfa; ++p)
        if (once.mid(p * sayfa, sayfa) != sonra.mid(p * sayfa, sayfa))
            degisen << p;
    QByteArray yarim = once;
    for (qsizetype i = 0; i < (degisen.size() + 1) / 2; ++i)
        yarim.replace(degisen.at(i) * sayfa, sayfa, sonra.mid(degisen.at(i) * sayfa, sayfa));
    return yarim;
}

// The journal of the save `kesilenKayit` cut short on the file as it is: the file goes back as it
// was. The bytes the cut left in the file are returned in `yarim`.
QByteArray kesilenKayitGunlugu(const QString& dosya, QByteArray* yarim = nullptr)
{
    const QByteArray once = baytlar(dosya);
    calistir(dosya, kesilenKayit);
    const QByteArray sonra = baytlar(dosya);
    if (yarim)
        *yarim = yarimYazilmis(once, sonra);
    yaz(dosya, once);
    return sicakGunluk(once, sonra);
}

// What lies beside the file under a name the journal was set aside to.
QStringList ayrilanlar(const QString& dosya)
{
    const QFileInfo f(dosya);
    return QDir(f.path()).entryList({f.fileName() + QStringLiteral("-journal-ayrilan-*")}, QDir::Files);
}

// The tables of the file and their rows, read as it stands.
QMap<QString, int> icerik(const QString& dosya)
{
    QMap<QString, int> l;
    auto vt = db::Database::open(dosya, {.readOnly = true});
    auto tablolar = vt->openRecordset(QStringLiteral("select name from sqlite_master where type = 'table' order by name"),
                                      db::RsType::Snapshot);
    QStringList adlar;
    for (; !tablolar->eof(); tablolar->moveNext())
        adlar << tablolar->value(0).toString();
    for (const QString& t : adlar)
        l.insert(t, vt->openRecordset(QStringLiteral("select count(*) from [%1]").arg(t), db::RsType::Snapshot)->value(0).toInt());
    return l;
}

// Nothing the file held before is lost: every table is there with at least its rows. A place that
// opens to write may add what the program adds to an older file (a column, the readers' forms).
void hicbirSeyKaybolmadi(const QMap<QString, int>& once, const QMap<QString, int>& sonra)
{
    for (auto it = once.cbegin(); it != once.cend(); ++it)
        QVERIFY2(sonra.value(it.key(), -1) >= it.value(), qPrintable(it.key()));
}

} // namespace

class tst_yarim_yazma : public QObject {
    Q_OBJECT

private slots:
    // Every place the sources judge a database at is one of the table above, or looks at a file
    // held open; none of them names a file that judges none any more.
    void herBakanTabloda()
    {
        const QMap<QString, int> bulunan = bakanDosyalar();
        QVERIFY(bulunan.contains(QStringLiteral("core/Databases.cpp")));
        QStringList eksik;
        for (auto it = bulunan.cbegin(); it != bulunan.cend(); ++it)
            if (!acikDosyayaBakanlar().contains(it.key()) &&
                std::none_of(acanlar().cbegin(), acanlar().cend(), [&](const Acan& a) { return a.dosya == it.key(); }))
                eksik << it.key();
        QCOMPARE(eksik, QStringList());
        for (const Acan& a : acanlar())
            QVERIFY2(bulunan.contains(a.dosya), qPrintable(a.dosya));
        for (const QString& d : acikDosyayaBakanlar())
            QVERIFY2(bulunan.contains(d), qPrintable(d));
    }

    // At every place, a journal beside a database is played only when it is the database's own.
    // The file in place and the journal beside it: its own save cut half-way; the file put back
    // from an older copy beside the journal of a later compaction (the start-up database put back
    // by hand); a newer copy beside the journal of a save two saves back; a copy one save past the
    // journal's, whose save moved an index entry to a page the cut save did not touch; another
    // exam's journal of a compaction; the start-up database's journal. The journals of a
    // compaction, played alone, leave a sound file of another state: only their account of the
    // file tells them; the others leave indexes that do not hold their tables. On a disk with room for a trial copy of
    // the file and on one without. Its own journal is played where there is room (the save
    // undone, no word) and else left with the file as they are, the box naming it and the lack of
    // room, and played once room is made. Any other is set aside under a name of its own, with
    // every byte, the box naming it, and the file opened as it stands. Each ends with the rows the
    // file held before the cut save and a file whose every index holds its table.
    void gunlukYalnizKendiDosyasindaOynatilir_data()
    {
        QTest::addColumn<int>("acan");
        QTest::addColumn<int>("sekil");
        QTest::addColumn<bool>("kopyaSigar");
        static const char* const sekiller[] = {"its own", "an older copy put back", "a newer copy put back",
                                               "a copy one save past", "another exam's journal",
                                               "the start-up database's journal"};
        for (int i = 0; i < acanlar().size(); ++i)
            for (int sekil = 0; sekil < 6; ++sekil)
                for (const bool sigar : {true, false}) {
                    // The start-up database's own journal beside it is its own.
                    if (sekil == 5 && acanlar().at(i).baslangic)
                        continue;
                    QTest::addRow("%s #%d, %s, %s", qPrintable(acanlar().at(i).dosya), i, sekiller[sekil],
                                  sigar ? "room for a trial" : "no room for a trial")
                        << i << sekil << sigar;
                }
    }
    void gunlukYalnizKendiDosyasindaOynatilir()
    {
        QFETCH(int, acan);
        QFETCH(int, sekil);
        QFETCH(bool, kopyaSigar);
        const Acan& a = acanlar().at(acan);
        Kok k;
        if (!k.kur())
            QSKIP("no disk of its own can be mounted here");
        KayitliKutular kutular;
        const QString dosya = a.veritabani(k);
        const QString gunlukYolu = dosya + QStringLiteral("-journal");
        rollbackKipinde(dosya);
        const QByteArray s0 = baytlar(dosya);
        kaydet(dosya);
        const QByteArray s1 = baytlar(dosya);
        kaydet(dosya);
        const QByteArray s2 = baytlar(dosya);
        const QByteArray beklenen = satirlar(dosya);
        QByteArray yerinde = s2;
        QByteArray gunluk;
        // Another database's journal, of a history of its own: a save cut short, or a write of every
        // page (a compaction) cut short, which played alone leaves a sound file of that database.
        const auto baskasininGunlugu = [](const QString& baska, bool hepsi) {
            rollbackKipinde(baska);
            for (int i = 0; i < 5; ++i)
                kaydet(baska);
            return hepsi ? sicakGunluk(baska) : kesilenKayitGunlugu(baska);
        };
        switch (sekil) {
        case 0:
            gunluk = kesilenKayitGunlugu(dosya, &yerinde);
            break;
        case 1:
            // A compaction after a later save, cut short.
            kaydet(dosya);
            gunluk = sicakGunluk(dosya);
            break;
        case 2:
            yaz(dosya, s0);
            gunluk = kesilenKayitGunlugu(dosya);
            break;
        case 3:
            yaz(dosya, s1);
            gunluk = kesilenKayitGunlugu(dosya);
            break;
        case 4:
            gunluk = baskasininGunlugu(dosya == k.sinav(2) ? k.sinav(1) : k.sinav(2), true);
            break;
        case 5:
            gunluk = baskasininGunlugu(k.startup(), false);
            break;
        }
        if (QTest::currentTestFailed())
            return;
        yaz(dosya, yerinde);
        yaz(gunlukYolu, gunluk);
        // Room for the file's own saves, but not for a copy of it and of its journal.
        if (!kopyaSigar)
            QVERIFY(k.disk.doldur(QFileInfo(dosya).size() + gunluk.size() - DoluDisk::Blok));
        bool acildi = ac(a, k);
        if (QTest::currentTestFailed())
            return;
        const auto metinler = [&kutular] {
            QStringList l;
            for (const BoxRequest& b : kutular.kutular())
                l << b.text;
            return l;
        };
        const QString adi = Fs::display(gunlukYolu);
        // A journal that only a trial could prove, on a disk without room for it: nothing played,
        // the box names the journal and the cause; the trial is made once there is room.
        const int onceki = !kopyaSigar && (sekil == 0 || sekil == 3) ? 1 : 0;
        if (onceki) {
            QCOMPARE(metinler().size(), 1);
            const QString metin = metinler().first();
            QVERIFY2(metin.contains(adi) && metin.contains(QStringLiteral("yer kalmadı")), qPrintable(metin));
            QVERIFY2(!metin.contains(QStringLiteral("yedekten")), qPrintable(metin));
            QCOMPARE(baytlar(dosya), yerinde);
            QCOMPARE(baytlar(gunlukYolu), gunluk);
            VeriDosyalariniKapat(TUM_DB);
            CloseKazanimMdb();
            QVERIFY(QFile::remove(k.disk.yol(QStringLiteral(".dolgu"))));
            acildi = ac(a, k);
        }
        QVERIFY2(acildi, qPrintable(metinler().join(QStringLiteral(" | ")).replace(QLatin1String("\r\n"), QLatin1String(" "))));
        if (sekil == 0) {
            QCOMPARE(metinler().size(), onceki);
        } else {
            const QStringList ayri = ayrilanlar(dosya);
            QCOMPARE(ayri.size(), 1);
            QCOMPARE(baytlar(QFileInfo(dosya).dir().filePath(ayri.first())), gunluk);
            QCOMPARE(metinler().size(), onceki + 1);
            QVERIFY2(metinler().last().contains(adi) && metinler().last().contains(ayri.first()),
                     qPrintable(metinler().last()));
        }
        VeriDosyalariniKapat(TUM_DB);
        CloseKazanimMdb();
        db::Workspace::closeAll();
        QVERIFY(!QFile::exists(gunlukYolu));
        if (sekil == 0)
            QCOMPARE(ayrilanlar(dosya), QStringList());
        QCOMPARE(butunluk(dosya), QStringLiteral("ok"));
        QCOMPARE(satirlar(dosya), beklenen);
    }

    // A journal that cannot be played now, since the disk takes no write: the opening of the
    // working exam tells that cause, in words, and never the damage with its advice to restore a
    // backup; the file and its journal keep every byte, and the exam opens once the disk takes
    // writes again.
    void oynatilamayanGunlukNedeniyleSoylenir()
    {
        Kok k;
        if (!k.kur())
            QSKIP("no disk of its own can be mounted here");
        KayitliKutular kutular;
        const QString dosya = k.sinav(1);
        const QMap<QString, int> once = icerik(dosya);
        yarimKalanYazma(dosya);
        const QByteArray yarim = baytlar(dosya);
        const QByteArray gunluk = baytlar(dosya + QStringLiteral("-journal"));
        if (!k.disk.saltOkunurYap())
            QSKIP("the disk cannot be mounted read-only here");
        VeriDosyalariniAc(SINAV_DB);
        QVERIFY(!ctx().SinavDbAcik);
        QCOMPARE(kutular.kutular().size(), 1);
        const QString metin = kutular.kutular().first().text;
        QVERIFY2(metin.contains(QStringLiteral("salt okunur")), qPrintable(metin));
        QVERIFY2(!metin.contains(QStringLiteral("bozuk")) && !metin.contains(QStringLiteral("yedekten")), qPrintable(metin));
        // A write-protected disk, which no right on the file mends: told as such, the journal named.
        QVERIFY2(metin.contains(QStringLiteral("yazmaya karşı korumalı")) && !metin.contains(QStringLiteral("izni"))
                     && !metin.contains(QStringLiteral("yazılamadı")) && metin.contains(Fs::display(dosya + QStringLiteral("-journal"))),
                 qPrintable(metin));
        QCOMPARE(baytlar(dosya), yarim);
        QCOMPARE(baytlar(dosya + QStringLiteral("-journal")), gunluk);
        QVERIFY(k.disk.yazilabilirYap());
        VeriDosyalariniAc(SINAV_DB);
        QVERIFY(ctx().SinavDbAcik);
        QCOMPARE(kutular.kutular().size(), 1);
        VeriDosyalariniKapat(SINAV_DB);
        hicbirSeyKaybolmadi(once, icerik(dosya));
    }
};

QTEST_MAIN(tst_yarim_yazma)
#include "tst_yarim_yazma.moc"
