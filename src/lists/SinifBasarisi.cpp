#include "lists/SinifBasarisi.h"

#include "core/SinavaGirenler.h"
#include "core/GridHelpers.h"
#include "core/GrupAdlari.h"
#include "core/SinifSecenekleri.h"
#include "core/ValueHelpers.h"
#include "platform/chart/ChartModel.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"

#include <QHash>

#include <vector>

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
                    double ust, const QStringList& siniflar)
{
    spread.setMaxCols(sinifbasari::SutunSayisi);
    spread.setMaxRows(0);
    // A ticked class's name by its group.
    QHash<QString, QString> adlar;
    for (const QString& s : siniflar)
        adlar.insert(GrupAnahtari(s), s);
    // Counted per run of a class, the row written once when the run ends: a run is one ticked
    // group, named by its entry of `adlar`.
    struct Sayim {
        const QString* grup;
        qint64 basarili = 0, basarisiz = 0;
    };
    std::vector<Sayim> sayimlar;
    // A class within its branch, named as the class boxes name it.
    const SinifSecenekleri sinifListesi = SinavSiniflari(vt, sinavNo);
    db::Statement rs(vt, QStringLiteral("Select cev_ogrsnf, %1, cev_sube From %3 where cev_sinavno=? order by %2")
                             .arg(puanSutunu, SinifSutunlari(QStringLiteral("cev_sube"), QStringLiteral("cev_ogrsnf")),
                                  SinavaGirenler()));
    rs.query({sinavNo});
    // An exam's thousands of students share a few stored spellings of their classes and branches:
    // each pair is named and looked up once (no ticked group: null).
    QHash<QString, const QString*> gruplar;
    while (rs.next()) {
        const QString sinif = rs.text(0), sube = rs.text(2);
        const QString yazilis = sube + QChar(0x1F) + sinif;
        auto bilinen = gruplar.constFind(yazilis);
        if (bilinen == gruplar.cend()) {
            const auto ad = adlar.constFind(GrupAnahtari(sinifListesi.ad(sube.trimmed(), sinif.trimmed())));
            bilinen = gruplar.insert(yazilis, ad == adlar.cend() ? nullptr : &*ad);
        }
        const QString* grup = *bilinen;
        if (!grup)
            continue;
        if (sayimlar.empty() || sayimlar.back().grup != grup)
            sayimlar.push_back({grup});
        const QVariant puan = rs.value(1);
        const double p = puan.toDouble();
        if (!puan.isNull() && p >= alt && p <= ust)
            ++sayimlar.back().basarili;
        else
            ++sayimlar.back().basarisiz;
    }
    spread.setMaxRows(int(sayimlar.size()));
    for (int r = 1; r <= int(sayimlar.size()); ++r) {
        const Sayim& s = sayimlar[size_t(r - 1)];
        spread.setCellText(r, sinifbasari::Sinif, *s.grup);
        spread.setCellText(r, sinifbasari::Basarili, QString::number(s.basarili));
        spread.setCellText(r, sinifbasari::Basarisiz, QString::number(s.basarisiz));
        spread.setCellText(r, sinifbasari::Yuzde, BasariYuzdesi(s.basarili, s.basarili + s.basarisiz));
    }
}

void SinifBasariGrafigi(chart::ChartModel& kart, GridTable& spread, bool rapor)
{
    const int n = spread.maxRows();
    const QString basarili = QStringLiteral("Başarılı"), basarisiz = QStringLiteral("Başarısız");
    kart.clear();
    kart.valueAxis = {false, 0, 100, 10, 1};
    if (n == 0) {
        const int bos = kart.addCategory(QString());
        kart.setValue(bos, basarili, 0.0);
        kart.setValue(bos, basarisiz, 0.0);
    }
    for (int r = 1; r <= n; ++r) {
        const double p = Regional::val(N_TVAR(GetSprText(spread, r, sinifbasari::Yuzde)));
        const QString f = Regional::format(p, QStringLiteral("##0.0#"));
        const QString sinif = N_TVAR(GetSprText(spread, r, sinifbasari::Sinif));
        const int k = kart.addCategory(rapor ? sinif + QStringLiteral(" Sınıfı  (Başarı ; % ") + f + QLatin1Char(')')
                                             : sinif + QStringLiteral(" '(% ") + f + QStringLiteral(")'"));
        kart.setValue(k, basarili, p);
        kart.setValue(k, basarisiz, 100 - p);
    }
}
