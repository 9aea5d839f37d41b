#include "optical/SoruSayilariVeSira.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/TextHelpers.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "optical/KontrolListesi.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "scoring/Degerlendirme.h"
#include "platform/regional/Regional.h"

#include <utility>
#include <vector>

void Sorusaybul(GridTable& sorusay)
{
    ImlecBekle();
    sorusay.setMaxRows(0);
    sorusay.setMaxRows(1);
    sorusay.setMaxCols(0);
    try {
        auto rs = sinavDb().openRecordset(QStringLiteral("Select * From SoruSayilari order by sr_derskodu"),
                                          db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const int c = sorusay.maxCols() + 1;
            sorusay.setMaxCols(c);
            sorusay.setHeaderText(c, N_TVAR(rs->value(QStringLiteral("Sr_DersAdi"))));
            sorusay.setCellText(1, c, QString::number(qint64(N_TVALSayi(rs->value(QStringLiteral("Sr_SoruSayisi"))))));
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Sorusaybul"), true);
    }
    ImlecNormal();
}

qint16 SoruSayisiNe(const GridTable& sorusay, const QString& dersAdi)
{
    const QString aranan = TurkceBuyukHarf(dersAdi.trimmed());
    for (int c = 1; c <= sorusay.maxCols(); ++c)
        if (TurkceBuyukHarf(sorusay.cellText(0, c).trimmed()) == aranan)
            return Regional::cint(N_TVALSayi(sorusay.cellText(1, c)));
    return 0;
}

QString AdCevir(const QString& adSoyad)
{
    const int n = KelimeSay(adSoyad);
    QString one, geri;
    if (n == 1) {
        geri = KelimeAl(adSoyad, 1, 1);
    } else if (n == 2) {
        one = KelimeAl(adSoyad, 2, 1);
        geri = KelimeAl(adSoyad, 1, 1);
    } else if (n == 3) {
        one = KelimeAl(adSoyad, 3, 1);
        geri = KelimeAl(adSoyad, 1, 2);
    } else if (n >= 4) {
        one = KelimeAl(adSoyad, 3, 2);
        geri = KelimeAl(adSoyad, 1, 2);
    }
    return one + QLatin1Char(' ') + geri;
}

void SiralamaKaydet(GridTable& sprIlk, bool kttSinavi)
{
    using Yazim = std::pair<int, const char*>;
    static const std::vector<Yazim> ktt{{43, "cev_der_top"}, {44, "cev_sin_top"}, {45, "cev_sube_top"}};
    static const std::vector<Yazim> olagan{{39, "cev_der_fen"}, {40, "cev_sin_fen"}, {41, "cev_sube_fen"},
                                           {35, "cev_der_top"}, {36, "cev_sin_top"}, {37, "cev_sube_top"}};
    const auto& yazimlar = kttSinavi ? ktt : olagan;
    ImlecBekle();
    try {
        for (int r = 1; r <= sprIlk.maxRows(); ++r) {
            // The row's student as the evaluation stored it.
            const OkunanSayi no = ListeNumarasi(sprIlk.cellText(r, kl::Numara));
            if (!no.tamam() || no.sayi <= 0)
                continue;
            auto rs = sinavDb().openRecordset(QStringLiteral("Select * From Cevrim where cev_sinavno=? and cev_ogrno=?"),
                                              {ctx().AktifSinavNo, qint32(no.sayi)}, db::RsType::Dynaset);
            if (!rs->eof()) {
                rs->edit();
                for (const auto& [sutun, kolon] : yazimlar)
                    rs->setValue(QString::fromLatin1(kolon), Regional::val(sprIlk.cellText(r, sutun)));
                rs->update();
            }
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("SiralamaKaydet"), true);
    }
    ImlecNormal();
}
