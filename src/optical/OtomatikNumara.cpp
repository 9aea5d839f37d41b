#include "optical/OtomatikNumara.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "optical/KontrolListesi.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridRedrawPause.h"
#include "platform/regional/Regional.h"
#include "scoring/Degerlendirme.h"
#include "scoring/VeriDosyasiDegerlendirme.h"

#include <QSet>

void OtomatikNumaraVer(GridTable& grid, int sutun, bool hataliMod, qint64 baslangic)
{
    ImlecBekle();
    qint64 n = baslangic;
    // Numbers in use as the evaluation will store them: "0012" is 12.
    QSet<qint64> kullanilan;
    for (int r = 1; r <= grid.maxRows(); ++r)
        if (const OkunanSayi v = ListeNumarasi(grid.cellText(r, sutun)); v.tamam() && v.sayi != 0)
            kullanilan.insert(v.sayi);
    for (int r = 1; r <= grid.maxRows(); ++r) {
        const bool bos = grid.cellText(r, sutun).trimmed().isEmpty();
        const bool secili = hataliMod ? grid.backColor(r, sutun) == kl::hatali() && !bos : bos;
        if (!secili)
            continue;
        while (kullanilan.contains(n))
            ++n;
        grid.setCellText(r, sutun, QString::number(n));
        grid.setBackColor(r, sutun, kl::dolduruldu());
        kullanilan.insert(n);
        ++n;
    }
    ImlecNormal();
}

qint16 AnahtarSayisi(const QString&, quint8 grup)
{
    const bool actik = !ctx().SinavDbAcik;
    qint16 sayi = 0;
    try {
        if (grup != 1 && grup != 2)
            throw PlatformError(3075, QStringLiteral("Syntax error (missing operator) in query expression."));
        if (actik)
            VeriDosyalariniAc(SINAV_DB);
        sayi = GrupAnahtarSayisi(grup);
        if (actik && ctx().SinavDbAcik)
            VeriDosyalariniKapat(SINAV_DB);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("AnahtarSayisi"), true);
    }
    return sayi;
}

void SonucListesiDoldur(GridTable& sprIlk, GridTable& sprKontrol)
{
    // Right and wrong counts of each course group of the results list, summed over its columns
    // of the control list (0 closes a group).
    struct Grup {
        int dogru[3];
        int yanlis[3];
    };
    static constexpr Grup gruplar[] = {
        {{16}, {17}}, {{18, 20}, {19, 21}}, {{22, 24, 26}, {23, 25, 27}}, {{28, 30}, {29, 31}}, {{32}, {33}}, {{49}, {50}},
    };
    auto toplam = [&](int r, const int (&sutunlar)[3]) {
        double t = 0;
        for (int c : sutunlar)
            if (c > 0)
                t += N_TVALSayi(sprIlk.cellText(r, c));
        return t;
    };
    const GridRedrawPause cizimBekler(sprKontrol);
    sprKontrol.setMaxRows(0);
    sprKontrol.setMaxRows(sprIlk.maxRows());
    for (int r = 1; r <= sprIlk.maxRows(); ++r) {
        sprKontrol.setCellText(r, 1, sprIlk.cellText(r, kl::Numara));
        sprKontrol.setCellText(r, 2, sprIlk.cellText(r, kl::Sinif) + sprIlk.cellText(r, kl::Sube));
        sprKontrol.setCellText(r, 3, sprIlk.cellText(r, kl::AdSoyad));
        int c = 4;
        for (const Grup& g : gruplar) {
            sprKontrol.setInteger(r, c++, Regional::clng(toplam(r, g.dogru)));
            sprKontrol.setInteger(r, c++, Regional::clng(toplam(r, g.yanlis)));
        }
        sprKontrol.setFloat(r, 16, N_TVALSayi(sprIlk.cellText(r, kl::SbsPuan)));
        sprKontrol.setFloat(r, 17, N_TVALSayi(sprIlk.cellText(r, kl::Puan2)));
    }
}
