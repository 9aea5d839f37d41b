#pragma once

#include "platform/reader/DorvakOkuyucu.h"
#include "platform/reader/KayitKaynagi.h"

// A Dorvak driver without hardware: it replays the records of a record file as sheets. The
// layout file must exist for FmtYukle and the form must be in the catalogue database's Formlar
// for MdbYukle; every record read is appended to the TxtDosyasi file when one is named; when the
// records run out the tray is empty (code 10) until OkumayaDevamEt, which also takes in the
// records added to the file meanwhile. The record file is the stack in the tray (KayitKaynagi): a
// new driver over the same KayitTepsisi reads the sheets the earlier ones left in it. A record
// that the TxtDosyasi file does not take whole is a reader error (75, naming the file and the cause): the sheet is not read, the reading stops
// until OkumayaDevamEt, and the same sheet comes first then.
class TekrarDorvakOkuyucu : public DorvakOkuyucu {
public:
    explicit TekrarDorvakOkuyucu(const QString& kayitDosyasi,
                                 std::shared_ptr<KayitTepsisi> tepsi = std::make_shared<KayitTepsisi>());

    void FmtDosyasi(const QString& yol) override { m_fmt = yol; }
    void OkumayaDevamEt() override;
    bool HataVar() override { return m_hataKodu != 0; }
    QVariant HataKodu() override { return m_hataKodu; }
    QVariant HataMesaji() override { return m_hataMesaji; }
    void PortNo(quint8) override {}
    void PortAyari(const QString&) override {}
    void KagitOku() override;
    bool KayitHazir() override { return m_hazir; }
    QString KayitMetni() override { return m_hazir ? m_kayit : QString(); }
    void TxtDosyasi(const QString& yol) override { m_txt = yol; }
    void FmtYukle() override;
    void MdbDosyasi(const QString& yol) override { m_mdb = yol; }
    void OkunacakForm(const QString& formKodu) override { m_form = formKodu; }
    void MdbYukle() override;

private:
    void hata(int kod, const QString& mesaj);

    KayitKaynagi m_kaynak;
    QString m_fmt, m_txt, m_mdb, m_form, m_kayit, m_hataMesaji;
    int m_hataKodu = 0;
    bool m_hazir = false;
};
