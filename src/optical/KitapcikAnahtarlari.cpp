#include "optical/KitapcikAnahtarlari.h"

#include "core/Databases.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/fs/Fs.h"
#include "platform/grid/GridTable.h"

#include <QFile>

namespace anahtar {

namespace {

const QString harfler = QStringLiteral("ABCD");

void cvpIniYaz()
{
    QFile f(Fs::resolve(ctx().VeriYolu + QStringLiteral("\\cvp.ini")));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QByteArray(" ") + QByteArray::number(AnahtarTakimi) + " \r\n");
}

} // namespace

void tasarla(GridTable& cevaplar)
{
    cevaplar.setMaxCols(SutunSayisi);
    cevaplar.setMaxRows(SatirSayisi);
}

void Cevapanahtarbul(GridTable& cevaplar)
{
    cvpIniYaz();
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    for (int b = 1; b <= 4; ++b) {
        const QChar L = harfler.at(b - 1);
        const QString yer = QStringLiteral("k_kitap_") + L;
        const QString harf = QStringLiteral("k_cevap_") + L;
        for (int c = 1; c <= 10; ++c) {
            const int r = 10 * (b - 1) + c;
            auto rs = sinavDb().openRecordset(
                QStringLiteral("Select * From kitap Where k_derskodu=? And k_kitapsira=? order by ") + yer,
                {c, AnahtarTakimi}, db::RsType::Snapshot);
            // Every row takes a column, also one without a place in this booklet.
            for (int n = 1; !rs->eof(); rs->moveNext(), ++n) {
                if (N_TVALSayi(rs->value(yer)) > 0 && n <= SutunSayisi)
                    cevaplar.setCellText(r, n, N_TVAR(rs->value(harf)).toUpper());
            }
        }
    }
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
}

} // namespace anahtar
