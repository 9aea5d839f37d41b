#include "maintenance/YedekGeriYukleme.h"

#include "core/ErrorReport.h"
#include "maintenance/GeriYuklemePlani.h"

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
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

enum class Rol { Yok, Startup, Sinav, Diger };

// The role of a file by its place in a backup's tree. The backup packs every .MDB of the year
// folder: the start-up database at its top, each exam's in the exam number's folder, and any
// other database (a user's copy, say) wherever it lies.
Rol rolu(const QString& goreli, AgacBicimi bicim)
{
    static const QRegularExpression startup(QStringLiteral("^STARTUP\\.MDB$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sinav(QStringLiteral("^[0-9]+/SINAV\\.MDB$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression veritabani(QStringLiteral("\\.MDB$"), QRegularExpression::CaseInsensitiveOption);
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
    if (sinav.match(ad).hasMatch())
        return Rol::Sinav;
    return veritabani.match(ad).hasMatch() ? Rol::Diger : Rol::Yok;
}

QString tirnakla(const QString& ad)
{
    return QStringLiteral("'") + GirdiGoster(ad) + QStringLiteral("'");
}

// Why the file cannot stand in the role its place gives it, or an empty text when it can.
QString roleUymayan(const QString& goreli, const QString& yol, Rol rol)
{
    static const QStringList startupTablolari{QStringLiteral("SabitBilgiler"), QStringLiteral("Kullanicilar"),
                                              QStringLiteral("Sinavlar")};
    static const QStringList sinavTablolari{QStringLiteral("SabitBilgiler"), QStringLiteral("SoruSayilari"),
                                            QStringLiteral("Kitap"), QStringLiteral("cevrim"),
                                            QStringLiteral("OgrenciCevaplari")};
    const QString dosya = QStringLiteral("Yedekteki ") + tirnakla(goreli) + QStringLiteral(" dosyası ");
    if (rol == Rol::Yok)
        return dosya + QStringLiteral("bir yedeğin yazdığı dosyalardan değil: yedek yalnızca .MDB uzantılı "
                                      "veritabanlarını taşır.");
    // A file that cannot be opened at all is told by its cause, not taken for a damaged one. The
    // checks below read the copy as it stands and write nothing beside it.
    if (QFile f(yol); !f.open(QIODevice::ReadOnly))
        return dosya + tirnakla(Fs::display(yol)) + QStringLiteral(" olarak okunamadı: ") + SistemHatasiNedeni(errno) +
               QLatin1Char('.');
    // The backup copies a database through the database engine and a file of another engine (an
    // old Access file, an empty one) as it is; such a file comes back unchanged too.
    if (rol == Rol::Diger) {
        if (!db::isSqliteFile(yol) || db::isWholeDatabase(yol, db::Look::OwnCopy))
            return QString();
        return dosya + QStringLiteral("bozuk: veritabanı okunamıyor.");
    }
    if (!db::isSqliteFile(yol))
        return dosya + QStringLiteral("bir veritabanı değil.");
    if (!db::isDatabase(yol, db::Look::OwnCopy))
        return dosya + QStringLiteral("bozuk: veritabanı okunamıyor.");
    // Every page read: a copy of a damaged database would take the place of a sound one.
    if (!db::isWholeDatabase(yol, db::Look::OwnCopy))
        return dosya + QStringLiteral("bozuk: veritabanının bazı sayfaları okunamıyor.");
    for (const QString& tablo : rol == Rol::Startup ? startupTablolari : sinavTablolari)
        if (!db::isDatabaseWithTable(yol, tablo, db::Look::OwnCopy))
            return dosya + (rol == Rol::Startup ? QStringLiteral("başlangıç veritabanı (STARTUP.MDB) olamaz")
                                                : QStringLiteral("bir sınavın veritabanı olamaz")) +
                   QStringLiteral(": '") + tablo + QStringLiteral("' tablosu yok.");
    return QString();
}

// Refuses the restore of one file: nothing of the target is replaced yet, or all is put back.
[[noreturn]] void yazilamadi(const QString& girdi, const QString& ne, int hata)
{
    throw GeriYuklemeReddi(QStringLiteral("Yedekteki ") + tirnakla(girdi) + QStringLiteral(" dosyası ") + ne + QStringLiteral(": ") +
                           SistemHatasiNedeni(hata) + QLatin1Char('.'));
}

const QString hazirEki = QStringLiteral(".geri");
const QString eskiEki = QStringLiteral(".eski");

// A hot rollback journal would be played into the restored database at its first opening, and
// the journal of a change to two databases would put its old tables over the restored ones. A
// compaction's copy of the database ("x" after its name) holds the data from before the restore,
// which the start would take for the exam's own when its database went missing. Each goes aside
// with the file it belongs to.
const QStringList logEkleri{QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal"),
                            QStringLiteral("-pair"), QStringLiteral("x")};

std::function<void(const QString&)>& adimIzleyicisi()
{
    static std::function<void(const QString&)> izleyici;
    return izleyici;
}

void adim(const QString& ad)
{
    if (adimIzleyicisi())
        adimIzleyicisi()(ad);
}

// The most that the restore adds to a file's name while it works: a replaced database's log kept
// aside, with room for three digits of the serial that keeps such a name free.
qsizetype enUzunEk()
{
    qsizetype log = 0;
    for (const QString& ek : logEkleri)
        log = std::max(log, ek.size());
    return log + std::max(hazirEki.size(), eskiEki.size()) + 3;
}

// A name beside `yol` that nothing holds yet and no other file of the run was given, so that a
// staged or kept file never takes the place of another file, not even of one kept aside earlier
// in the same run.
QString bosAd(const QString& yol, const QString& ek, QSet<QString>& verilen)
{
    for (int i = 0;; ++i) {
        const QFileInfo aday(yol + ek + (i == 0 ? QString() : QString::number(i)));
        // A folder reached through a link is the same folder: its names are given once.
        const QString klasor = QFileInfo(aday.path()).canonicalFilePath();
        const QString anahtar = klasor.isEmpty() ? aday.filePath() : klasor + QLatin1Char('/') + aday.fileName();
        if (!aday.exists() && !aday.isSymLink() && !verilen.contains(anahtar)) {
            verilen.insert(anahtar);
            return aday.filePath();
        }
    }
}

// Moves a file to a name that nothing holds, not even a link that points nowhere; never writes
// over a file or through a link, as a copy in place of a failed move would.
bool yeniAdaTasi(const QString& kaynak, const QString& hedef)
{
    return Fs::moveToNewName(kaynak, hedef);
}

// Copies the file to a name that nothing holds, never over another file; false with errno set
// when it cannot, and then nothing of the copy stays.
bool yeniDosyayaKopyala(const QString& kaynak, const QString& hedef)
{
    return Fs::copyToNewFile(kaynak, hedef);
}

// Puts a kept file back, in place of what stands there now (a file this run put there).
bool yerineKoy(const QString& kenar, const QString& yol)
{
    return Fs::renameOver(kenar, yol);
}

// One file of the tree on its way to its target: first copied beside it ("hazir"), then
// swapped in while what it replaced waits aside ("eski", with a database's logs).
// Every name it will use is given before anything is touched, and kept in the restore's record.
struct Yerlestirme {
    QString girdi; // its name in the archive's tree
    QString kaynak;
    QString hedef;
    GeriYuklemePlani::Dosya adlar = {}; // the names given to its staged copy and to what waits aside
    QString hazir = {};
    QString eski = {};
    QList<QPair<QString, QString>> kenardakiLoglar = {}; // a log's suffix ("-wal", ...), and where it waits
    bool yerinde = false;
};

// Refuses a plan two of whose files would go to one target; with Qt::CaseInsensitive also names that
// differ in letter case only, which a file system that ignores it takes for one.
void ikizleriReddet(const QList<Yerlestirme>& plan, Qt::CaseSensitivity harfler)
{
    QStringList hedefler;
    for (const Yerlestirme& y : plan)
        hedefler.append(y.hedef);
    std::sort(hedefler.begin(), hedefler.end(),
              [harfler](const QString& a, const QString& b) { return a.compare(b, harfler) < 0; });
    const auto ikiz = std::adjacent_find(hedefler.cbegin(), hedefler.cend(), [harfler](const QString& a, const QString& b) {
        return a.compare(b, harfler) == 0;
    });
    if (ikiz != hedefler.cend())
        throw GeriYuklemeReddi(QStringLiteral("Yedekteki iki dosya aynı yere, ") + tirnakla(Fs::display(*ikiz)) +
                               QStringLiteral(" dosyasına gidiyor: adları yalnızca büyük-küçük harfte ayrılıyor."));
}

// Creates the folder level by level, noting each level that did not exist, so that it can be taken
// away again.
void klasorHazirla(const Yerlestirme& y, const QString& klasor, QStringList& yeniKlasorler)
{
    QStringList eksik;
    for (QString d = klasor; !QFileInfo::exists(d) && !QFileInfo(d).isSymLink(); d = QFileInfo(d).path())
        eksik.prepend(d);
    for (const QString& d : eksik) {
        if (!Fs::makeFolder(d)) {
            const int hata = errno;
            yazilamadi(y.girdi, QStringLiteral("için ") + tirnakla(Fs::display(d)) + QStringLiteral(" klasörü oluşturulamadı"),
                       hata);
        }
        yeniKlasorler.append(d);
    }
    if (!QFileInfo(klasor).isDir())
        yazilamadi(y.girdi, QStringLiteral("için ") + tirnakla(Fs::display(klasor)) + QStringLiteral(" klasörü oluşturulamadı"),
                   ENOTDIR);
}

void hazirla(Yerlestirme& y, QStringList& yeniKlasorler)
{
    const QFileInfo hedef(y.hedef);
    if (hedef.exists() && !hedef.isFile())
        yazilamadi(y.girdi, tirnakla(Fs::display(y.hedef)) + QStringLiteral(" yerine konamaz"), EISDIR);
    klasorHazirla(y, hedef.path(), yeniKlasorler);
    if (!yeniDosyayaKopyala(y.kaynak, y.adlar.hazir)) {
        const int hata = errno;
        yazilamadi(y.girdi, tirnakla(Fs::display(hedef.path())) + QStringLiteral(" klasörüne yazılamadı"), hata);
    }
    y.hazir = y.adlar.hazir;
    adim(QStringLiteral("kopyalandı ") + y.girdi);
}

void degistir(Yerlestirme& y)
{
    const QString hedef = tirnakla(Fs::display(y.hedef));
    if (QFileInfo::exists(y.hedef)) {
        if (!yeniAdaTasi(y.hedef, y.adlar.eski)) {
            const int hata = errno;
            yazilamadi(y.girdi, hedef + QStringLiteral(" yerine konamadı; o dosya kenara alınamadı"), hata);
        }
        y.eski = y.adlar.eski;
        adim(QStringLiteral("kenara alındı ") + y.girdi);
    }
    // The logs of the replaced database belong to it, never to the restored one.
    for (const auto& [ek, kenar] : std::as_const(y.adlar.loglar))
        if (QFileInfo::exists(y.hedef + ek)) {
            if (!yeniAdaTasi(y.hedef + ek, kenar)) {
                const int hata = errno;
                yazilamadi(y.girdi, hedef + QStringLiteral(" yerine konamadı; günlüğü ") +
                                        tirnakla(Fs::display(y.hedef + ek)) + QStringLiteral(" kenara alınamadı"),
                           hata);
            }
            y.kenardakiLoglar.append({ek, kenar});
            adim(QStringLiteral("kenara alındı ") + y.girdi + ek);
        }
    // Never over a file: whatever stands at the target now was not kept aside.
    if (!yeniAdaTasi(y.hazir, y.hedef)) {
        const int hata = errno;
        yazilamadi(y.girdi, hedef + QStringLiteral(" yerine konamadı"), hata);
    }
    y.hazir.clear();
    y.yerinde = true;
    adim(QStringLiteral("yerine kondu ") + y.girdi);
}

// The names each file of the plan will use, and the folders the restore will create, given before
// anything is touched; the record of them that the next start reads if the restore is killed.
GeriYuklemePlani planiAyir(QList<Yerlestirme>& plan)
{
    GeriYuklemePlani kayit;
    QSet<QString> verilen;
    for (Yerlestirme& y : plan) {
        y.adlar.hedef = y.hedef;
        y.adlar.hazir = bosAd(y.hedef, hazirEki, verilen);
        y.adlar.eski = bosAd(y.hedef, eskiEki, verilen);
        y.adlar.vardi = QFileInfo::exists(y.hedef) || QFileInfo(y.hedef).isSymLink();
        for (const QString& ek : logEkleri)
            y.adlar.loglar.append({ek, bosAd(y.hedef + ek, eskiEki, verilen)});
        kayit.dosyalar.append(y.adlar);
        QStringList eksik;
        for (QString d = QFileInfo(y.hedef).path(); !QFileInfo::exists(d) && !QFileInfo(d).isSymLink();
             d = QFileInfo(d).path())
            eksik.prepend(d);
        for (const QString& d : std::as_const(eksik))
            if (!kayit.yeniKlasorler.contains(d))
                kayit.yeniKlasorler.append(d);
    }
    return kayit;
}

// Last swapped first, so that a file kept aside twice comes back through each step in turn. A
// placed file goes only when its original takes its place or when there was none; a kept file that
// cannot go back stays under its own name. Answers those, each with its place.
QList<QPair<QString, QString>> geriAl(QList<Yerlestirme>& plan, const QStringList& yeniKlasorler)
{
    QList<QPair<QString, QString>> kalanlar;
    for (auto y = plan.rbegin(); y != plan.rend(); ++y) {
        if (y->yerinde && !y->eski.isEmpty()) {
            if (!yerineKoy(y->eski, y->hedef))
                kalanlar.append({y->hedef, y->eski});
        } else if (y->yerinde) {
            if (!Fs::deleteAny(y->hedef))
                kalanlar.append({y->hedef, y->hedef});
        } else if (!y->eski.isEmpty() && !yeniAdaTasi(y->eski, y->hedef)) {
            kalanlar.append({y->hedef, y->eski});
        }
        for (const auto& [ek, kenar] : y->kenardakiLoglar)
            if (!yeniAdaTasi(kenar, y->hedef + ek))
                kalanlar.append({y->hedef + ek, kenar});
        // A prepared copy that stays lies under its own name, read by nothing.
        if (!y->hazir.isEmpty())
            (void)Fs::deleteAny(y->hazir);
    }
    // A new folder that stays is empty and read by nothing.
    for (auto d = yeniKlasorler.crbegin(); d != yeniKlasorler.crend(); ++d)
        (void)Fs::removeEmptyFolder(*d);
    return kalanlar;
}

// The entries of the folder named like `ad` in another letter case.
QStringList harfEsleri(const QString& klasor, const QString& ad)
{
    QStringList esler;
    for (const QString& e : QDir(klasor).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                   QDir::Name))
        if (e != ad && e.compare(ad, Qt::CaseInsensitive) == 0)
            esler.append(e);
    return esler;
}

// Where each file of a year folder's tree goes in the target folder, part by part of its path: to
// the entry of exactly that name where there is one, else to an entry of that name in another
// letter case that nothing else of the tree takes, else to a new entry of its own name. No two
// files of the tree so meet in one target.
QHash<QString, QString> tamAdlaEsle(const QStringList& dosyalar, const QString& hedefKlasor)
{
    QList<QStringList> katlar; // the tree's paths, by their number of parts
    for (const QString& d : dosyalar) {
        const QStringList parcalar = d.split(QLatin1Char('/'));
        for (qsizetype i = 1; i <= parcalar.size(); ++i) {
            if (katlar.size() < i)
                katlar.append(QStringList());
            const QString yol = parcalar.first(i).join(QLatin1Char('/'));
            if (!katlar[i - 1].contains(yol))
                katlar[i - 1].append(yol);
        }
    }
    QHash<QString, QString> yer{{QString(), Fs::resolve(hedefKlasor)}};
    const auto ust = [&yer](const QString& yol) {
        const qsizetype bol = yol.lastIndexOf(QLatin1Char('/'));
        return yer.value(bol < 0 ? QString() : yol.left(bol));
    };
    const auto ad = [](const QString& yol) { return yol.mid(yol.lastIndexOf(QLatin1Char('/')) + 1); };
    for (const QStringList& kat : katlar) {
        QSet<QString> alinan;
        QStringList bekleyen;
        for (const QString& yol : kat) {
            const QString tam = QDir(ust(yol)).filePath(ad(yol));
            const QFileInfo var(tam);
            if (var.exists() || var.isSymLink() || harfEsleri(ust(yol), ad(yol)).isEmpty()) {
                yer.insert(yol, tam);
                alinan.insert(tam);
            } else {
                bekleyen.append(yol);
            }
        }
        for (const QString& yol : bekleyen) {
            QString hedef = QDir(ust(yol)).filePath(ad(yol));
            for (const QString& es : harfEsleri(ust(yol), ad(yol)))
                if (!alinan.contains(QDir(ust(yol)).filePath(es))) {
                    hedef = QDir(ust(yol)).filePath(es);
                    break;
                }
            yer.insert(yol, hedef);
            alinan.insert(hedef);
        }
    }
    return yer;
}

// A name as the restore puts it back unchanged, relative and free of aliases.
bool duzAd(const QString& ad)
{
    if (!ZipReader::isSafeName(ad) || ad.contains(QLatin1Char('\\')))
        return false;
    const QStringList parcalar = ad.split(QLatin1Char('/'));
    return std::none_of(parcalar.cbegin(), parcalar.cend(),
                        [](const QString& p) { return p.isEmpty() || p == QLatin1String("."); });
}

// A name that the file system takes, also with what the restore adds to the file's name while it
// works: the staged copy, the replaced file kept aside and its logs.
bool sigarAd(const QString& ad)
{
    const QStringList parcalar = ad.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parcalar.size(); ++i) {
        const qsizetype ek = i + 1 == parcalar.size() ? enUzunEk() : 0;
        if (QFile::encodeName(parcalar.at(i)).size() + ek > NAME_MAX)
            return false;
    }
    return true;
}

// A cause of the refusal of one entry's name, in words for the user.
QString adNedeni(const QString& ad, qsizetype klasorBaytlari, bool tekrar, bool ikinciStartup)
{
    if (tekrar)
        return QStringLiteral("Yedekte bu adda başka bir dosya da var.");
    if (ikinciStartup)
        return QStringLiteral("Yedekte ikinci bir başlangıç veritabanı (STARTUP.MDB) var.");
    if (!duzAd(ad))
        return QStringLiteral("Ad, klasör dışına çıkan, boş ya da \\ içeren bir yol taşıyor.");
    if (!sigarAd(ad))
        return QStringLiteral("Adın bir parçası çok uzun.");
    if (klasorBaytlari + 1 + QFile::encodeName(ad).size() + enUzunEk() >= PATH_MAX)
        return QStringLiteral("Yol, dosya sisteminin taşıyabileceğinden uzun.");
    return QString();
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

QString YerlesmeyenGirdi(const QStringList& adlar, qsizetype klasorBaytlari, QString* neden)
{
    QSet<QString> gorulen;
    bool startupVar = false;
    for (const QString& ad : adlar) {
        const QString dosya = ad.endsWith(QLatin1Char('/')) ? ad.chopped(1) : ad;
        const bool startup = dosya.compare(QStringLiteral("STARTUP.MDB"), Qt::CaseInsensitive) == 0;
        const QString sorun = adNedeni(dosya, klasorBaytlari, gorulen.contains(dosya), startup && startupVar);
        if (!sorun.isEmpty()) {
            if (neden)
                *neden = sorun;
            return ad;
        }
        gorulen.insert(dosya);
        startupVar = startupVar || startup;
    }
    return QString();
}

QString GirdiGoster(const QString& ad)
{
    constexpr qsizetype enCok = 320;
    QString gosterilen;
    for (const QChar c : ad) {
        if (c == QLatin1Char('\r'))
            gosterilen += QStringLiteral("\\r");
        else if (c == QLatin1Char('\n'))
            gosterilen += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            gosterilen += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                 c.category() == QChar::Separator_Paragraph)
            gosterilen += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            gosterilen += c;
    }
    if (gosterilen.size() <= enCok)
        return gosterilen;
    return gosterilen.left(enCok - 80) + QStringLiteral("…") + gosterilen.right(80) +
           QStringLiteral(" (%1 karakter)").arg(ad.size());
}

QString YilaUymayanGirdi(const QStringList& adlar)
{
    static const QRegularExpression yilKlasoru(QStringLiteral("(?:^|/)DATA/[0-9]{4}/"),
                                               QRegularExpression::CaseInsensitiveOption);
    for (const QString& ad : adlar)
        if (yilKlasoru.match(ad).hasMatch())
            return ad;
    return QString();
}

GeriYuklemeReddi::GeriYuklemeReddi(const QString& neden) : PlatformError(75, neden)
{
}

QString SistemHatasiNedeni(int hata)
{
    return Fs::failureReason(hata);
}

QString AdimHatasi(const PlatformError& e)
{
    const QString neden = DepolamaNedeni(e.number());
    if (neden.isEmpty())
        return QStringLiteral("beklenmeyen bir hata oluştu (%1: %2).").arg(e.number()).arg(e.description());
    if (e.file().isEmpty())
        return neden + QLatin1Char('.');
    return QStringLiteral("'") + GirdiGoster(Fs::display(e.file())) + QStringLiteral("': ") + neden + QLatin1Char('.');
}

QString ZipHatasiNedeni(const ZipError& hata, const QString& arsiv)
{
    const QString girdi = QStringLiteral("Yedekteki ") + tirnakla(hata.entry()) + QStringLiteral(" dosyası");
    switch (hata.kind()) {
    case ZipError::Kind::DuplicateName:
        return girdi + QStringLiteral(" arşivde iki kez geçiyor; hangisinin geri yükleneceği belli değil.");
    case ZipError::Kind::Damaged:
        return girdi + QStringLiteral(" bozuk: arşivdeki bilgisi denetim toplamını (CRC) tutmuyor ya da okunamıyor.");
    case ZipError::Kind::LargerThanDeclared:
        return girdi + QStringLiteral(" arşivin bildirdiğinden fazla bilgi taşıyor; arşiv bozuk.");
    case ZipError::Kind::CannotWrite:
        return girdi + QStringLiteral(" geçici klasöre açılamadı: ") + SistemHatasiNedeni(hata.systemError()) +
               QLatin1Char('.');
    case ZipError::Kind::Unreadable:
        break;
    }
    return tirnakla(Fs::display(arsiv)) + QStringLiteral(" yedeği okunamadı: ") +
           (hata.systemError() != 0 ? SistemHatasiNedeni(hata.systemError()) + QLatin1Char('.')
                                    : QStringLiteral("arşiv eksik ya da bozuk (yarıda kesilmiş olabilir)."));
}

YerineKonamayanlar::YerineKonamayanlar(const QString& aciklama, QList<QPair<QString, QString>> dosyalar)
    : PlatformError(75, aciklama), m_dosyalar(std::move(dosyalar))
{
}

QString AcilanAgacSorunu(const QString& klasor, AgacBicimi bicim)
{
    const QStringList dosyalar = agacDosyalari(klasor);
    if (dosyalar.isEmpty())
        return QStringLiteral("Yedekte geri yüklenecek bir dosya yok.");
    for (const QString& goreli : dosyalar)
        if (const QString sorun = AgacDosyasiSorunu(goreli, QDir(klasor).filePath(goreli), bicim); !sorun.isEmpty())
            return sorun;
    return QString();
}

QString AgacDosyasiSorunu(const QString& goreli, const QString& yol, AgacBicimi bicim)
{
    return roleUymayan(goreli, yol, rolu(goreli, bicim));
}

bool AgacDosyasiUygun(const QString& goreli, const QString& yol, AgacBicimi bicim)
{
    return AgacDosyasiSorunu(goreli, yol, bicim).isEmpty();
}

QStringList AgaciYerlestir(const QString& klasor, AgacBicimi bicim, const QString& hedefKlasor,
                           const QString& startupYolu, const QString& kayitKlasoru)
{
    const QDir kok(klasor);
    const QStringList dosyalar = agacDosyalari(klasor);
    const bool tamAd = bicim == AgacBicimi::YilKlasoru;
    const QHash<QString, QString> yer = tamAd ? tamAdlaEsle(dosyalar, hedefKlasor) : QHash<QString, QString>();
    QList<Yerlestirme> plan;
    for (const QString& goreli : dosyalar) {
        const QString kaynak = kok.filePath(goreli);
        if (!startupYolu.isEmpty() && goreli.compare(QStringLiteral("STARTUP.MDB"), Qt::CaseInsensitive) == 0)
            plan.append({goreli, kaynak, Fs::resolve(startupYolu)});
        plan.append({goreli, kaynak, tamAd ? yer.value(goreli) : Fs::resolve(hedefKlasor + QLatin1Char('/') + goreli)});
    }
    ikizleriReddet(plan, tamAd ? Qt::CaseSensitive : Qt::CaseInsensitive);
    // The record is on the disk before the first file is touched and goes after the last kept
    // file: a restore killed at any step is completed or rolled back at the next start.
    const QString kayitYeri = Fs::resolve(kayitKlasoru);
    // A record the start could not settle still names files kept aside; a new one would lose them.
    if (QFileInfo::exists(GeriYuklemePlani::yolu(kayitYeri)))
        throw GeriYuklemeReddi(QStringLiteral("Yarıda kalmış önceki bir geri yükleme henüz tamamlanamadı ya da geri "
                                              "alınamadı (kaydı: ") +
                               tirnakla(Fs::display(GeriYuklemePlani::yolu(kayitYeri))) +
                               QStringLiteral("). Programın açılışta bildirdiği dosyaları yerlerine koyup programı "
                                              "yeniden başlatınız."));
    GeriYuklemePlani kayit = planiAyir(plan);
    try {
        kayit.yaz(kayitYeri);
    } catch (const PlatformError& e) {
        // Told in words by its cause; the window says once that nothing was changed.
        const QString neden = DepolamaNedeni(e.number());
        throw GeriYuklemeReddi(QStringLiteral("Geri yüklemenin kaydı ") + tirnakla(Fs::display(GeriYuklemePlani::yolu(kayitYeri))) +
                               QStringLiteral(" yazılamadı: ") + (neden.isEmpty() ? AdimHatasi(e) : neden + u'.'));
    }
    adim(QStringLiteral("kayıt yazıldı"));
    QStringList yeniKlasorler;
    try {
        for (Yerlestirme& y : plan)
            hazirla(y, yeniKlasorler);
        for (Yerlestirme& y : plan)
            degistir(y);
        for (const Yerlestirme& y : plan)
            if (!Fs::syncFolderOf(y.hedef))
                throw PlatformError(75, QStringLiteral("Path/File access error: ") + QFileInfo(y.hedef).path(),
                                    QFileInfo(y.hedef).path());
        kayit.tamam = true;
        kayit.yaz(kayitYeri);
    } catch (const PlatformError& e) {
        const auto kalanlar = geriAl(plan, yeniKlasorler);
        if (!kalanlar.isEmpty())
            throw YerineKonamayanlar(dynamic_cast<const GeriYuklemeReddi*>(&e) ? e.description() : AdimHatasi(e),
                                     kalanlar);
        // A record that stays is told by sil; every file is back either way.
        (void)GeriYuklemePlani::sil(kayitYeri);
        throw;
    }
    adim(QStringLiteral("tamamlandı"));
    QStringList kalanlar;
    for (const Yerlestirme& y : plan) {
        if (!y.eski.isEmpty() && !Fs::deleteAny(y.eski))
            kalanlar.append(y.eski);
        for (const auto& log : y.kenardakiLoglar)
            if (!Fs::deleteAny(log.second))
                kalanlar.append(log.second);
        adim(QStringLiteral("silindi ") + y.girdi);
    }
    // A record that stays is told by sil; every file is in place either way.
    (void)GeriYuklemePlani::sil(kayitYeri);
    return kalanlar;
}

void GeriYuklemeAdimIzleyicisiKur(std::function<void(const QString&)> izleyici)
{
    adimIzleyicisi() = std::move(izleyici);
}

std::optional<QList<QPair<QString, quint64>>> ArjGirdileri(const QString& arsiv)
{
    QProcess arj;
    // "-v" goes on through every volume, "-y" answers its question before each next one.
    arj.start(arjProgrami(), {QStringLiteral("v"), QStringLiteral("-v"), QStringLiteral("-y"), arsiv});
    if (!arj.waitForFinished(-1) || arj.exitStatus() != QProcess::NormalExit || arj.exitCode() != 0)
        return std::nullopt;
    static const QRegularExpression satir(QStringLiteral("^[0-9]{3,}\\) (.*)$"));
    // The line after the name: revision, host, the original size, ...
    static const QRegularExpression boyutSatiri(QStringLiteral("^[0-9]+\\s+\\S+\\s+([0-9]+)\\s"));
    QList<QPair<QString, quint64>> girdiler;
    qsizetype son = -1;
    for (const QString& s : QString::fromLocal8Bit(arj.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (const auto m = satir.match(s.trimmed()); m.hasMatch()) {
            // A file split over two volumes is listed in both, each with its part.
            const QString ad = m.captured(1);
            son = std::find_if(girdiler.cbegin(), girdiler.cend(), [&](const auto& g) { return g.first == ad; }) -
                  girdiler.cbegin();
            if (son == girdiler.size())
                girdiler.append({ad, 0});
        } else if (const auto b = boyutSatiri.match(s.trimmed()); b.hasMatch() && son >= 0) {
            girdiler[son].second += b.captured(1).toULongLong();
            son = -1;
        }
    }
    return girdiler;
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
    static const QRegularExpression ad(QStringLiteral("^((?:[^/]+/)*?)(STARTUP\\.MDB|DATA/[0-9]{4}/(?:[^/]+/)*[^/]*\\.MDB)$"),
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
