#pragma once

#include "platform/reader/DorvakOkuyucu.h"

#include <QSet>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

// A Dorvak driver for tests: each KagitOku takes the next step of a script (a record ready after
// some polls, or an error); with the script used up the tray is empty (code 10). Every call is
// logged as "Name" or "Name=value" in the order made.
class SenaryoDorvakOkuyucu : public DorvakOkuyucu {
public:
    struct Adim {
        QString kayit;        // the record, when kod is 0
        int beklemeler = 0;   // polls of KayitHazir that read False before the record is ready
        int kod = 0;          // an error instead of a record
        QString mesaj;
    };

    SenaryoDorvakOkuyucu& kayit(const QString& metin, int beklemeler = 0);
    SenaryoDorvakOkuyucu& hata(int kod, const QString& mesaj);

    // An error pending right after the set-up (a layout that cannot be loaded).
    int kurulumHataKodu = 0;
    QString kurulumHataMesaji;
    // Operations whose call itself fails with a PlatformError.
    QSet<QString> firlatanlar;
    // Runs on every poll of KayitHazir with the polls left before the record is ready.
    std::function<void(int)> beklerken;

    // Shared, so the test still reads it after the run has released the driver.
    std::shared_ptr<QStringList> cagrilar = std::make_shared<QStringList>();

    void FmtDosyasi(const QString& yol) override { kaydet(QStringLiteral("FmtDosyasi"), yol); }
    void OkumayaDevamEt() override;
    bool HataVar() override;
    QVariant HataKodu() override;
    QVariant HataMesaji() override;
    void PortNo(quint8 port) override { kaydet(QStringLiteral("PortNo"), QString::number(port)); }
    void PortAyari(const QString& ayar) override { kaydet(QStringLiteral("PortAyari"), ayar); }
    void KagitOku() override;
    bool KayitHazir() override;
    QString KayitMetni() override;
    void TxtDosyasi(const QString& yol) override { kaydet(QStringLiteral("TxtDosyasi"), yol); }
    void FmtYukle() override;
    void MdbDosyasi(const QString& yol) override { kaydet(QStringLiteral("MdbDosyasi"), yol); }
    void OkunacakForm(const QString& formKodu) override { kaydet(QStringLiteral("OkunacakForm"), formKodu); }
    void MdbYukle() override;

private:
    void kaydet(const QString& ad, const QString& deger = QString());
    void yukle(const QString& ad);

    std::deque<Adim> m_adimlar;
    Adim m_simdiki;
    bool m_okuyor = false;
    int m_hataKodu = 0;
    QString m_hataMesaji;
};
