#include "RaporOkuma.h"

#include "analysis/GecmisKonuListesi.h"
#include "analysis/ar_Ders_konuanalizi.h"
#include "analysis/ar_KonuAnalizi_FazlaSinav.h"
#include "analysis/ar_konuanalizi.h"
#include "analysis/ar_net2konuanalizi.h"
#include "analysis/ar_netkonuanalizi.h"
#include "core/WorkingContext.h"
#include "platform/grid/GridTable.h"
#include "reports/KitTestRoot.h"
#include "support/GorunenMetinler.h"
#include "support/UzunDegerler.h"

#include <functional>
#include <memory>

namespace {

using Analiz = std::function<std::unique_ptr<report::Report>(const QVector<KonuSonucSatiri>&)>;

// Two students' topic lines in two courses, with three-digit counts; with long values the
// students have the long name and class, with the values of digits ten-digit numbers as well.
QVector<KonuSonucSatiri> konuSatirlari(Degerler degerler)
{
    const bool uzunlar = degerler != Degerler::Fikstur;
    QVector<KonuSonucSatiri> s;
    for (int ogrenci = 1; ogrenci <= 2; ++ogrenci) {
        const QString ad = uzunlar ? uzun::Ad : QStringLiteral("ÖĞRENCİ %1").arg(ogrenci);
        const QString sinif = uzunlar ? uzun::Sinif : QStringLiteral("8A");
        const QString no = QString::number(degerler == Degerler::Rakamli ? rakamli::OgrenciNo - 2 + ogrenci
                                                                         : 12344 + ogrenci);
        s.append({QStringLiteral("Matematik"), 2, QStringLiteral("Kareköklü İfadeler"), {125, 40, 15}, no, ad, sinif, 21});
        s.append({QStringLiteral("Fen Bilimleri"), 4, QStringLiteral("Basınç"), {118, 52, 10}, no, ad, sinif, 41});
    }
    return s;
}

// The past-exam topic list of the same lines, as its window fills it: a student's course and
// topic with the counts, net and success, number, class and course code. The list stays for the
// run of the report that reads it.
const GridTable& gecmisKonuListesi(const QVector<KonuSonucSatiri>& satirlar)
{
    static GridTable a, b, ogr, liste;
    GecmisKonuGridleriHazirla(a, b, ogr, liste);
    for (const KonuSonucSatiri& k : satirlar) {
        const KonuSayimi& n = k.sayim;
        const QStringList hucreler{k.adSoyad, k.ders, k.konu, QStringLiteral("#1"),
                                   QString::number(n.dogru + n.yanlis + n.bos), QString::number(n.dogru),
                                   QString::number(n.yanlis), QString::number(n.bos),
                                   QStringLiteral("-123,67"), QStringLiteral("100,00"), k.numara, k.sinif,
                                   QString::number(k.dersKodu)};
        const int r = liste.maxRows() + 1;
        liste.setMaxRows(r);
        for (int c = 1; c <= hucreler.size(); ++c)
            liste.setCellText(r, c, hucreler.at(c - 1));
    }
    return liste;
}

} // namespace

Q_DECLARE_METATYPE(Analiz)

class TstAnalizMetinleri : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void textsShowAllThatFits_data()
    {
        QTest::addColumn<Analiz>("analiz");
        QTest::addColumn<Degerler>("degerler");
        const QString baslik = TaramaBasligi(50, true);
        const std::pair<const char*, Analiz> analizler[] = {
            {"ar_konuanalizi", [](const QVector<KonuSonucSatiri>& s) { return std::make_unique<ar_konuanalizi>(s); }},
            {"ar_netkonuanalizi",
             [baslik](const QVector<KonuSonucSatiri>& s) { return std::make_unique<ar_netkonuanalizi>(s, baslik, 3); }},
            {"ar_net2konuanalizi",
             [baslik](const QVector<KonuSonucSatiri>& s) { return std::make_unique<ar_net2konuanalizi>(s, baslik); }},
            {"ar_Ders_konuanalizi",
             [](const QVector<KonuSonucSatiri>& s) {
                 static QVector<SinifKonuSatiri> siniflar; // the layout reads them while it runs
                 siniflar = SinifKonulari(s, ctx().SinavNetDegeri);
                 return std::make_unique<ar_Ders_konuanalizi>(siniflar);
             }},
            {"ar_KonuAnalizi_FazlaSinav (students)",
             [](const QVector<KonuSonucSatiri>& s) {
                 return std::make_unique<ar_KonuAnalizi_FazlaSinav>(gecmisKonuListesi(s), gecmiskonu::ListeTipi::Ogrenci);
             }},
            {"ar_KonuAnalizi_FazlaSinav (classes)",
             [](const QVector<KonuSonucSatiri>& s) {
                 return std::make_unique<ar_KonuAnalizi_FazlaSinav>(gecmisKonuListesi(s), gecmiskonu::ListeTipi::Sinif);
             }},
        };
        taramaSatirlari(analizler);
    }

    // The topic analyses, run over two students' topic lines with three-digit counts, and over a
    // school with a 40-character name and description whose students have 30-character names and
    // 10-character classes, and over the same with ten-digit student numbers and a range of
    // dates: on every page every caption and number shows whole, and a text too long for its box
    // shows all of it that fits, over no other text.
    void textsShowAllThatFits()
    {
        QFETCH(Analiz, analiz);
        QFETCH(Degerler, degerler);
        const bool uzunlar = degerler != Degerler::Fikstur;
        KitTestRoot kok;
        auto& c = ctx();
        c.AktifSinavNo = 3;
        c.SinavNetDegeri = 3;
        c.OkulIsmi = uzunlar ? uzun::Okul : QStringLiteral("Deneme Koleji");
        c.AktifSinavAciklamasi = uzunlar ? uzun::Aciklama : QStringLiteral(" Deneme Sınavı ");
        c.AktifSinavTarihi = degerler == Degerler::Rakamli ? rakamli::Tarih : QStringLiteral("12.12.2026");
        auto rapor = analiz(konuSatirlari(degerler));
        kok.toolbarKurulur();
        const QStringList hatalar = calistirVeDenetle(*rapor);
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
        QVERIFY2(kok.boxes.verifyDone(), qPrintable(kok.boxes.report()));
    }
};

QTEST_MAIN(TstAnalizMetinleri)
#include "tst_analizmetinleri.moc"
