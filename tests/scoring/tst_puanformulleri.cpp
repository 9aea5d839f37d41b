// Score formulas over one student's group counts.

#include "core/WorkingContext.h"
#include "platform/regional/DecimalDigits.h"
#include "platform/regional/Regional.h"
#include "scoring/PuanFormulleri.h"

#include <QtTest>

namespace {

using Sayilar = QVector<double>;   // right 1..6 then wrong 1..6 by group

GrupSayilari grupSayilari(const Sayilar& s)
{
    GrupSayilari g;
    for (int i = 0; i < 6; ++i) {
        g.dogru[i + 1] = s.value(i);
        g.yanlis[i + 1] = s.value(i + 6);
    }
    return g;
}

DersSabiti sabit(int kod, const QString& ad, std::array<double, 7> deger)
{
    return DersSabiti{kod, ad, deger};
}

// Five/six-course family: Türkçe, Matematik, Fen 20 questions, Sosyal, Yabancı Dil, Din 10;
// the default weights of the weighted score; standard constants mean 10, deviation 5, product
// 10, sum 50, weights 4 4 3 3 2; the grade-8 limits.
PuanlamaAyarlari besDersAyarlari()
{
    PuanlamaAyarlari a;
    a.netDegeri = 3;
    a.grupSoruSayisi = {0, 20, 20, 20, 10, 10, 10};
    const QStringList adlar = {QStringLiteral("Türkçe"), QStringLiteral("Matematik"), QStringLiteral("Fen Bilgisi"),
                               QStringLiteral("Sosyal Bilgiler"), QStringLiteral("Yabancı Dil"), QStringLiteral("Din Kültürü")};
    const double agirlik[] = {3.86, 4.69, 4.22, 1.76, 2.06, 1.55};
    const double standartAgirlik[] = {4, 4, 3, 3, 2, 0};
    for (int k = 1; k <= 6; ++k) {
        const double w = standartAgirlik[k - 1];
        a.dersSabitleri.append(sabit(k, adlar[k - 1], {0, 10, 5, 10, 50, agirlik[k - 1], w}));
    }
    a.enBuyukTM = a.enBuyukFM = 1149.528;
    a.enKucukTM = a.enKucukFM = 563.0027217;
    return a;
}

PuanlamaAyarlari standartAyarlari()
{
    PuanlamaAyarlari a = besDersAyarlari();
    a.hesaplamaSekli = 0;
    const double w[] = {4, 4, 3, 3, 2, 0};
    for (int i = 0; i < 6; ++i)
        a.dersSabitleri[i].Deger[5] = a.dersSabitleri[i].Deger[6] = w[i];
    return a;
}

QList<DersKaydi> dokuzDers()
{
    const std::pair<const char*, int> tablo[] = {{"Türkçe", 20},     {"Matematik", 17},    {"Geometri", 8},
                                                 {"FİZİK / FEN", 10}, {"Kimya", 5},        {"Biyoloji", 5},
                                                 {"TARİH / SOSYAL", 6}, {"Coğrafya", 4},   {"Yabancı Dil", 10},
                                                 {"Din Kültürü ve Ahlak Bilgisi", 10}, {"GENEL", 0}};
    QList<DersKaydi> dersler;
    qint16 kod = 0;
    for (const auto& [ad, sayi] : tablo) {
        DersKaydi d;
        d.DersKodu = ++kod;
        d.SoruSayisi = qint16(sayi);
        d.setDersAdi(QString::fromUtf8(ad));
        dersler.append(d);
    }
    return dersler;
}

} // namespace

class TstPuanFormulleri : public QObject {
    Q_OBJECT
private slots:
    void yuvarlama_data();
    void yuvarlama();
    void agirlikli_data();
    void agirlikli();
    void standart_data();
    void standart();
    void puanSecimi_data();
    void puanSecimi();
    void netlerDegismez();
};

void TstPuanFormulleri::yuvarlama_data()
{
    QTest::addColumn<double>("puan");
    QTest::addColumn<double>("beklenen");
    // A half goes to the even digit of the decimal value, whatever the binary value is.
    QTest::newRow("0.0025") << 0.0025 << 0.002;
    QTest::newRow("0.0035") << 0.0035 << 0.004;
    QTest::newRow("191.0005") << 191.0005 << 191.0;
    QTest::newRow("245.0415") << 245.0415 << 245.042;
    QTest::newRow("below a half") << 1.23449 << 1.234;
    QTest::newRow("negative") << -20.0 / 3 << -6.667;
}

void TstPuanFormulleri::yuvarlama()
{
    QFETCH(double, puan);
    QFETCH(double, beklenen);
    QCOMPARE(PuanYuvarla(puan), beklenen);
}

void TstPuanFormulleri::agirlikli_data()
{
    QTest::addColumn<bool>("dokuz");
    QTest::addColumn<int>("netDegeri");
    QTest::addColumn<Sayilar>("sayilar");
    QTest::addColumn<double>("beklenen");
    QTest::newRow("all 0") << false << 3 << Sayilar{} << 191.0;
    QTest::newRow("all right, capped") << false << 3 << Sayilar{20, 20, 20, 10, 10, 10} << 500.0;
    QTest::newRow("all wrong, floored") << false << 3 << Sayilar{0, 0, 0, 0, 0, 0, 20, 20, 20, 10, 10, 10} << 100.0;
    QTest::newRow("Türkçe 15 right 3 wrong") << false << 3 << Sayilar{15, 0, 0, 0, 0, 0, 3} << 245.04;
    QTest::newRow("divisor below 1: no deduction") << false << 0 << Sayilar{15, 0, 0, 0, 0, 0, 3} << 248.9;
    QTest::newRow("Din Kültürü counts") << false << 3 << Sayilar{0, 0, 0, 0, 0, 10} << 206.5;
    // Nine-course family: groups counted by course code, Geometri inside Matematik.
    QTest::newRow("nine: Matematik+Geometri all right") << true << 3 << Sayilar{0, 25} << 284.8;
    QTest::newRow("nine: Fen from three courses") << true << 3 << Sayilar{0, 0, 20} << 275.4;
    QTest::newRow("nine: Sosyal from two courses") << true << 3 << Sayilar{0, 0, 0, 10} << 208.6;
}

void TstPuanFormulleri::agirlikli()
{
    QFETCH(bool, dokuz);
    QFETCH(int, netDegeri);
    QFETCH(Sayilar, sayilar);
    QFETCH(double, beklenen);
    PuanlamaAyarlari a = besDersAyarlari();
    a.netDegeri = qint16(netDegeri);
    if (dokuz)
        for (int g = 1; g <= 6; ++g)
            a.grupSoruSayisi[g] = GrupSoruSayisi(g, dokuzDers());
    QCOMPARE(AgirlikliPuan(grupSayilari(sayilar), a), beklenen);
}

void TstPuanFormulleri::standart_data()
{
    QTest::addColumn<Sayilar>("sayilar");
    QTest::addColumn<bool>("dilSapmaSifir");
    QTest::addColumn<double>("beklenen");
    QTest::newRow("every net at the mean") << Sayilar{10, 10, 10, 10, 10} << false << 261.628;
    QTest::newRow("Türkçe above, empty groups still add") << Sayilar{15} << false << 125.231;
    QTest::newRow("below the lowest raw score") << Sayilar{} << false << 100.0;
    QTest::newRow("high") << Sayilar{20, 20, 20, 20, 20} << false << 479.862;
    QTest::newRow("deviation 0 adds nothing") << Sayilar{10, 10, 10, 10, 10} << true << 193.43;
}

void TstPuanFormulleri::standart()
{
    QFETCH(Sayilar, sayilar);
    QFETCH(bool, dilSapmaSifir);
    QFETCH(double, beklenen);
    PuanlamaAyarlari a = standartAyarlari();
    if (dilSapmaSifir)
        a.dersSabitleri[4].Deger[2] = 0;
    const OgrenciPuanlari p = OgrenciPuanla(grupSayilari(sayilar), a);
    QCOMPARE(p.tm, beklenen);
    QCOMPARE(p.fm, beklenen);
}

void TstPuanFormulleri::puanSecimi_data()
{
    QTest::addColumn<QString>("durum");
    QTest::addColumn<Sayilar>("sayilar");
    QTest::addColumn<double>("tm");
    QTest::addColumn<double>("fm");
    QTest::addColumn<double>("ozel");
    QTest::addColumn<double>("ktt");
    QTest::addColumn<int>("grup");
    const Sayilar turkce14{15, 0, 0, 0, 0, 0, 3};
    QTest::newRow("shortcut sets") << "kisayol" << turkce14 << 294.211 << 280.281 << 0.0 << 0.0 << 1;
    QTest::newRow("course check exam: no scores") << "dks" << turkce14 << 0.0 << 0.0 << 0.0 << 0.0 << 1;
    QTest::newRow("private school, standard") << "ozel0" << Sayilar{15} << 248.9 << 100.0 << 60.0 << 0.0 << 1;
    QTest::newRow("private school, shortcut") << "ozel1" << turkce14 << 245.04 << 100.0 << 38.0 << 0.0 << 1;
    QTest::newRow("topic scan %Net") << "ktt" << Sayilar{0, 10, 0, 0, 0, 0, 0, 5} << 0.0 << 0.0 << 0.0 << 41.667 << 2;
    QTest::newRow("topic scan negative keeps decimals")
        << "ktt15" << Sayilar{0, 0, 0, 0, 0, 0, 0, 3} << 0.0 << 0.0 << 0.0 << -6.667 << 2;
    QTest::newRow("topic scan: last group answered") << "kttIki" << Sayilar{2, 0, 4} << 0.0 << 0.0 << 0.0 << 40.0 << 3;
    QTest::newRow("topic scan: nothing answered") << "kttIki" << Sayilar{} << 0.0 << 0.0 << 0.0 << 0.0 << 1;
}

void TstPuanFormulleri::puanSecimi()
{
    QFETCH(QString, durum);
    QFETCH(Sayilar, sayilar);
    PuanlamaAyarlari a = besDersAyarlari();
    a.enBuyukFM = 1e9;   // the FM scale stays at its floor unless a case uses it
    a.kisayolTM = {250.251, {0, 3.14, 3.73, 2.79, 2.79, 1.14}};
    a.kisayolFM = {250.251, {0, 2.145, 0, 0, 0, 0}};
    a.ozelOkulKisayol = {10, {0, 2, 0, 0, 0, 0}};
    for (int k = 1; k <= 5; ++k)
        a.ozelOkulDersSabitleri.append(sabit(k, QString(), {0, 10, 5, 10, 50, k == 1 ? 1.0 : 0.0}));
    if (durum == QLatin1String("kisayol"))
        a.hesaplamaSekli = 1;
    a.sinavSekli = durum == QLatin1String("dks") ? 2 : 0;
    a.ozelOkulPuanSekli = durum == QLatin1String("ozel1") ? 1 : 0;
    if (!durum.startsWith(QLatin1String("ozel")))
        a.ozelOkulDersSabitleri.clear();
    a.ktt = durum.startsWith(QLatin1String("ktt"));
    if (durum == QLatin1String("ktt"))
        a.grupSoruSayisi = {0, 0, 20, 0, 0, 0, 0};
    if (durum == QLatin1String("ktt15"))
        a.grupSoruSayisi = {0, 0, 15, 0, 0, 0, 0};
    if (durum == QLatin1String("kttIki"))
        a.grupSoruSayisi = {0, 10, 0, 10, 0, 0, 0};
    const OgrenciPuanlari p = OgrenciPuanla(grupSayilari(sayilar), a);
    QTEST(p.tm, "tm");
    QTEST(p.fm, "fm");
    QTEST(p.ozel, "ozel");
    QTEST(p.ktt, "ktt");
    QTEST(p.aktifGrup, "grup");
}

// Nets are shown and stored through the two-decimal form, which rounds on the value's 15 digits. For
// every net a course can give (up to 90 questions, no deduction, a third or a quarter per wrong
// answer) that is the value the rounding on the shortest digits gave, so no stored net, and no
// score or rank made from them, changes.
void TstPuanFormulleri::netlerDegismez()
{
    for (const qint16 netDegeri : {qint16(0), qint16(3), qint16(4)})
        for (int dogru = 0; dogru <= 90; ++dogru)
            for (int yanlis = 0; dogru + yanlis <= 90; ++yanlis) {
                const double net = NetHesapla(dogru, yanlis, netDegeri);
                DecimalDigits enKisa = DecimalDigits::shortest(net);
                enKisa.round(2, DecimalDigits::Half::AwayFromZero);
                const auto yazilan = Regional::parseNumber(Regional::format(net, QStringLiteral("#00.00")));
                QVERIFY(yazilan);
                if (*yazilan != enKisa.toDouble())
                    QFAIL(qPrintable(QStringLiteral("%1 doğru %2 yanlış / %3").arg(dogru).arg(yanlis).arg(netDegeri)));
            }
}

QTEST_GUILESS_MAIN(TstPuanFormulleri)
#include "tst_puanformulleri.moc"
