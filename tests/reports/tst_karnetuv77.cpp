#include "KarneSinavi.h"
#include "KartSayfasi.h"

#include "core/ContextLoading.h"
#include "platform/report/Section.h"
#include "reports/Ar_KarneTuv77.h"
#include "reports/KonuAnalizi.h"

namespace {

constexpr double Sol = 550, Bant = 100 + 105; // left margin; a card's band below the top margin and its header

// A five-course exam of 24 Türkçe, 4 Matematik, 2 Fen and 2 Sosyal questions. Türkçe is one
// topic; its first question is keyed "X", the 21st to 23rd "I", "İ" and nothing, and the 24th
// has no place in booklet A. Matematik's topics differ only in case and in surrounding blanks.
struct KonuluSinav : KarneSinavi {
    KonuluSinav() : KarneSinavi(true, 4, {24, 4, 0, 2, 0, 0, 2, 0, 0, 0})
    {
        sql(QStringLiteral("update Kitap set k_konu='Paragraf' where k_derskodu=1"));
        sql(QStringLiteral("update Kitap set k_cevap_A='X' where k_derskodu=1 and k_kitap_A=1"));
        sql(QStringLiteral("update Kitap set k_cevap_A='I' where k_derskodu=1 and k_kitap_A=21"));
        sql(QStringLiteral("update Kitap set k_cevap_A='İ' where k_derskodu=1 and k_kitap_A=22"));
        sql(QStringLiteral("update Kitap set k_cevap_A=NULL where k_derskodu=1 and k_kitap_A=23"));
        sql(QStringLiteral("update Kitap set k_kitap_A=0 where k_derskodu=1 and k_kitap_A=24"));
        const char* const mat[] = {"Sayılar", "sayılar", " Kesir", "Kesir "};
        for (int q = 1; q <= 4; ++q)
            sql(QStringLiteral("update Kitap set k_konu=? where k_derskodu=2 and k_kitap_A=?"), {QString::fromUtf8(mat[q - 1]), q});
        sql(QStringLiteral("update Kitap set k_konu=' ' where k_derskodu=4 and k_kitap_A=1"));
        sql(QStringLiteral("update Kitap set k_konu='Işık' where k_derskodu=4 and k_kitap_A=2"));
        sql(QStringLiteral("update Kitap set k_konu='Tarih' where k_derskodu=7"));
    }
};

// Booklet A keys cycle A, B, C, D: the Türkçe answers give question 1 (key "X") no mark, 2 to 10
// their keys, 11 to 13 another letter and 14 to 20 no mark; 21 to 24 are not counted.
QString turkceCevabi()
{
    QString c(24, QLatin1Char(' '));
    for (int q = 2; q <= 10; ++q)
        c[q - 1] = QChar(u'A' + (q - 1) % 4);
    for (int q = 11; q <= 13; ++q)
        c[q - 1] = QChar(u'A' + q % 4);
    c[20] = QLatin1Char('E');
    return c;
}

} // namespace

class TstKarneTuv77 : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void rowHeight_data();
    void rowHeight();
    void topicCounts();
    void cardOnThePage();
    void rowsFollowTheWorkingExam();
    void bookletBStudentAnsweringEverythingRight();
};

void TstKarneTuv77::rowHeight_data()
{
    QTest::addColumn<int>("sol");
    QTest::addColumn<int>("sag");
    QTest::addColumn<int>("yukseklik");
    QTest::newRow("38") << 38 << 10 << 240;
    QTest::newRow("39") << 2 << 39 << 233;
    QTest::newRow("12/45") << 12 << 45 << 202;
    QTest::newRow("none") << 0 << 0 << 240;
    QTest::newRow("100/20: the sixty rows the area holds") << 100 << 20 << 152;
}

void TstKarneTuv77::rowHeight()
{
    QFETCH(int, sol);
    QFETCH(int, sag);
    QFETCH(int, yukseklik);
    QCOMPARE(Ar_KarneTuv77::KonuSatirYuksekligi(sol, sag), yukseklik);
}

void TstKarneTuv77::topicCounts()
{
    KonuluSinav s;
    SoruSayilariniYukle();
    VeriDosyalariniAc(SINAV_DB);
    KonuListeleri l;
    l.kodlar = {{1, 2, 3, 4}, {5, 6, 7, 8, 9, 10}};
    l.oku();
    QCOMPARE(l.sutunlar[0].size(), size_t(5)); // Paragraf, Kesir (blanks trimmed), Sayılar, sayılar, Işık
    QCOMPARE(l.sutunlar[0].front(), (KonuAdi{1, QStringLiteral("Paragraf")}));
    QCOMPARE(l.sutunlar[0].back(), (KonuAdi{4, QStringLiteral("Işık")}));
    QCOMPARE(l.sutunlar[1].size(), size_t(1));
    KonuSorulari sorular(l);
    const auto r = KonuAnaliziSay(l, sorular.kitapcik(QStringLiteral("A")), turkceCevabi(), 4);
    const KonuSonucu& p = r[0][0];
    QCOMPARE(p.soru, 20);
    QCOMPARE(p.dogru, 10);
    QCOMPARE(p.yanlis, 3);
    QCOMPARE(p.bos, 7);
    QCOMPARE(KonuSayisi(p.net), QStringLiteral("9,25"));
    QCOMPARE(KonuSayisi(p.yuzde), QStringLiteral("46,25"));
    QCOMPARE(KonuSonucu(KonuAnaliziSay(l, sorular.kitapcik(QStringLiteral("A")), turkceCevabi(), 0)[0][0]).net, 10.0);
    // A letter other than A to D names no booklet and counts no question, rather than booklet A's;
    // no answer text counts every question blank but "X".
    QCOMPARE(KonuSonucu(KonuAnaliziSay(l, sorular.kitapcik(QStringLiteral("Z")), turkceCevabi(), 4)[0][0]).soru, 0);
    const auto bos = KonuAnaliziSay(l, sorular.kitapcik(QStringLiteral("A")), QString(), 4)[0][0];
    QCOMPARE(bos.dogru, 1);
    QCOMPARE(bos.bos, 19);
    VeriDosyalariniKapat(SINAV_DB);
}

void TstKarneTuv77::cardOnThePage()
{
    KonuluSinav s;
    s.ekle({201, "Gül Ak", "8-A", "A", {10, 3, 1, 1, 0, 0, 2, 0}, 412.5, 300, 1, 1, turkceCevabi() + "ABCD" + "AB" + "AB"});
    s.ekle({202, "Kaan Su", "8-B", "B", {0, 0, 2, 1}, 0, 0, 2, 1, {}}); // no answer row: not listed
    s.ekle({203, "Ela Naz", "8-B", "A", {5, 0}, 250, 250, 2, 1, QString(32, QLatin1Char(' '))});
    auto w = listeli(s);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(QStringLiteral("Ar_KarneTuv77"));
    kart.run();
    QCOMPARE(kart.pages().count(), 2);
    const report::Page& p = kart.pages().at(0);
    resimSakla(p, QStringLiteral("Ar_KarneTuv77"));
    QCOMPARE(yerdeki(p, Sol, Bant + 135),
             QStringLiteral("Sınav No : 1 Kurum İsmi : Deneme Koleji Sınav Açıklaması : Deneme Sınavı"));
    QCOMPARE(yerdeki(p, Sol + 1260, Bant + 420), QStringLiteral("Gül Ak"));
    QCOMPARE(yerdeki(p, Sol + 5400, Bant + 885), QStringLiteral("412,500"));
    QCOMPARE(yerdeki(p, Sol + 6810, Bant + 885), QStringLiteral("1/2"));
    QCOMPARE(yerdeki(p, Sol + 9270, Bant + 555), QStringLiteral("01.10.2026"));
    // Türkçe 10 right, 3 wrong of the 22 keyed questions; Matematik 1 and 1 of 4.
    QCOMPARE(yerdeki(p, Sol + 2030, Bant + 1900), QStringLiteral("22"));
    QCOMPARE(yerdeki(p, Sol + 4505, Bant + 1900), QStringLiteral("9"));
    QCOMPARE(yerdeki(p, Sol + 5330, Bant + 1900), QStringLiteral("9,25"));
    QCOMPARE(yerdeki(p, Sol + 3680, Bant + 2140), QStringLiteral("1"));
    QCOMPARE(yerdeki(p, Sol + 2030, Bant + 3340), QStringLiteral("30"));
    QCOMPARE(yerdeki(p, Sol + 6155, Bant + 1900), QStringLiteral("<none>")); // percentages stay empty
    QCOMPARE(yerdeki(p, Sol + 2055, Bant + 3615), QStringLiteral("1234567890 1234567890 1234567890 1234567890 1234567890 1234567890"));
    QCOMPARE(yerdeki(p, Sol + 30, Bant + 4125), QStringLiteral("Matematik Y.A."));
    QCOMPARE(yerdeki(p, Sol + 2055, Bant + 4125), QStringLiteral("ABCD"));
    QCOMPARE(yerdeki(p, Sol + 2055, Bant + 4290), QStringLiteral("ABCD"));
    // Topic rows from 6,100 at 240 twips.
    QCOMPARE(yerdeki(p, Sol + 50, Bant + 6100), QStringLiteral("TÜRKÇE"));
    QCOMPARE(yerdeki(p, Sol + 900, Bant + 6100), QStringLiteral("Paragraf"));
    QCOMPARE(yerdeki(p, Sol + 3130, Bant + 6100), QStringLiteral("20"));
    QCOMPARE(yerdeki(p, Sol + 4650, Bant + 6100), QStringLiteral("9,25"));
    QCOMPARE(yerdeki(p, Sol + 5030, Bant + 6100), QStringLiteral("46,25"));
    QCOMPARE(yerdeki(p, Sol + 6350, Bant + 6100), QStringLiteral("Tarih"));
    QCOMPARE(yerdeki(p, Sol + 900, Bant + 6100 + 4 * 240), QStringLiteral("Işık"));
    const report::Page& p2 = kart.pages().at(1);
    QCOMPARE(yerdeki(p2, Sol + 1260, Bant + 420), QStringLiteral("Ela Naz"));
    QCOMPARE(yerdeki(p2, Sol + 3510, Bant + 6100), QStringLiteral("1")); // the "X" question
    QCOMPARE(yerdeki(p2, Sol + 4270, Bant + 6100), QStringLiteral("19"));
}

// Each run makes the rows of the exam it prints, so an exam with more topics gets more rows.
void TstKarneTuv77::rowsFollowTheWorkingExam()
{
    KonuluSinav s;
    s.ekle({201, "Gül Ak", "8-A", "A", {10, 3}, 300, 300, 1, 1, turkceCevabi() + "ABCD" + "AB" + "AB"});
    auto w = listeli(s);
    s.toolbarKurulur();
    auto& kart = static_cast<Ar_KarneTuv77&>(*w->kart(QStringLiteral("Ar_KarneTuv77")));
    kart.run();
    QCOMPARE(kart.konuSatirSayisi(0), 5);
    QCOMPARE(kart.konuSatirSayisi(1), 1);
    for (int q = 1; q <= 24; ++q)
        s.sql(QStringLiteral("update Kitap set k_konu=? where k_derskodu=1 and (k_kitap_A=? or k_kitap_A=0 and ?=24)"),
              {QStringLiteral("Konu %1").arg(q, 2, 10, QLatin1Char('0')), q, q});
    kart.run();
    QCOMPARE(kart.konuSatirSayisi(0), 28);
    QVERIFY(kart.control(QStringLiteral("FldSolKonu28")));
    QVERIFY(!kart.control(QStringLiteral("FldSolKonu29")));
    QCOMPARE(kart.control(QStringLiteral("FldSolNet1"))->text, QStringLiteral("1"));
}

void TstKarneTuv77::bookletBStudentAnsweringEverythingRight()
{
    // Two questions in every course code; booklet B holds each course's questions in reverse
    // order, so its keys read "C", "B" where booklet A's read "A", "B".
    KarneSinavi s(true, 4, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    s.ekle({301, "Bora Tan", "8-A", "B", {2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0}, 500, 500, 1, 1,
            QStringLiteral("CB").repeated(10)});
    auto w = listeli(s);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(QStringLiteral("Ar_KarneTuv77"));
    kart.run();
    QCOMPARE(kart.pages().count(), 1);
    const report::Page& p = kart.pages().at(0);
    // Geometri, Kimya, Biyoloji and Coğrafya have no booklet of their own: they are keyed in the
    // booklet of the line they print on, so every answer prints right, in upper case.
    const struct {
        double anahtar, cevap;
        int dersSayisi;
    } satirlar[6] = {{3795, 3960, 1}, {4125, 4290, 2}, {4455, 4620, 3}, {4785, 4950, 2}, {5120, 5280, 1}, {5450, 5625, 1}};
    for (const auto& r : satirlar) {
        const QString beklenen = QStringLiteral("CB").repeated(r.dersSayisi);
        QCOMPARE(yerdeki(p, Sol + 2055, Bant + r.anahtar), beklenen);
        QCOMPARE(yerdeki(p, Sol + 2055, Bant + r.cevap), beklenen);
    }
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

QTEST_MAIN(TstKarneTuv77)
#include "tst_karnetuv77.moc"
