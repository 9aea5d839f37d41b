#include "RaporOkuma.h"

#include "analysis/GecmisKonuListesi.h"
#include "analysis/ar_KonuAnalizi_FazlaSinav.h"
#include "platform/grid/GridTable.h"
#include "reports/KitTestRoot.h"

namespace gk = gecmiskonu;

class TstArKonuAnaliziFazlaSinav : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void groupsByListType_data();
    void groupsByListType();
};

void TstArKonuAnaliziFazlaSinav::groupsByListType_data()
{
    QTest::addColumn<int>("tip");
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<int>("gruplar");
    QTest::newRow("student") << int(gk::ListeTipi::Ogrenci) << "Konu Analizleri  (Öğrenci Bazında)" << 2;
    QTest::newRow("class") << int(gk::ListeTipi::Sinif) << "Konu Analizleri  (Sınıf Bazında)" << 1;
    QTest::newRow("general") << int(gk::ListeTipi::Genel) << "Konu Analizleri  (Genel)" << 1;
}

void TstArKonuAnaliziFazlaSinav::groupsByListType()
{
    QFETCH(int, tip);
    QFETCH(QString, baslik);
    QFETCH(int, gruplar);
    KitTestRoot k;
    auto& c = ctx();
    c.AktifSinavNo = 12;
    c.OkulIsmi = QStringLiteral("Deneme Koleji");
    c.AktifSinavAciklamasi = QStringLiteral(" Deneme ");
    GridTable a, b, ogr, liste;
    GecmisKonuGridleriHazirla(a, b, ogr, liste);
    const QStringList satirlar[] = {
        {"ALİ AK", "Türkçe", "Paragraf", "#1", "4", "2", "1", "1", "1,67", "50,00", "5", "8A", "1"},
        {"ALİ AK", "Matematik", "Sayılar", "#1", "", "", "", "", "0,00", "0,00", "5", "8A", "2"},
        {"CAN UÇ", "Türkçe", "Paragraf", "#1", "2", "", "2", "", "-0,67", "0,00", "7", "8A", "1"}};
    for (const QStringList& s : satirlar) {
        const int r = liste.maxRows() + 1;
        liste.setMaxRows(r);
        for (int col = 1; col <= s.size(); ++col)
            liste.setCellText(r, col, s.at(col - 1));
    }
    ar_KonuAnalizi_FazlaSinav r(liste, gk::ListeTipi(tip));
    k.toolbarKurulur();
    r.run();
    QCOMPARE(r.pages().count(), 1);
    const report::Page& p = r.pages().at(0);
    QCOMPARE(metinYukseklikleri(p, baslik).size(), gruplar);
    // Margins 250; the group header of 1050 twips: exam line, title, headings; lines of 270.
    QCOMPARE(satirMetinleri(p, 250 + 50),
             QStringList{"Sınav No : 12 Kurum İsmi : Deneme Koleji Sınav Açıklaması : Deneme"});
    QCOMPARE(satirMetinleri(p, 250 + 380), QStringList{baslik});
    QCOMPARE(satirMetinleri(p, 250 + 730),
             (QStringList{"Öğrenci No", "Ad Soyad", "Sınıf", "Ders Adı", "Konu Adı", "Soru Sayısı", "Doğru", "Yanlış", "Boş",
                          "Net", "% Başarı"}));
    const double detay = 250 + 1050;
    QCOMPARE(satirMetinleri(p, detay),
             (QStringList{"5", "ALİ AK", "8A", "Türkçe", "Paragraf", "4", "2", "1", "1", "1,67", "50,00"}));
    // The row without a question count does not print; a new student starts a group.
    const double ikinci = gruplar == 2 ? detay + 270 + 1050 : detay + 270;
    QCOMPARE(satirMetinleri(p, ikinci), (QStringList{"7", "CAN UÇ", "8A", "Türkçe", "Paragraf", "2", "2", "-0,67", "0,00"}));
    QVERIFY(k.boxes.verifyDone());
    if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG"); !png.isEmpty())
        report::renderPageImage(p, 110).save(png);
}

QTEST_MAIN(TstArKonuAnaliziFazlaSinav)
#include "tst_ar_konuanalizi_fazlasinav.moc"
