// Every write to the disk goes through the file layer, where a step that fails is a result its
// caller must look at and a file is replaced only when the new one is whole. This scans the
// program's sources for calls that write, rename, copy, remove, make or commit a file or folder
// (a temporary one too, whose failure the layer names by its folder and cause) anywhere else; a
// new one fails here until it goes through the layer or is named below with the reason its part
// must own its files.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

struct Kalip {
    const char* ad;
    const char* ifade;
    const char* ornek; // a line the pattern must catch
};

// The calls that change what is on the disk, as they are written in C++ with Qt, the C library
// and the libraries the program links.
const Kalip kaliplar[] = {
    {"QSaveFile", R"(\bQSaveFile\b)", "QSaveFile out(path);"},
    {"QFile static", R"(\bQFile(?:Device)?::(?:remove|rename|copy|link|resize|setPermissions|moveToTrash)\s*\()",
     "QFile::remove(dst);"},
    {"QFile or QDir member", R"((?:\.|->)\s*(?:rename|copy|link|setPermissions|moveToTrash|mkpath|mkdir|rmdir|rmpath|removeRecursively)\s*\(|\.\s*remove\s*\(\s*\))",
     "QDir().mkpath(veriYolu);"},
    {"open for writing", R"(\b(?:QIODevice|QIODeviceBase|QFile|QFileDevice)::(?:WriteOnly|ReadWrite|Append|Truncate|NewOnly)\b)",
     "if (f.open(QIODevice::WriteOnly | QIODevice::Append))"},
    {"C library", R"((?:^|[^\w.>:])(?:std)?::\s*(?:rename|remove|link|mkdir|rmdir|truncate|unlink|symlink)\s*\(|(?:^|[^\w.>:])(?:unlink|unlinkat|renameat2?|linkat|symlinkat|mkdirat|ftruncate|creat)\s*\()",
     "return std::rename(a, b) == 0;"},
    {"std::filesystem", R"(\bstd::filesystem\b|<filesystem>)", "std::filesystem::remove_all(p);"},
    {"C library unqualified", R"((?:^|[\n;{}(,=!&|?])\s*(?:return\s+)?(?:rename|remove|unlink|truncate)\s*\()",
     "if (remove(tmp) != 0)"},
    {"C++ file stream", R"(\b(?:std::)?(?:basic_)?w?o?fstream\b|\bios(?:_base)?::(?:out|app|trunc)\b)",
     "std::fstream f(p, std::ios::in | std::ios::out);"},
    {"fopen for writing", R"(\bfopen\s*\([^;]*"[^"]*[wa+][^"]*")", "FILE* f = fopen(name, \"wb\");"},
    {"POSIX open for writing", R"(\bO_(?:WRONLY|RDWR|CREAT|TRUNC|APPEND)\b)", "int fd = ::open(p, O_WRONLY | O_CREAT, 0644);"},
    {"library writing its own file",
     R"(\bzip_open\s*\([^;]*ZIP_(?:CREATE|TRUNCATE)|\bworkbook_new\w*\s*\(|\bsqlite3_open\w*\s*\([^;]*SQLITE_OPEN_(?:READWRITE|CREATE))",
     "m_book = workbook_new_opt(ad, &secenekler);"},
    {"temporary folder or file", R"(\bQTemporary(?:Dir|File)\b)", "m_gecici = std::make_unique<QTemporaryDir>();"},
    {"image or PDF to a file", R"(\.\s*save\s*\(\s*[^)\s]|\bQPdfWriter\s+\w+\s*\(\s*[^&\s])", "resim.save(dosya, \"PNG\");"},
};

struct Istisna {
    const char* yer; // a file, or a folder ending in "/", under src/
    const char* kalip;
    const char* neden; // why the part writes its files itself; read by the one who adds a name here
};

// The parts that must own their files, each for its reason.
const Istisna istisnalar[] = {
    {"platform/fs/", nullptr, "the file layer itself"},
    {"platform/db/", "library writing its own file",
     "SQLite writes its database files and their journals itself; every rename and removal around them goes through "
     "the layer"},
    {"platform/db/PairJournal.cpp", "QFile or QDir member",
     "PairJournal::remove is the journal's own step, which removes its file through the layer"},
    {"platform/shell/SingleInstance.cpp", "POSIX open for writing",
     "the single-instance lock is made with O_EXCL, which nothing else may share, and is its only record"},
    {"platform/shell/SingleInstance.cpp", "C library",
     "the lock is taken away in one unlink, and a stale one replaced by a link made in one step"},
    {"platform/sheet/XlsxOutput.cpp", "library writing its own file",
     "libxlsxwriter writes its workbook under a hidden name beside the target; the layer reads it back, checks it and "
     "writes it in the target's place"},
    {"platform/zip/ZipWriter.cpp", "library writing its own file",
     "libzip writes its archive under a partial name; the layer renames it to the archive's name once it is whole"},
    {"platform/report/PdfExport.cpp", "open for writing",
     "a device of its own that passes the PDF writer's bytes on to the layer's file and remembers a failed write"},
};

QString kaynakKlasoru()
{
    return QStringLiteral(KAYNAK_KLASORU);
}

// The text without its comments, each kept as blank lines so that line numbers stay.
QString yorumsuz(const QString& metin)
{
    static const QRegularExpression yorum(QStringLiteral(R"(//[^\n]*|/\*[\s\S]*?\*/)"));
    QString sonuc = metin;
    QRegularExpressionMatch m;
    qsizetype yer = 0;
    while ((m = yorum.match(sonuc, yer)).hasMatch()) {
        QString bos = m.captured();
        for (QChar& c : bos)
            if (c != QLatin1Char('\n'))
                c = QLatin1Char(' ');
        sonuc.replace(m.capturedStart(), m.capturedLength(), bos);
        yer = m.capturedEnd();
    }
    return sonuc;
}

bool istisnaMi(const QString& goreli, const QString& kalip)
{
    for (const Istisna& i : istisnalar) {
        const QString yer = QString::fromUtf8(i.yer);
        const bool yerinde = yer.endsWith(QLatin1Char('/')) ? goreli.startsWith(yer) : goreli == yer;
        if (yerinde && (!i.kalip || kalip == QLatin1String(i.kalip)))
            return true;
    }
    return false;
}

// Every place of src/ the pattern finds, as "file:line: text".
QStringList bulunanlar(const QRegularExpression& ifade, const QString& kalip, bool istisnalarla)
{
    QStringList bulunan;
    QDirIterator it(kaynakKlasoru(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        const QString goreli = QDir(kaynakKlasoru()).relativeFilePath(yol);
        if (!istisnalarla && istisnaMi(goreli, kalip))
            continue;
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(yol));
        const QString metin = yorumsuz(QString::fromUtf8(f.readAll()));
        for (auto m = ifade.globalMatch(metin); m.hasNext();) {
            const auto e = m.next();
            const qsizetype satir = metin.left(e.capturedStart()).count(QLatin1Char('\n'));
            // In-memory streams write into a byte array, not a file.
            const QString satirMetni = metin.section(QLatin1Char('\n'), int(satir), int(satir)).trimmed();
            if (satirMetni.contains(QLatin1String("QDataStream")) || satirMetni.contains(QLatin1String("QBuffer")))
                continue;
            bulunan << QStringLiteral("%1:%2: %3").arg(goreli).arg(satir + 1).arg(satirMetni);
        }
    }
    bulunan.sort();
    return bulunan;
}

} // namespace

class tst_dosyayazmalari : public QObject {
    Q_OBJECT

private slots:
    void katmanDisindaYazmaYok_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("ifade");
        QTest::addColumn<QString>("ornek");
        for (const Kalip& k : kaliplar)
            QTest::newRow(k.ad) << QString::fromUtf8(k.ad) << QString::fromUtf8(k.ifade) << QString::fromUtf8(k.ornek);
    }
    void katmanDisindaYazmaYok()
    {
        QFETCH(QString, ad);
        QFETCH(QString, ifade);
        QFETCH(QString, ornek);
        const QRegularExpression kalip(ifade);
        QVERIFY2(kalip.isValid(), qPrintable(kalip.errorString()));
        // The pattern itself catches what it is meant to.
        QVERIFY2(kalip.match(ornek).hasMatch(), qPrintable(ornek));
        const QStringList bulunan = bulunanlar(kalip, ad, false);
        QVERIFY2(bulunan.isEmpty(),
                 qPrintable(QStringLiteral("writes outside the file layer:\n") + bulunan.join(QLatin1Char('\n'))));
    }

    // Each part named above still owns a file that way: a name that stays after its call went
    // would let a new call there pass unseen.
    void istisnalarGecerli_data()
    {
        QTest::addColumn<QString>("yer");
        QTest::addColumn<QString>("kalip");
        for (const Istisna& i : istisnalar)
            if (i.kalip)
                QTest::addRow("%s: %s", i.yer, i.kalip) << QString::fromUtf8(i.yer) << QString::fromUtf8(i.kalip);
    }
    void istisnalarGecerli()
    {
        QFETCH(QString, yer);
        QFETCH(QString, kalip);
        const Kalip* k = std::find_if(std::begin(kaliplar), std::end(kaliplar),
                                      [&](const Kalip& x) { return kalip == QLatin1String(x.ad); });
        QVERIFY(k != std::end(kaliplar));
        const QStringList bulunan = bulunanlar(QRegularExpression(QString::fromUtf8(k->ifade)), kalip, true);
        QVERIFY2(std::any_of(bulunan.cbegin(), bulunan.cend(),
                             [&](const QString& b) { return b.startsWith(yer); }),
                 qPrintable(yer + QStringLiteral(" no longer needs its exception for ") + kalip));
    }
};

QTEST_GUILESS_MAIN(tst_dosyayazmalari)
#include "tst_dosyayazmalari.moc"
