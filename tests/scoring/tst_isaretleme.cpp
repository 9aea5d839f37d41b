// Marking answers against the booklet keys.

#include "platform/grid/GridTable.h"
#include "scoring/Isaretleme.h"

#include <QtTest>

Q_DECLARE_METATYPE(Isaret)

class TstIsaretleme : public QObject {
    Q_OBJECT
private slots:
    void soru_data();
    void soru();
    void kitapcik_data();
    void kitapcik();
    void ders_data();
    void ders();
};

void TstIsaretleme::soru_data()
{
    QTest::addColumn<QString>("anahtar");
    QTest::addColumn<QString>("cevap");   // empty: the answer cell is shorter than the field
    QTest::addColumn<Isaret>("beklenen");
    QTest::newRow("equal") << "A" << "A" << Isaret::Dogru;
    QTest::newRow("lower-case answer") << "E" << "e" << Isaret::Dogru;
    QTest::newRow("other letter") << "A" << "B" << Isaret::Yanlis;
    QTest::newRow("double mark") << "A" << "*" << Isaret::Yanlis;
    QTest::newRow("blank") << "A" << " " << Isaret::Bos;
    QTest::newRow("short answer cell") << "A" << "" << Isaret::Bos;
    QTest::newRow("X with a letter") << "X" << "C" << Isaret::Dogru;
    QTest::newRow("X with a blank") << "X" << " " << Isaret::Dogru;
    QTest::newRow("X past the cell's end") << "X" << "" << Isaret::Dogru;
    QTest::newRow("I cancels") << "I" << "A" << Isaret::Sayilmaz;
    QTest::newRow("dotted İ cancels") << "İ" << "i" << Isaret::Sayilmaz;
    QTest::newRow("empty key") << "" << "A" << Isaret::Sayilmaz;
}

void TstIsaretleme::soru()
{
    QFETCH(QString, anahtar);
    QFETCH(QString, cevap);
    QFETCH(Isaret, beklenen);
    QCOMPARE(SoruIsaretle(anahtar, cevap.isEmpty() ? QChar() : cevap[0]), beklenen);
}

void TstIsaretleme::kitapcik_data()
{
    QTest::addColumn<QString>("harf");
    QTest::addColumn<int>("numara");
    QTest::newRow("A") << "A" << 1;
    QTest::newRow("lower b") << "b" << 2;
    QTest::newRow("blanks around") << " D " << 4;
    QTest::newRow("E") << "E" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("two letters") << "AB" << 0;
}

void TstIsaretleme::kitapcik()
{
    QFETCH(QString, harf);
    QTEST(KitapcikNumarasi(harf), "numara");
}

void TstIsaretleme::ders_data()
{
    QTest::addColumn<QString>("kitapcik");
    QTest::addColumn<QString>("cevaplar");
    QTest::addColumn<int>("soru");
    QTest::addColumn<int>("dogru");
    QTest::addColumn<int>("yanlis");
    // Key A: "ABXIC"; key B: "CDAAE" (booklet B holds the same questions in another order).
    QTest::newRow("booklet A") << "A" << "ab* " << 5 << 3 << 0;
    QTest::newRow("booklet A, wrong answers") << "A" << "BA" << 5 << 1 << 2;
    QTest::newRow("booklet b lower case") << "b" << "CDAAE" << 5 << 5 << 0;
    QTest::newRow("field shorter than the key") << "B" << "CDAAE" << 2 << 2 << 0;
    QTest::newRow("field longer than the key") << "B" << "CDAAEAAA" << 8 << 5 << 0;
    QTest::newRow("booklet not in the grid") << "E" << "ABXIC" << 5 << 0 << 0;
}

void TstIsaretleme::ders()
{
    QFETCH(QString, kitapcik);
    QFETCH(QString, cevaplar);
    QFETCH(int, soru);
    GridTable izgara;
    izgara.setMaxRows(40);
    izgara.setMaxCols(500);
    const QString a = QStringLiteral("ABXIC"), b = QStringLiteral("CDAAE");
    for (int n = 0; n < 5; ++n) {
        izgara.setCellText(2, n + 1, QString(a[n]));   // booklet A, course code 2
        izgara.setCellText(12, n + 1, QString(b[n]));  // booklet B, course code 2
    }
    izgara.setCellText(3, 1, QStringLiteral("A"));     // another course must not leak in
    const AnahtarTablosu t = AnahtarTablosu::gridden(izgara);
    const DogruYanlis dy = DersIsaretle(t, KitapcikNumarasi(kitapcik), 2, cevaplar, soru);
    QTEST(dy.dogru, "dogru");
    QTEST(dy.yanlis, "yanlis");
}

QTEST_GUILESS_MAIN(TstIsaretleme)
#include "tst_isaretleme.moc"
