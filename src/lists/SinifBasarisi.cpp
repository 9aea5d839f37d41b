#include "lists/SinifBasarisi.h"

#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "platform/chart/ChartModel.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"

QString BasariYuzdesi(qint64 basarili, qint64 toplam)
{
    // Thousandths in whole numbers, so that a half such as 1.5625 rounds away from zero exactly.
    const qint64 binde = (2 * basarili * 100000 + toplam) / (2 * toplam);
    QString metin = QString::number(binde / 1000);
    if (const qint64 kesir = binde % 1000) {
        metin += QLatin1Char('.') + QStringLiteral("%1").arg(kesir, 3, 10, QLatin1Char('0'));
        while (metin.endsWith(QLatin1Char('0')))
            metin.chop(1);
    }
    return metin;
}

void SinifBasariSay(GridTable& spread, db::Database& vt, int sinavNo, const QString& puanSutunu, double alt,
                    double ust, const QSet<QString>& siniflar)
{
    spread.setMaxCols(sinifbasari::SutunSayisi);
    spread.setMaxRows(0);
    auto rs = vt.openRecordset(QStringLiteral("Select cev_ogrsnf, %1 From Cevrim where cev_sinavno=? order by cev_ogrsnf")
                                   .arg(puanSutunu),
                               {sinavNo}, db::RsType::Snapshot);
    QString onceki = QStringLiteral(".x.");
    qint64 basarili = 0, basarisiz = 0;
    for (; !rs->eof(); rs->moveNext()) {
        const QString AktifSinif = N_TVAR(rs->value(0));
        if (!siniflar.contains(AktifSinif))
            continue;
        if (AktifSinif != onceki) {
            basarili = basarisiz = 0;
            onceki = AktifSinif;
            spread.setMaxRows(spread.maxRows() + 1);
            spread.setCellText(spread.maxRows(), sinifbasari::Sinif, AktifSinif);
        }
        const QVariant puan = rs->value(1);
        const double p = puan.toDouble();
        if (!puan.isNull() && p >= alt && p <= ust)
            ++basarili;
        else
            ++basarisiz;
        const int r = spread.maxRows();
        spread.setCellText(r, sinifbasari::Basarili, QString::number(basarili));
        spread.setCellText(r, sinifbasari::Basarisiz, QString::number(basarisiz));
        spread.setCellText(r, sinifbasari::Yuzde, BasariYuzdesi(basarili, basarili + basarisiz));
    }
}

void SinifBasariGrafigi(chart::ChartModel& kart, GridTable& spread, bool rapor)
{
    const int n = spread.maxRows();
    kart.setRowCount(std::max(n, 1));
    kart.setColumnCount(2);
    kart.valueAxis = {false, 0, 100, 10, 1};
    if (n == 0) {
        kart.setRow(1);
        kart.setRowLabel(QString());
        for (int c = 1; c <= 2; ++c) {
            kart.setColumn(c);
            kart.setData(0.0);
        }
    }
    for (int r = 1; r <= n; ++r) {
        const double p = Regional::val(N_TVAR(GetSprText(spread, r, sinifbasari::Yuzde)));
        const QString f = Regional::format(p, QStringLiteral("##0.0#"));
        const QString sinif = N_TVAR(GetSprText(spread, r, sinifbasari::Sinif));
        kart.setRow(r);
        kart.setRowLabel(rapor ? sinif + QStringLiteral(" Sınıfı  (Başarı ; % ") + f + QLatin1Char(')')
                               : sinif + QStringLiteral(" '(% ") + f + QStringLiteral(")'"));
        kart.setColumn(1);
        kart.setColumnLabel(QStringLiteral("Başarılı"));
        kart.setData(p);
        kart.setColumn(2);
        kart.setColumnLabel(QStringLiteral("Başarısız"));
        kart.setData(100 - p);
    }
}
