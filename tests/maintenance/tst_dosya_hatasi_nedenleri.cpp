// A step on a file that fails is told by its one cause: a missing folder, no right, a disk
// mounted read-only, a full disk and a full quota each in their own words, on every path that
// tells such a failure (a settings file, the record of a restore, the journal of a change of two
// databases), and what was stored stays.
#include "core/ErrorReport.h"
#include "core/IkiVeritabaniIslemi.h"
#include "core/IniAccess.h"
#include "maintenance/GeriYuklemePlani.h"
#include "platform/db/Database.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"
#include "platform/fs/DiskSteps.h"

#include <QtTest>

#include <cerrno>

namespace {

enum class Yol { AyarDosyasi, IkiVeritabaniAyari, GeriYuklemeKaydi, IkiVeritabaniGunlugu };

struct Neden {
    const char* ad;
    int sistemHatasi;
    const char* sozler; // the words that name this cause, and no other
};

constexpr Neden nedenler[] = {
    {"eksik klasör", ENOENT, "klasör yok"},
    {"izin yok", EACCES, "izni"},
    {"salt okunur disk", EROFS, "salt okunur"},
    {"dolu disk", ENOSPC, "yer kalmadı"},
    {"dolu kota", EDQUOT, "yer kalmadı"},
    {"başka programda", EBUSY, "kullanılıyor"},
};

// The path's failure, with the file layer failing the step on `dosya` for the cause; the box
// text it shows.
QString yolaGore(Yol yol, const QString& klasor, int sistemHatasi)
{
    ScriptedMessageBoxService kutular;
    QString metin;
    // Every path but the save on two databases, which tells the file in its own message, says it in a box.
    if (yol != Yol::IkiVeritabaniAyari)
        kutular.expect({.title = QStringLiteral("Dikkat"), .icon = Icon::Exclamation,
                        .whileShown = [&](const BoxRequest& r) { metin = r.text; }});
    const auto basarisiz = [sistemHatasi](const char* islem, const QString& son) {
        DiskSteps::setFailure([=](const QString& i, const QString& y) {
            if (i != QLatin1String(islem) || !y.endsWith(son))
                return false;
            errno = sistemHatasi;
            return true;
        });
    };
    switch (yol) {
    case Yol::AyarDosyasi: {
        const QString dosya = klasor + QStringLiteral("/kurum.ini");
        if (!IniYaz(dosya, QStringLiteral("Kurum"), QStringLiteral("AKTIF"), QStringLiteral("2024:3")))
            return QStringLiteral("ilk yazım olmadı");
        basarisiz("write", QStringLiteral("kurum.ini"));
        if (IniYazYaDaSoyle(dosya, QStringLiteral("Kurum"), QStringLiteral("AKTIF"), QStringLiteral("2025:1"),
                            QStringLiteral("Kurum ayarı")))
            metin = QStringLiteral("yazıldı");
        DiskSteps::setFailure({});
        if (IniOkuYaz(QStringLiteral("GET"), dosya, QStringLiteral("Kurum"), QStringLiteral("AKTIF")) != QLatin1String("2024:3"))
            metin += QStringLiteral(" (kayıtlı ayar kayboldu)");
        break;
    }
    case Yol::IkiVeritabaniAyari: {
        // The settings file of a save kept on two databases: the save is told with the file.
        const QString dosya = klasor + QStringLiteral("/kurum.ini");
        basarisiz("write", QStringLiteral("kurum.ini"));
        try {
            IniYazYaDaBildir(dosya, QStringLiteral("Kurum"), QStringLiteral("AKTIF"), QStringLiteral("2025:1"));
            metin = QStringLiteral("yazıldı");
        } catch (const AyarDosyasiHatasi& e) {
            metin = AyarDosyasiHatasiMesaji(e, QStringLiteral("Sınav"));
        }
        DiskSteps::setFailure({});
        break;
    }
    case Yol::GeriYuklemeKaydi: {
        GeriYuklemePlani{}.yaz(klasor);
        basarisiz("remove", QFileInfo(GeriYuklemePlani::yolu(klasor)).fileName());
        if (GeriYuklemePlani::sil(klasor))
            metin = QStringLiteral("silindi");
        DiskSteps::setFailure({});
        break;
    }
    case Yol::IkiVeritabaniGunlugu: {
        auto birinci = db::Database::create(klasor + QStringLiteral("/Startup.mdb"));
        auto ikinci = db::Database::create(klasor + QStringLiteral("/SINAV.MDB"));
        for (db::Database* vt : {birinci.get(), ikinci.get()})
            vt->execute(QStringLiteral("create table t (x)"));
        basarisiz("remove", QStringLiteral("Startup.mdb-pair"));
        try {
            IkiVeritabaniIslemi islem(*birinci, {QStringLiteral("t")}, *ikinci);
            birinci->execute(QStringLiteral("insert into t values (1)"));
            ikinci->execute(QStringLiteral("insert into t values (2)"));
            islem.onayla();
            metin = QStringLiteral("günlük silindi");
        } catch (const IkiVeritabaniHatasi& e) {
            KayitHatasiGoster(e, QStringLiteral("deneme"), QStringLiteral("Sınav"));
        }
        DiskSteps::setFailure({});
        if (birinci->openRecordset(QStringLiteral("select count(*) from t"))->value(0).toInt() != 1)
            metin += QStringLiteral(" (kaydedilen kayboldu)");
        break;
    }
    }
    if (!kutular.verifyDone())
        metin += QStringLiteral(" [") + kutular.report() + QStringLiteral("]");
    return metin;
}

} // namespace

Q_DECLARE_METATYPE(Yol)

class TstDosyaHatasiNedenleri : public QObject {
    Q_OBJECT

private slots:
    void birNedenAdlandirilir_data()
    {
        QTest::addColumn<Yol>("yol");
        QTest::addColumn<int>("neden");
        const std::pair<const char*, Yol> yollar[] = {{"ayar dosyası", Yol::AyarDosyasi},
                                                      {"iki veritabanının ayar dosyası", Yol::IkiVeritabaniAyari},
                                                      {"geri yükleme kaydı", Yol::GeriYuklemeKaydi},
                                                      {"iki veritabanı günlüğü", Yol::IkiVeritabaniGunlugu}};
        for (const auto& [yolAdi, yol] : yollar)
            for (int i = 0; i < int(std::size(nedenler)); ++i)
                QTest::addRow("%s, %s", yolAdi, nedenler[i].ad) << yol << i;
    }
    void birNedenAdlandirilir()
    {
        QFETCH(Yol, yol);
        QFETCH(int, neden);
        QTemporaryDir klasor;
        const QString metin = yolaGore(yol, klasor.path(), nedenler[neden].sistemHatasi);
        QVERIFY2(metin.contains(QString::fromUtf8(nedenler[neden].sozler)), qPrintable(metin));
        for (const Neden& baska : nedenler)
            if (QString::fromUtf8(baska.sozler) != QString::fromUtf8(nedenler[neden].sozler))
                QVERIFY2(!metin.contains(QString::fromUtf8(baska.sozler)), qPrintable(metin));
        QVERIFY2(!metin.contains(QStringLiteral("kayboldu")), qPrintable(metin));
    }
};

QTEST_MAIN(TstDosyaHatasiNedenleri)
#include "tst_dosya_hatasi_nedenleri.moc"
