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

#include <sqlite3.h>

#include <string>
#include <unordered_map>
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
    // A ticked group's counts.
    struct Sayim {
        const QString* grup;
        qint64 basarili = 0, basarisiz = 0;
    };
    // Counted per stored spelling of a branch and class (an exam's thousands of students share a
    // few), the spellings of the students who sat being those the class boxes offer
    // (SinavSiniflari); then each spelling named as the boxes name it and added to its ticked group.
    db::Statement rs(vt, QStringLiteral("Select cev_sube, cev_ogrsnf, %1 From %2 where cev_sinavno=?")
                             .arg(puanSutunu, SinavaGirenler()));
    rs.query({sinavNo});
    struct Yazilis {
        QString sube, sinif;
        qint64 sayi = 0, basarili = 0;
    };
    std::vector<Yazilis> yazilislar;
    // A spelling is looked up by its stored text (Null as empty), its texts made once.
    std::unordered_map<std::string, size_t> yazilisYeri;
    std::string bayt;
    sqlite3_stmt* const st = rs.handle();
    while (rs.next()) {
        bayt.clear();
        for (const int sutun : {0, 1}) {
            if (const auto* metin = reinterpret_cast<const char*>(sqlite3_column_text(st, sutun)))
                bayt.append(metin, size_t(sqlite3_column_bytes(st, sutun)));
            bayt.push_back('\x1F');
        }
        auto yer = yazilisYeri.find(bayt);
        if (yer == yazilisYeri.end()) {
            yer = yazilisYeri.emplace(bayt, yazilislar.size()).first;
            yazilislar.push_back({rs.text(0), rs.text(1)});
        }
        Yazilis& y = yazilislar[yer->second];
        ++y.sayi;
        // A score column holds a number or Null.
        if (sqlite3_column_type(st, 2) != SQLITE_NULL) {
            const double p = sqlite3_column_double(st, 2);
            if (p >= alt && p <= ust)
                ++y.basarili;
        }
    }
    QList<std::pair<QString, QString>> ciftler;
    for (const Yazilis& y : yazilislar)
        ciftler.append({y.sube, y.sinif});
    const SinifSecenekleri sinifListesi(ciftler);
    QHash<const QString*, Sayim> sayilar;
    for (const Yazilis& y : yazilislar) {
        const auto ad = adlar.constFind(GrupAnahtari(sinifListesi.ad(y.sube.trimmed(), y.sinif.trimmed())));
        if (ad == adlar.cend())
            continue;
        Sayim& s = sayilar[&*ad];
        s.grup = &*ad;
        s.basarili += y.basarili;
        s.basarisiz += y.sayi - y.basarili;
    }
    // The groups in the order the class boxes list them: by branch, then class.
    std::vector<Sayim> sayimlar;
    for (const QString& ad : sinifListesi.adlar())
        if (const auto it = adlar.constFind(GrupAnahtari(ad)); it != adlar.cend() && sayilar.contains(&*it))
            sayimlar.push_back(sayilar.take(&*it));
    for (const Sayim& kalan : std::as_const(sayilar))
        sayimlar.push_back(kalan);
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
