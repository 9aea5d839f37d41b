#include "RaporOkuma.h"

#include "analysis/ar_Ders_konuanalizi.h"
#include "analysis/ar_konuanalizi.h"
#include "analysis/ar_net2konuanalizi.h"
#include "analysis/ar_netkonuanalizi.h"
#include "core/WorkingContext.h"
#include "reports/KitTestRoot.h"
#include "support/CizilenMetinler.h"
#include "support/UzunDegerler.h"

#include <functional>
#include <memory>

namespace {

using Analiz = std::function<std::unique_ptr<report::Report>(const QVector<KonuSonucSatiri>&)>;

// Two students' topic lines in two courses, with three-digit counts; with `uzunlar` the students
// have the long name and class.
QVector<KonuSonucSatiri> konuSatirlari(bool uzunlar)
{
    QVector<KonuSonucSatiri> s;
    for (int ogrenci = 1; ogrenci <= 2; ++ogrenci) {
        const QString ad = uzunlar ? uzun::Ad : QStringLiteral("ÖĞRENCİ %1").arg(ogrenci);
        const QString sinif = uzunlar ? uzun::Sinif : QStringLiteral("8A");
        const QString no = QString::number(12344 + ogrenci);
        s.append({QStringLiteral("Matematik"), 2, QStringLiteral("Kareköklü İfadeler"), {125, 40, 15}, no, ad, sinif, 21});
        s.append({QStringLiteral("Fen Bilimleri"), 4, QStringLiteral("Basınç"), {118, 52, 10}, no, ad, sinif, 41});
    }
    return s;
}

} // namespace

Q_DECLARE_METATYPE(Analiz)

class TstAnalizMetinleri : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void textsFitOrEndAtAWord_data()
    {
        QTest::addColumn<Analiz>("analiz");
        QTest::addColumn<bool>("uzunlar");
        const QString baslik = TaramaBasligi(50, true);
        const std::pair<const char*, Analiz> analizler[] = {
            {"ar_konuanalizi", [](const QVector<KonuSonucSatiri>& s) { return std::make_unique<ar_konuanalizi>(s); }},
            {"ar_netkonuanalizi",
             [baslik](const QVector<KonuSonucSatiri>& s) { return std::make_unique<ar_netkonuanalizi>(s, baslik, 3); }},
            {"ar_net2konuanalizi",
             [baslik](const QVector<KonuSonucSatiri>& s) { return std::make_unique<ar_net2konuanalizi>(s, baslik); }},
            {"ar_Ders_konuanalizi",
             [](const QVector<KonuSonucSatiri>& s) {
                 QVector<SinifKonuSatiri> siniflar = SinifKonulari(s, ctx().SinavNetDegeri);
                 return std::make_unique<ar_Ders_konuanalizi>(siniflar);
             }},
        };
        for (bool uzunlar : {false, true})
            for (const auto& [ad, a] : analizler)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(ad),
                                                                       uzunlar ? QStringLiteral("long values")
                                                                               : QStringLiteral("fixture values"))))
                    << a << uzunlar;
    }

    // The topic analyses, run over two students' topic lines with three-digit counts, and over a
    // school with a 40-character name and description whose students have 30-character names and
    // 10-character classes: on every page each text is drawn within its box or wrapped within its
    // height; with the long values a text its box cannot hold even wrapped may show the words that
    // fit, never the start of a number or a date.
    void textsFitOrEndAtAWord()
    {
        QFETCH(Analiz, analiz);
        QFETCH(bool, uzunlar);
        KitTestRoot kok;
        auto& c = ctx();
        c.AktifSinavNo = 3;
        c.SinavNetDegeri = 3;
        c.OkulIsmi = uzunlar ? uzun::Okul : QStringLiteral("Deneme Koleji");
        c.AktifSinavAciklamasi = uzunlar ? uzun::Aciklama : QStringLiteral(" Deneme Sınavı ");
        c.AktifSinavTarihi = QStringLiteral("12.12.2026");
        auto rapor = analiz(konuSatirlari(uzunlar));
        kok.toolbarKurulur();
        rapor->run();
        QVERIFY(rapor->pages().count() > 0);
        QStringList tasanlar;
        for (int i = 0; i < rapor->pages().count(); ++i)
            for (const QString& neden : tasanMetinler(rapor->pages().at(i), uzunlar))
                tasanlar << QStringLiteral("page %1: %2").arg(i + 1).arg(neden);
        if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG"); !png.isEmpty())
            report::renderPageImage(rapor->pages().at(0), 110)
                .save(png + QLatin1Char('_') + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"));
        QVERIFY2(tasanlar.isEmpty(), qPrintable(tasanlar.join(QLatin1Char('\n'))));
        QVERIFY2(kok.boxes.verifyDone(), qPrintable(kok.boxes.report()));
    }
};

QTEST_MAIN(TstAnalizMetinleri)
#include "tst_analizmetinleri.moc"
