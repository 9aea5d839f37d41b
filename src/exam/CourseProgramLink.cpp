#include "exam/CourseProgramLink.h"

#include "exam/CatalogueRow.h"

#include "core/Databases.h"
#include "core/FileHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "linked/BagliVeritabani.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

bool DersaneKlasoruMu(const QString& klasor)
{
    return DosyaVarMi(klasor + QStringLiteral("\\DERSANE.EXE")) && DosyaVarMi(klasor + QStringLiteral("\\STARTUP.MDB"));
}

QList<DersaneKurumu> DersaneKurumlari(const QString& klasor)
{
    const QString yol = klasor + QStringLiteral("\\startup.mdb");
    // The other program's file is only read, and left as that program keeps it.
    auto vt = BagliVeritabaniOku(yol);
    std::unique_ptr<db::Recordset> rs;
    try {
        rs = vt->openRecordset(QStringLiteral("Select sb_kurum_kodu,sb_dersane_ismi,sb_yil FROM sabitbilgiler "
                                              "GROUP BY sb_kurum_kodu,sb_dersane_ismi,sb_yil"),
                               db::RsType::Snapshot);
    } catch (const PlatformError& e) {
        throw BagliVeritabaniHatasi(e, yol);
    }
    QList<DersaneKurumu> kurumlar;
    for (; !rs->eof(); rs->moveNext()) {
        DersaneKurumu k;
        k.kod = N_TVAR(rs->value(QStringLiteral("sb_kurum_kodu")));
        k.yil = N_TVAR(rs->value(QStringLiteral("sb_yil")));
        k.ad = N_TVAR(rs->value(QStringLiteral("sb_dersane_ismi"))) + QLatin1Char('\\') + k.yil;
        k.klasor = klasor + QStringLiteral("\\data\\") + QString::number(N_TVALSayi(k.kod)) + QLatin1Char('\\') + k.yil;
        kurumlar.append(k);
    }
    rs->close();
    vt->close();
    return kurumlar;
}

void ProgramBaglantisiniKaydet(bool baglanti, const QString& yol, const QString& dSinavNo, bool kurumSecildi,
                               const QString& kurumKod, const QString& kurumYil)
{
    auto& c = ctx();
    if (!c.StartupDbAcik)
        VeriDosyalariniAc(STARTUP_DB);
    try {
        bool eklendi = false;
        auto rs = SinavlarSatiriniDuzenle(c.AktifYil, c.AktifSinavNo, &eklendi);
        if (eklendi) {
            rs->setValue(QStringLiteral("SinavTarih"), KatalogTarihi(c.AktifSinavTarihi));
            rs->setValue(QStringLiteral("SinavAck"), c.AktifSinavAciklamasi);
        }
        rs->setValue(QStringLiteral("DBaglanti"), baglanti ? 1 : 0);
        rs->setValue(QStringLiteral("DSinavNo"), dSinavNo.isEmpty() ? QVariant() : QVariant(dSinavNo.toInt()));
        if (eklendi || kurumSecildi) {
            rs->setValue(QStringLiteral("DKurumKod"), kurumKod);
            rs->setValue(QStringLiteral("DKurumYil"), kurumYil);
        }
        rs->setValue(QStringLiteral("DBaglantiYolu"), yol);
        rs->update();
        rs->close();
    } catch (...) {
        VeriDosyalariniKapat(STARTUP_DB);
        throw;
    }
    VeriDosyalariniKapat(STARTUP_DB);
    // The working link (and the files that mirror it) follows the stored one only.
    c.DersaneBaglantisi = baglanti;
    c.DersaneYolu = yol;
}

QString NsIniYolu()
{
    return Fs::resolve(ctx().VeriYolu + QStringLiteral("\\NS.ini"));
}

void AdSoyadEslestirmeAyariniYaz(bool eslestir)
{
    try {
        if (eslestir) {
            if (!Fs::deleteAny(NsIniYolu()))
                throw PlatformError(75, QStringLiteral("Path/File access error: ") + NsIniYolu(), NsIniYolu());
        } else {
            Fs::writeFileAtomic(NsIniYolu(), QByteArrayLiteral("AKTARIMDA AD SOYAD ESLESTIR\r\n"));
        }
    } catch (const PlatformError&) {
        // Leaving the window must not fail on the marker.
    }
}
