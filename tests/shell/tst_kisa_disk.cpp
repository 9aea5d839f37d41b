// Every change that makes a temporary folder of its own (the sources are read for them: the
// restore, the backup, the support archive, and for a user who may only look the new exam's
// working copy and the XML import's scratch database) run where the system's temporary folder lies
// on a disk with every free size from nothing to what the change needs, in steps of the disk's
// block, on a disk mounted read-only and in a protected folder, pressed in their windows as a
// school would. Each either finishes whole, or stops with every stored file as it was, naming the
// folder or file it could not write and the cause in Turkish, with no success box after it; and
// once the disk takes writes again, the next press finishes. And a backup taken and restored with
// the data root named in every form the environment may give it.

#include "ShellTestRoot.h"

#include "core/GridHelpers.h"
#include "exam/NewExamSave.h"
#include "exam/frmXml2Mdb.h"
#include "exam/frmYeniSinav.h"
#include "maintenance/YedekArsivi.h"
#include "maintenance/frmYedekAl.h"
#include "maintenance/frmyedekac.h"
#include "messaging/Frm_DuzovorBilgiGonder.h"
#include "platform/fs/Fs.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/zip/ZipReader.h"
#include "platform/zip/ZipWriter.h"
#include "support/DoluDisk.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/PencereTestleri.h"
#include "support/SmtpTestSunucusu.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QScopeGuard>

#include <functional>

namespace {

// Every box the change shows, answered as a school that wants the change answers: Yes to a
// question, OK to the rest.
class KutuKaydi : public MessageBoxService {
public:
    KutuKaydi() : m_onceki(MessageBoxService::install(this)) {}
    ~KutuKaydi() override { MessageBoxService::install(m_onceki); }
    KutuKaydi(const KutuKaydi&) = delete;
    KutuKaydi& operator=(const KutuKaydi&) = delete;

    Answer show(const BoxRequest& kutu) override
    {
        metinler.append(kutu.text);
        return kutu.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
    void beep(int) override {}

    QStringList metinler;

private:
    MessageBoxService* m_onceki;
};

// Every stored file of the data root with a digest of its content: the files a change must leave
// as they were when it stops. Left out are the folder of the backups, the logs of the backups and
// restores, the engine's logs (folded into their databases first) and shared-memory files, and the copy of the start-up database that a backup
// puts into the year folder (it goes there, and stays, before the archive is written).
QStringList saklananlar(const QString& kok, bool yilKopyasiDahil)
{
    // What a database's log holds goes into the database first: a log that a later reader folds
    // in changes no stored row.
    QDirIterator vt(kok, {QStringLiteral("*.MDB")}, QDir::Files, QDirIterator::Subdirectories);
    while (vt.hasNext())
        if (const QString yol = vt.next(); QFileInfo::exists(yol + QStringLiteral("-wal")))
            db::Database::open(yol)->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    QStringList dosyalar;
    QDirIterator it(kok, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        const QString ad = QDir(kok).relativeFilePath(yol);
        if (ad.startsWith(QLatin1String("Data/YEDEK/")) || ad.startsWith(QLatin1String("sistem/")) ||
            ad.endsWith(QLatin1String(".LOG")) || ad.endsWith(QLatin1String("-shm")) || ad.endsWith(QLatin1String("-wal")) ||
            (!yilKopyasiDahil && ad == QLatin1String("Data/2026/STARTUP.MDB")))
            continue;
        QFile f(yol);
        const QByteArray ozet = f.open(QIODevice::ReadOnly)
                                    ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex()
                                    : QByteArray("<okunamadı>");
        dosyalar.append(ad + QLatin1Char('=') + QString::fromLatin1(ozet));
    }
    dosyalar.sort();
    return dosyalar;
}

void sql(const QString& dosya, const QString& komut, const QVariantList& degerler = {})
{
    db::Database::open(dosya)->execute(komut, degerler, db::FailOnError);
}

int ogrenciSayisi(const QString& sinav)
{
    auto vt = db::Database::open(sinav);
    auto rs = vt->openRecordset(QStringLiteral("select count(*) from cevrim"), {}, db::RsType::Snapshot);
    return rs->value(0).toInt();
}

// The changes of the sweep.
enum class Islem { GeriYukleme, Yedek, DestekArsivi, YeniSinav, XmlAktarim };
const QList<Islem> islemler{Islem::GeriYukleme, Islem::Yedek, Islem::DestekArsivi, Islem::YeniSinav, Islem::XmlAktarim};

QString islemAdi(Islem islem)
{
    switch (islem) {
    case Islem::GeriYukleme:
        return QStringLiteral("restore");
    case Islem::Yedek:
        return QStringLiteral("backup");
    case Islem::DestekArsivi:
        return QStringLiteral("support archive");
    case Islem::YeniSinav:
        return QStringLiteral("new exam");
    case Islem::XmlAktarim:
        return QStringLiteral("XML import");
    }
    return {};
}

// The source file that makes the change's temporary folder.
QString islemKaynagi(Islem islem)
{
    switch (islem) {
    case Islem::GeriYukleme:
        return QStringLiteral("maintenance/frmyedekac.cpp");
    case Islem::Yedek:
        return QStringLiteral("maintenance/frmYedekAl.cpp");
    case Islem::DestekArsivi:
        return QStringLiteral("messaging/DestekArsivi.cpp");
    case Islem::YeniSinav:
        return QStringLiteral("exam/NewExamSave.cpp");
    case Islem::XmlAktarim:
        return QStringLiteral("exam/frmXml2Mdb.cpp");
    }
    return {};
}

const QString xmlBasarisi = QStringLiteral("XML dosyasının okutulması ve temp dataya aktarımı tamamlandı.");

// A school's data root: the year 2026 with exam 1 of three students the working exam, the user's
// password "p"; for the restore its backup F1202601.ZIP taken, then exam 2 made and exam 1's
// students deleted; for the support archive an earlier SNV2026.ZIP in the year folder and the
// support offices with the mail account of the server; for the new exam and the XML import a
// user who may only look, and a question bank in the data root.
struct Okul {
    ShellTestRoot k;
    QString sinav1 = k.yol(QStringLiteral("Data/2026/1/SINAV.MDB"));
    QString eskiDestek = k.yol(QStringLiteral("Data/2026/SNV2026.ZIP"));

    Okul(Islem islem, quint16 smtpPortu)
    {
        ctx().KullaniciSifresi = QStringLiteral("p");
        ctx().YazmaYetkisi = true;
        ctx().AktifYil = QStringLiteral("2026");
        ctx().AktifSinavNo = 1;
        k.yilEkle(QStringLiteral("2026"), 1, {1}, QStringLiteral("Okul"));
        for (int no = 1; no <= 3; ++no)
            sql(sinav1, QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad) values (1, ?, ?)"),
                              {no, QStringLiteral("ÖĞRENCİ %1").arg(no)});
        QDir().mkpath(k.yol(QStringLiteral("Data/YEDEK")));
        if (islem == Islem::GeriYukleme) {
            QTemporaryDir gecici;
            StartupYilKlasorune(k.yol(QStringLiteral("Data/2026")));
            YedekArsiviYaz(k.yol(QStringLiteral("Data/2026")), gecici.path(), k.yol(QStringLiteral("Data/YEDEK/F1202601.ZIP")));
            k.yilEkle(QStringLiteral("2026"), 2, {2}, QStringLiteral("Okul"));
            sql(sinav1, QStringLiteral("delete from cevrim"));
        }
        if (islem == Islem::DestekArsivi) {
            yaz(eskiDestek, "eski destek arşivi");
            yaz(k.yol(QStringLiteral("ayarlar.ini")), "[DESTEK]\r\nOfis1=Merkez;merkez@destek.test\r\n");
            yaz(k.yol(QStringLiteral("emailsmtp.ini")),
                QStringLiteral("[E-Mail Properties]\r\nSMTP=127.0.0.1\r\nPort=%1\r\nAdSoyad=Okul\r\nE-Mail=okul@okul.test\r\n")
                    .arg(smtpPortu)
                    .toLatin1());
        }
        if (islem == Islem::YeniSinav || islem == Islem::XmlAktarim)
            ctx().YazmaYetkisi = false;
        if (islem == Islem::XmlAktarim)
            QVERIFY(QFile::copy(QStringLiteral(SINAV_FIXTURES_DIR "/keys/soru.xml"), k.yol(QStringLiteral("soru.xml"))));
    }

    static void yaz(const QString& yol, const QByteArray& icerik)
    {
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(icerik);
    }

    // The change pressed in its window, `once` done with the window open just before; the boxes it
    // showed. With `sonra`, once it stopped, that is done and the change pressed again (in the same
    // window, where it stays open): the boxes of the second press follow the word "then".
    QStringList calistir(Islem islem, const std::function<void()>& once = {},
                         const std::function<void(const QStringList&)>& sonra = {})
    {
        KutuKaydi kutular;
        const auto yeniden = [&](const std::function<void()>& bas) {
            if (once)
                once();
            bas();
            if (!sonra || basarili(islem, kutular.metinler))
                return;
            sonra(kutular.metinler);
            kutular.metinler.append(QStringLiteral("then"));
            bas();
        };
        switch (islem) {
        case Islem::GeriYukleme: {
            frmyedekac w;
            sifreyleAc(&w);
            GridView* liste = kontrol<GridView>(&w, QStringLiteral("vaSpread1"));
            hucreyeTikla(liste, 1, 1);
            yeniden([&] { tikla(&w, QStringLiteral("cmdYedekAc")); });
            break;
        }
        case Islem::Yedek: {
            frmYedekAl w;
            sifreyleAc(&w);
            yeniden([&] { tikla(&w, QStringLiteral("cmdYedekAl(0)")); });
            break;
        }
        case Islem::YeniSinav: {
            frmYeniSinav w;
            w.show();
            yeniden([&] { tikla(&w, QStringLiteral("cmdYeni")); });
            break;
        }
        case Islem::XmlAktarim: {
            frmXml2Mdb w;
            w.show();
            if (!QTest::qWaitForWindowExposed(&w))
                break;
            auto* liste = kontrol<QListWidget>(&w, QStringLiteral("File1"));
            const auto ogeler = liste->findItems(QStringLiteral("soru.xml"), Qt::MatchExactly);
            if (ogeler.isEmpty())
                break;
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(ogeler.first()).center());
            yeniden([&] { tikla(&w, QStringLiteral("Command1")); });
            break;
        }
        case Islem::DestekArsivi: {
            Frm_DuzovorBilgiGonder w;
            w.show();
            if (!QTest::qWaitForWindowExposed(&w))
                break;
            auto* liste = kontrol<GridView>(&w, QStringLiteral("vaSpread1"));
            hucreyeTikla(liste, 1, 3);
            QTest::keyClicks(kontrol<QLineEdit>(&w, QStringLiteral("Text1(0)")), QStringLiteral("Okul"));
            QTest::keyClicks(kontrol<QLineEdit>(&w, QStringLiteral("Text1(1)")), QStringLiteral("Destek"));
            yeniden([&] { tikla(&w, QStringLiteral("Command1")); });
            break;
        }
        }
        return kutular.metinler;
    }

    static void sifreyleAc(QWidget* w)
    {
        odakla(w, kontrol<QLineEdit>(w, QStringLiteral("txtSifre")));
        klavyeyleYaz(w, QStringLiteral("p"));
        tusaBas(w, Qt::Key_Return);
    }

    // Whether the change told it finished: its success box, or for the new exam the working copy
    // begun with no box but the hint to take over an exam's settings.
    static bool basarili(Islem islem, const QStringList& kutular)
    {
        if (islem == Islem::YeniSinav) {
            if (!std::all_of(kutular.cbegin(), kutular.cend(), [](const QString& k) { return k.startsWith(basariMetni(Islem::YeniSinav)); }))
                return false;
            try {
                return QFileInfo::exists(GeciciVeritabaniYolu());
            } catch (const PlatformError&) {
                return false;
            }
        }
        return !kutular.isEmpty() && kutular.constLast().contains(basariMetni(islem));
    }

    // The change's success box, and whether what it made is whole.
    static QString basariMetni(Islem islem)
    {
        switch (islem) {
        case Islem::GeriYukleme:
            return QStringLiteral("YEDEKLERİN GERİYE YÜKLEME İŞLEMİ SONA ERMİŞTİR.");
        case Islem::Yedek:
            return QStringLiteral("BİLGİLERİN YEDEKLENMESİ SONA ERMİŞTİR.");
        case Islem::DestekArsivi:
            return QStringLiteral(" BİLGİLERİNİZ GÖNDERİLMİŞTİR. ");
        case Islem::YeniSinav:
            return QStringLiteral("İstediğiniz sınavın bilgilerini");
        case Islem::XmlAktarim:
            return xmlBasarisi;
        }
        return {};
    }
    QString butunMu(Islem islem) const
    {
        switch (islem) {
        case Islem::GeriYukleme:
            // The archive's exam 1 with its students, and exam 2, made since, still in the catalogue.
            if (ogrenciSayisi(sinav1) != 3)
                return QStringLiteral("exam 1 holds %1 students").arg(ogrenciSayisi(sinav1));
            if (k.tekDeger(QStringLiteral("select count(*) from Sinavlar where SinavYil=2026 and SinavNo=2")).toInt() != 1)
                return QStringLiteral("exam 2 left the catalogue");
            return {};
        case Islem::Yedek: {
            const QString arsiv = k.yol(QStringLiteral("Data/YEDEK/F1202601.ZIP"));
            if (!QFileInfo::exists(arsiv))
                return QStringLiteral("no archive");
            QStringList girdiler = ZipReader::entries(arsiv);
            girdiler.sort();
            return girdiler == QStringList{QStringLiteral("1/SINAV.MDB"), QStringLiteral("STARTUP.MDB")}
                       ? QString()
                       : QStringLiteral("archive holds ") + girdiler.join(u',');
        }
        case Islem::DestekArsivi: {
            QStringList girdiler = ZipReader::entries(eskiDestek);
            girdiler.sort();
            return girdiler == QStringList{QStringLiteral("1/SINAV.MDB"), QStringLiteral("STARTUP.MDB")}
                       ? QString()
                       : QStringLiteral("support archive holds ") + girdiler.join(u',');
        }
        case Islem::YeniSinav:
            // The working copy lies in the temporary folder, whole.
            return QFileInfo(GeciciVeritabaniYolu()).size() == QFileInfo(k.yol(QStringLiteral("SINAV.mdx"))).size()
                       ? QString()
                       : QStringLiteral("the working copy is not whole");
        case Islem::XmlAktarim:
            return {};
        }
        return {};
    }
};

// What the boxes of a change that stopped must say: the folder (or a file in it) and, in Turkish,
// why it could not be written; never the engine's English.
QString durmaSorunu(const QStringList& kutular, const QString& klasor, const QString& basari)
{
    if (kutular.isEmpty())
        return QStringLiteral("stopped without a word");
    const QString hepsi = kutular.join(QStringLiteral(" | "));
    if (hepsi.contains(basari))
        return QStringLiteral("success box after a failure");
    static const QStringList nedenler{QStringLiteral("yer kalmadı"), QStringLiteral("boş yer"),
                                      QStringLiteral("salt okunur"), QStringLiteral("izin verilmiyor"),
                                      QStringLiteral("korumalı")};
    if (!hepsi.contains(Fs::display(klasor)))
        return QStringLiteral("the folder is not named");
    if (std::none_of(nedenler.cbegin(), nedenler.cend(), [&](const QString& n) { return hepsi.contains(n); }))
        return QStringLiteral("no cause in Turkish");
    static const QRegularExpression ingilizce(QStringLiteral("Cannot|error|Path/File|disk is full|database or disk"));
    if (hepsi.contains(ingilizce))
        return QStringLiteral("the engine's English");
    return {};
}

QString tekSatir(const QString& metin)
{
    QString s = metin;
    return s.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).left(160);
}

// One run of the change with the temporary folder at `klasor`, prepared by `hazirla`: "done" when
// it finished whole, else the first box it showed, after which `serbest` makes the disk take writes
// again and the change is pressed once more. The test fails on a run that is neither whole nor a
// sound stop, and on a second press that does not finish.
struct Sonuc {
    bool bitti = false;
    QString karar;
};
Sonuc birKez(Islem islem, quint16 smtpPortu, const QString& klasor, const std::function<bool()>& hazirla,
             const std::function<void()>& serbest)
{
    Okul okul(islem, smtpPortu);
    const QByteArray eskiDestek = [&] {
        QFile f(okul.eskiDestek);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    if (!hazirla())
        return {false, QStringLiteral("the disk could not be prepared")};
    // What is stored once the window is open, before the press.
    QStringList once;
    const auto bak = [&] { once = saklananlar(okul.k.dir.path(), islem == Islem::GeriYukleme); };
    QString ilkKutu;
    const auto durdu = [&](const QStringList& kutular) {
        ilkKutu = kutular.isEmpty() ? QStringLiteral("(no box)") : kutular.constFirst();
        const QString sorun = durmaSorunu(kutular, klasor, Okul::basariMetni(islem));
        if (!sorun.isEmpty())
            QTest::qFail(qPrintable(sorun + QStringLiteral(": ") + kutular.join(QStringLiteral(" | "))), __FILE__, __LINE__);
        const QStringList sonra = saklananlar(okul.k.dir.path(), islem == Islem::GeriYukleme);
        if (sonra != once) {
            QStringList farklar;
            for (const QString& d : sonra)
                if (!once.contains(d))
                    farklar.append(d.section(QLatin1Char('='), 0, 0));
            for (const QString& d : once)
                if (!sonra.contains(d) && !farklar.contains(d.section(QLatin1Char('='), 0, 0)))
                    farklar.append(d.section(QLatin1Char('='), 0, 0) + QStringLiteral(" (gone)"));
            QTest::qFail(qPrintable(QStringLiteral("stored files changed: ") + farklar.join(u',') + QStringLiteral("; boxes: ") +
                                    kutular.join(QStringLiteral(" | "))),
                         __FILE__, __LINE__);
        }
        if (islem == Islem::DestekArsivi) {
            QFile f(okul.eskiDestek);
            if (!f.open(QIODevice::ReadOnly) || f.readAll() != eskiDestek)
                QTest::qFail("the earlier support archive was not kept", __FILE__, __LINE__);
        }
        serbest();
    };
    QStringList kutular;
    {
        GeciciKlasorBurada gecici(klasor);
        kutular = okul.calistir(islem, bak, durdu);
    }
    const QStringList son = kutular.mid(kutular.indexOf(QStringLiteral("then")) + 1);
    if (!Okul::basarili(islem, son)) {
        QTest::qFail(qPrintable((ilkKutu.isEmpty() ? QStringLiteral("did not finish: ")
                                                   : QStringLiteral("the next press, with the disk taking writes again, did not finish: ")) +
                                son.join(QStringLiteral(" | "))),
                     __FILE__, __LINE__);
        return {false, ilkKutu};
    }
    if (const QString eksik = okul.butunMu(islem); !eksik.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("told done, but ") + eksik), __FILE__, __LINE__);
    if (ilkKutu.isEmpty())
        return {true, QStringLiteral("done")};
    return {false, QStringLiteral("stopped: ") + tekSatir(ilkKutu) + QStringLiteral("; next press: done")};
}

// The most free space a step gives: the school's databases are some hundred kilobytes, and a change
// needs a few times its data.
constexpr qint64 enCokYer = 4 << 20;

} // namespace

class TstKisaDisk : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    // The changes of the sweep are every change whose source makes a temporary folder.
    void herGeciciKlasorTaranir()
    {
        static const QRegularExpression yapilir(QStringLiteral("make_unique<TempFolder>|\\bTempFolder\\s+\\w+\\s*[;({]"));
        QStringList yapanlar;
        const QDir kaynak(QStringLiteral(KAYNAK_KLASORU));
        QDirIterator it(kaynak.path(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString ad = kaynak.relativeFilePath(f.fileName());
            if (!ad.startsWith(QLatin1String("platform/fs/")) && QString::fromUtf8(f.readAll()).contains(yapilir))
                yapanlar.append(ad);
        }
        yapanlar.sort();
        QStringList taranan;
        for (Islem islem : islemler)
            taranan.append(islemKaynagi(islem));
        taranan.sort();
        QCOMPARE(yapanlar, taranan);
    }

    void geciciKlasorYazilamazsa_data()
    {
        QTest::addColumn<int>("islem");
        QTest::addColumn<QString>("disk");
        for (Islem islem : islemler)
            for (const char* disk : {"every free size", "mounted read-only", "protected folder"})
                QTest::addRow("%s, temporary folder: %s", qPrintable(islemAdi(islem)), disk) << int(islem) << QString::fromLatin1(disk);
    }
    void geciciKlasorYazilamazsa()
    {
        QFETCH(int, islem);
        QFETCH(QString, disk);
        const Islem ne = Islem(islem);
        std::unique_ptr<SmtpTestSunucusu> sunucu;
        if (ne == Islem::DestekArsivi)
            sunucu = std::make_unique<SmtpTestSunucusu>(SmtpTestSunucusu::Duz);
        const quint16 port = sunucu ? sunucu->port() : 0;
        if (disk == QLatin1String("every free size")) {
            DoluDisk kisa(enCokYer + 64 * DoluDisk::Blok);
            if (!kisa.bagli())
                QSKIP("no small disk can be mounted here");
            // Every block up to eight, then eight at a time; past the first size it finishes at,
            // every block again from the last it stopped at.
            QList<QPair<qint64, QString>> kararlar;
            bool bitti = false;
            bool ince = false;
            qint64 sonDuran = -DoluDisk::Blok;
            for (qint64 bos = 0; bos <= enCokYer;) {
                const Sonuc s = birKez(
                    ne, port, kisa.klasor(), [&] { return kisa.bosalt() && kisa.doldur(bos); },
                    [&] { QVERIFY(kisa.doldur(enCokYer)); });
                if (QTest::currentTestFailed()) {
                    qInfo("%s, %lld bytes free: %s", qPrintable(islemAdi(ne)), bos, qPrintable(s.karar));
                    return;
                }
                if (s.bitti && bos - sonDuran > DoluDisk::Blok) {
                    ince = true;
                    bos = sonDuran + DoluDisk::Blok;
                    continue;
                }
                kararlar.append({bos, s.karar});
                if ((bitti = s.bitti))
                    break;
                sonDuran = bos;
                bos += bos < 8 * DoluDisk::Blok || ince ? DoluDisk::Blok : 8 * DoluDisk::Blok;
            }
            // The sizes in order, those that gave one verdict (sizes and the made-up names aside) together.
            static const QRegularExpression sayilar(QStringLiteral("[0-9.]+ byte|'[^']*'"));
            for (qsizetype i = 0; i < kararlar.size();) {
                qsizetype j = i;
                while (j + 1 < kararlar.size() &&
                       QString(kararlar[j + 1].second).remove(sayilar) == QString(kararlar[i].second).remove(sayilar))
                    ++j;
                qInfo("%s | temporary folder, %lld to %lld bytes free (%lld runs): %s", qPrintable(islemAdi(ne)),
                      kararlar[i].first, kararlar[j].first, j - i + 1, qPrintable(kararlar[i].second));
                i = j + 1;
            }
            QVERIFY2(bitti, "the change never finished, even with room for four times its data");
            return;
        }
        QTemporaryDir dis;
        const QString klasor = dis.filePath(QStringLiteral("gecici"));
        QVERIFY(QDir().mkpath(klasor));
        std::optional<DoluDisk> saltOkunur;
        bool korundu = false;
        const auto koruma = qScopeGuard([&] {
            if (korundu)
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), klasor});
        });
        if (disk == QLatin1String("mounted read-only")) {
            saltOkunur.emplace(1 << 20);
            if (!saltOkunur->bagli() || !saltOkunur->saltOkunurYap())
                QSKIP("no disk can be mounted read-only here");
        } else {
            korundu = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), klasor}) == 0;
            if (!korundu)
                QSKIP("no folder can be protected here");
        }
        const Sonuc s = birKez(ne, port, saltOkunur ? saltOkunur->klasor() : klasor, [] { return true; }, [&] {
            if (saltOkunur)
                QVERIFY(saltOkunur->yazilabilirYap());
            else
                QVERIFY(QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), klasor}) == 0);
            korundu = false;
        });
        qInfo("%s | temporary folder %s: %s", qPrintable(islemAdi(ne)), qPrintable(disk), qPrintable(s.karar));
        QVERIFY2(!s.bitti, "a change that writes into the temporary folder finished without it");
    }

    // The data root named as the environment may name it, from the current folder: a backup taken
    // and restored over a change since (exam 1's students deleted) brings the students back, and
    // the archive's entries are relative to the year folder. An archive taken where the entries
    // held the root's own path is refused by the entry's name, with nothing changed.
    void veriKokununHerBicimi_data()
    {
        QTest::addColumn<QString>("klasor");  // where the school's data lies, under the current folder
        QTest::addColumn<QString>("ad");      // SINAV_VERI_YOLU, "%b" the current folder
        QTest::addColumn<bool>("eskiArsiv");  // restore an archive taken with the root's path in its entries
        QTest::newRow("absolute") << "roots/term" << "%b/roots/term" << false;
        QTest::newRow("relative") << "roots/term" << "roots/term" << false;
        QTest::newRow("with ..") << "roots/term" << "roots/x/../term" << false;
        QTest::newRow("through a symbolic link") << "roots/term" << "bag/term" << false;
        QTest::newRow("blanks and an apostrophe") << "roots/Okul'un Verileri" << "roots/Okul'un Verileri" << false;
        QTest::newRow("archive with the root's path in its entries") << "roots/term" << "roots/term" << true;
    }
    void veriKokununHerBicimi()
    {
        QFETCH(QString, klasor);
        QFETCH(QString, ad);
        QFETCH(bool, eskiArsiv);
        QTemporaryDir taban;
        QVERIFY(QDir(taban.path()).mkpath(QStringLiteral("roots/x")));
        QVERIFY(QFile::link(taban.filePath(QStringLiteral("roots")), taban.filePath(QStringLiteral("bag"))));
        Okul okul(Islem::Yedek, 0);
        const QString kok = taban.filePath(klasor);
        QVERIFY(QDir().rename(okul.k.dir.path(), kok));
        const QString eskiKlasor = QDir::currentPath();
        const auto geri = qScopeGuard([&] {
            QDir::setCurrent(eskiKlasor);
            qunsetenv("SINAV_VERI_YOLU");
        });
        QVERIFY(QDir::setCurrent(taban.path()));
        qputenv("SINAV_VERI_YOLU", QFile::encodeName(QString(ad).replace(QStringLiteral("%b"), taban.path())));
        // As the start sets it.
        ctx().VeriYolu = Fs::dataRoot();
        ctx().SistemDizini = ctx().VeriYolu + QStringLiteral("/sistem");
        qputenv("SINAV_SISTEM_YOLU", QFile::encodeName(ctx().SistemDizini));
        const QString sinav1 = ctx().VeriYolu + QStringLiteral("/Data/2026/1/SINAV.MDB");
        const QString arsiv = ctx().VeriYolu + QStringLiteral("/Data/YEDEK/F1202601.ZIP");
        QVERIFY2(QFileInfo(sinav1).isFile(), qPrintable(sinav1));
        if (eskiArsiv) {
            ZipWriter::write(arsiv, {{klasor + QStringLiteral("/Data/2026/1/SINAV.MDB"), sinav1},
                                     {klasor + QStringLiteral("/Data/2026/STARTUP.MDB"), ctx().VeriYolu + QStringLiteral("/Startup.mdb")}});
            sql(sinav1, QStringLiteral("delete from cevrim"));
            const QStringList once = saklananlar(ctx().VeriYolu, true);
            const QStringList kutular = okul.calistir(Islem::GeriYukleme);
            qInfo("%s | restore of an archive with \"%s/...\" entries: %s", QTest::currentDataTag(), qPrintable(klasor),
                  qPrintable(tekSatir(kutular.join(QStringLiteral(" | ")))));
            QCOMPARE(kutular.size(), 1);
            QVERIFY2(kutular[0].startsWith(QStringLiteral("YEDEKLER GERİ ALINAMADI.")) &&
                         kutular[0].contains(QStringLiteral("Yedekteki '") + klasor + QStringLiteral("/Data/2026/")),
                     qPrintable(kutular[0]));
            QCOMPARE(saklananlar(ctx().VeriYolu, true), once);
            return;
        }
        const QStringList yedekKutulari = okul.calistir(Islem::Yedek);
        QCOMPARE(yedekKutulari, QStringList{Okul::basariMetni(Islem::Yedek)});
        QStringList girdiler = ZipReader::entries(arsiv);
        girdiler.sort();
        QCOMPARE(girdiler, (QStringList{QStringLiteral("1/SINAV.MDB"), QStringLiteral("STARTUP.MDB")}));
        sql(sinav1, QStringLiteral("delete from cevrim"));
        const QStringList kutular = okul.calistir(Islem::GeriYukleme);
        qInfo("%s | backup entries %s; restore: %s; students of exam 1 after it: %d", QTest::currentDataTag(),
              qPrintable(girdiler.join(u',')), qPrintable(tekSatir(kutular.join(QStringLiteral(" | ")))),
              ogrenciSayisi(sinav1));
        // The question that names exam 1, whose students differ, answered Yes; then the end.
        QVERIFY(!kutular.isEmpty());
        QCOMPARE(kutular.constLast(), Okul::basariMetni(Islem::GeriYukleme));
        QCOMPARE(ogrenciSayisi(sinav1), 3);
        // Nothing was unpacked beside the year's folders.
        QVERIFY(!QFileInfo::exists(ctx().VeriYolu + QStringLiteral("/Data/2026/roots")));
    }
};

QTEST_MAIN(TstKisaDisk)
#include "tst_kisa_disk.moc"
