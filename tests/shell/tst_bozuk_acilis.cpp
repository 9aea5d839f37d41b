#include "KayitTaramasi.h"

#include "shell/MenuAnahtarlari.h"
#include "support/KayitliKutular.h"

#include <QDirIterator>

namespace {

// Every file of src/ that opens a database with the engine: how many opening calls it holds and
// the databases of the sweep they open, or why the files they open are none a user's disk holds
// damaged. A new call changes the count, so its database is named here before the sweep passes.
struct Acan {
    const char* dosya;
    int cagri;
    QList<const char*> veritabanlari;
    const char* neden = nullptr;
};

const QList<Acan>& acanlar()
{
    static const QList<Acan> l{
        {"core/ContextLoading.cpp", 1, {"sınav"}},
        {"core/Databases.cpp", 3, {"program", "sınav"}},
        {"core/ExamCatalogue.cpp", 1, {"sınav"}},
        {"core/OkuyucuTablolari.cpp", 1, {"sınav"}},
        {"core/SchemaUpgrade.cpp", 2, {"program", "sınav"}},
        {"core/SmsTables.cpp", 2, {"program"}},
        {"core/StandardOpticalForms.cpp", 1, {"program"}},
        {"core/VeritabaniSemasi.cpp", 1, {"program", "sınav"}},
        {"curriculum/KazanimVeritabani.cpp", 3, {"katalog"}},
        {"exam/EditorDb.cpp", 2, {"sınav"}},
        {"exam/ExamSettingsStore.cpp", 2, {"sınav"}},
        {"exam/NewExamSave.cpp", 1, {}, "the new exam's working copy, made from the template by this program"},
        {"exam/XmlAnahtarAktarimi.cpp", 1, {}, "the import's working database, made by this program just before"},
        {"exam/frk_sinavKodu.cpp", 1, {"sınav"}},
        {"exam/frmYeniSinav.cpp", 1, {"sınav"}},
        {"linked/BagliVeritabani.cpp", 1, {"bağlı program", "kurs programı"}},
        {"maintenance/GeriYuklemeKatalogu.cpp", 11, {"program", "sınav"}},
        {"optical/OkuyucuFormu.cpp", 1, {"optik formlar"}},
        {"platform/reader/TekrarDorvakOkuyucu.cpp", 1, {"optik formlar"}},
    };
    return l;
}

// The files of src/ outside the engine with calls of `cagri`, with the number of calls in each.
QMap<QString, int> cagiranDosyalar(const QRegularExpression& cagri)
{
    static const QRegularExpression yorum(QStringLiteral(R"(//[^\n]*|/\*[\s\S]*?\*/)"));
    const QDir kaynak(QStringLiteral(KAYNAK_KLASORU));
    QMap<QString, int> bulunan;
    QDirIterator it(kaynak.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        const QString goreli = kaynak.relativeFilePath(yol);
        if (goreli.startsWith(QLatin1String("platform/db/")))
            continue;
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(yol));
        const QString metin = QString::fromUtf8(f.readAll()).remove(yorum);
        if (const int n = int(metin.count(cagri)))
            bulunan.insert(goreli, n);
    }
    return bulunan;
}

// The files of src/ outside the engine that call its opener, with the number of calls in each.
QMap<QString, int> acanDosyalar()
{
    return cagiranDosyalar(QRegularExpression(QStringLiteral("\\bDatabase::open\\s*\\(")));
}

} // namespace

// Every window of the menu opened by a user with every right while one of the databases the
// program opens is damaged: the damage is told once, in the program's words, naming the file's
// whole path, and nothing is written. The databases are every one the sources open.

class tst_bozuk_acilis : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
    }

    // Every file of src/ that opens a database, and every template the build installs: each
    // database it opens is one the sweeps damage (here and in tst_bozuk_tarama), or a file the
    // program has just made.
    void herAcilanTaramada_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<int>("cagri");
        const QMap<QString, int> bulunan = acanDosyalar();
        QVERIFY(!bulunan.isEmpty());
        for (auto it = bulunan.cbegin(); it != bulunan.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
        for (const Acan& a : acanlar())
            if (!bulunan.contains(QLatin1String(a.dosya))) // a file that opens nothing any more
                QTest::newRow(a.dosya) << QString::fromUtf8(a.dosya) << 0;
        const QDir sablonlar(QStringLiteral(SINAV_TEMPLATES_DIR));
        for (const QString& s : sablonlar.entryList({QStringLiteral("*.mdx")}, QDir::Files))
            QTest::newRow(qPrintable(QStringLiteral("template ") + s)) << s << -1;
    }
    void herAcilanTaramada()
    {
        QFETCH(QString, dosya);
        QFETCH(int, cagri);
        const auto taramada = [](const QString& ad, auto esit) {
            for (const BozulanVeritabani& v : bozulanVeritabanlari())
                if (esit(v, ad))
                    return true;
            return false;
        };
        if (cagri < 0) {
            QVERIFY2(taramada(dosya, [](const BozulanVeritabani& v, const QString& s) {
                         return v.sablon && s.compare(QLatin1String(v.sablon), Qt::CaseInsensitive) == 0;
                     }),
                     "no database of the sweep is made from this template");
            return;
        }
        const auto a = std::find_if(acanlar().cbegin(), acanlar().cend(),
                                    [&dosya](const Acan& x) { return dosya == QLatin1String(x.dosya); });
        QVERIFY2(a != acanlar().cend(), "a file that opens a database, missing in the openers' table");
        QCOMPARE(cagri, a->cagri);
        QVERIFY2(!a->veritabanlari.isEmpty() || a->neden, "the opener names no database and no reason");
        for (const char* v : a->veritabanlari)
            QVERIFY2(taramada(QString::fromUtf8(v), [](const BozulanVeritabani& b, const QString& ad) {
                         return ad == QString::fromUtf8(b.ad);
                     }),
                     v);
    }

    // A database file is opened only by the database layer, whose every open runs the damage check
    // first: no code outside it opens one with SQLite itself nor attaches one to a connection.
    void yalnizcaKatmanAcar()
    {
        QCOMPARE(cagiranDosyalar(QRegularExpression(QStringLiteral("\\bsqlite3_open|\\bATTACH\\s+(DATABASE\\s+)?['\"?:]"),
                                                    QRegularExpression::CaseInsensitiveOption))
                     .keys(),
                 QStringList());
    }

    // Every window opened by a user with every right while one of the program's databases is
    // damaged in a shape: its opening tells the damage once, in words, naming the file's whole
    // path, never the general report, and writes no database (each compared by its rows); the
    // damaged one keeps every byte and gets no -wal, -shm or -journal beside it. A window that
    // told the damage of the year's data is not shown.
    void bozukVeritabaniylaAcilis_data()
    {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<int>("veritabani");
        QTest::addColumn<int>("bozukluk");
        for (const MenuAnahtari& m : MenuAnahtarlari()) {
            if (!PencereAcicisi(m.anahtar))
                continue;
            for (int v = 0; v < bozulanVeritabanlari().size(); ++v)
                for (const int b : taramaBozukluklari())
                    QTest::addRow("%s, %s veritabanı: %s", qPrintable(m.anahtar), bozulanVeritabanlari().at(v).ad,
                                  bozukluklar().at(b).ad)
                        << m.anahtar << v << b;
        }
    }
    void bozukVeritabaniylaAcilis()
    {
        QFETCH(QString, anahtar);
        QFETCH(int, veritabani);
        QFETCH(int, bozukluk);
        const BozulanVeritabani& bv = bozulanVeritabanlari().at(veritabani);
        TaramaKoku kok;
        KayitliKutular kutular;
        herHakkiOlanKullanici();
        const QString dosya = bv.yol(kok);
        bozulmusYap(dosya, bozukluk, bv.tablo);
        const QByteArray bozuk = dosyaBaytlari(dosya);
        const QMap<QString, QByteArray> once = durum(kok.dir.path());
        bool acildi = false; // the window shown once its loading is done
        pencereyiSur(kok, anahtar, [&](QWidget* p, TaramaKoku&) { acildi = p->isVisible(); }, nullptr, nullptr, false);
        VeriDosyalariniKapat(TUM_DB);
        CloseKazanimMdb();
        bool soylendi = false; // the damage told, naming the file
        for (const BoxRequest& k : kutular.kutular())
            soylendi = soylendi || (k.text.contains(QStringLiteral("bozuk")) && k.text.contains(QDir::toNativeSeparators(dosya)));
        tekKezSoylendi(kutular.kutular(), 0, kutular.kutular().size(), dosya, true);
        // A window that told the damage of the year's data (the program's or the exam's database)
        // as it loaded is not offered, its buttons with it, unless it is one that keeps or mends
        // the year. The other databases feed a part of a window, which offers the rest.
        const bool veri = QByteArray(bv.ad) == "program" || QByteArray(bv.ad) == "sınav";
        QVERIFY2(!veri || !soylendi || !acildi || BozuklukladaAcilir(anahtar),
                 qPrintable(anahtar + QStringLiteral(" was offered after telling the damage at its loading")));
        bozukKaldi(dosya, bozuk);
        // The databases, by their rows: an opening may keep its settings in its own files.
        QStringList yazilan;
        static const QRegularExpression veritabaniAdi(QStringLiteral("\\.md[bx]$"), QRegularExpression::CaseInsensitiveOption);
        for (const QString& f : farklar(once, durum(kok.dir.path())))
            if (veritabaniAdi.match(f).hasMatch())
                yazilan << f;
        QStringList metinler;
        for (const BoxRequest& k : kutular.kutular())
            metinler << k.text;
        QVERIFY2(yazilan.isEmpty(), qPrintable(yazilan.join(", ") + QStringLiteral("; boxes: ") + metinler.join(" / ")));
    }
};

QTEST_MAIN(tst_bozuk_acilis)
#include "tst_bozuk_acilis.moc"
