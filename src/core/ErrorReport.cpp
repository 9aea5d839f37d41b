#include "core/ErrorReport.h"

#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/ErrorBarrier.h"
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

void GenelHataBariyeriniKur()
{
    ErrorBarrier::setHandler([](int hataNo, const QString& hataAciklamasi, const QString& rutinAdi) {
        GenelHataGoster(hataNo, hataAciklamasi, rutinAdi, true);
    });
}
