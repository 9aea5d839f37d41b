#pragma once

#include <QString>
#include <QVariant>

// The Dorvak optical reader's driver as the reading run polls it. It raises no events: the
// caller starts a sheet with KagitOku and polls KayitHazir and HataVar until one is True. Every
// operation may throw PlatformError when the call itself fails; errors of the reader (a layout
// that cannot be loaded, an empty tray) are reported through HataVar instead.
class DorvakOkuyucu {
public:
    // The error code of an empty input tray.
    static constexpr int TepsiBos = 10;

    virtual ~DorvakOkuyucu() = default;

    virtual void FmtDosyasi(const QString& yol) = 0;      // layout file that FmtYukle loads
    virtual void OkumayaDevamEt() = 0;                    // after the tray was refilled
    virtual bool HataVar() = 0;                           // an error or tray-empty is pending
    virtual QVariant HataKodu() = 0;                      // the pending error's code
    virtual QVariant HataMesaji() = 0;                    // the pending error's text
    virtual void PortNo(quint8 port) = 0;
    virtual void PortAyari(const QString& ayar) = 0;      // "38400,N,8,1"
    virtual void KagitOku() = 0;                          // starts reading the next sheet
    virtual bool KayitHazir() = 0;                        // the started sheet is read
    virtual QString KayitMetni() = 0;                     // the sheet's record
    virtual void TxtDosyasi(const QString& yol) = 0;      // every record is also saved here
    virtual void FmtYukle() = 0;
    virtual void MdbDosyasi(const QString& yol) = 0;      // form catalogue database
    virtual void OkunacakForm(const QString& formKodu) = 0;
    virtual void MdbYukle() = 0;
};
