#include "platform/reader/TekrarDorvakOkuyucu.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QFileInfo>

#include <cerrno>

TekrarDorvakOkuyucu::TekrarDorvakOkuyucu(const QString& kayitDosyasi, std::shared_ptr<KayitTepsisi> tepsi)
    : m_kaynak(kayitDosyasi, std::move(tepsi))
{
}

void TekrarDorvakOkuyucu::hata(int kod, const QString& mesaj)
{
    m_hataKodu = kod;
    m_hataMesaji = mesaj;
}

void TekrarDorvakOkuyucu::OkumayaDevamEt()
{
    hata(0, {});
    m_kaynak.yenile();
}

void TekrarDorvakOkuyucu::KagitOku()
{
    m_hazir = false;
    if (m_hataKodu != 0)
        return;
    const auto kayit = m_kaynak.sonraki();
    if (!kayit) {
        hata(TepsiBos, QStringLiteral("Tepside kağıt yok."));
        return;
    }
    // The record file is the reading's only record: a sheet it does not hold whole is not read.
    if (!m_txt.isEmpty() && !Fs::appendWhole(m_txt, kayit->toUtf8() + "\r\n")) {
        const int neden = errno;
        // A sheet whose record could not be written stays in the tray for the reading that goes on.
        m_kaynak.geriKoy();
        hata(75, QStringLiteral("Kayıt dosyasına yazılamadı: ") + Fs::display(m_txt) + QStringLiteral(" (") +
                     Fs::failureReason(neden) + QLatin1Char(')'));
        return;
    }
    m_kayit = *kayit;
    m_hazir = true;
}

void TekrarDorvakOkuyucu::FmtYukle()
{
    if (!QFileInfo(Fs::resolve(m_fmt)).isFile())
        hata(53, QStringLiteral("Form dosyası bulunamadı: ") + m_fmt);
}

void TekrarDorvakOkuyucu::MdbYukle()
{
    try {
        auto vt = db::Database::open(Fs::resolve(m_mdb));
        auto rs = vt->openRecordset(QStringLiteral("select count(*) from Formlar where FormKodu = ?"), {m_form},
                                    db::RsType::Snapshot);
        if (rs->value(0).toInt() == 0)
            hata(3021, QStringLiteral("Form bulunamadı: ") + m_form);
    } catch (const PlatformError& e) {
        hata(e.number(), e.description());
    }
}
