#include "platform/reader/TekrarDorvakOkuyucu.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QFile>
#include <QFileInfo>

TekrarDorvakOkuyucu::TekrarDorvakOkuyucu(const QString& kayitDosyasi) : m_kaynak(kayitDosyasi) {}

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
    if (!m_txt.isEmpty()) {
        QFile f(Fs::resolve(m_txt));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
            hata(75, QStringLiteral("Kayıt dosyasına yazılamadı: ") + m_txt);
            return;
        }
        f.write(kayit->toUtf8() + "\r\n");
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
