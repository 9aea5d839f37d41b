#include "RaporOkuma.h"

#include "analysis/ar_net2konuanalizi.h"
#include "analysis/ar_netkonuanalizi.h"
#include "reports/KitTestRoot.h"

namespace {

// Margins 250; page header 1700 high; lines 270.
constexpr double Ust = 250, Baslik = 1700, Satir = 270;

QVector<KonuSonucSatiri> satirlar(int n)
{
    QVector<KonuSonucSatiri> s;
    for (int i = 1; i <= n; ++i)
        s.append({QStringLiteral("Matematik "), 2, QStringLiteral("Sayılar"), {2, 3, i - 1},
                  QString::number(100 + i), QStringLiteral("ÖĞRENCİ %1").arg(i), QStringLiteral("8A")});
    return s;
}

const QString Baslik50 = TaramaBasligi(50, true);

} // namespace

class TstArNetKonuAnalizi : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void title();
    void rowsPerPage_data();
    void rowsPerPage();
    void linesOfOneTopic();
    void percentages_data();
    void percentages();
    void blockPerStudent();
};

void TstArNetKonuAnalizi::title()
{
    QCOMPARE(Baslik50, QStringLiteral("Başarı Oranına Göre Öğrenci Konu Taraması     (%50.00 <)"));
    QCOMPARE(TaramaBasligi(66.67, false),
             QStringLiteral("Başarı Oranına Göre Öğrenci Konu Taraması     (%66.67 >)"));
}

void TstArNetKonuAnalizi::rowsPerPage_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("sayfaBasinaSatir");
    QTest::newRow("N = 3") << 3 << QList<int>{3, 3, 1};
    QTest::newRow("N = 1") << 1 << QList<int>{1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("none") << 0 << QList<int>{7};
}

void TstArNetKonuAnalizi::rowsPerPage()
{
    QFETCH(int, n);
    QFETCH(QList<int>, sayfaBasinaSatir);
    KitTestRoot k;
    const QVector<KonuSonucSatiri> s = satirlar(7);
    ar_netkonuanalizi r(s, Baslik50, n);
    k.toolbarKurulur();
    r.run();
    QList<int> sayilar;
    for (const report::Page& p : r.pages()) {
        int satir = 0;
        while (!satirMetinleri(p, Ust + Baslik + satir * Satir).isEmpty())
            ++satir;
        sayilar << satir;
    }
    QCOMPARE(sayilar, sayfaBasinaSatir);
    QVERIFY2(k.boxes.verifyDone(), qPrintable(k.boxes.report()));
}

void TstArNetKonuAnalizi::linesOfOneTopic()
{
    KitTestRoot k;
    auto& c = ctx();
    c.AktifSinavNo = 3;
    c.SinavNetDegeri = 3;
    c.OkulIsmi = QStringLiteral("Deneme Koleji");
    c.AktifSinavAciklamasi = QStringLiteral("Deneme");
    c.AktifSinavTarihi = QStringLiteral("12.12.2026");
    const QVector<KonuSonucSatiri> s = satirlar(2);
    ar_netkonuanalizi r(s, Baslik50, 0);
    k.toolbarKurulur();
    r.run();
    const report::Page& p = r.pages().at(0);
    QCOMPARE(satirMetinleri(p, Ust), QStringList{Baslik50});
    QCOMPARE(satirMetinleri(p, Ust + 350),
             QStringList{"Sınav No : 3 Kurum İsmi : Deneme Koleji Sınav Açıklaması : Deneme Sınav Tarihi : 12.12.2026"});
    QCOMPARE(satirMetinleri(p, Ust + 750), (QStringList{"Ders Adı :", "Matematik", "Konu Adı :", "Sayılar"}));
    // Right 2, wrong 3, k = 3: net 1,00; a blank count of 0 prints empty.
    QCOMPARE(satirMetinleri(p, Ust + Baslik), (QStringList{"101", "ÖĞRENCİ 1", "8A", "2", "3", "1,00", "40,00"}));
    QCOMPARE(satirMetinleri(p, Ust + Baslik + Satir), (QStringList{"102", "ÖĞRENCİ 2", "8A", "2", "3", "1", "1,00", "33,33"}));
    if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG"); !png.isEmpty())
        report::renderPageImage(p, 110).save(png);
    QVERIFY2(k.boxes.verifyDone(), qPrintable(k.boxes.report()));
}

void TstArNetKonuAnalizi::percentages_data()
{
    QTest::addColumn<int>("dogru");
    QTest::addColumn<int>("yanlis");
    QTest::addColumn<int>("bos");
    QTest::addColumn<QString>("yuzde");
    QTest::newRow("5") << 1 << 19 << 0 << "05,00";
    QTest::newRow("100") << 3 << 0 << 0 << "100,00";
    QTest::newRow("66.67") << 2 << 1 << 0 << "66,67";
    QTest::newRow("nothing counted") << 0 << 0 << 0 << "";
}

void TstArNetKonuAnalizi::percentages()
{
    QFETCH(int, dogru);
    QFETCH(int, yanlis);
    QFETCH(int, bos);
    QFETCH(QString, yuzde);
    KonuSonucSatiri s;
    s.sayim = {dogru, yanlis, bos};
    QCOMPARE(TaramaYuzdesi(s), yuzde);
}

void TstArNetKonuAnalizi::blockPerStudent()
{
    KitTestRoot k;
    ctx().SinavNetDegeri = 0;
    QVector<KonuSonucSatiri> s = satirlar(2);
    s.append(s.first());
    s.last().konu = QStringLiteral("Kesirler");
    std::swap(s[1], s[2]);
    ar_net2konuanalizi r(s, Baslik50);
    k.toolbarKurulur();
    r.run();
    const report::Page& p = r.pages().at(0);
    QCOMPARE(satirMetinleri(p, Ust), QStringList{Baslik50});
    // Title and exam line, then the student; two lines of student 101, then 102's block.
    constexpr double Grup = 600 + 800, Blok = Grup + 2 * Satir + 150;
    QCOMPARE(satirMetinleri(p, Ust + 700), (QStringList{"Öğrenci No", ":", "101", "Ad Soyad", ":", "ÖĞRENCİ 1", "Sınıf", ":", "8A"}));
    QCOMPARE(satirMetinleri(p, Ust + Grup), (QStringList{"Matematik", "Sayılar", "2", "3", "2,00", "40,00"}));
    QCOMPARE(satirMetinleri(p, Ust + Grup + Satir), (QStringList{"Matematik", "Kesirler", "2", "3", "2,00", "40,00"}));
    QCOMPARE(satirMetinleri(p, Ust + Blok + 700).at(2), QStringLiteral("102"));
    if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG2"); !png.isEmpty())
        report::renderPageImage(p, 110).save(png);
    QVERIFY2(k.boxes.verifyDone(), qPrintable(k.boxes.report()));
}

QTEST_MAIN(TstArNetKonuAnalizi)
#include "tst_ar_netkonuanalizi.moc"
