#include "core/ErrorReport.h"

#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/ErrorBarrier.h"
#include "platform/error/PlatformError.h"
#include "platform/shell/CursorService.h"
#include "platform/shell/ProcessExit.h"

#include <QCoreApplication>
#include <QFileInfo>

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
    if (showBox(nullptr, raporMetni(hataNo, hataAciklamasi, rutinAdi), QStringLiteral("Genel HATA"), Icon::Critical,
                Buttons::OkCancel)
        == Answer::Cancel)
        ProcessExit::endProgram();
    if (!devamVar) {
        CursorService::set(Pointer::Default);
        ProcessExit::endProgram();
    }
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

QString KayitHatasiMesaji(int hataNo, const QString& veritabani, const QString& kaydedilmeyen)
{
    if (VeritabaniKullanimdaMi(hataNo))
        return KullanimdaMesaji(veritabani, kaydedilmeyen);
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
    const QString mesaj = KayitHatasiMesaji(hata.number(), veritabani, kaydedilmeyen);
    if (mesaj.isEmpty())
        return false;
    CursorService::set(Pointer::Default);
    showBox(nullptr, mesaj, QStringLiteral("Dikkat"), Icon::Exclamation);
    return true;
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
