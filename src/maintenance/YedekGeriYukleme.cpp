#include "maintenance/YedekGeriYukleme.h"

#include "platform/db/Snapshot.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/shell/Shell.h"
#include "platform/zip/ZipReader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>


namespace {

QStringList agacDosyalari(const QString& klasor)
{
    QStringList dosyalar;
    QDirIterator it(klasor, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        dosyalar.append(QDir(klasor).relativeFilePath(it.next()));
    dosyalar.sort();
    return dosyalar;
}

enum class Rol { Yok, Startup, Sinav };

// The role of a file by its place in a backup's tree.
Rol rolu(const QString& goreli, AgacBicimi bicim)
{
    static const QRegularExpression startup(QStringLiteral("^STARTUP\\.MDB$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sinav(QStringLiteral("^[0-9]+/SINAV\\.MDB$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression yil(QStringLiteral("^DATA/[0-9]{4}/"), QRegularExpression::CaseInsensitiveOption);
    QString ad = goreli;
    if (bicim == AgacBicimi::ProgramKlasoru) {
        if (startup.match(ad).hasMatch())
            return Rol::Startup;
        const auto m = yil.match(ad);
        if (!m.hasMatch())
            return Rol::Yok;
        ad = ad.mid(m.capturedLength());
    }
    if (startup.match(ad).hasMatch())
        return Rol::Startup;
    return sinav.match(ad).hasMatch() ? Rol::Sinav : Rol::Yok;
}

bool roleUyar(const QString& yol, Rol rol)
{
    static const QStringList startupTablolari{QStringLiteral("SabitBilgiler"), QStringLiteral("Kullanicilar"),
                                              QStringLiteral("Sinavlar")};
    static const QStringList sinavTablolari{QStringLiteral("SabitBilgiler"), QStringLiteral("SoruSayilari"),
                                            QStringLiteral("Kitap"), QStringLiteral("cevrim"),
                                            QStringLiteral("OgrenciCevaplari")};
    if (rol == Rol::Yok)
        return false;
    for (const QString& tablo : rol == Rol::Startup ? startupTablolari : sinavTablolari)
        if (!db::isDatabaseWithTable(yol, tablo))
            return false;
    return true;
}

[[noreturn]] void yazilamadi(const QString& yol)
{
    throw PlatformError(75, QStringLiteral("Path/File access error: ") + yol);
}

// One file of the tree on its way to its target: first copied beside it ("hazir"), then
// swapped in while what it replaces waits aside ("eski", with a database's logs).
struct Yerlestirme {
    QString kaynak;
    QString hedef;
    bool hazirlandi = false;
    bool eskiKenarda = false;
    QStringList kenardakiLoglar; // suffixes "-wal", "-shm" moved aside
    bool yerinde = false;

    QString hazir() const { return hedef + QStringLiteral(".geri"); }
    QString eski() const { return hedef + QStringLiteral(".eski"); }
};

const QStringList logEkleri{QStringLiteral("-wal"), QStringLiteral("-shm")};

bool tasi(const QString& kaynak, const QString& hedef)
{
    QFile::remove(hedef);
    return QFile::rename(kaynak, hedef);
}

// Creates the folder, noting each level that did not exist, so that it can be taken away again.
void klasorHazirla(const QString& klasor, QStringList& yeniKlasorler)
{
    QStringList eksik;
    for (QString d = klasor; !QFileInfo::exists(d); d = QFileInfo(d).path())
        eksik.prepend(d);
    if (!QDir().mkpath(klasor))
        yazilamadi(klasor);
    yeniKlasorler += eksik;
}

void hazirla(Yerlestirme& y, QStringList& yeniKlasorler)
{
    const QFileInfo hedef(y.hedef);
    if (hedef.exists() && !hedef.isFile())
        yazilamadi(y.hedef);
    klasorHazirla(hedef.path(), yeniKlasorler);
    QFile::remove(y.hazir());
    y.hazirlandi = QFile::copy(y.kaynak, y.hazir());
    if (!y.hazirlandi)
        yazilamadi(y.hedef);
}

void degistir(Yerlestirme& y)
{
    if (QFileInfo::exists(y.hedef)) {
        if (!tasi(y.hedef, y.eski()))
            yazilamadi(y.hedef);
        y.eskiKenarda = true;
    }
    // The logs of the replaced database belong to it, never to the restored one.
    for (const QString& ek : logEkleri)
        if (QFileInfo::exists(y.hedef + ek)) {
            if (!tasi(y.hedef + ek, y.eski() + ek))
                yazilamadi(y.hedef + ek);
            y.kenardakiLoglar.append(ek);
        }
    if (!QFile::rename(y.hazir(), y.hedef))
        yazilamadi(y.hedef);
    y.hazirlandi = false;
    y.yerinde = true;
}

void geriAl(QList<Yerlestirme>& plan, const QStringList& yeniKlasorler)
{
    for (auto y = plan.rbegin(); y != plan.rend(); ++y) {
        if (y->yerinde)
            QFile::remove(y->hedef);
        if (y->eskiKenarda)
            QFile::rename(y->eski(), y->hedef);
        for (const QString& ek : y->kenardakiLoglar)
            QFile::rename(y->eski() + ek, y->hedef + ek);
        if (y->hazirlandi)
            QFile::remove(y->hazir());
    }
    for (auto d = yeniKlasorler.crbegin(); d != yeniKlasorler.crend(); ++d)
        QDir().rmdir(*d);
}

QString arjProgrami()
{
    return QStringLiteral("arj");
}

} // namespace

QString ArsivYili(const QString& arsivAdi)
{
    const QString yil = arsivAdi.mid(2, 4);
    static const QRegularExpression dortRakam(QStringLiteral("^[0-9]{4}$"));
    return dortRakam.match(yil).hasMatch() ? yil : QString();
}

bool AcilanAgacUygun(const QString& klasor, AgacBicimi bicim)
{
    const QStringList dosyalar = agacDosyalari(klasor);
    if (dosyalar.isEmpty())
        return false;
    for (const QString& goreli : dosyalar)
        if (!roleUyar(QDir(klasor).filePath(goreli), rolu(goreli, bicim)))
            return false;
    return true;
}

void AgaciYerlestir(const QString& klasor, const QString& hedefKlasor, const QString& startupYolu)
{
    const QDir kok(klasor);
    QList<Yerlestirme> plan;
    for (const QString& goreli : agacDosyalari(klasor)) {
        const QString kaynak = kok.filePath(goreli);
        if (!startupYolu.isEmpty() && goreli.compare(QStringLiteral("STARTUP.MDB"), Qt::CaseInsensitive) == 0)
            plan.append({kaynak, Fs::resolve(startupYolu)});
        plan.append({kaynak, Fs::resolve(hedefKlasor + QLatin1Char('/') + goreli)});
    }
    QStringList yeniKlasorler;
    try {
        for (Yerlestirme& y : plan)
            hazirla(y, yeniKlasorler);
        for (Yerlestirme& y : plan)
            degistir(y);
    } catch (const PlatformError&) {
        geriAl(plan, yeniKlasorler);
        throw;
    }
    for (const Yerlestirme& y : plan) {
        QFile::remove(y.eski());
        for (const QString& ek : y.kenardakiLoglar)
            QFile::remove(y.eski() + ek);
    }
}

std::optional<QStringList> ArjGirdileri(const QString& arsiv)
{
    QProcess arj;
    // "-v" goes on through every volume, "-y" answers its question before each next one.
    arj.start(arjProgrami(), {QStringLiteral("v"), QStringLiteral("-v"), QStringLiteral("-y"), arsiv});
    if (!arj.waitForFinished(-1) || arj.exitStatus() != QProcess::NormalExit || arj.exitCode() != 0)
        return std::nullopt;
    static const QRegularExpression satir(QStringLiteral("^[0-9]{3,}\\) (.*)$"));
    QStringList adlar;
    for (const QString& s : QString::fromLocal8Bit(arj.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const auto m = satir.match(s.trimmed());
        // A file split over two volumes is listed in both.
        if (m.hasMatch() && !adlar.contains(m.captured(1)))
            adlar.append(m.captured(1));
    }
    return adlar;
}

bool ArjAc(const QString& arsiv, const QString& klasor)
{
    QString hedef = klasor;
    if (!hedef.endsWith(QLatin1Char('/')))
        hedef += QLatin1Char('/');
    return Shell::instance().runAndWait(arjProgrami(), {QStringLiteral("x"), QStringLiteral("-va"), QStringLiteral("-r"),
                                                        QStringLiteral("-y"), arsiv, hedef}) == 0;
}

std::optional<QString> ArjProgramKlasoru(const QStringList& girdiler)
{
    // The shortest folder before a name of the program folder's layout.
    static const QRegularExpression ad(QStringLiteral("^((?:[^/]+/)*?)((DATA/[0-9]{4}/)?STARTUP\\.MDB|DATA/[0-9]{4}/[0-9]+/SINAV\\.MDB)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    std::optional<QString> klasor;
    for (const QString& g : girdiler) {
        const auto m = ad.match(g);
        if (!ZipReader::isSafeName(g) || !m.hasMatch() || (klasor && *klasor != m.captured(1)))
            return std::nullopt;
        klasor = m.captured(1);
    }
    return klasor;
}
