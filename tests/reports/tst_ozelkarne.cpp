#include "KarneSinavi.h"
#include "KartSayfasi.h"

#include "core/ContextLoading.h"
#include "reports/KonuAnalizi.h"
#include "reports/ZKL_ar_KTT.h"
#include "support/PencereTestleri.h"

#include <QAbstractButton>

class TstOzelKarne : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void topicRule_data();
    void topicRule();
    void lgsCardPerA5Page();
    void lgsCardRefusedForNineCourses();
    void kttCardOfCourseTwo();
    void kttCardOfCourseSeven();
};

// One Türkçe question keyed `anahtar` in booklet A and answered `cevap`.
void TstOzelKarne::topicRule_data()
{
    QTest::addColumn<QString>("anahtar");
    QTest::addColumn<QString>("cevap");
    QTest::addColumn<QList<int>>("sayilar"); // questions, right, wrong, blank
    QTest::newRow("X, no mark") << "X" << " " << QList<int>{1, 1, 0, 0};
    QTest::newRow("X, another letter") << "X" << "B" << QList<int>{1, 1, 0, 0};
    QTest::newRow("I") << "I" << "A" << QList<int>{0, 0, 0, 0};
    QTest::newRow("İ") << "İ" << "A" << QList<int>{0, 0, 0, 0};
    QTest::newRow("empty key") << "" << "A" << QList<int>{0, 0, 0, 0};
    QTest::newRow("the key") << "A" << "A" << QList<int>{1, 1, 0, 0};
    QTest::newRow("lower case") << "A" << "a" << QList<int>{1, 0, 1, 0};
    QTest::newRow("double mark") << "A" << "*" << QList<int>{1, 0, 1, 0};
    QTest::newRow("blank") << "A" << " " << QList<int>{1, 0, 0, 1};
}

void TstOzelKarne::topicRule()
{
    QFETCH(QString, anahtar);
    QFETCH(QString, cevap);
    QFETCH(QList<int>, sayilar);
    KarneSinavi s(true, 4, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    s.sql(QStringLiteral("update Kitap set k_cevap_A=?"), {anahtar});
    SoruSayilariniYukle();
    VeriDosyalariniAc(SINAV_DB);
    KonuListeleri l;
    l.kodlar = {{1}};
    l.oku();
    KonuSorulari sorular(l);
    const KonuSonucu r = KonuAnaliziSay(l, sorular.kitapcik(QStringLiteral("A")), cevap, 4)[0][0];
    VeriDosyalariniKapat(SINAV_DB);
    QCOMPARE((QList<int>{r.soru, r.dogru, r.yanlis, r.bos}), sayilar);
}

void TstOzelKarne::lgsCardPerA5Page()
{
    // 23 Türkçe questions, each its own topic.
    KarneSinavi s(true, 3, {23, 3, 0, 3, 0, 0, 2, 0, 2, 2});
    s.ekle({101, "Ali Veli", "8-A", "b", {3, 12, 2, 0}, 0, 0, 1, 1, QString(35, QLatin1Char('A'))});
    s.ekle({102, "Ece Bal", "8-A", "A", {4, 0}, 300, 300, 2, 2, {}}); // no answer row: not listed
    s.ekle({103, "Can Demir", "8-B", "A", {}, 250, 250, 2, 1, QString(35, QLatin1Char(' '))});
    auto w = listeli(s);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(QStringLiteral("Act_YarmenDershanesi_KArne"));
    kart.run();
    QCOMPARE(kart.pages().count(), 2);
    const report::Page& p = kart.pages().at(0);
    QCOMPARE(p.size, QSizeF(11906, 8391)); // A5 landscape
    resimSakla(p, QStringLiteral("Act_YarmenDershanesi_KArne"));
    constexpr double Sol = 500, Ust = 200;
    QCOMPARE(yerdeki(p, Sol + 852, Ust + 573), QStringLiteral("Ali Veli"));
    QCOMPARE(yerdeki(p, Sol + 855, Ust + 2940), QStringLiteral("B"));
    QCOMPARE(yerdeki(p, Sol + 8145, Ust + 935), QStringLiteral("---"));
    QCOMPARE(yerdeki(p, Sol + 8805, Ust + 930), QStringLiteral("1/2"));
    // Türkçe 3 right and 12 wrong with three wrong cancelling one: a net of −1.
    QCOMPARE(yerdeki(p, Sol + 8106, Ust + 2251), QStringLiteral("23"));
    QCOMPARE(yerdeki(p, Sol + 10079, Ust + 2250), QStringLiteral("-1,00"));
    QCOMPARE(yerdeki(p, Sol + 9450, Ust + 2535), QStringLiteral("-"));
    // Booklet B keys (rows 11 to 19): Türkçe's first letters in booklet B.
    QCOMPARE(yerdeki(p, Sol + 4379, Ust + 887).left(3), w->kaynak().cevaplar.cellText(11, 1) +
                                                              w->kaynak().cevaplar.cellText(11, 2) +
                                                              w->kaynak().cevaplar.cellText(11, 3));
    QCOMPARE(yerdeki(p, Sol + 0, Ust + 4050), QStringLiteral("TÜRKÇE"));
    // The table's 22 rows hold 21 of the 23 topics; its last row says what it has no room for:
    // the last two topics, their questions together.
    QVERIFY(yerdeki(p, Sol + 0, Ust + 4350 + 20 * 135).startsWith(QStringLiteral("Konu 1-")));
    QCOMPARE(yerdeki(p, Sol + 0, Ust + 4350 + 21 * 135), QStringLiteral("Diğer 2 konu"));
    QCOMPARE(yerdeki(p, Sol + 2130, Ust + 4350 + 21 * 135), QStringLiteral("2"));
    QVERIFY(!kart.control(QStringLiteral("fld_konu23")));
    QCOMPARE(yerdeki(p, Sol + 2130, Ust + 4350), QStringLiteral("1"));
    // The fields past the right margin are still printed; the class rank's box reaches back from
    // the sheet's edge, wide enough for a five-digit rank of a five-digit class.
    QCOMPARE(yerdeki(p, Sol + 10290, Ust + 930), QStringLiteral("1/1"));
    QCOMPARE(metin(kart, QStringLiteral("FLD_OKUL")), QString());
}

void TstOzelKarne::lgsCardRefusedForNineCourses()
{
    KarneSinavi s(false);
    s.ogrencileriEkle();
    frm_sinav_sonuc_belgesi w;
    s.boxes.expect({.textContains = QStringLiteral("Bu karne 5 dersten sınav yapıldığında kullanılabilir!"),
                    .title = QStringLiteral("Açıklama")});
    fareyleBas(w.findChild<QAbstractButton*>(QStringLiteral("Command5")));
    QVERIFY(!w.kart(QStringLiteral("Act_YarmenDershanesi_KArne"))->hasViewer());
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstOzelKarne::kttCardOfCourseTwo()
{
    KarneSinavi s(true, 4, {0, 20, 0, 0, 0, 0, 0, 0, 0, 0});
    s.ekle({301, "Kaan Su", "8-A", "B", {0, 0, 12, 4}, 390, 0, 1, 1, QStringLiteral("ABCDABCDABCDABCDABCD")});
    s.ekle({302, "Ela Naz", "8-A", "A", {0, 0, 20, 0}, 250, 0, 2, 2, QString(20, QLatin1Char(' '))});
    s.sql(QStringLiteral("update cevrim set KTTPuan=412.5 where cev_ogrno=301"));
    s.sql(QStringLiteral("update cevrim set KTTPuan=0.5 where cev_ogrno=302"));
    auto w = listeli(s);
    s.toolbarKurulur();
    ZKL_ar_KTT& kart = static_cast<ZKL_ar_KTT&>(*w->kart(QStringLiteral("ZKL_ar_KTT")));
    kart.setTekSatir(1);
    kart.run();
    const report::Page& p = kart.pages().at(0);
    QCOMPARE(p.size, QSizeF(13721.4, 5760));
    resimSakla(p, QStringLiteral("ZKL_ar_KTT"));
    constexpr double Sol = 400, Ust = 10;
    QCOMPARE(yerdeki(p, Sol + 1740, Ust + 1020), QStringLiteral("301"));
    QCOMPARE(yerdeki(p, Sol + 7080, Ust + 1020), QStringLiteral("Matematik"));
    QCOMPARE(yerdeki(p, Sol + 5670, Ust + 2460), QStringLiteral("412,5"));
    QCOMPARE(yerdeki(p, Sol + 300, Ust + 2460), QStringLiteral("20"));
    QCOMPARE(yerdeki(p, Sol + 1755, Ust + 2460), QStringLiteral("12"));
    QCOMPARE(yerdeki(p, Sol + 3825, Ust + 2460), QStringLiteral("4"));
    QCOMPARE(yerdeki(p, Sol + 4860, Ust + 2460), QStringLiteral("11,00"));
    QCOMPARE(yerdeki(p, Sol + 10575, Ust + 2460), QStringLiteral("1")); // room for a five-digit rank
    const GridTable& anahtar = w->kaynak().cevaplar;
    for (int q = 1; q <= 20; ++q) {
        QVERIFY(!anahtar.cellText(12, q).isEmpty());
        QCOMPARE(metin(kart, QStringLiteral("tc%1").arg(q)), anahtar.cellText(12, q));
        const QChar c = QStringLiteral("ABCDABCDABCDABCDABCD").at(q - 1);
        QCOMPARE(metin(kart, QStringLiteral("ty%1").arg(q)), QString(c == anahtar.cellText(12, q).front() ? c : c.toLower()));
    }
    QCOMPARE(yerdeki(p, Sol + 4200 + 290 * 20, Ust + 3615), QStringLiteral("<none>"));
    QCOMPARE(metin(kart, QStringLiteral("ty21")), QString());
    // "000,500" has no value before its comma: the total score prints.
    kart.setTekSatir(2);
    kart.run();
    kart.setTekSatir(0);
    QCOMPARE(metin(kart, QStringLiteral("puan2")), QStringLiteral("250,000"));
}

void TstOzelKarne::kttCardOfCourseSeven()
{
    KarneSinavi s(true, 4, {0, 0, 0, 0, 0, 0, 15, 0, 0, 0});
    s.ekle({301, "Kaan Su", "8-A", "A", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 3}, 390, 0, 1, 1, QString(15, QLatin1Char('A'))});
    auto w = listeli(s);
    s.toolbarKurulur();
    ZKL_ar_KTT& kart = static_cast<ZKL_ar_KTT&>(*w->kart(QStringLiteral("ZKL_ar_KTT")));
    kart.run();
    QCOMPARE(metin(kart, QStringLiteral("fldders")), QStringLiteral("Sosyal Bil."));
    QCOMPARE(metin(kart, QStringLiteral("fldsoru")), QStringLiteral("15"));
    QCOMPARE(metin(kart, QStringLiteral("flddogru")), QStringLiteral("9"));
    QCOMPARE(metin(kart, QStringLiteral("fldyanlis")), QStringLiteral("3"));
    QCOMPARE(metin(kart, QStringLiteral("fldbos")), QStringLiteral("3"));
    QCOMPARE(metin(kart, QStringLiteral("fldnet")), QStringLiteral("8,25"));
    QCOMPARE(metin(kart, QStringLiteral("ty1")), QStringLiteral("A"));
    QCOMPARE(metin(kart, QStringLiteral("ty2")), QStringLiteral("a"));
}

QTEST_MAIN(TstOzelKarne)
#include "tst_ozelkarne.moc"
