#include "core/ErrorReport.h"

#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/ErrorBarrier.h"
#include "platform/error/PlatformError.h"
#include "platform/shell/CursorService.h"
#include "platform/shell/ProcessExit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString raporMetni(int hataNo, const QString& hataAciklamasi, const QString& rutinAdi)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString programAdi = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return QStringLiteral(" HATA OLUSAN ") + crlf + crlf
        + QStringLiteral(" Program Adi    : ") + programAdi + crlf
        + QStringLiteral(" Rutin Adi      : ") + rutinAdi + crlf
        + QStringLiteral(" Hata Kodu      : ") + QString::number(hataNo) + crlf
        + QStringLiteral(" Hata Aciklamasi: ") + crlf
        + hataAciklamasi + crlf;
}

void goster(int hataNo, const QString& hataAciklamasi, const QString& rutinAdi, bool devamVar)
{
    CursorService::set(Pointer::Default);
    // A held, full or foreign database is the user's to mend: told in words, and the program
    // stays up where the caller can go on.
    if (DepolamaHatasiniGoster(hataNo, hataAciklamasi)) {
        if (!devamVar)
            ProcessExit::endProgram();
        return;
    }
    if (showBox(nullptr, raporMetni(hataNo, hataAciklamasi, rutinAdi), QStringLiteral("Genel HATA"), Icon::Critical,
                Buttons::OkCancel)
        == Answer::Cancel)
        ProcessExit::endProgram();
    if (!devamVar) {
        CursorService::set(Pointer::Default);
        ProcessExit::endProgram();
    }
}

// The warning box of a failed write; false, with no box, when there is no text to tell.
bool uyariGoster(const QString& mesaj)
{
    if (mesaj.isEmpty())
        return false;
    CursorService::set(Pointer::Default);
    showBox(nullptr, mesaj, QStringLiteral("Dikkat"), Icon::Exclamation);
    return true;
}

} // namespace

bool DerlenmisMi()
{
    return true;
}

void GenelHataGoster(int hataNo, const QString& hataAciklamasi, const QString& rutinAdi)
{
    goster(hataNo, hataAciklamasi, rutinAdi, false);
}

void GenelHataGoster(int hataNo, const QString& hataAciklamasi, const QString& rutinAdi,
                     const QVariant& /*devamEt: only its presence counts*/)
{
    goster(hataNo, hataAciklamasi, rutinAdi, true);
}

bool VeritabaniKullanimdaMi(int hataNo)
{
    return hataNo == 3008 || hataNo == 3045 || hataNo == 3218 || hataNo == 3260;
}

QString SinavVeritabaniAdi()
{
    return QStringLiteral("Sınavın veritabanı");
}

QString ProgramVeritabaniAdi()
{
    return QStringLiteral("Programın ana veritabanı");
}

QString DersaneVeritabaniAdi()
{
    return QStringLiteral("Dezizudo programının veritabanı");
}

QString KatalogVeritabaniAdi()
{
    return QStringLiteral("Kazanım kataloğu");
}

QString KullanimdaMesaji(const QString& veritabani, const QString& kaydedilmeyen)
{
    return veritabani + QStringLiteral(" başka bir program tarafından kullanılıyor. ") + kaydedilmeyen
        + QStringLiteral(" kaydedilmedi.\r\nVeritabanını kullanan programı kapatıp işlemi yeniden deneyiniz.");
}

QString HataliVeritabaniAdi(const QString& hataAciklamasi)
{
    // The engine quotes the file; a text of the program's own names it among its words.
    static const QRegularExpression tirnakli(QStringLiteral("'([^']+)'"));
    static const QRegularExpression dosyaYolu(QStringLiteral("([^\\s'\"()]+\\.md[bx])\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString yol;
    for (auto it = tirnakli.globalMatch(hataAciklamasi); it.hasNext();)
        yol = it.next().captured(1);
    if (yol.isEmpty())
        for (auto it = dosyaYolu.globalMatch(hataAciklamasi); it.hasNext();)
            yol = it.next().captured(1);
    if (yol.isEmpty())
        return QStringLiteral("Programın veritabanlarından biri");
    const QFileInfo dosya(QString(yol).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const QString kucuk = dosya.fileName().toLower();
    // Another exam's database is named by its place, not taken for the working one.
    if (kucuk == QLatin1String("sinav.mdb")
        && (ctx().AktifSinavNo == 0
            || dosya.absoluteFilePath().compare(
                   QFileInfo(SinavDbYolu(ctx().AktifYil, QString::number(ctx().AktifSinavNo))).absoluteFilePath(),
                   Qt::CaseInsensitive) == 0))
        return SinavVeritabaniAdi();
    if (kucuk == QLatin1String("sinav.mdx"))
        return QStringLiteral("Sınavların şablon veritabanı");
    if (kucuk == QLatin1String("startup.mdb"))
        return ProgramVeritabaniAdi();
    if (kucuk == QLatin1String("dersane.mdb"))
        return DersaneVeritabaniAdi();
    if (kucuk == QLatin1String("kazanim.mdb"))
        return KatalogVeritabaniAdi();
    return QStringLiteral("\"%1\" veritabanı").arg(QDir::toNativeSeparators(kucuk == QLatin1String("sinav.mdb") ? yol : dosya.fileName()));
}

bool DepolamaHatasiniGoster(int hataNo, const QString& hataAciklamasi)
{
    if (hataNo == SoylenmisHataNo)
        return true;
    return uyariGoster(
        KayitHatasiMesaji(hataNo, HataliVeritabaniAdi(hataAciklamasi), QStringLiteral("Hiçbir değişiklik")));
}

QString KayitHatasiMesaji(int hataNo, const QString& veritabani, const QString& kaydedilmeyen)
{
    if (VeritabaniKullanimdaMi(hataNo))
        return KullanimdaMesaji(veritabani, kaydedilmeyen);
    if (hataNo == 3024 || hataNo == 3051)
        return veritabani + QStringLiteral(" bulunamadı ya da açılamadı. ") + kaydedilmeyen
            + QStringLiteral(" kaydedilmedi.\r\nVeritabanının yerinde ve okunabilir olduğunu denetleyip işlemi yeniden "
                             "deneyiniz.");
    if (hataNo == 3026 || hataNo == 3043)
        return veritabani + QStringLiteral(" yazılamadı: bulunduğu diskte yer kalmadı ya da disk yazılamıyor. ")
            + kaydedilmeyen + QStringLiteral(" kaydedilmedi.\r\nDiskte yer açıp işlemi yeniden deneyiniz.");
    if (hataNo == 3343 || hataNo == 3049)
        return veritabani + QStringLiteral(" bir veritabanı değil ya da bozuk. ") + kaydedilmeyen
            + QStringLiteral(" kaydedilmedi.\r\nVeritabanını yedekten geri alıp işlemi yeniden deneyiniz.");
    return {};
}

bool KayitHatasiNedeniniGoster(const PlatformError& hata, const QString& kaydedilmeyen, const QString& veritabani)
{
    if (hata.number() == SoylenmisHataNo)
        return true;
    return uyariGoster(KayitHatasiMesaji(hata.number(), veritabani, kaydedilmeyen));
}

void KayitHatasiGoster(const PlatformError& hata, const QString& rutinAdi, const QString& kaydedilmeyen,
                       const QString& veritabani)
{
    if (!KayitHatasiNedeniniGoster(hata, kaydedilmeyen, veritabani))
        GenelHataGoster(hata.number(), hata.description(), rutinAdi, true);
}

bool KayitYakala(const QString& rutinAdi, const QString& kaydedilmeyen, const QString& veritabani,
                 const std::function<void()>& kayit)
{
    try {
        kayit();
        return true;
    } catch (const PlatformError& e) {
        KayitHatasiGoster(e, rutinAdi, kaydedilmeyen, veritabani);
        return false;
    }
}

void GenelHataBariyeriniKur()
{
    ErrorBarrier::setHandler([](int hataNo, const QString& hataAciklamasi, const QString& rutinAdi) {
        GenelHataGoster(hataNo, hataAciklamasi, rutinAdi, true);
    });
}
