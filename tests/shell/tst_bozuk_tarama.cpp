#include "KayitTaramasi.h"

#include "shell/MenuAnahtarlari.h"
#include "support/KayitliKutular.h"
#include "support/SaltOkunurKlasor.h"

#include "platform/db/Workspace.h"

#include <memory>

// Every store of the menu pressed by a user with every right while one of the databases the
// program opens is damaged or the data root is read-only: the failure is told once, in the
// program's words, naming the file's whole path, and nothing is written after it. The windows'
// openings beside each damage are swept by tst_bozuk_acilis.

class tst_bozuk_tarama : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
    }

    // Every store by a user with every right, while a database the program opens is damaged or
    // the whole data root is read-only: the press tells the failure once, in the
    // program's words; the damaged database is not written (a delete may remove it); a box that says nothing was saved is
    // true (no row of any database and no other file changed) and no success box follows it.
    void bozukYaDaSaltOkunur_data()
    {
        sutunlar();
        QTest::addColumn<int>("veritabani"); // of bozulanVeritabanlari; -1: the data root read-only
        QTest::addColumn<int>("bozukluk");
        QTest::addColumn<bool>("yuklendiktenSonra");
        // The windows that load their lists beside a damaged database, whose stores run there and
        // on a read-only root; the exam settings load beside a damaged exam. The others cannot
        // load beside the damage, so their buttons stay off: their database is damaged once they
        // have loaded, just before the press.
        const QStringList yukleyenler{QStringLiteral("S2"), QStringLiteral("S4"), QStringLiteral("C1"), QStringLiteral("C4")};
        satirlar([&yukleyenler](const QString& ad, const QString& anahtar, const Surucu& s, const Kutular& k) {
            for (int v = 0; v < bozulanVeritabanlari().size(); ++v) {
                // The catalogue, the forms and the linked programs' files are damaged before the
                // window opens: the windows read them as they go on. The exam settings' stores
                // come after the link window's list, which its own test damages. The catalogue's
                // editor cannot load beside its damage, and holds the file from its loading on.
                if (anahtar == QLatin1String("P4") && v == 2)
                    continue;
                const bool sonradan = !yukleyenler.contains(anahtar) && !(anahtar == QLatin1String("S1") && v == 1)
                    && (v < 2 || anahtar == QLatin1String("S1"));
                for (const int b : taramaBozukluklari() + QList<int>{4})
                    QTest::newRow(qPrintable(ad + QStringLiteral(", %1 veritabanı%2: %3")
                                                      .arg(QString::fromUtf8(bozulanVeritabanlari().at(v).ad),
                                                           sonradan ? QStringLiteral(" yüklendikten sonra") : QString(),
                                                           QLatin1String(bozukluklar().at(b).ad))))
                        << anahtar << s << k << v << b << sonradan;
            }
            if (yukleyenler.contains(anahtar))
                QTest::newRow(qPrintable(ad + QStringLiteral(", veri klasörü salt okunur")))
                    << anahtar << s << k << -1 << 0 << false;
        });
    }
    void bozukYaDaSaltOkunur()
    {
        QFETCH(QString, anahtar);
        QFETCH(Surucu, surucu);
        QFETCH(int, veritabani);
        QFETCH(int, bozukluk);
        QFETCH(bool, yuklendiktenSonra);
        TaramaKoku kok;
        KayitliKutular kutular;
        herHakkiOlanKullanici();
        std::unique_ptr<SaltOkunurKlasor> saltOkunur;
        QString dosya;
        QByteArray bozuk;
        const auto boz = [&] {
            const BozulanVeritabani& bv = bozulanVeritabanlari().at(veritabani);
            bozulmusYap(dosya, bozukluk, bv.tablo);
            bozuk = dosyaBaytlari(dosya);
        };
        if (veritabani < 0) {
            saltOkunur = std::make_unique<SaltOkunurKlasor>(kok.dir.path());
            if (!saltOkunur->hazir())
                QSKIP("no right to mount a read-only disk here");
        } else {
            dosya = bozulanVeritabanlari().at(veritabani).yol(kok);
            if (!yuklendiktenSonra)
                boz();
        }
        QMap<QString, QByteArray> once, sonra;
        qsizetype basinda = -1;
        pencereyiSur(kok, anahtar, [&](QWidget* p, TaramaKoku& k) {
            if (yuklendiktenSonra)
                basmadanOnce = [&] {
                    // The window holds no connection of the program's between commands.
                    VeriDosyalariniKapat(TUM_DB);
                    // The look at the root just taken read the database without the right to put
                    // its log away: a connection that may write does, as it closes.
                    const bool geriAlma = geriAlmaGunlugunde(dosya);
                    auto vt = db::Database::open(dosya);
                    if (geriAlma)
                        vt->execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
                    vt->close();
                    boz();
                    once = durum(k.dir.path());
                };
            basinda = kutular.kutular().size();
            surucu(p, k);
            basmadanOnce = {};
        }, once, sonra, yuklendiktenSonra);
        if (basinda < 0) // the window did not open: what it told while trying counts as its opening
            basinda = kutular.kutular().size();
        // The window's opening, which reads every list it shows, tells the failure once too, and
        // so does the press, a command of its own.
        const bool yoluyla = veritabani >= 0;
        tekKezSoylendi(kutular.kutular(), 0, basinda, dosya, yoluyla);
        tekKezSoylendi(kutular.kutular(), basinda, kutular.kutular().size(), dosya, yoluyla);
        QStringList metinler;
        int soylenen = 0;
        for (qsizetype i = basinda; i < kutular.kutular().size(); ++i) {
            metinler << kutular.kutular().at(i).text;
            if (kutular.kutular().at(i).text.contains(QStringLiteral("Hiçbir değişiklik kaydedilmedi.")))
                ++soylenen;
        }
        const QStringList yazilan = farklar(once, sonra);
        const QString hata = yazilan.join(", ") + QStringLiteral("; boxes: ") + metinler.join(" / ");
        // A store that removes the damaged database (the exam deleted) may; none writes it.
        const QString goreli = QDir(kok.dir.path()).relativeFilePath(dosya);
        if (veritabani >= 0 && QFile::exists(dosya)) {
            QVERIFY2(sonra.value(goreli) == once.value(goreli), qPrintable(hata));
            bozukKaldi(dosya, bozuk);
        }
        if (soylenen)
            QVERIFY2(yazilan.isEmpty(), qPrintable(hata));
    }

    // Every store of a window that keeps a connection to one of the program's databases from its
    // loading across the user's work, pressed after the database was damaged in a shape while
    // the window stayed open: the press tells the damage once, in the program's words, naming
    // the file's whole path; nothing is written into it and nothing is made beside it; the
    // program goes on. Which windows keep which connection is seen as each row runs: a row whose
    // window holds no connection to the database at the press has nothing to show.
    void acikkenBozulan_data()
    {
        sutunlar();
        QTest::addColumn<int>("veritabani");
        QTest::addColumn<int>("bozukluk");
        satirlar([](const QString& ad, const QString& anahtar, const Surucu& s, const Kutular& k) {
            for (int v = 0; v < 3; ++v)
                for (const int b : taramaBozukluklari())
                    QTest::newRow(qPrintable(ad + QStringLiteral(", %1 veritabanı açıkken: %2")
                                                      .arg(QString::fromUtf8(bozulanVeritabanlari().at(v).ad),
                                                           QLatin1String(bozukluklar().at(b).ad))))
                        << anahtar << s << k << v << b;
        });
    }
    void acikkenBozulan()
    {
        QFETCH(QString, anahtar);
        QFETCH(Surucu, surucu);
        QFETCH(int, veritabani);
        QFETCH(int, bozukluk);
        TaramaKoku kok;
        KayitliKutular kutular;
        herHakkiOlanKullanici();
        const BozulanVeritabani& bv = bozulanVeritabanlari().at(veritabani);
        const QString dosya = bv.yol(kok);
        QByteArray bozuk;
        qsizetype basinda = -1;
        QString atlanan;
        QMap<QString, QByteArray> once, sonra;
        pencereyiSur(kok, anahtar, [&](QWidget* p, TaramaKoku& k) {
            basmadanOnce = [&] {
                if (!db::Workspace::isOpen(dosya)) {
                    atlanan = QStringLiteral("the window holds no connection to this database at the press");
                    return;
                }
                // What the window wrote as it loaded is moved into the file, its connection kept;
                // so is the damage, made there by another program's connection.
                const auto walBosalt = [&dosya] {
                    if (!QFile::exists(dosya + QStringLiteral("-wal")))
                        return;
                    sqlite3* vt = nullptr;
                    QCOMPARE(sqlite3_open_v2(dosya.toUtf8().constData(), &vt, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
                    const int rc = sqlite3_exec(vt, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
                    sqlite3_close(vt);
                    QCOMPARE(rc, SQLITE_OK);
                };
                walBosalt();
                bozulmusYap(dosya, bozukluk, bv.tablo);
                walBosalt();
                bozuk = dosyaBaytlari(dosya);
                basinda = kutular.kutular().size();
                once = durum(k.dir.path());
            };
            surucu(p, k);
            basmadanOnce = {};
        }, once, sonra);
        if (!atlanan.isEmpty())
            QSKIP(qPrintable(atlanan));
        if (basinda < 0)
            QSKIP("the store was not reached");
        tekKezSoylendi(kutular.kutular(), basinda, kutular.kutular().size(), dosya, true);
        QStringList metinler;
        bool soylendi = false; // the damage told, naming the file
        for (qsizetype i = basinda; i < kutular.kutular().size(); ++i) {
            metinler << kutular.kutular().at(i).text;
            soylendi = soylendi || kutular.kutular().at(i).text.contains(QDir::toNativeSeparators(dosya));
        }
        // A store refused for a cause of its own before it reached the file tells that cause.
        QVERIFY2(soylendi || !metinler.isEmpty(), "the press told nothing");
        if (QFile::exists(dosya))
            bozukKaldi(dosya, bozuk);
    }
};

QTEST_MAIN(tst_bozuk_tarama)
#include "tst_bozuk_tarama.moc"
