// Every error of a file names its file, whole, in every box that tells it: the file goes with the
// error as data, and no box reads a path out of an error's text. The error types and the places
// that raise an error of a file are the ones the sources hold.

#include "core/ErrorReport.h"
#include "core/IkiVeritabaniIslemi.h"
#include "core/IniAccess.h"
#include "maintenance/YedekArsivi.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"
#include "platform/error/ErrorBarrier.h"
#include "platform/error/PlatformError.h"
#include "platform/error/StorageFailures.h"
#include "platform/fs/Fs.h"
#include "platform/fs/TempFolder.h"
#include "platform/zip/ZipReader.h"
#include "support/Klavye.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

#include <cerrno>
#include <functional>

namespace {

// Roots whose names hold the apostrophes, quotes and brackets an error's text quotes with.
const QStringList& kokAdlari()
{
    static const QStringList l{QStringLiteral("Ali'nin (2026) Okulu"), QStringLiteral("\"Çağrı\" Öğretmen'in Şubesi (9-A)'")};
    return l;
}

// The sources, each by its path under src/, without their comments.
const QMap<QString, QString>& kaynaklar()
{
    static const QMap<QString, QString> m = [] {
        static const QRegularExpression yorum(QStringLiteral(R"(//[^\n]*|/\*[\s\S]*?\*/)"));
        const QDir kaynak(QStringLiteral(KAYNAK_KLASORU));
        QMap<QString, QString> bulunan;
        QDirIterator it(kaynak.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString yol = it.next();
            QFile f(yol);
            if (!f.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", qPrintable(yol));
            bulunan.insert(kaynak.relativeFilePath(yol), QString::fromUtf8(f.readAll()).remove(yorum));
        }
        return bulunan;
    }();
    return m;
}

// The arguments of the call whose opening bracket is at `acilis`, split at its own commas; a
// string or character literal is passed over whole.
QStringList argumanlar(const QString& metin, qsizetype acilis)
{
    QStringList sonuc;
    QString simdiki;
    int derinlik = 0;
    for (qsizetype i = acilis + 1; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (c == u'"' || c == u'\'') {
            const qsizetype bas = i;
            for (++i; i < metin.size() && metin.at(i) != c; ++i)
                if (metin.at(i) == u'\\')
                    ++i;
            simdiki += metin.mid(bas, i - bas + 1);
            continue;
        }
        if (c == u'(' || c == u'{' || c == u'[')
            ++derinlik;
        else if (c == u')' || c == u'}' || c == u']') {
            if (derinlik == 0) {
                sonuc.append(simdiki.trimmed());
                return sonuc;
            }
            --derinlik;
        } else if (c == u',' && derinlik == 0) {
            sonuc.append(simdiki.trimmed());
            simdiki.clear();
            continue;
        }
        simdiki += c;
    }
    return sonuc;
}

// The line of a place in a source, for the row's name.
int satir(const QString& metin, qsizetype yer)
{
    return int(metin.left(yer).count(u'\n')) + 1;
}

// The number an error is raised with is one of a file, a disk or a right on a file: one of the
// storage table's, or one the file layer or the engine chooses by the failure. A constant of the
// source is taken at its value.
bool dosyaNumarasi(const QString& numara, const QString& kaynak)
{
    bool sayi = false;
    int n = numara.toInt(&sayi);
    if (!sayi && QRegularExpression(QStringLiteral("^k[A-Z]\\w*$")).match(numara).hasMatch())
        if (const auto m = QRegularExpression(QStringLiteral("\\b%1\\s*=\\s*(-?\\d+)\\s*;").arg(numara)).match(kaynak); m.hasMatch())
            n = m.captured(1).toInt(&sayi);
    if (sayi)
        return storageCondition(n).has_value();
    static const QRegularExpression secilen(QStringLiteral("failure|number|hataNo"), QRegularExpression::CaseInsensitiveOption);
    return numara.contains(secilen);
}

// The error types that do not carry a file, with why: their text is the user's whole message,
// which the restore's own box shows as it stands; the common report never tells them.
const QMap<QString, const char*>& dosyasizTurler()
{
    static const QMap<QString, const char*> m{
        {QStringLiteral("GeriYuklemeReddi"), "a restore refused; told whole in the restore's own box"},
        {QStringLiteral("YerineKonamayanlar"), "files a restore could not put back; told whole, each file listed"},
    };
    return m;
}

// A place of the sources that makes an error of a file: the arguments given to PlatformError, for
// the error itself or as the base of a type of its own, and the type it is the base of.
struct DosyaHatasiYeri {
    QStringList argumanlar;
    QString tur;
};

// Each such place, by "file:line". An error raised as one told already is none of them.
QMap<QString, DosyaHatasiYeri> dosyaHatasiYerleri()
{
    static const QRegularExpression yapim(QStringLiteral("\\bPlatformError\\s*\\("));
    static const QRegularExpression taban(QStringLiteral("\\b(\\w+)::\\1\\s*\\([^;{]*\\)\\s*:\\s*$"));
    QMap<QString, DosyaHatasiYeri> yerler;
    for (auto it = kaynaklar().cbegin(); it != kaynaklar().cend(); ++it) {
        const QString& metin = it.value();
        for (auto m = yapim.globalMatch(metin); m.hasNext();) {
            const auto e = m.next();
            const QStringList a = argumanlar(metin, e.capturedEnd() - 1);
            if (a.isEmpty() || a.first() == QLatin1String("SoylenmisHataNo") || !dosyaNumarasi(a.first(), metin))
                continue;
            const auto t = taban.match(metin.left(e.capturedStart()));
            yerler.insert(QStringLiteral("%1:%2").arg(it.key()).arg(satir(metin, e.capturedStart())),
                          {a, t.hasMatch() ? t.captured(1) : QString()});
        }
    }
    return yerler;
}

// The types of error the sources declare: PlatformError and every type made from it.
QStringList hataTurleri()
{
    static const QRegularExpression tur(QStringLiteral("\\bclass\\s+(\\w+)\\s*:\\s*public\\s+PlatformError\\b"));
    QStringList turler{QStringLiteral("PlatformError")};
    for (const QString& metin : kaynaklar())
        for (auto m = tur.globalMatch(metin); m.hasNext();)
            turler.append(m.next().captured(1));
    turler.sort();
    return turler;
}

// Throws an error of the type, of the number where the type takes one, carrying the file.
using Yapici = std::function<void(int numara, const QString& dosya)>;
struct TurYapimi {
    Yapici yap;
    std::optional<int> kendiNumarasi; // the one number the type is raised with
};

const QMap<QString, TurYapimi>& yapimlar()
{
    static const QMap<QString, TurYapimi> m{
        {QStringLiteral("PlatformError"),
         {[](int n, const QString& d) { throw PlatformError(n, QStringLiteral("Path/File access error: ") + d, d); }}},
        {QStringLiteral("FileWriteError"),
         {[](int n, const QString& d) {
              throw FileWriteError(PlatformError(n, QStringLiteral("Path/File access error: ") + d, d),
                                   QStringLiteral("diskte yer kalmadı"));
          }}},
        {QStringLiteral("IkiVeritabaniHatasi"),
         {[](int n, const QString& d) {
              throw IkiVeritabaniHatasi(
                  PlatformError(n, QStringLiteral("Could not update; currently locked. (SQLite: database is locked; file '%1')").arg(d), d),
                  true);
          }}},
        {QStringLiteral("YedekDosyasiAlinamadi"),
         {[](int n, const QString& d) {
              throw YedekDosyasiAlinamadi(YedekDosyasiAlinamadi::Neden::Kopya, d, QStringLiteral("Cannot write '%1'").arg(d), n, d);
          }}},
        {QStringLiteral("ZipError"),
         {[](int, const QString& d) {
              throw ZipError(ZipError::Kind::CannotWrite, QStringLiteral("DATA/2026/3/SINAV.MDB"), EACCES,
                             QStringLiteral("'%1' yazılamadı: yazma izni yok.").arg(d), d);
          },
          75}},
        {QStringLiteral("AyarDosyasiHatasi"),
         {[](int, const QString& d) { throw AyarDosyasiHatasi(d, 0); }, 75}},
        {QStringLiteral("TempFolderError"),
         {[](int, const QString& d) {
              // The temporary folder is to be made in a folder that is not there.
              const QByteArray onceki = qgetenv("TMPDIR");
              qputenv("TMPDIR", QFile::encodeName(d));
              const TempFolder gecici;
              qputenv("TMPDIR", onceki);
              throw TempFolderError(gecici);
          },
          Fs::failureNumber(ENOENT)}},
    };
    return m;
}

enum class Kutu { GenelRapor, Bariyer, Depolama, Kayit };

} // namespace

Q_DECLARE_METATYPE(Kutu)

class tst_hata_dosyalari : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
        yeniKomut();
    }

    // Every error type of the sources that carries a file, raised for every number of a file
    // it is raised with, under each root, for a folder and a database, and told in each box that
    // tells an error of a file: the common report, the error barrier, the storage box and the
    // failed save's box. The box names the file by its whole path.
    void herHataTuruDosyasiniTamAdlar_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<int>("numara");
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<Kutu>("kutu");
        const QList<QPair<Kutu, const char*>> kutular{
            {Kutu::GenelRapor, "common report"}, {Kutu::Bariyer, "barrier"},
            {Kutu::Depolama, "storage box"}, {Kutu::Kayit, "save box"}};
        for (const QString& tur : hataTurleri()) {
            if (dosyasizTurler().contains(tur))
                continue;
            const auto yapim = yapimlar().constFind(tur);
            QVERIFY2(yapim != yapimlar().cend(), qPrintable(tur + QStringLiteral(": an error type of the sources with no way "
                                                                                   "to make it here")));
            QList<int> numaralar;
            if (yapim->kendiNumarasi)
                numaralar.append(*yapim->kendiNumarasi);
            else
                for (const StorageFailure& f : storageFailures())
                    numaralar.append(f.number);
            for (const QString& kok : kokAdlari()) {
                const QString klasor = QDir(QDir::tempPath()).filePath(kok + QStringLiteral("/Data/2026/3"));
                for (const QString& dosya : {klasor, klasor + QStringLiteral("/SINAV.MDB")})
                    for (int numara : numaralar)
                        for (const auto& [kutu, kutuAdi] : kutular)
                            QTest::addRow("%s %d %s, %s", qPrintable(tur), numara, qPrintable(QDir(kok).relativeFilePath(dosya)), kutuAdi)
                                << tur << numara << dosya << kutu;
            }
        }
    }
    void herHataTuruDosyasiniTamAdlar()
    {
        QFETCH(QString, tur);
        QFETCH(int, numara);
        QFETCH(QString, dosya);
        QFETCH(Kutu, kutu);
        const Yapici& yap = yapimlar().value(tur).yap;
        ScriptedMessageBoxService kutular;
        kutular.expect({.textContains = QDir::toNativeSeparators(dosya), .title = QStringLiteral("Dikkat")});
        switch (kutu) {
        case Kutu::GenelRapor:
            try {
                yap(numara, dosya);
            } catch (const PlatformError& e) {
                GenelHataGoster(e.number(), e.description(), QStringLiteral("cmdKaydet_Click"), true);
            }
            break;
        case Kutu::Bariyer:
            GenelHataBariyeriniKur();
            QVERIFY(!ErrorBarrier::run(QStringLiteral("Form_Load"), [&] { yap(numara, dosya); }));
            ErrorBarrier::setHandler(nullptr);
            break;
        case Kutu::Depolama:
            try {
                yap(numara, dosya);
            } catch (const PlatformError& e) {
                QVERIFY(DepolamaHatasiniGoster(e));
            }
            break;
        case Kutu::Kayit:
            try {
                yap(numara, dosya);
            } catch (const PlatformError& e) {
                QVERIFY(KayitHatasiNedeniniGoster(e, QStringLiteral("Sınavın bilgileri")));
            }
            break;
        }
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    // Every place of the sources that raises an error of a file gives the file with it, as data
    // beside the text: a box names the file from there, whole.
    void herDosyaHatasiDosyasiniTasir_data()
    {
        QTest::addColumn<QStringList>("argumanlar");
        QTest::addColumn<QString>("tur");
        const QMap<QString, DosyaHatasiYeri> yerler = dosyaHatasiYerleri();
        QVERIFY(yerler.size() > 20);
        for (auto it = yerler.cbegin(); it != yerler.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it->argumanlar << it->tur;
    }
    void herDosyaHatasiDosyasiniTasir()
    {
        QFETCH(QStringList, argumanlar);
        QFETCH(QString, tur);
        if (const char* neden = dosyasizTurler().value(tur))
            QSKIP(neden);
        QVERIFY2(argumanlar.size() == 3 && !argumanlar.last().isEmpty(), qPrintable(argumanlar.join(QStringLiteral(" | "))));
    }

    // No box reads a path out of an error's text: every pattern that the sources which show a box
    // match texts with, run over the texts of errors of files under each root, captures no path.
    void hicbirKutuMetindenYolOkumaz_data()
    {
        QTest::addColumn<QString>("desen");
        static const QRegularExpression desen(QStringLiteral("QRegularExpression\\s*\\w*\\s*[({]\\s*QStringLiteral\\(\"((?:[^\"\\\\]|\\\\.)*)\"\\)"));
        for (auto it = kaynaklar().cbegin(); it != kaynaklar().cend(); ++it) {
            if (!it.value().contains(QStringLiteral("showBox(")))
                continue;
            const QString& metin = it.value();
            for (auto m = desen.globalMatch(metin); m.hasNext();) {
                const auto e = m.next();
                // The C++ literal's escapes undone.
                QString d = e.captured(1);
                d.replace(QStringLiteral("\\\\"), QStringLiteral("\x01")).replace(QStringLiteral("\\\""), QStringLiteral("\""));
                d.replace(QChar(1), u'\\');
                QTest::addRow("%s:%d", qPrintable(it.key()), satir(metin, e.capturedStart())) << d;
            }
        }
    }
    void hicbirKutuMetindenYolOkumaz()
    {
        QFETCH(QString, desen);
        const QRegularExpression ifade(desen, QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(ifade.isValid(), qPrintable(desen));
        for (const QString& kok : kokAdlari()) {
            const QString klasor = QDir(QDir::tempPath()).filePath(kok + QStringLiteral("/Data/2026/3"));
            const QString vt = klasor + QStringLiteral("/SINAV.MDB");
            for (const QString& metin :
                 {QStringLiteral("Path/File access error: ") + klasor, QStringLiteral("Path/File access error: %1 (Permission denied)").arg(vt),
                  QStringLiteral("Could not find file '%1'.").arg(vt),
                  QStringLiteral("Could not update; currently locked. (SQLite: database is locked; file '%1')").arg(vt)})
                for (auto m = ifade.globalMatch(metin); m.hasNext();) {
                    const auto e = m.next();
                    for (int i = 1; i <= ifade.captureCount(); ++i)
                        QVERIFY2(!e.captured(i).contains(u'/') && !e.captured(i).contains(QStringLiteral("Data")),
                                 qPrintable(desen + QStringLiteral(" reads ") + e.captured(i) + QStringLiteral(" out of ") + metin));
                }
        }
    }
};

QTEST_MAIN(tst_hata_dosyalari)
#include "tst_hata_dosyalari.moc"
