#include "shell/KomutSatiri.h"

#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/ExamCatalogue.h"
#include "core/StandardOpticalForms.h"
#include "core/TextHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/regional/Regional.h"
#include "shell/YetkiKontrolu.h"
#include "shell/UserRights.h"

#include <QScopeGuard>
#include <QWidget>

#include <limits>

namespace {

// A field's number, read as every decimal field reads it; type mismatch (13) when it is none.
double sayi(const QString& alan)
{
    if (const auto d = Regional::parseDecimal(alan))
        return *d;
    throw PlatformError(13, QStringLiteral("Type mismatch"));
}

// "0" is False, any other number True; the words True and False are taken as well.
bool dogruluk(const QString& alan)
{
    const QString t = alan.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return sayi(t) != 0;
}

// The exam number: a whole number as every whole number is read ("1.000" is 1000), else a decimal
// taken to the nearest whole number, a half to the even one; overflow (6) past the 32-bit range.
qint32 sinavNumarasi(const QString& alan)
{
    if (const auto tam = Regional::parseWholeNumber(alan)) {
        if (*tam < std::numeric_limits<qint32>::min() || *tam > std::numeric_limits<qint32>::max())
            throw PlatformError(6, QStringLiteral("Overflow"));
        return qint32(*tam);
    }
    return Regional::clng(sayi(alan));
}

// 0 says that the line names no exam; any other number must be an exam of the year's catalogue,
// or a window would open on an exam that is not there and make its database. A refusal is told
// when `soyle`; the line's user has then proved who calls, so the answer tells no stranger
// which exams there are.
bool sinavNumarasiGecerli(qint32 sinavNo, QWidget* sahip, const QString& baslik, bool soyle)
{
    const QString yil = ctx().AktifYil;
    bool var = sinavNo == 0;
    try {
        var = var || KatalogdaSinavVarMi(yil, sinavNo);
    } catch (const PlatformError& e) {
        if (soyle)
            GenelHataGoster(e.number(), e.description(), QStringLiteral("KomutSatiriniIsle"), true);
        return false;
    }
    if (!var && soyle)
        showBox(sahip,
                QStringLiteral("Komut satırında verilen %1 numaralı sınav %2 yılının sınavları arasında yok.\r\n"
                               "Hiçbir işlem yapılmadı.")
                    .arg(sinavNo)
                    .arg(yil),
                baslik, Icon::Exclamation);
    return var;
}

} // namespace

void KomutSatiriniIsle(const QString& komutSatiri, QWidget* sahip, const QString& baslik)
{
    WorkingContext& c = ctx();
    const QStringList alanlar = komutSatiri.split(QLatin1Char(':'));
    // The field being read, named in a refusal: which one the line lacks, or what it holds there.
    static const char* const adlar[] = {"okuma hakkı",   "yazma hakkı", "yıl",           "sınav numarası",
                                        "kullanıcı adı", "şifre",       "menü anahtarı", "kurs programının yolu"};
    int okunan = 0;
    const auto alan = [&](int i) {
        okunan = i;
        if (i > alanlar.size())
            throw PlatformError(9, QStringLiteral("Subscript out of range"));
        return alanlar.at(i - 1);
    };
    try {
        c.OkumaYetkisi = dogruluk(alan(1));
        c.YazmaYetkisi = dogruluk(alan(2));
        c.AktifYil = alan(3);
        c.AktifSinavNo = sinavNumarasi(alan(4));
        c.KullaniciAdi = alan(5);
        c.KullaniciSifresi = alan(6);
        c.KomutSatiriMenuAnahtari = alan(7);
        c.DersaneYolu = StrDegistir(alan(8), QStringLiteral("@"), QStringLiteral(":"));
        c.DersaneBaglantisi = true;
    } catch (const PlatformError& e) {
        const QString ad = QString::fromUtf8(adlar[okunan - 1]);
        showBox(sahip,
                QStringLiteral("Kullanıcı girişinde hata oluştu!\r\nHata:(%1) %2\r\n").arg(e.number()).arg(e.description())
                    + (okunan > alanlar.size()
                           ? QStringLiteral("Komut satırında %1. alan (%2) yok.").arg(okunan).arg(ad)
                           : QStringLiteral("Komut satırının %1. alanı (%2) okunamadı: \"%3\"").arg(okunan).arg(ad, alanlar.at(okunan - 1))),
                baslik, Icon::None);
        return;
    }
    // The line's exam is loaded once its user has logged in (KomutSatiriKullanicisiniDogrula):
    // a caller who cannot log in opens nothing of it.
}

bool KomutSatiriKullanicisiniDogrula(QWidget* sahip)
{
    WorkingContext& c = ctx();
    KullaniciKaydi kayit;
    const bool acikti = c.StartupDbAcik;
    if (!acikti)
        VeriDosyalariniAc(STARTUP_DB);
    try {
        kayit = KullaniciOku(startupDb(), c.KullaniciAdi);
    } catch (const PlatformError& e) {
        if (!DepolamaHatasiniGoster(e))
            showBox(sahip, QStringLiteral("Kullanıcı girişinde hata oluştu!\r\nHata:(%1) %2").arg(e.number()).arg(e.description()),
                    QStringLiteral("Dikkat"), Icon::Critical);
        kayit = {};
    }
    if (!acikti && c.StartupDbAcik)
        VeriDosyalariniKapat(STARTUP_DB);

    // A user who still has to choose a password has not proved who calls.
    if (GirisDegerlendir(kayit, c.KullaniciSifresi) != GirisSonucu::Basarili) {
        showBox(sahip, kayit.bulundu ? QStringLiteral("Hatalı Kullanıcı Şifresi Girişi") : QStringLiteral("Hatalı Kullanıcı Girişi"),
                QStringLiteral("Dikkat"), Icon::Critical);
        return false;
    }
    // Only now: a caller who cannot log in learns nothing of which exams there are.
    if (!sinavNumarasiGecerli(c.AktifSinavNo, sahip, sahip ? sahip->windowTitle() : QString(), true))
        return false;
    // Loaded as the line's first load: the exam's link comes from the catalogue, later loads of
    // the run keep it as it then stands.
    // A named exam that cannot be loaded is refused before its window opens: the window would
    // work on another exam's settings, or make the exam's database.
    const qint32 sinavNo = c.AktifSinavNo;
    bool yuklendi = false;
    {
        c.KomutSatiriModu = false;
        const auto yolaDon = qScopeGuard([&c] { c.KomutSatiriModu = true; });
        yuklendi = GetSabitBilgiler(sinavNo);
    }
    if (!yuklendi && sinavNo != 0) {
        showBox(sahip,
                QStringLiteral("Komut satırında verilen %1 yılının %2 numaralı sınavının bilgileri okunamadı.\r\n"
                               "Hiçbir işlem yapılmadı.")
                    .arg(c.AktifYil)
                    .arg(sinavNo),
                sahip ? sahip->windowTitle() : QString(), Icon::Exclamation);
        return false;
    }
    // The line's rights are those the user holds, its write right cutting every write right of
    // the run; the dispatch weighs them by the menu's own check (YetkiyiDenetle).
    c.OkumaYetkileri = kayit.OkumaYetkileri;
    c.YazmaYetkileri = kayit.YazmaYetkileri;
    if (!c.YazmaYetkisi)
        for (QString& yazma : c.YazmaYetkileri)
            yazma = QStringLiteral("0");
    // The standard forms a data root may lack are added by a user who may write; one who may
    // only look changes nothing.
    const QString anahtar = KorumaAnahtari(c.KomutSatiriMenuAnahtari);
    if (!anahtar.isEmpty() && c.OkumaYetkileri.value(anahtar) == QLatin1String("1")
        && c.YazmaYetkileri.value(anahtar) == QLatin1String("1"))
        SetOptikFormAlanlarForStartupDb();
    return true;
}
